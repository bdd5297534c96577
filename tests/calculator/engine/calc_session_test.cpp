// What outlives a key: the state kept from one opening of the window to the next in a run, the
// single memory, paste and copy, and the hooks of the register and statistics keys.

#include "calc_keys_run.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The window closed and opened again: a new engine over the same state.
CalcTest::Shown Reopen(Calc::State &state, std::unique_ptr<Calc::Engine> &engine)
{
    engine = std::make_unique<Calc::Engine>(state);
    engine->StartUp();
    return {engine->display().DisplayBox, engine->display().ExpoBox, state.ErrorLock};
}

} // namespace

TEST(CalcSessionTest, ReopeningContinuesTheCalculation)
{
    Calc::State state;
    auto engine = std::make_unique<Calc::Engine>(state);
    EXPECT_EQ(Reopen(state, engine), (CalcTest::Shown{u"0."_s, QString(), false})); // first opening
    EXPECT_EQ(engine->display().CCalc_Indicator, QString());

    CalcTest::Press(*engine, u"12.5"_s);
    EXPECT_EQ(Reopen(state, engine).mantissa, u"12.5"_s);

    CalcTest::Press(*engine, u"AC 2 + 3"_s);
    Reopen(state, engine);
    EXPECT_EQ(engine->display().OperatorIndicator, u"+"_s); // it was lost, while = still gave 5
    CalcTest::Press(*engine, u"="_s);
    EXPECT_EQ(engine->display().DisplayBox, u"5."_s); // the chain in progress continues
    EXPECT_EQ(Reopen(state, engine).mantissa, u"5."_s);
    EXPECT_EQ(engine->display().OperatorIndicator, QString());

    // An error's chain is gone at the next opening, and its indicator with it.
    CalcTest::Press(*engine, u"2 x 0 Log"_s);
    EXPECT_EQ(engine->display().OperatorIndicator, u"x"_s);
    Reopen(state, engine);
    EXPECT_EQ(engine->display().OperatorIndicator, QString());

    CalcTest::Press(*engine, u"8 / 0 ="_s);
    EXPECT_EQ(Reopen(state, engine), (CalcTest::Shown{u"0."_s, QString(), false})); // the error is cleared

    CalcTest::Press(*engine, u"1.5 EXP 7"_s);
    EXPECT_EQ(Reopen(state, engine), (CalcTest::Shown{u"1.5"_s, u" 07"_s, false}));
    CalcTest::Press(*engine, u"8"_s);
    EXPECT_EQ(engine->display().ExpoBox, u" 78"_s); // the same exponent continues

    CalcTest::Press(*engine, u"AC 5 + +"_s);
    Reopen(state, engine);
    EXPECT_EQ(engine->display().CCalc_Indicator, u"K"_s);
    CalcTest::Press(*engine, u"3 ="_s);
    EXPECT_EQ(engine->display().DisplayBox, u"8."_s); // the constant still applies

    state.FixPrecision = 3;
    CalcTest::Press(*engine, u"AC 2 / 3 ="_s);
    EXPECT_EQ(Reopen(state, engine).mantissa, u"0.667"_s);
}

TEST(CalcSessionTest, SingleMemory)
{
    CalcTest::Calculator c;
    c.Run("5 Min");
    EXPECT_EQ(c.state.Memory, 5.0);
    EXPECT_EQ(c.engine.display().Mem_Indicator, u"MEM"_s);
    c.Run("AC");
    EXPECT_EQ(c.engine.display().Mem_Indicator, u"MEM"_s); // AC keeps the memory
    EXPECT_EQ(c.Run("Mr").mantissa, u"5."_s);
    EXPECT_EQ(c.Run("+ 1 =").mantissa, u"6."_s);
    c.Run("3 Frc 4 Min");
    EXPECT_EQ(c.state.Memory, 0.75); // Min ends a fraction entry first
    c.Run("AC 0 Min");
    EXPECT_EQ(c.engine.display().Mem_Indicator, QString());
    c.Run("7 Min 8 / 0 = Min");
    EXPECT_EQ(c.state.Memory, 0.0); // Min works while an error shows: X is the 0 typed last
    c.Run("AC 7 Min 8 / 0 = Mr");
    EXPECT_EQ(c.engine.display().DisplayBox, u"*Divide by Zero*"_s); // MR does not
    c.Run("AC 3 Frc 0 Min");
    EXPECT_EQ(c.state.Memory, 7.0); // a fraction that fails leaves the memory as it was
}

