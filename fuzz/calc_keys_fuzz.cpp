// Feeds the calculator's engine key sequences as the calckeys tool reads them, and checks what the
// display shows after every key: a number, a fraction, an angle or an error text, never longer than
// its field (15 digits, a sign and a point; the exponent field empty or a sign and two digits). A
// fraction as typed is the one text the field does not bound: its length has no limit. A number
// shown with an exponent lies fewer than a hundred powers of ten from X as rounded to the digits
// shown: a longer exponent cut to the field's two digits (1E+100 as 1. 00) lands a hundred or more
// away. After an engineering shift of a number, in every display mode, it is X's power of ten, but
// for the one a rounding to the digits shown may add. While the error lock is on, the display shows
// the error it came on with, whatever key or mode change follows, until AC; an error text is shown
// only under the lock. A failed paste (no text, blanks only, a number beyond reach) only ends the
// entry: when an operator or = follows it, at once or after keys that bypass the dispatcher (M+,
// M-, Min, Kin, X>K, Kout, the shifts, d/c, P>R, R>P) and changes of the display mode, that key and
// every later step show what the same line without that paste shows (the display, X and the error
// lock), as a second engine running the line without it checks. A few keys see the ended entry
// itself: Kin, X>K, Kout and d/c meet the value (or the error) of a fraction that the paste
// committed, where without the paste they store X beside it, drop it or convert it as typed, and a
// mode change shows a number whose exponent or fraction was being typed as its value; lines where
// they meet it keep their paste.
//
// The first byte picks the angle mode (degrees, radians, gradians), each further byte a key of
// those the engine runs without the window, a change of the display mode as the window's mode
// buttons make it (Normal, or Fixed or Scientific with the precision of the byte that follows), the
// window's Paste with the clipboard the byte that follows picks, or a register key (Kin, Kout, X>K,
// M+, M-) with the answer of its dialog the byte that follows picks (none, Reg-001, Reg-002). The
// steps become a line of names, register and paste words that the tool's own reader reads.
// Read-out is on, into nothing, and the clock of the random number key stands still but for a
// second a key, so a run repeats.
//
// A failing sequence is printed as a calckeys line (the mode changes as comments).

#include "calckeys/key_line.h"
#include "calculator/engine/calc_number_text.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QString>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The mantissa field takes 15 digits, a sign and a point; the exponent field a sign and two digits.
constexpr qsizetype kMantissaField = 15 + 2;
constexpr qsizetype kExponentField = 3;

enum class DisplayMode { Normal, Fixed, Scientific };

struct Step {
    const Calc::KeyDef *key = nullptr; // or a paste, or a change of the display mode:
    int chosenRegister = -1;           // a register key's answer
    bool paste = false;
    std::optional<QString> clipboard; // the paste's clipboard text; nothing: no text
    DisplayMode mode = DisplayMode::Normal;
    int precision = 0;
};

// What the clipboard holds for a paste: no text, nothing to paste (empty, blanks), a number beyond
// reach (the paste fails), or a number or a text to paste (the last beyond the display's range).
const std::optional<QString> &Clipboard(uint8_t byte)
{
    static const std::optional<QString> kClipboards[] = {
        std::nullopt,
        QString(),
        QStringLiteral("  \t "),
        QStringLiteral("1E400"),
        QStringLiteral("&HFFFFFFFFFFFFFFFF"),
        QStringLiteral("42"),
        QStringLiteral("-2.5E-3"),
        QStringLiteral("abc"),
        QStringLiteral("1E150"),
    };
    return kClipboards[byte % std::size(kClipboards)];
}

// The keys after which a failed paste only ended the entry: the operators and =.
bool IsOperatorOrEquals(const Calc::KeyDef &key)
{
    static constexpr std::string_view kTokens[] = {"+", "-", "*", "/", "=", "xy", "root"};
    return key.action == Calc::KeyAction::Token
           && std::find(std::begin(kTokens), std::end(kTokens), key.token) != std::end(kTokens);
}

// The keys that bypass the dispatcher, and the register keys, whose dialog stands between them and
// it.
bool BypassesTheDispatcher(const Calc::KeyDef &key)
{
    return key.action != Calc::KeyAction::Token || Calc::AnswersWithRegister(key);
}

// The keys that do not commit a fraction being typed as the others do: Kin stores X beside it, X>K
// and Kout drop it, d/c converts it. After a paste that committed it (or showed its error), they
// meet its value.
bool LeavesAFractionUncommitted(const Calc::KeyDef &key)
{
    return key.action == Calc::KeyAction::RegisterIn || key.action == Calc::KeyAction::FractionConvert
           || key.Name() == QStringLiteral("key_XtoK") || key.Name() == QStringLiteral("key_Kout");
}

