// Feeds the calculator's engine key sequences as the calckeys tool reads them, and checks what the
// display shows: a value the engine computed and wrote is never longer than its field, 15 digits,
// a sign and a point, and the exponent field is empty or a sign and two digits. Built with
// GIRDERIX_FUZZ_STRICT_DISPLAY it asks more, which the engine does not hold today: after every key,
// typed text included, the display fits its field and shows a number, a fraction, an angle or an
// error text.
//
// The first byte picks the angle mode (degrees, radians, gradians), each further byte a key of
// those the engine runs without the window, or a change of the display mode as the window's mode
// buttons make it (Normal, or Fixed or Scientific with the precision of the byte that follows). The
// keys become a line of names that the tool's own reader reads. Read-out is on, into nothing, and
// the clock of the random number key stands still but for a second a key, so a run repeats.
//
// A failing sequence is printed as a calckeys line (the mode changes as comments).

#include "calckeys/key_line.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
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
    const Calc::KeyDef *key = nullptr; // or a change of the display mode:
    DisplayMode mode = DisplayMode::Normal;
    int precision = 0;
};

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
        else
            out += std::string("# ")
                   + (steps[i].mode == DisplayMode::Fixed        ? "fix "
                      : steps[i].mode == DisplayMode::Scientific ? "sci "
                                                                 : "normal ")
                   + std::to_string(steps[i].precision) + " # ";
    }
    return out;
}

// The keys after which the display shows a value the engine computed and wrote (or an error):
// "=", the one-operand functions, MR, Rnd# and the statistics figures.
bool ShowsAComputedValue(const Calc::KeyDef &key)
{
    static constexpr std::string_view kTokens[] = {"=",    "sqrt", "sqr",  "cube", "cubt",  "log",   "alog",  "ln",
                                                   "aln",  "rcp",  "fact", "sin",  "cos",   "tan",   "iSin",  "iCos",
                                                   "iTan", "sinh", "cosh", "tanh", "isinh", "icosh", "itanh", "mo",
                                                   "rand", "dtn",  "dts",  "ave",  "sqr1",  "sqr2",  "strd0", "strd1"};
    return key.action == Calc::KeyAction::Token
           && std::find(std::begin(kTokens), std::end(kTokens), key.token) != std::end(kTokens);
}

// Typed text is shown as it was typed, and today it can outgrow the field (see the strict check);
// a value the engine wrote never does. `computed`: the step just taken shows such a value.
bool FitsItsField(bool computed, const Calc::DisplayFields &d)
{
    if (!d.ExpoBox.isEmpty() && d.ExpoBox.size() != kExponentField)
        return false;
#ifdef GIRDERIX_FUZZ_STRICT_DISPLAY
    computed = true;
#endif
    return !computed || d.DisplayBox.size() <= kMantissaField;
}

#ifdef GIRDERIX_FUZZ_STRICT_DISPLAY
bool ShowsAKnownText(const Calc::DisplayFields &d)
{
    static const QRegularExpression number(QStringLiteral("^-?(\\d+\\.\\d*|\\.\\d+)$"));
    static const QRegularExpression exponent(QStringLiteral("^([ -]\\d\\d)?$"));
    static const QRegularExpression fraction(QStringLiteral("^-?\\d+(/\\d*| \\d+/\\d*)\\.$"));
    static const QRegularExpression angle(QStringLiteral("^-?\\d+\u00B0\\d+'\\d+(\\.\\d+)?\"\\.?$"));
    static const QRegularExpression error(
        QStringLiteral("^\\*(Error|Divide by Zero|Infinity|Invalid Power|Out of Range|Undefined|Empty Data)\\*$"));
    if (number.match(d.DisplayBox).hasMatch())
        return exponent.match(d.ExpoBox).hasMatch();
    return d.ExpoBox.isEmpty()
           && (fraction.match(d.DisplayBox).hasMatch() || angle.match(d.DisplayBox).hasMatch()
               || error.match(d.DisplayBox).hasMatch());
}
#endif

[[noreturn]] void Fail(const char *what, std::string_view prefix, std::span<const Step> steps, size_t done,
                       const Calc::DisplayFields &d)
{
    std::fprintf(stderr, "%s\n  keys: %s\n  display: \"%s\" \"%s\"\n", what, Describe(prefix, steps, done).c_str(),
                 d.DisplayBox.toStdString().c_str(), d.ExpoBox.toStdString().c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const std::vector<const Calc::KeyDef *> &runnable = RunnableKeys();
    const size_t choices = runnable.size() + 3;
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
        } else {
            step.mode = static_cast<DisplayMode>(choice - runnable.size());
            if (step.mode != DisplayMode::Normal && i + 1 < size)
                step.precision = data[++i] % 15;
        }
        steps.push_back(step);
    }

    // The tool's reader takes every name; only a line without a word is refused.
    const CalcKeyLine::KeyLine line = CalcKeyLine::ReadKeyLine(text);
    size_t keyCount = 0;
    for (const Step &step : steps)
        keyCount += step.key != nullptr;
    const bool empty = prefix.empty() && keyCount == 0;
    if (empty ? line.error != "empty line" : !line.error.empty() || line.keys.size() != keyCount)
        std::abort();

    Calc::State state;
    Calc::Engine engine(state);
    int seconds = 0;
    engine.outlets().now = [&seconds] { return QDateTime(QDate(2024, 3, 1), QTime(12, 0)).addSecs(seconds); };
    engine.outlets().readOut = [](const QString &) {};
    state.CalcReadOut = true;
    CalcKeyLine::StartLine(engine, line.angle);

    size_t nextKey = 0;
    for (size_t i = 0; i < steps.size(); ++i) {
        const Step &step = steps[i];
        if (step.key) {
            Calc::PressKey(engine, *line.keys[nextKey++]);
            ++seconds;
        } else {
            // As the window's mode buttons and precision list set it.
            const Calc::Value precision(step.precision);
            state.FixPrecision = step.mode == DisplayMode::Fixed ? precision : Calc::Value(QString());
            state.SciPrecision = step.mode == DisplayMode::Scientific ? precision : Calc::Value(QString());
            engine.RefreshDisplay();
        }
        const Calc::DisplayFields &d = engine.display();
        // A change of mode writes the value again, unless a fraction is being typed.
        const bool computed = step.key ? ShowsAComputedValue(*step.key) : !state.FractionEntry;
        if (!FitsItsField(computed, d))
            Fail("the display is longer than its field", prefix, steps, i + 1, d);
#ifdef GIRDERIX_FUZZ_STRICT_DISPLAY
        if (!ShowsAKnownText(d))
            Fail("the display shows no number, fraction, angle or error", prefix, steps, i + 1, d);
#endif
    }
    return 0;
}