TEST(CalcSessionTest, PasteAndCopy)
{
    struct Case {
        const char16_t *clipboard;
        Calc::Engine::PasteOutcome outcome;
        const char16_t *shown;
    } cases[] = {
        {u" 42 ", Calc::Engine::PasteOutcome::Pasted, u"42."},
        {u"3.5 kg", Calc::Engine::PasteOutcome::Pasted, u"3.5"},
        {u"1 234", Calc::Engine::PasteOutcome::Pasted, u"1234."},
        {u"1.5E3", Calc::Engine::PasteOutcome::Pasted, u"1500."},
        {u"abc", Calc::Engine::PasteOutcome::Pasted, u"0."},
        {u"&HFF", Calc::Engine::PasteOutcome::Pasted, u"255."},
        {u"   ", Calc::Engine::PasteOutcome::NothingToPaste, u"9."},
        {u"", Calc::Engine::PasteOutcome::NothingToPaste, u"9."},
        {u"&HFFFFFFFFFFFFFFFF", Calc::Engine::PasteOutcome::Failed, u"9."},
        {u"1E400", Calc::Engine::PasteOutcome::Failed, u"9."},
        {u"1E150", Calc::Engine::PasteOutcome::Pasted, u"*Infinity*"},
    };
    for (const Case &k : cases) {
        CalcTest::Calculator c;
        const QString text = QString::fromUtf16(k.clipboard);
        Calc::Engine::PasteOutcome outcome{};
        c.engine.hooks().PasteFromClipboard = [&](Calc::Engine &e) { outcome = e.PasteText(text); };
        c.Run("9");
        c.engine.ProcessKey(u"xtract"_s); // Paste
        EXPECT_EQ(outcome, k.outcome) << text.toStdString();
        EXPECT_EQ(c.engine.display().DisplayBox, QString::fromUtf16(k.shown)) << text.toStdString();
    }

    // Nothing on the clipboard at all; the message is spoken while the display reads as a number.
    CalcTest::Calculator c;
    QStringList heard;
    c.state.CalcReadOut = true;
    c.engine.outlets().readOut = [&heard](const QString &t) { heard << t; };
    EXPECT_EQ(c.engine.PasteText(std::nullopt), Calc::Engine::PasteOutcome::NothingToPaste);
    EXPECT_EQ(heard, QStringList{Calc::kPasteMessage});

    // A pasted value is the input: the next digit starts a new number; copy gives its number text.
    c.engine.hooks().PasteFromClipboard = [](Calc::Engine &e) { e.PasteText(u"2.5"_s); };
    c.Run("7");
    c.engine.ProcessKey(u"xtract"_s);
    EXPECT_EQ(c.engine.CopyText(), u"2.5"_s);
    EXPECT_EQ(c.Run("4").mantissa, u"4."_s);
    c.Run("AC 1 / 3 =");
    EXPECT_EQ(c.engine.CopyText(), u"0.333333333333333"_s);
}