// A step between a failed paste and the operator that the line without the paste compares from:
// a key that bypasses the dispatcher or a change of the display mode, where neither sees what the
// paste's end of the entry changed (a fraction committed, an exponent or a fraction no longer
// shown as typed).
bool KeepsTheEndedEntryUnseen(const Step &step, bool typingFraction, bool typingExponent)
{
    if (step.paste)
        return false;
    if (!step.key)
        return !typingFraction && !typingExponent;
    return BypassesTheDispatcher(*step.key) && !(typingFraction && LeavesAFractionUncommitted(*step.key));
}

bool SameValue(const Calc::Value &a, const Calc::Value &b)
{
    if (a.kind() != b.kind())
        return false;
    if (a.isNumber())
        return a.number() == b.number() || (std::isnan(a.number()) && std::isnan(b.number()));
    return a.toText() == b.toText();
}

// What a user sees of the calculation: the display panel, and X, which the next key works on.
bool ShowTheSame(const Calc::Engine &a, const Calc::Engine &b)
{
    const Calc::DisplayFields &d = a.display();
    const Calc::DisplayFields &e = b.display();
    return d.DisplayBox == e.DisplayBox && d.ExpoBox == e.ExpoBox && d.DateBox == e.DateBox
           && d.CCalc_Indicator == e.CCalc_Indicator && d.Mem_Indicator == e.Mem_Indicator
           && d.OperatorIndicator == e.OperatorIndicator && SameValue(a.state().X, b.state().X)
           && a.state().ErrorLock == b.state().ErrorLock;
}

std::vector<const Calc::KeyDef *> KeysThat(bool (*which)(const Calc::KeyDef &))
{
    std::vector<const Calc::KeyDef *> k;
    for (const Calc::KeyDef &key : Calc::Keys())
        if (which(key))
            k.push_back(&key);
    return k;
}

std::string Describe(std::string_view prefix, std::span<const Step> steps, size_t done)
{
    std::string out(prefix);
    for (size_t i = 0; i < done; ++i) {
        if (steps[i].key && Calc::AnswersWithRegister(*steps[i].key))
            out += CalcKeyLine::RegisterWord(*steps[i].key, steps[i].chosenRegister) + ' ';
        else if (steps[i].key)
            out += std::string(steps[i].key->name) + ' ';
        else if (steps[i].paste)
            out += CalcKeyLine::PasteWord(steps[i].clipboard) + ' ';
        else
            out += std::string("# ")
                   + (steps[i].mode == DisplayMode::Fixed        ? "fix "
                      : steps[i].mode == DisplayMode::Scientific ? "sci "
                                                                 : "normal ")
                   + std::to_string(steps[i].precision) + " # ";
    }
    return out;
}

enum class Shown { Number, Fraction, Angle, Error, Unknown };

Shown WhatIsShown(const Calc::DisplayFields &d)
{
    static const QRegularExpression number(QStringLiteral("^-?(\\d+\\.\\d*|\\.\\d+)$"));
    static const QRegularExpression exponent(QStringLiteral("^([ -]\\d\\d)?$"));
    static const QRegularExpression fraction(QStringLiteral("^-?\\d+(/\\d*| \\d+/\\d*)\\.$"));
    static const QRegularExpression angle(QStringLiteral("^-?\\d+\u00B0\\d+'\\d+(\\.\\d+)?\"\\.?$"));
    static const QRegularExpression error(
        QStringLiteral("^\\*(Error|Divide by Zero|Infinity|Invalid Power|Out of Range|Undefined|Empty Data)\\*$"));
    if (number.match(d.DisplayBox).hasMatch())
        return exponent.match(d.ExpoBox).hasMatch() ? Shown::Number : Shown::Unknown;
    if (!d.ExpoBox.isEmpty())
        return Shown::Unknown;
    if (fraction.match(d.DisplayBox).hasMatch())
        return Shown::Fraction;
    if (angle.match(d.DisplayBox).hasMatch())
        return Shown::Angle;
    return error.match(d.DisplayBox).hasMatch() ? Shown::Error : Shown::Unknown;
}

// A fraction as typed is the one text the field does not bound: its length has no limit.
bool FitsItsField(Shown shown, const Calc::DisplayFields &d)
{
    return shown == Shown::Fraction || (d.DisplayBox.size() <= kMantissaField && d.ExpoBox.size() <= kExponentField);
}

// The decimal exponent of a value written with that many significant digits.
int PowerOfTen(double value, int digits)
{
    char text[48];
    std::snprintf(text, sizeof text, "%.*e", std::max(digits - 1, 0), std::fabs(value));
    return std::atoi(std::strchr(text, 'e') + 1);
}

// The significant digits a mantissa shows: its digits from the first that is not 0.
int ShownDigits(const QString &mantissa)
{
    int n = 0;
    for (QChar c : mantissa)
        if (c.isDigit() && (n > 0 || c != u'0'))
            ++n;
    return n;
}

