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
// entry: when an operator or = follows it at once, that key and every later step show what the same
// line without that paste shows (the display, X and the error lock), as a second engine running the
// line without it checks.
//
// The first byte picks the angle mode (degrees, radians, gradians), each further byte a key of
// those the engine runs without the window, a change of the display mode as the window's mode
// buttons make it (Normal, or Fixed or Scientific with the precision of the byte that follows), or
// the window's Paste with the clipboard the byte that follows picks. The steps become a line of
// names and paste words that the tool's own reader reads. Read-out is on, into nothing, and the
// clock of the random number key stands still but for a second a key, so a run repeats.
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

const std::vector<const Calc::KeyDef *> &RunnableKeys()
{
    static const std::vector<const Calc::KeyDef *> keys = [] {
        std::vector<const Calc::KeyDef *> k;
        for (const Calc::KeyDef &key : Calc::Keys())
            if (CalcKeyLine::RunsAlone(key))
                k.push_back(&key);
        return k;
    }();
    return keys;
}

std::string Describe(std::string_view prefix, std::span<const Step> steps, size_t done)
{
    std::string out(prefix);
    for (size_t i = 0; i < done; ++i) {
        if (steps[i].key)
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
    const std::vector<const Calc::KeyDef *> &runnable = RunnableKeys();
    // The keys, then the three display modes, then Paste: a byte below the keys' count and 3 means
    // what it meant before Paste came.
    const size_t choices = runnable.size() + 3 + 1;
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
        } else {
            step.mode = static_cast<DisplayMode>(choice - runnable.size());
            if (step.mode != DisplayMode::Normal && i + 1 < size)
                step.precision = data[++i] % 15;
        }
        steps.push_back(step);
    }

    // The tool's reader takes every name and paste word as it was written; only a line without a
    // word is refused.
    const CalcKeyLine::KeyLine line = CalcKeyLine::ReadKeyLine(text);
    std::vector<const Step *> lineSteps; // the keys and pastes, in order
    for (const Step &step : steps)
        if (step.key || step.paste)
            lineSteps.push_back(&step);
    const bool empty = prefix.empty() && lineSteps.empty();
    if (empty ? line.error != "empty line" : !line.error.empty() || line.steps.size() != lineSteps.size())
        std::abort();
    for (size_t k = 0; k < lineSteps.size(); ++k)
        if (line.steps[k].key != lineSteps[k]->key || line.steps[k].clipboard != lineSteps[k]->clipboard)
            std::abort();

    int seconds = 0;
    Calc::State state;
    Calc::Engine engine(state);
    // The same line without the failed pastes that an operator or = follows at once.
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
    for (size_t i = 0; i < steps.size(); ++i) {
        const Step &step = steps[i];
        const bool shift = step.key && IsShift(*step.key);
        const Calc::DisplayFields shownBefore = engine.display();
        if (shift)
            shiftingAnAngle = before == Shown::Angle || shiftingAnAngle;
        bool pasteLeftOut = false; // a failed paste that the plain line leaves out
        if (step.key) {
            for (Calc::Engine *e : {&engine, &plain})
                CalcKeyLine::RunStep(*e, line.steps[nextKey]);
            ++nextKey;
            ++seconds;
        } else if (step.paste) {
            const bool pasted = CalcKeyLine::RunStep(engine, line.steps[nextKey]);
            const bool operatorNext = i + 1 < steps.size() && steps[i + 1].key && IsOperatorOrEquals(*steps[i + 1].key);
            pasteLeftOut = !pasted && operatorNext;
            if (!pasteLeftOut)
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
        if (!pasteLeftOut && !ShowTheSame(engine, plain))
            Fail("after a failed paste that an operator or = followed at once, the display or X differs from the "
                 "same line without that paste",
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