// A failed paste ended the entry but kept its text: after 1.5 EXP 7 the next 3 became a third
// exponent digit (3 EXP 5 = gave 1.5E+73), and a point went into the exponent field ( 2.).
TEST(CalcSessionTest, AFailedPasteEndsTheEntry)
{
    struct Case {
        const char *before;
        const char16_t *clipboard; // nullptr: no text on the clipboard
        const char *after;
        const char16_t *mantissa;
        const char16_t *exponent;
    } cases[] = {
        {"1.5 EXP 7", nullptr, "3 EXP 5 =", u"300000.", u""},
        {"1.5 EXP 7", u"  ", "3 EXP 5 =", u"300000.", u""},
        {"1.5 EXP 7", u"1E400", "3 EXP 5 =", u"300000.", u""}, // a text the calculator cannot read
        {"1 EXP 12", nullptr, ".", u"0.", u""},
        {"1 EXP 12", nullptr, ". 5 + 1 =", u"1.5", u""},
        {"12.5", nullptr, "3", u"3.", u""},
        {"2 + 12", nullptr, "3 =", u"5.", u""},
        {"1.5 EXP 7", nullptr, "+ 1 =", u"15000001.", u""}, // the number typed is still the operand
        {"1.5 EXP 7", nullptr, "", u"1.5", u" 07"},         // and still shown
    };
    for (const Case &k : cases) {
        CalcTest::Calculator c;
        const std::optional<QString> text = k.clipboard ? std::optional<QString>(QString::fromUtf16(k.clipboard))
                                                        : std::nullopt;
        c.engine.hooks().PasteFromClipboard = [&](Calc::Engine &e) {
            EXPECT_NE(e.PasteText(text), Calc::Engine::PasteOutcome::Pasted);
        };
        c.Run(QString::fromLatin1(k.before));
        c.engine.ProcessKey(u"xtract"_s);
        const CalcTest::Shown shown = c.Run(QString::fromLatin1(k.after));
        EXPECT_EQ(shown, (CalcTest::Shown{QString::fromUtf16(k.mantissa), QString::fromUtf16(k.exponent), false}))
            << k.before << " | paste | " << k.after;
    }
}

// A failed paste only ends the entry: at every stage of entry and for every kind of failed paste,
// = and an operator right after it show what they show without the paste. It dropped what was
// pending: 12 + 3, Paste (nothing to paste), = gave 3.
TEST(CalcSessionTest, AFailedPasteKeepsTheCalculation)
{
    // The kinds of failed paste: no text on the clipboard, an empty text, blanks only, a number the
    // calculator cannot read.
    const struct {
        const char *word;
        Calc::Engine::PasteOutcome outcome;
    } kinds[] = {
        {"Paste", Calc::Engine::PasteOutcome::NothingToPaste},
        {"Paste=", Calc::Engine::PasteOutcome::NothingToPaste},
        {"Paste=%20%20%09%20", Calc::Engine::PasteOutcome::NothingToPaste},
        {"Paste=1E400", Calc::Engine::PasteOutcome::Failed},
        {"Paste=%26HFFFFFFFFFFFFFFFF", Calc::Engine::PasteOutcome::Failed},
    };
    // A stage of entry; = after the paste, and an operator after it (the first word) with more keys.
    const struct {
        const char *stage;
        const char16_t *equals;
        const char *operatorKeys;
        const char16_t *afterOperator;
    } stages[] = {
        {"12 + 3", u"15.", "x 2 =", u"18."},                              // digits
        {"2 x 1.5", u"3.", "+ 1 =", u"4."},                               // after the point
        {"2 x 3.", u"6.", "- 1 =", u"5."},                                // the point last
        {"2 x 1.5 EXP 3", u"3000.", "- 1 =", u"2999."},                   // in the exponent
        {"2 x 1.5 EXP 3 +/-", u"0.003", "+ 1 =", u"1.003"},               // a negative exponent
        {"12 - 3 +/-", u"15.", "/ 3 =", u"13."},                          // a sign toggled
        {"12 +", u"12.", "x 2 =", u"24."},                                // after an operator
        {"2 + 3 =", u"5.", "+ 1 =", u"6."},                               // after =
        {"3 + 1 Frc 2 Frc 3", u"4.66666666666667", "x 3 =", u"8."},       // in a mixed number
        {"3 + 3 Frc 4", u"3.75", "^ 2 =", u"3.5625"},                     // in a fraction
        {"2 + + 5", u"7.", "+ 1 =", u"8."},                               // with a constant
        {"2 x x 5", u"10.", "x 3 =", u"30."},                             // with a constant
        {"2 ^ ^ 3", u"9.", "^ 2 =", u"64."},                              // with a constant
        {"2 PtoR 30", u"1.73205080756888", "+ 1 =", u"2.73205080756888"}, // a conversion pending
        {"1 + 12 Sexa 30", u"31.", "+ 1 =", u"32."},                      // minutes being typed
        {"1 + 12 Sexa 30 Sexa", u"13.5", "x 2 =", u"26."},                // degrees and minutes
        {"8 / 0 =", u"*Divide by Zero*", "+ 1 =", u"*Divide by Zero*"},   // an error shown
        {"3 Min", u"3.", "+ + 1 =", u"7."},                               // typed and waiting
    };
    // The display, and X with the indicators of the constant and the pending operator.
    const auto shownAfter = [](const QString &keys) {
        CalcTest::Calculator c;
        const CalcTest::Shown shown = c.Run(keys);
        const Calc::DisplayFields &d = c.engine.display();
        return std::pair(shown, c.state.X.toText() + u" K:"_s + d.CCalc_Indicator + u" op:"_s + d.OperatorIndicator);
    };
    for (const auto &kind : kinds) {
        // The kind fails as the engine tells it.
        CalcTest::Calculator k;
        EXPECT_EQ(k.engine.PasteText(CalcTest::PasteClipboard(QString::fromLatin1(kind.word))), kind.outcome)
            << kind.word;
        for (const auto &stage : stages) {
            const QString before = QString::fromLatin1(stage.stage);
            const QString paste = before + u' ' + QString::fromLatin1(kind.word);
            const QStringList operatorKeys = QString::fromLatin1(stage.operatorKeys).split(u' ');
            const QString firstOperator = operatorKeys.front();
            const QString rest = operatorKeys.sliced(1).join(u' ');
            const std::string where = paste.toStdString() + " | ";

            const auto equals = shownAfter(paste + u" ="_s);
            EXPECT_EQ(equals.first.mantissa, QString::fromUtf16(stage.equals)) << where << "=";
            EXPECT_EQ(equals, shownAfter(before + u" ="_s)) << where << "=";

            const auto withOperator = shownAfter(paste + u' ' + firstOperator);
            EXPECT_EQ(withOperator, shownAfter(before + u' ' + firstOperator)) << where << firstOperator.toStdString();
            const auto whole = shownAfter(paste + u' ' + firstOperator + u' ' + rest);
            EXPECT_EQ(whole.first.mantissa, QString::fromUtf16(stage.afterOperator)) << where << stage.operatorKeys;
            EXPECT_EQ(whole, shownAfter(before + u' ' + firstOperator + u' ' + rest)) << where << stage.operatorKeys;
        }
    }
}