// The powers of ten between a number shown with an exponent and X rounded to the digits shown
// (9.6E+99 with no decimals is 1E+100); 0 when no exponent is shown.
int ExponentDistance(const Calc::DisplayFields &d, double x)
{
    const int digits = ShownDigits(d.DisplayBox);
    if (d.ExpoBox.isEmpty() || digits == 0)
        return 0;
    if (x == 0 || !std::isfinite(x))
        return INT_MAX;
    const int shown = PowerOfTen(Calc::Val(d.DisplayBox), digits) + static_cast<int>(Calc::Val(d.ExpoBox));
    return std::abs(shown - PowerOfTen(x, digits));
}

// The exponent field holds two digits, so a longer exponent, cut, lands a hundred powers of ten or
// more away from X.
bool ExponentAgreesWithX(const Calc::DisplayFields &d, double x) { return ExponentDistance(d, x) < 100; }

// An engineering shift of a number shows X with its point moved: the power of ten is X's, but for
// the one a rounding to the digits shown may add (a Fixed display of 0.6 with no decimals is 1).
// The shift of an angle reads the angle's degrees, which are not X, and is left alone.
bool ShiftShowsX(const Calc::DisplayFields &d, double x) { return ExponentDistance(d, x) <= 1; }

bool IsShift(const Calc::KeyDef &key)
{
    return key.Name() == QStringLiteral("key_EngL") || key.Name() == QStringLiteral("key_EngR");
}

[[noreturn]] void Fail(const char *what, std::string_view prefix, std::span<const Step> steps, size_t done,
                       const Calc::DisplayFields &d, const std::string &more = {})
{
    std::fprintf(stderr, "%s\n  keys: %s\n  display: \"%s\" \"%s\"\n%s", what, Describe(prefix, steps, done).c_str(),
                 d.DisplayBox.toStdString().c_str(), d.ExpoBox.toStdString().c_str(), more.c_str());
    std::abort();
}

