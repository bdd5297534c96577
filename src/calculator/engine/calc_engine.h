#pragma once
// The scientific calculator's engine: it takes the keys' tokens, keeps the calculation in the
// process-wide State and reports what the display panel shows. The window only forwards keys and
// shows DisplayFields; no widget is involved here.
//
// Its routines are grouped by what they do, each group in a file of its own: number entry and the
// dispatcher (calc_entry.cpp), the operator chain (calc_chain.cpp), the display (calc_display.cpp),
// one-operand functions (calc_functions.cpp), fractions (calc_fractions.cpp), degrees-minutes-
// seconds and random numbers (calc_sexagesimal.cpp), engineering shifts and Back (calc_shifts.cpp),
// polar and rectangular conversion (calc_polar.cpp).

#include "calculator/engine/calc_state.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <functional>
#include <optional>

namespace Calc {

class Engine;

// What the display panel shows.
struct DisplayFields {
    QString DisplayBox;        // the mantissa, or an error, a fraction, the clock's time
    QString ExpoBox;           // "" or a sign (a blank or "-") and the exponent's last two digits
    QString DateBox;           // the date while the clock runs
    QString CCalc_Indicator;   // "K" while the constant calculation is on
    QString Mem_Indicator;     // "MEM" while the memory is not 0
    QString OperatorIndicator; // the symbol of the last operator key
};

// The work of the keys that belongs to the memory registers, the statistics data, the constants and
// the clipboard, plugged in by the window. A hook left empty does nothing.
struct EngineHooks {
    using Action = std::function<void(Engine &)>;
    Action RegisterRecall; // Kout, after the dispatcher's gates
    Action RegisterSwap;   // X>K
    Action PickConstant;   // Cnst
    Action AddData;        // Data, after the fraction is committed and the entry ended
    std::function<void(Engine &, const QString &token)> DataStatistic; // Cnt, Sx, Mean, Sx1, Sx2, Sdx, Sdxn
    Action PasteFromClipboard;                                         // Paste, after the entry ended
    Action RegisterStore;    // Kin, once the clock and the error lock let it through
    Action RegisterAdd;      // M+
    Action RegisterSubtract; // M-
    Action RegisterDelete;   // KAC
    Action DeleteData;       // Del
};

// The engine's outlets to the world: the voice and the clock.
struct EngineOutlets {
    std::function<void(const QString &)> readOut; // speaks at priority 2, asynchronously
    std::function<QDateTime()> now;               // the current local date and time
};

// A power that the calculator allows: a negative base takes only whole exponents and odd roots.
struct PowerResult {
    double value = 0;
    bool invalid = false;
};

// The d/c key's repeating-block search.
struct RepeatingDigits {
    int period = -1; // -1 when the decimals have no repeating block
    QString block;
};

// The messages of the error display.
namespace ErrorText {
inline const QString DivideByZero = QStringLiteral("Divide by Zero");
inline const QString Infinity = QStringLiteral("Infinity");
inline const QString InvalidPower = QStringLiteral("Invalid Power");
inline const QString OutOfRange = QStringLiteral("Out of Range");
inline const QString Undefined = QStringLiteral("Undefined");
inline const QString EmptyData = QStringLiteral("Empty Data");
} // namespace ErrorText

// What paste says when the clipboard holds nothing to paste.
inline const QString kPasteMessage = QStringLiteral("Nothing to paste. Clipboard is EMPTY !");

// pi to 15 significant digits: the PI key and every angle conversion use this one value.
inline constexpr double kPi = 3.14159265358979;

class Engine {
public:
    explicit Engine(State &state);

    State &state() { return s_; }
    const State &state() const { return s_; }
    const DisplayFields &display() const { return d_; }
    EngineHooks &hooks() { return hooks_; }
    EngineOutlets &outlets() { return outlets_; }

    // --- Start-up and all clear --------------------------------------------------------------
    // The engine's part of the window's start-up: the constant indicator, then the last display
    // and the operator indicator shown again (or AC on a first opening or after an error).
    void StartUp();
    // The memory indicator from Memory.
    void ShowMemoryIndicator();
    void ClearAll();

    // --- Dispatcher and number entry ---------------------------------------------------------
    void ProcessKey(const QString &token);
    void ProcessInput();
    void AppendDigit();
    void EnterExponentDigit();
    // Ends the entry: no exponent being typed, no sign toggled, no degrees-minutes-seconds entry.
    void EndEntry();
    // EndEntry and a fraction being typed dropped.
    void ClearEntryStates();
    // The number typed, whose entry a failed paste ended, becomes the operand that waits for the
    // next operator or = (as a computed value does), so that the next digit starts a new number; no
    // exponent is left being typed.
    void EndTypedNumber();

    // --- Operator chain ----------------------------------------------------------------------
    void ProcessOperator();
    void PushOperation();
    void EvaluateAll();
    void EvaluatePending();
    void ApplyConstant();
    static PowerResult SafePower(double a, double b);
    static double MaxOfValueOrInverse(double b);
    static double TrimFraction(double v);
    static bool IsWholeNumber(double v);

    // --- Display -----------------------------------------------------------------------------
    void ShowValue(const Value &value) { DisplayValue(value, Value()); }
    void DisplayValue(const Value &value, const Value &text);
    void DisplayInputText(const QString &text, const Value &extra);
    void DisplayFraction(const QString &text);
    void SetValueInput(double value);
    void ShowError();
    // X again in the current mode; a fraction or an exponent being typed shows as typed.
    void RefreshDisplay();
    // A failing routine: the error display follows when the dispatcher takes the token.
    void RaiseError(const QString &message);
    static QString FormatSignificant(const QString &s);
    static QString FitDigits(const QString &d);
    static QString LimitDigits(const QString &d);