// What a failed paste leaves between it and the next key: the display as it was, X the number typed
// (a fraction's value), and the next digit a new number.
TEST(CalcSessionTest, AFailedPasteLeavesTheNumberTypedAsX)
{
    const struct {
        const char *keys;
        const char16_t *mantissa;
        const char16_t *exponent;
        double x;
    } cases[] = {
        {"12 + 3 Paste", u"3.", u"", 3},
        {"1.5 EXP 7 Paste", u"1.5", u" 07", 1.5E7},
        {"3 + 1 Frc 2 Frc 3 Paste", u"1 2/3.", u"", 5.0 / 3},
        {"3 Frc 4 Paste", u"3/4.", u"", 0.75},
        {"12 + 3 Paste 4", u"4.", u"", 4},
        {"12 + 3 Paste Paste=%20", u"3.", u"", 3},
    };
    for (const auto &k : cases) {
        CalcTest::Calculator c;
        EXPECT_EQ(c.Run(QString::fromLatin1(k.keys)),
                  (CalcTest::Shown{QString::fromUtf16(k.mantissa), QString::fromUtf16(k.exponent), false}))
            << k.keys;
        EXPECT_EQ(c.state.X.toNumber(), k.x) << k.keys;
        EXPECT_FALSE(c.state.FractionEntry) << k.keys;
    }
    // Two failed pastes in a row are one: the typed angle still completes P>R.
    EXPECT_EQ(CalcTest::Run(u"2 PtoR 30 Paste Paste=1E400 + 1 ="_s).mantissa, u"2.73205080756888"_s);
    // A P>R after the paste takes the number as its first operand, and an operator with nothing
    // typed after it drops the conversion, as without the paste.
    EXPECT_EQ(CalcTest::Run(u"30 Paste PtoR + 1 ="_s), CalcTest::Run(u"30 PtoR + 1 ="_s));
    // A pasted value still replaces the number typed.
    EXPECT_EQ(CalcTest::Run(u"12 + 3 Paste=2.5 ="_s).mantissa, u"14.5"_s);
    EXPECT_EQ(CalcTest::Run(u"2 PtoR 30 Paste=60 ="_s).mantissa, u"1."_s);
}

