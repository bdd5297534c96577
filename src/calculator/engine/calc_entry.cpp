// The dispatcher of the key tokens, number entry, all clear, start-up, the single memory and paste.

#include "calculator/engine/calc_engine.h"
#include "calculator/engine/calc_number_text.h"

#include <algorithm>
#include <utility>

namespace Calc {

State &ProcessState()
{
    static State state;
    return state;
}

double ChainTerms::Term() const
{
    if (MulOperator == u"*")
        return Product * Factor;
    if (MulOperator == u"/")
        return Product / Factor;
    return Factor;
}

namespace {

bool IsDigitToken(const QString &t) { return t.size() == 1 && t[0] >= u'0' && t[0] <= u'9'; }

// The number of digits of a typed number: its length without the sign and the point.
int TypedDigits(const QString &text)
{
    return static_cast<int>(text.size()) - (text.contains(u'-') ? 1 : 0) - (text.contains(u'.') ? 1 : 0);
}

// The one-operand functions that work on X, by token. A few short texts: a plain search is the
// quickest way to find one.
using Function = void (Engine::*)();
struct FunctionToken {
    QStringView token;
    Function function;
};

constexpr FunctionToken kFunctions[] = {
    {u"log", &Engine::FnLog10},     {u"alog", &Engine::FnAntiLog10}, {u"ln", &Engine::FnLn},
    {u"aln", &Engine::FnAntiLn},    {u"tan", &Engine::FnTan},        {u"sin", &Engine::FnSin},
    {u"cos", &Engine::FnCos},       {u"rcp", &Engine::FnReciprocal}, {u"fact", &Engine::FnFactorial},
    {u"tanh", &Engine::FnTanh},     {u"sinh", &Engine::FnSinh},      {u"cosh", &Engine::FnCosh},
    {u"itanh", &Engine::FnArcTanh}, {u"isinh", &Engine::FnArcSinh},  {u"icosh", &Engine::FnArcCosh},
    {u"iTan", &Engine::FnArcTan},   {u"iCos", &Engine::FnArcCos},    {u"iSin", &Engine::FnArcSin},
};

// The powers and roots, whose entry ends after they ran.
constexpr FunctionToken kPowers[] = {
    {u"sqr", &Engine::FnSquare},
    {u"sqrt", &Engine::FnSquareRoot},
    {u"cubt", &Engine::FnCubeRoot},
    {u"cube", &Engine::FnCube},
};

template <size_t N>
Function Find(const FunctionToken (&table)[N], const QString &token)
{
    for (const FunctionToken &f : table)
        if (token == f.token)
            return f.function;
    return nullptr;
}

// The keys that go on with the number typed: a digit, the point, EXP, +/-, Back and ab/c.
constexpr QStringView kEntryTokens[] = {u"dot", u"exp", u"pm", u"ers", u"frc"};

constexpr QStringView kStatisticTokens[] = {u"sqr1", u"sqr2", u"dts", u"dtn", u"ave", u"strd0", u"strd1"};
constexpr QStringView kArithmeticTokens[] = {u"*", u"+", u"=", u"/", u"-"};

template <size_t N>
bool IsOneOf(const QStringView (&tokens)[N], const QString &token)
{
    return std::find(std::begin(tokens), std::end(tokens), QStringView(token)) != std::end(tokens);
}

bool GoesOnWithEntry(const QString &t) { return IsDigitToken(t) || IsOneOf(kEntryTokens, t); }

} // namespace

Engine::Engine(State &state) : s_(state) {}

void Engine::EndEntry()
{
    s_.ExponentEntry = false;
    s_.SignToggled = false;
    s_.SexaCount = Value();
}

void Engine::EndTypedNumber()
{
    s_.TypedNumberEnded = false;
    s_.ExponentText.clear(); // a point or a digit after it goes into no exponent
    if (!s_.InputText.isEmpty())
        s_.ResultText = std::exchange(s_.InputText, QString());
}

void Engine::ClearEntryStates()
{
    EndEntry();
    s_.FractionEntry = false;
}

void Engine::RunHook(const EngineHooks::Action &hook)
{
    if (hook)
        hook(*this);
}

void Engine::ProcessKey(const QString &t)
{
    if (clockRunning_) {
        TimeKey(); // a key only stops the clock
        return;
    }
    clockRunning_ = false;
    s_.KeyToken.clear();
    if (!s_.ErrorLock) {
        // A failed paste ended the entry and left the number typed as it was, so that every other
        // key takes it as it would without the paste; a key that would go on with it starts a new
        // number.
        if (s_.TypedNumberEnded && GoesOnWithEntry(t))
            EndTypedNumber();
        if (IsDigitToken(t)) {
            s_.KeyToken = t;
        } else if (IsOneOf(kArithmeticTokens, t)) {
            CommitFraction();
            EndEntry();
            s_.ExponentNegative = false;
            s_.KeyToken = t;
        } else if (t == u"C") {
            if (s_.FractionEntry) {
                s_.FractionText.clear();
                s_.FractionEntry = false;
            }
            EndEntry();
            ClearEntry();
        } else if (t == u"data") {
            // A fraction that cannot be evaluated ends the key in its error, here and below.
            if (CommitFraction()) {
                EndEntry();
                RunHook(hooks_.AddData);
            }
        } else if (const Function power = Find(kPowers, t)) {
            if (CommitFraction())
                (this->*power)();
            EndEntry();
        } else if (t == u"frc") {
            s_.FractionEntry = true;
            s_.KeyToken = QStringLiteral("/");
            EnterFraction();
            s_.KeyToken.clear();
        } else if (t == u"x-y") {
            SwapXY();
            EndEntry();
            s_.FractionEntry = false;
        } else if (t == u"dot") {
            s_.KeyToken = s_.FractionEntry ? QString() : t;
        } else if (const Function function = Find(kFunctions, t)) {
            const bool committed = CommitFraction();
            EndEntry();
            if (committed)
                (this->*function)();
        } else if (t == u"pm") {
            if (s_.ExponentEntry) {
                s_.ExponentNegative = !s_.ExponentNegative;
                s_.KeyToken.clear();
                EnterExponentDigit();
            } else {
                if (!s_.InputText.isEmpty())
                    s_.SignToggled = true;
                if (s_.FractionEntry)
                    s_.KeyToken = QStringLiteral("-");
                else
                    ToggleSign();
            }
        } else if (t == u"exp") {
            s_.SexaCount = Value();
            if ((!s_.InputText.isEmpty() || s_.SignToggled) && !s_.FractionEntry) {
                if (!s_.ExponentEntry) {
                    s_.ExponentText.clear();
                    s_.ExponentNegative = false;
                    s_.KeyToken = QStringLiteral("00");
                }
                s_.ExponentEntry = true;
            }
        } else if (t == u"PI") {
            if (!s_.ExponentEntry && !s_.FractionEntry) { // no value goes into an exponent or a fraction
                SetValueInput(kPi);
                s_.InputText.clear();
            }
        } else if (t == u"xy" || t == u"root") {
            CommitFraction();
            EndEntry();
            s_.ExponentNegative = false;
            s_.KeyToken = t == u"xy" ? QStringLiteral("expt") : QStringLiteral("invexpt");
        } else if (t == u"mo") {
            ClearEntryStates();
            MemoryRecall();
        } else if (t == u"xtract") {
            // A pasted value replaces the entry, a fraction being typed dropped unevaluated. A failed
            // paste acts as a key that only ends the entry: a fraction being typed is committed (its
            // error ends the key, as it ends every key that commits one), and the number typed stays
            // X and the operand of whatever is pending, while the next digit starts a new number.
            // 12 + 3, a failed paste, = gives 15.
            EndEntry();
            const bool fraction = std::exchange(s_.FractionEntry, false);
            const QString typedText = std::exchange(s_.InputText, QString());
            s_.ExponentText.clear();
            s_.TypedNumberEnded = false;
            RunHook(hooks_.PasteFromClipboard);
            // A pasted value (or its error) went to KeyToken.
            if (s_.KeyToken.isEmpty()) {
                s_.InputText = typedText;
                s_.FractionEntry = fraction;
                if (CommitFraction())
                    s_.TypedNumberEnded = !s_.InputText.isEmpty();
            }
        } else if (t == u"ko") {
            RunHook(hooks_.RegisterRecall);
        } else if (t == u"xk") {
            RunHook(hooks_.RegisterSwap);
        } else if (t == u"cnst") {
            RunHook(hooks_.PickConstant);
        } else if (t == u"ers") {
            s_.SexaCount = Value();
            EraseLastInput();
        } else if (t == u"sexa") {
            const bool committed = CommitFraction();
            s_.ExponentEntry = false;
            s_.SignToggled = false;
            if (committed)
                EnterSexagesimal();
        } else if (t == u"asex") {
            // During exponent entry the typed text stays the entry, and an angle text over it
            // would take the next digits as its own: the key does nothing there.
            if (!s_.ExponentEntry) {
                if (CommitFraction())
                    ShowSexagesimal();
                EndEntry();
            }
            s_.KeyToken.clear();
        } else if (t == u"rand") {
            s_.RandomPending = true;
            RandomNumber();
            EndEntry();
            s_.FractionEntry = false;
        } else if (IsOneOf(kStatisticTokens, t)) {
            s_.FractionEntry = false;
            if (hooks_.DataStatistic)
                hooks_.DataStatistic(*this, t);
        }
    }
    if (t == u"AC")
        ClearAll();
    if (!s_.FractionEntry)
        s_.FractionText.clear();
    ProcessInput();
    clockRunning_ = false;
}

void Engine::ProcessInput()
{
    const int n = TypedDigits(s_.InputText);
    if (s_.KeyToken.isEmpty())
        return;
    if (s_.FractionEntry) {
        EnterFraction();
        return;
    }
    if (s_.ExponentEntry) {
        EnterExponentDigit();
        return;
    }
    if (s_.KeyToken != u"dot" && !IsNumberText(s_.KeyToken)) {
        if (s_.KeyToken == u"Error")
            ShowError();
        else if (!s_.ErrorLock)
            ProcessOperator();
        return;
    }
    if (n >= 15)
        return; // 15 digits are the most a number can have
    if (!s_.ErrorLock)
        AppendDigit();
}

void Engine::AppendDigit()
{
    QString &in = s_.InputText;
    const QString &token = s_.KeyToken;
    if (in.isEmpty()) {
        in = token == u"dot" ? QStringLiteral("0.") : token;
    } else if (token == u"dot") {
        if (!in.contains(u'.'))
            in += u'.';
    } else if (!in.contains(u'.') && Val(in) == 0 && Val(token) == 0) {
        in = QStringLiteral("0"); // leading zeros do not pile up
    } else if (!in.contains(u'.') && Val(in) == 0) {
        in = token; // the lone zero is replaced
    } else {
        in += token;
    }
    if (s_.ValuePending)
        DisplayValue(s_.PendingValue, in);
    else
        DisplayValue(Value(), in);
    s_.ResultText.clear();
    if (!in.isEmpty())
        s_.MantissaText = in;
    if (s_.ValuePending) {
        // A computed value: the next digit starts a new number, the next operator takes it whole,
        // and a sign toggled on a number typed before it leaves EXP nothing to go on with.
        in.clear();
        s_.SignToggled = false;
        s_.ResultText = s_.PendingFullText;
        s_.ValuePending = false;
    }
}

bool Engine::TypingExponent() const { return s_.ExponentEntry && s_.InputText.contains(u'E'); }

QString Engine::SignedMantissa() const
{
    // The typed text holds the number's sign; the mantissa text may hold it too, or an older one
    // (+/- changes only the typed text). The sign is written once, as the typed text has it.
    QString body = s_.MantissaText;
    if (body.startsWith(u'-'))
        body.remove(0, 1);
    return (s_.InputText.trimmed().startsWith(u'-') ? QStringLiteral("-") : QString()) + body;
}

void Engine::EnterExponentDigit()
{
    QString &e = s_.ExponentText;
    if (!e.isEmpty()) {
        if (s_.KeyToken != u"dot" && !s_.KeyToken.isEmpty())
            e += s_.KeyToken;
    } else {
        e = s_.KeyToken;
    }
    if (e.size() > 2)
        e = e.right(2); // each new digit shifts in from the right
    e.prepend(s_.ExponentNegative ? u'-' : u'+');
    s_.InputText = SignedMantissa() + u'E' + e;
    DisplayInputText(s_.InputText, Value());
    s_.KeyToken.clear();
}

void Engine::ClearAll()
{
    s_.KeyToken.clear();
    s_.PendingOperator.clear();
    s_.PriorOperator.clear();
    s_.Chain = ChainTerms();
    s_.OlderOperator.clear();
    s_.InputText.clear();
    s_.ErrorLock = false;
    s_.SwapTemp = Value();
    s_.DisplayText = Value();
    s_.SignToggled = false;
    s_.RunningResult = Value();
    s_.ErrorMessage.clear();
    s_.ExponentText.clear();
    s_.ExponentEntry = false;
    s_.MantissaText.clear();
    s_.PendingFullText.clear();
    s_.ValuePending = false;
    s_.FractionText.clear();
    s_.ExponentNegative = false;
    s_.SexaCount = Value();
    s_.ConstantOperator.clear();
    s_.FractionEntry = false;
    s_.PolarFirstValue = Value();
    s_.ConstantValue = Value();
    s_.PolarToRectPending = false;
    s_.RectFirstValue = Value();
    s_.SecondResult = Value();
    s_.RectToPolarPending = false;
    s_.ConstantOpList = Value();
    s_.ConversionKeyPressed = false;
    s_.TypedNumberEnded = false;
    d_.CCalc_Indicator.clear();
    SetValueInput(0);
    s_.InputText.clear();
}

void Engine::StartUp()
{
    const bool constantOn = s_.ConstantOpList.isList() && s_.ConstantOpList.items().size() % 2 == 0;
    d_.CCalc_Indicator = constantOn ? QStringLiteral("K") : QString();
    if (!s_.ErrorLock && !s_.X.isBlank() && !s_.DisplayText.isBlank()) {
        if (TypingExponent())
            DisplayInputText(s_.InputText, Value()); // further exponent digits continue it
        else
            ShowValue(s_.X);
        d_.OperatorIndicator = s_.OperatorIndicator; // 2 + 3 reopened still shows its "+"
    } else {
        ProcessKey(QStringLiteral("AC"));
        ClearOperatorIndicator(); // the chain is gone with it
    }
}

void Engine::ShowMemoryIndicator() { d_.Mem_Indicator = s_.Memory != 0 ? QStringLiteral("MEM") : QString(); }

void Engine::MemoryStore()
{
    // A fraction that failed leaves the memory as it was; under an older error X is stored.
    if (CommitFraction() && (s_.X.isNumber() || s_.X.isEmpty())) {
        s_.Memory = s_.X.number();
        s_.ResultText = OperandText(s_.X);
    }
    ShowMemoryIndicator();
}

void Engine::MemoryRecall()
{
    SetValueInput(s_.Memory);
    s_.InputText.clear();
}

void Engine::RegisterStoreKey()
{
    if (clockRunning_) {
        TimeKey();
        return;
    }
    if (!s_.ErrorLock)
        RunHook(hooks_.RegisterStore);
}

Engine::PasteOutcome Engine::PasteText(const std::optional<QString> &clipboardText)
{
    const QString text = clipboardText ? clipboardText->trimmed() : QString();
    if (text.isEmpty()) {
        SpeakText(kPasteMessage);
        return PasteOutcome::NothingToPaste;
    }
    const TextNumber n = ReadNumber(text);
    if (n.overflow)
        return PasteOutcome::Failed;
    SetValueInput(n.value);
    s_.InputText.clear();
    return PasteOutcome::Pasted;
}

void StartFresh(Engine &engine)
{
    State &s = engine.state();
    s.FixPrecision = Value();
    s.SciPrecision = Value();
    s.DegreeMode = true;
    s.RadianMode = false;
    s.GradianMode = false;
    engine.StartUp();
}

QString Engine::CopyText() const { return NumberText(Val(s_.X.toText())); }

} // namespace Calc