    // --- One-operand functions ---------------------------------------------------------------
    void FnSquareRoot();
    void FnCubeRoot();
    void FnSquare();
    void FnCube();
    void FnLog10();
    void FnAntiLog10();
    void FnLn();
    void FnAntiLn();
    void FnReciprocal();
    void FnFactorial();
    void FnSin();
    void FnCos();
    void FnTan();
    void FnArcSin();
    void FnArcCos();
    void FnArcTan();
    void FnSinh();
    void FnCosh();
    void FnTanh();
    void FnArcSinh();
    void FnArcCosh();
    void FnArcTanh();
    void ToggleSign();
    void ClearEntry();
    double FromDegrees(double degrees) const;
    double ToDegrees(double angle) const;
    static double RoundUpNines(double a);
    static double RoundNearInteger(double a);
    // An angle within 1E-12 of a whole number other than 0 is that number.
    static double SnapWholeAngle(double degrees);
    // n! for a whole n from 0 to 170; nothing beyond.
    static std::optional<double> Factorial(double n);

    // --- Fractions ---------------------------------------------------------------------------
    void EnterFraction();
    // Ends a fraction being typed; false when the fraction cannot be evaluated and shows its error
    // instead, which ends the key that committed it.
    bool CommitFraction();
    // The value of a fraction text, the exact quotient of its digits (infinite beyond the range of
    // a double); the text itself without "/"; "Error" when the denominator is 0 or missing. Sets
    // ImproperFractionText.
    Value EvaluateFraction(const QString &text);
    void ConvertFraction();
    // Nothing when a value lies beyond the 32-bit range.
    static std::optional<long> GreatestCommonDivisor(double a, double b);
    static RepeatingDigits FindRepeatingDigits(double x);
    void EraseFractionChar();
    int DcState() const { return dcState_; }
    const QString &ImproperFractionText() const { return improperFractionText_; }

    // --- Degrees, minutes, seconds and random numbers -----------------------------------------
    void EnterSexagesimal();
    void ShowSexagesimal();
    void RandomNumber();

    // --- Engineering shifts and Back ---------------------------------------------------------
    void EngShiftLeft();
    void EngShiftRight();
    void EraseLastInput();
    void EraseMantissaDigit();
    void EraseExponentDigit();

    // --- Polar and rectangular conversion ----------------------------------------------------
    void BeginPolarToRect();
    void BeginRectToPolar();
    void FinishPolarToRect();
    void FinishRectToPolar();
    void SwapXY();

    // --- Memory, registers, statistics, clipboard --------------------------------------------
    void MemoryStore();
    void MemoryRecall();
    // Kin: stops a running clock and does nothing else; does nothing while an error is shown.
    void RegisterStoreKey();
    void RunHook(const EngineHooks::Action &hook);

    enum class PasteOutcome { Pasted, NothingToPaste, Failed };
    // Paste of a clipboard text (nothing when the clipboard holds no text). Nothing to paste is
    // spoken; the window shows the message of both failures.
    PasteOutcome PasteText(const std::optional<QString> &clipboardText);
    // The text Copy puts on the clipboard.
    QString CopyText() const;

    // --- Keys without widgets: the clock, the tab change, the operator indicator, speech -------
    bool ClockRunning() const { return clockRunning_; }
    // The Time key: starts or stops the clock (nothing while an error is shown).
    void TimeKey();
    // One refresh of the clock's time and date.
    void ShowClock(const QDateTime &now);
    // The tab now shown; leaving the tab of the Time key stops the clock.
    void TabChanged(int tab);
    // The window closes.
    void StopClock() { clockRunning_ = false; }
    void ShowOperatorIndicator(const QString &symbol);
    void ClearOperatorIndicator();
    // Speaks while read-out is on and the display reads as a number.
    void SpeakText(const QString &text);
    // The "=" key's read-out of the result shown.
    void SpeakResult();

private:
    enum class ChainStep { Add, Subtract, Multiply, Divide, Power, Root };
    void EvalStep(ChainStep step, double operand);
    void SetRunningResult(double value);
    // Fn...: the common frame of a one-operand function.
    void Result(double value);
    bool Fail(const QString &message);
    void EngShift(int direction);
    void BeginConversion(bool &pending, Value &firstValue, void (Engine::*finish)());
    // A result that overflowed is the error `message`.
    void ResultOrFail(double value, const QString &message);
    QString SignedMantissa() const;
    // An exponent is being typed and the typed text holds it.
    bool TypingExponent() const;
    double AngleTurn() const;
    double TurnAngle() const;
    double CircularRadians() const;
    void SineOrCosine(double zeroDegrees, double (*function)(double));
    QDateTime Now() const;

    State &s_;
    DisplayFields d_;
    EngineHooks hooks_;
    EngineOutlets outlets_;
    // Members of the window: they start afresh with each opening.
    bool clockRunning_ = false;
    int dcState_ = 0;
    double sexaAccumulator_ = 0;
    QString improperFractionText_;
};

// The calculator as a first opening in a run leaves it: everything cleared, degree mode, Normal
// display, "0." shown.
void StartFresh(Engine &engine);

// The texts of the clock: the date as "DDDD MMM D, YYYY" in capitals, its names in the language of
// `names` (the user's), and the time as "HH:MM:SS AM/PM"; the digits of both as those of every
// other number of the calculator.
QString ClockDateText(const QDateTime &now, const QLocale &names = QLocale());
QString ClockTimeText(const QDateTime &now);

} // namespace Calc