// In Fixed mode with no decimals a pasted 9.99999999999999E+99 is a hundred digits long; the first
// engineering shift showed 10. 00 (1E+01) while X stayed 9.99999999999999E+99.
TEST(CalcSessionTest, AShiftAfterAPasteShowsThePastedValue)
{
    CalcTest::Calculator c(u"fix0"_s);
    c.engine.hooks().PasteFromClipboard = [](Calc::Engine &e) { e.PasteText(u"9.99999999999999E+99"_s); };
    c.engine.ProcessKey(u"xtract"_s);
    EXPECT_EQ(c.Run(u"EngL"_s), (CalcTest::Shown{u"9.99999999999999"_s, u" 99"_s, false}));
    EXPECT_EQ(c.state.X.toNumber(), 9.99999999999999E+99);
    EXPECT_EQ(c.Run(u"EngR"_s), (CalcTest::Shown{u"9999.99999999999"_s, u" 96"_s, false}));
}

TEST(CalcSessionTest, RegisterAndStatisticsKeysReachTheirHooks)
{
    CalcTest::Calculator c;
    QStringList reached;
    auto note = [&reached](const char *what) {
        return [&reached, what](Calc::Engine &) { reached << QString::fromLatin1(what); };
    };
    Calc::EngineHooks &h = c.engine.hooks();
    h.RegisterRecall = note("Kout");
    h.RegisterSwap = note("X>K");
    h.PickConstant = note("Cnst");
    h.AddData = note("Data");
    h.RegisterStore = note("Kin");
    h.RegisterAdd = note("M+");
    h.RegisterSubtract = note("M-");
    h.RegisterDelete = note("KAC");
    h.DeleteData = note("Del");
    h.DataStatistic = [&reached](Calc::Engine &, const QString &token) { reached << token; };
    c.Run("Kout XtoK Cnst Data Kin Mplus Mminus KAC Del Dtn Dts Ave Sqr1 Sqr2 Strd0 Strd1");
    EXPECT_EQ(reached,
              (QStringList{u"Kout"_s, u"X>K"_s, u"Cnst"_s, u"Data"_s, u"Kin"_s, u"M+"_s, u"M-"_s, u"KAC"_s, u"Del"_s,
                           u"dtn"_s, u"dts"_s, u"ave"_s, u"sqr1"_s, u"sqr2"_s, u"strd0"_s, u"strd1"_s}));
    // While an error shows, only the keys that call their routine directly still work.
    reached.clear();
    c.Run("8 / 0 = Kout XtoK Cnst Data Kin Mplus Mminus KAC Del Dtn");
    EXPECT_EQ(reached, (QStringList{u"M+"_s, u"M-"_s, u"KAC"_s, u"Del"_s}));
    // Data ends a fraction entry first; a statistic drops it.
    QString seenX;
    h.AddData = [&seenX](Calc::Engine &e) { seenX = e.state().X.toText(); };
    c.Run("AC 3 Frc 4 Data");
    EXPECT_EQ(seenX, u"0.75"_s);
    c.Run("AC 3 Frc 4 Dtn");
    EXPECT_FALSE(c.state.FractionEntry);
    EXPECT_EQ(c.state.X.toText(), u"3"_s);
}