// The display and X of one engine, for a failure's report.
std::string Shows(const char *name, const Calc::Engine &e)
{
    const Calc::DisplayFields &d = e.display();
    return std::string("  ") + name + ": \"" + d.DisplayBox.toStdString() + "\" \"" + d.ExpoBox.toStdString()
           + "\" K \"" + d.CCalc_Indicator.toStdString() + "\" op \"" + d.OperatorIndicator.toStdString() + "\" X "
           + e.state().X.toText().toStdString() + (e.state().ErrorLock ? " locked" : "") + '\n';
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    // The keys the engine runs without the window, and the register keys with their dialog's answer.
    static const std::vector<const Calc::KeyDef *> runnable = KeysThat(&CalcKeyLine::RunsAlone);
    static const std::vector<const Calc::KeyDef *> registerKeys = KeysThat(&Calc::AnswersWithRegister);
    // The keys, then the three display modes, then Paste, then the register keys: a byte below the
    // keys' count and 4 means what it meant before the register keys came.
    const size_t choices = runnable.size() + 3 + 1 + registerKeys.size();
    static constexpr const char *kPrefixes[] = {"", "rad ", "grad "};
    const std::string_view prefix = kPrefixes[data[0] % 3];

    std::vector<Step> steps;
    std::string text(prefix);
    for (size_t i = 1; i < size; ++i) {
        const size_t choice = data[i] % choices;
        Step step;
        if (choice < runnable.size()) {
            step.key = runnable[choice];
            text += std::string(step.key->name) + ' ';
        } else if (choice == runnable.size() + 3) {
            step.paste = true;
            if (i + 1 < size)
                step.clipboard = Clipboard(data[++i]);
            text += CalcKeyLine::PasteWord(step.clipboard) + ' ';
        } else if (choice > runnable.size() + 3) {
            // The dialog left without a choice, or Reg-001 or Reg-002 chosen.
            step.key = registerKeys[choice - runnable.size() - 4];
            if (i + 1 < size)
                step.chosenRegister = data[++i] % 3 - 1;
            text += CalcKeyLine::RegisterWord(*step.key, step.chosenRegister) + ' ';
        } else {
            step.mode = static_cast<DisplayMode>(choice - runnable.size());
            if (step.mode != DisplayMode::Normal && i + 1 < size)
                step.precision = data[++i] % 15;
        }
        steps.push_back(step);
    }

    // The tool's reader takes every name, register and paste word as it was written; only a line
    // without a word is refused.
    const CalcKeyLine::KeyLine line = CalcKeyLine::ReadKeyLine(text);
    std::vector<const Step *> lineSteps; // the keys and pastes, in order
    for (const Step &step : steps)
        if (step.key || step.paste)
            lineSteps.push_back(&step);
    const bool empty = prefix.empty() && lineSteps.empty();
    if (empty ? line.error != "empty line" : !line.error.empty() || line.steps.size() != lineSteps.size())
        std::abort();
    for (size_t k = 0; k < lineSteps.size(); ++k)
        if (line.steps[k].key != lineSteps[k]->key || line.steps[k].clipboard != lineSteps[k]->clipboard
            || line.steps[k].chosenRegister != lineSteps[k]->chosenRegister)
            std::abort();

    int seconds = 0;
    Calc::State state;
    Calc::Engine engine(state);
    // The same line without the failed pastes that an operator or = follows, at once or after keys
    // that bypass the dispatcher.
    Calc::State plainState;
    Calc::Engine plain(plainState);
    for (Calc::Engine *e : {&engine, &plain}) {
        e->outlets().now = [&seconds] { return QDateTime(QDate(2024, 3, 1), QTime(12, 0)).addSecs(seconds); };
        e->outlets().readOut = [](const QString &) {};
        e->state().CalcReadOut = true;
        CalcKeyLine::StartLine(*e, line.angle);
    }

    size_t nextKey = 0;
    bool wasLocked = false;
    QString lockedText;
    Shown before = WhatIsShown(engine.display());
    // Shifts that went on from an angle shown, with nothing else shown between them (a digit beyond
    // the fifteenth changes nothing).
    bool shiftingAnAngle = false;
    // The step from which the two engines show the same: the operator or = after the last paste
    // that the plain line leaves out.
    size_t compareFrom = 0;
    for (size_t i = 0; i < steps.size(); ++i) {
        const Step &step = steps[i];
        const bool shift = step.key && IsShift(*step.key);
        const Calc::DisplayFields shownBefore = engine.display();
        if (shift)
            shiftingAnAngle = before == Shown::Angle || shiftingAnAngle;
        if (step.key) {
            for (Calc::Engine *e : {&engine, &plain})
                CalcKeyLine::RunStep(*e, line.steps[nextKey]);
            ++nextKey;
            ++seconds;
        } else if (step.paste) {
            const bool typingFraction = state.FractionEntry;
            const bool typingExponent = state.ExponentEntry;
            const bool pasted = CalcKeyLine::RunStep(engine, line.steps[nextKey]);
            size_t next = i + 1;
            while (next < steps.size() && KeepsTheEndedEntryUnseen(steps[next], typingFraction, typingExponent))
                ++next;
            if (!pasted && next < steps.size() && steps[next].key && IsOperatorOrEquals(*steps[next].key))
                compareFrom = next;
            else
                CalcKeyLine::RunStep(plain, line.steps[nextKey]);
            ++nextKey;
        } else {
            // As the window's mode buttons and precision list set it.
            const Calc::Value precision(step.precision);
            for (Calc::Engine *e : {&engine, &plain}) {
                e->state().FixPrecision = step.mode == DisplayMode::Fixed ? precision : Calc::Value(QString());
                e->state().SciPrecision = step.mode == DisplayMode::Scientific ? precision : Calc::Value(QString());
                e->RefreshDisplay();
            }
        }
        if (i >= compareFrom && !ShowTheSame(engine, plain))
            Fail("after a failed paste that an operator or = followed, at once or after keys that bypass the "
                 "dispatcher, the display or X differs from the same line without that paste",
                 prefix, steps, i + 1, engine.display(), Shows("with the paste", engine) + Shows("without", plain));
        const Calc::DisplayFields &d = engine.display();
        const Shown shown = WhatIsShown(d);
        if (shown == Shown::Unknown)
            Fail("the display shows no number, fraction, angle or error", prefix, steps, i + 1, d);
        if (!FitsItsField(shown, d))
            Fail("the display is longer than its field", prefix, steps, i + 1, d);
        if (shown == Shown::Number && !ExponentAgreesWithX(d, state.X.toNumber()))
            Fail("the exponent field disagrees with X by a hundred powers of ten or more", prefix, steps, i + 1, d);
        if (shift && !shiftingAnAngle && shown == Shown::Number && !ShiftShowsX(d, state.X.toNumber()))
            Fail("an engineering shift shows another power of ten than X's", prefix, steps, i + 1, d);
        if (!shift && (d.DisplayBox != shownBefore.DisplayBox || d.ExpoBox != shownBefore.ExpoBox))
            shiftingAnAngle = false;
        if (state.ErrorLock && shown != Shown::Error)
            Fail("the error lock is on and the display shows no error", prefix, steps, i + 1, d);
        if (!state.ErrorLock && shown == Shown::Error)
            Fail("the display shows an error and the keys are not locked", prefix, steps, i + 1, d);
        if (state.ErrorLock && wasLocked && d.DisplayBox != lockedText)
            Fail("another text replaced the error under the lock", prefix, steps, i + 1, d);
        before = shown;
        wasLocked = state.ErrorLock;
        lockedText = d.DisplayBox;
    }
    return 0;
}