namespace {

// What a user sees after a line, and what the next keys work on: the display with the operator
// indicator; X, the lock, the other indicators and the memory; and the value of Reg-001. "Reopen" in the line closes the window and
// opens it again.
struct Seen {
    std::string display;
    std::string shown;
    double register1 = 0;
};

Seen SeenAfter(const QString &modes, const QString &line)
{
    Calc::State state;
    auto engine = std::make_unique<Calc::Engine>(state);
    Calc::StartFresh(*engine);
    for (const QString &word : modes.split(u' ', Qt::SkipEmptyParts))
        CalcTest::SetMode(state, word);
    const QStringList parts = line.split(u"Reopen"_s);
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0)
            Reopen(state, engine);
        CalcTest::Press(*engine, parts[i]);
    }
    const Calc::DisplayFields &d = engine->display();
    // The operator indicator is shown only over a number.
    const QString display = u"\""_s + d.DisplayBox + u"\" \""_s + d.ExpoBox + u"\" op:"_s + d.OperatorIndicator;
    const QString shown = u"X "_s + state.X.toText() + (state.ErrorLock ? u" locked"_s : QString()) + u" K:"_s
                          + d.CCalc_Indicator + u" "_s + d.Mem_Indicator + u" M "_s
                          + QString::number(state.Memory, 'g', 17);
    return {display.toStdString(), shown.toStdString(), state.Registers[0].Value};
}

} // namespace

// Every key that bypasses the dispatcher, pressed after a failed paste and followed by an operator,
// shows what it shows without the paste, in every display mode: the paste only ended the entry.
// The number typed was left waiting for the next key of the dispatcher, and the operator after M+
// took it back as typed: 3 P>R 4, Paste, M+ into Reg-001, + 2 = showed 4.99269215077947 (6
// without the paste), and 12 + 3 Min, Paste, M+, + + showed 18 (15 with K on).
TEST(CalcSessionTest, KeysThatBypassTheDispatcherAfterAFailedPaste)
{
    const char *const kinds[] = {"Paste", "Paste=", "Paste=%20%20%09%20", "Paste=1E400", "Paste=%26HFFFFFFFFFFFFFFFF"};
    // Time's clock is stopped by the key after it, a second Time, a tab change or the window's
    // closing; the register keys' dialog answers Reg-001 or is left without a choice.
    const QString keys[] = {
        u"Mplus=1"_s,     u"Mminus=1"_s,  u"Min"_s,       u"Kin=1"_s,
        u"XtoK=1"_s,      u"XtoK=exit"_s, u"Kout=1"_s,    u"Kout=exit"_s,
        u"KAC"_s,         u"Del"_s,       u"EngL"_s,      u"EngR"_s,
        u"EngL EngL"_s,   u"Dc"_s,        u"Dc Dc"_s,     u"PtoR"_s,
        u"RtoP"_s,        u"Time +"_s,    u"Time Time"_s, u"Time Tab0"_s,
        u"Time Reopen"_s, u"norm"_s,      u"fix2"_s,      u"sci3"_s,
        u"deg"_s,         u"rad"_s,       u"grad"_s,      u"Tab0"_s,
        u"Tab1"_s,        u"Tab3"_s,      u"Reopen"_s,    u"Mplus=1 Min EngR sci2 Reopen Mminus=1"_s};
    // A stage of the calculation, what is being typed there, and the operator with the keys after it.
    enum class Typing { Number, Exponent, Fraction };
    const struct {
        const char *stage;
        Typing typing;
        const char *operatorKeys;
    } stages[] = {
        {"3 PtoR 4", Typing::Number, "+ 2 ="},
        {"3 RtoP 4", Typing::Number, "+ 2 ="},
        {"12 + 3 Min", Typing::Number, "+ +"},
        {"12 + 3", Typing::Number, "x 2 ="},
        {"2 x 1.5", Typing::Number, "+ 1 ="},
        {"12 - 3 +/-", Typing::Number, "/ 3 ="},
        {"2 + + 5", Typing::Number, "+ 1 ="},
        {"2 ^ ^ 3", Typing::Number, "^ 2 ="},
        {"1 + 12 Sexa 30", Typing::Number, "+ 1 ="},
        {"0.1 Frc", Typing::Number, "+ 1 ="},
        {"2 + 3 =", Typing::Number, "+ 1 ="},
        {"12 +", Typing::Number, "x 2 ="},
        {"8 / 0 =", Typing::Number, "+ 1 ="},
        {"2 x 1.5 EXP 3", Typing::Exponent, "- 1 ="},
        {"2 x 1.5 EXP 3 +/-", Typing::Exponent, "= ="},
        {"3 + 3 Frc 4", Typing::Fraction, "^ 2 ="},
        {"3 + 1 Frc 2 Frc 3", Typing::Fraction, "x 3 ="},
    };
    for (const QString &modes : {u""_s, u"fix2"_s, u"sci3"_s}) {
        for (const auto &stage : stages) {
            for (const QString &key : keys) {
                const QString before = QString::fromLatin1(stage.stage);
                const QStringList operatorKeys = QString::fromLatin1(stage.operatorKeys).split(u' ');
                // An exponent or a fraction whose entry the paste ended is shown as a value by a
                // key that shows X again, and an operator that shows no result keeps it: below.
                const bool entryShown = stage.typing != Typing::Number;
                // Kin and X>K store X without ending a fraction entry: below.
                const bool storesTheFraction = stage.typing == Typing::Fraction
                                               && (key == u"Kin=1" || key == u"XtoK=1");
                // The operator alone, then with the keys after it.
                for (const bool whole : {false, true}) {
                    const QString after = key + u' ' + (whole ? operatorKeys.join(u' ') : operatorKeys.front());
                    const Seen plain = SeenAfter(modes, before + u' ' + after);
                    for (const char *kind : kinds) {
                        const QString line = before + u' ' + QString::fromLatin1(kind) + u' ' + after;
                        const std::string where = modes.toStdString() + " | " + line.toStdString();
                        const Seen seen = SeenAfter(modes, line);
                        EXPECT_EQ(seen.shown, plain.shown) << where;
                        if (whole || !entryShown) {
                            EXPECT_EQ(seen.display, plain.display) << where;
                        }
                        if (!storesTheFraction) {
                            EXPECT_EQ(seen.register1, plain.register1) << where;
                        }
                    }
                }
            }
        }
    }
    // After the paste the number shows as its value once X is shown again: the next digit no longer
    // goes on with its exponent or fraction.
    for (const char *kind : kinds) {
        const QString paste = u" "_s + QString::fromLatin1(kind);
        EXPECT_EQ(SeenAfter({}, u"2 x 1.5 EXP 3"_s + paste + u" fix2 -"_s).display, "\"1500.00\" \"\" op:-");
        EXPECT_EQ(SeenAfter({}, u"2 x 1.5 EXP 3 fix2 -"_s).display, "\"1.5\" \" 03\" op:-");
        EXPECT_EQ(SeenAfter({}, u"3 + 3 Frc 4"_s + paste + u" norm ^"_s).display, "\"0.75\" \"\" op:^");
        EXPECT_EQ(SeenAfter({}, u"3 + 3 Frc 4 norm ^"_s).display, "\"3/4.\" \"\" op:+");
    }
    // The paste commits a fraction being typed, and Kin and X>K store its value: without the paste
    // Kin stores X as it was before ab/c, and X>K drops the fraction. A fraction that fails shows its
    // error at the paste, where X>K and Kout would drop it.
    for (const char *kind : kinds) {
        const QString paste = u" "_s + QString::fromLatin1(kind);
        for (const QString &key : {u" Kin=1"_s, u" XtoK=1"_s}) {
            EXPECT_EQ(SeenAfter({}, u"3 + 3 Frc 4"_s + paste + key).register1, 0.75);
            EXPECT_EQ(SeenAfter({}, u"3 + 3 Frc 4"_s + key).register1, 3.0);
        }
        for (const QString &key : {u" XtoK=1 ="_s, u" Kout=1 ="_s}) {
            EXPECT_EQ(CalcTest::Run(u"3 + 7 Frc"_s + paste + key).mantissa, u"*Divide by Zero*"_s);
            EXPECT_EQ(CalcTest::Run(u"3 + 7 Frc"_s + key).mantissa, u"3."_s);
        }
    }
    // The lines that showed it.
    EXPECT_EQ(CalcTest::Run(u"3 PtoR 4 Paste Mplus=1 + 2 ="_s).mantissa, u"6."_s);
    EXPECT_EQ(CalcTest::Run(u"3 RtoP 4 Paste Mminus=1 + 2 ="_s).mantissa, u"6."_s);
    CalcTest::Calculator c;
    EXPECT_EQ(c.Run(u"12 + 3 Min Paste Mplus=1 + +"_s).mantissa, u"15."_s);
    EXPECT_EQ(c.engine.display().CCalc_Indicator, u"K"_s);
}
