// The operator chain with priority (x^y and root over x and /, over + and -; left to right within a
// level) and the constant calculation K. The running result is always the value of the chain typed
// so far; the chain keeps its operands exactly (ChainTerms), so that a higher-level operator never
// has to take back a term by arithmetic that could lose it.

#include "calculator/engine/calc_engine.h"
#include "calculator/engine/calc_lists.h"
#include "calculator/engine/calc_number_text.h"
#include "shapedata/value_list.h"
#include "shapedata/vb_format.h"

#include <algorithm>
#include <cmath>

namespace Calc {

namespace {

// Only these six tokens go through PushOperation; "=" takes its own path in ProcessOperator.
bool IsOperatorToken(const QString &t)
{
    return t == u"+" || t == u"-" || t == u"*" || t == u"/" || t == u"expt" || t == u"invexpt";
}

// Whole numbers of 13 decimals end in the point when written with "0.#############".
const QString &ThirteenDecimals()
{
    static const QString pattern = HashPattern(13);
    return pattern;
}

// Zero and NaN both give 0.
double Sign(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

} // namespace

// An operator completes a pending polar/rect conversion only while something has been typed, and
// then joins the chain. "=" always completes any pending conversion and evaluates the whole chain.
// Any other token only clears ConversionKeyPressed.
void Engine::ProcessOperator()
{
    const QString &t = s_.KeyToken;
    const bool isOperator = IsOperatorToken(t);
    if (isOperator) {
        if (!s_.InputText.isEmpty())
            FinishPolarToRect();
        if (!s_.InputText.isEmpty())
            FinishRectToPolar();
        PushOperation();
    } else if (t == u"=") {
        FinishPolarToRect();
        FinishRectToPolar();
        EvaluateAll();
    }
    if (isOperator || t == u"=") {
        // A conversion just completed keeps its second result; otherwise y follows the chain.
        if (!s_.PolarToRectPending && !s_.RectToPolarPending)
            s_.SecondResult = s_.RunningResult;
        s_.PolarToRectPending = false;
        s_.RectToPolarPending = false;
    }
    s_.ConversionKeyPressed = false;
}

void Engine::PushOperation()
{
    // A value that was computed and shown last, with nothing typed since, becomes the operand, so
    // an operator pressed after = continues from the result.
    if (s_.InputText.isEmpty() && !s_.ResultText.isEmpty()) {
        s_.InputText = s_.ResultText; // a computed value shown last is the operand
        s_.ResultText.clear();
    }
    // Typing a number ends the run of repeated operators.
    if (!s_.InputText.isEmpty())
        s_.ConstantOpList = Value();
    if (!s_.ConstantOpList.isList())
        s_.ConstantOpList = Value::List({s_.KeyToken});
    // A different operator, or the same operator after typed input, starts a new run of length 1.
    // The run only grows when the same operator is pressed again with nothing typed.
    if (s_.KeyToken != s_.PendingOperator || !s_.InputText.isEmpty())
        s_.ConstantOpList = Value::List({s_.KeyToken});
    else
        s_.ConstantOpList.itemsForChange().push_back(s_.KeyToken);
    // The same operator twice in a row turns K on, a third time off, a fourth on again.
    const ValueList &ops = s_.ConstantOpList.items();
    if (ops.size() % 2 == 0) {
        // K keeps the current x as its constant, together with the first operator of the run.
        s_.ConstantValue = s_.X;
        s_.ConstantOperator = ops.front().toText();
        d_.CCalc_Indicator = QStringLiteral("K");
    } else {
        s_.ConstantValue = Value();
        s_.ConstantOperator.clear();
        d_.CCalc_Indicator.clear();
    }
    // The previously pending operator is applied to the operand before the new key replaces it.
    EvaluatePending();
    if (!s_.PriorOperator.isEmpty())
        s_.OlderOperator = s_.PriorOperator;
    // PriorOperator takes over the pending operator only when there was an operand, typed or taken
    // from the result.
    if (!s_.PendingOperator.isEmpty() && !s_.InputText.isEmpty())
        s_.PriorOperator = s_.PendingOperator;
    if (!s_.KeyToken.isEmpty())
        s_.PendingOperator = s_.KeyToken;
    s_.InputText.clear();
}

// After =, the three operator slots are cleared and the chain restarts as a single term holding
// the result. A text result ("Error") leaves the chain as it was.
void Engine::EvaluateAll()
{
    if (s_.InputText.isEmpty() && !s_.ResultText.isEmpty()) {
        s_.InputText = s_.ResultText;
        s_.ResultText.clear();
    }
    if (s_.InputText.isEmpty() && !s_.ConstantOperator.isEmpty() && !s_.ConstantValue.isBlank())
        s_.InputText = OperandText(s_.RunningResult); // a repeated = applies K to the last result
    EvaluatePending();
    s_.PendingOperator.clear();
    s_.PriorOperator.clear();
    s_.OlderOperator.clear();
    // The next chain starts from the result.
    if (s_.RunningResult.isNumber())
        s_.Chain = ChainTerms::Of(s_.RunningResult.number());
    s_.InputText.clear();
}

void Engine::EvaluatePending()
{
    struct Step {
        QStringView op;
        ChainStep step;
    };
    static constexpr Step kSteps[] = {
        {u"+", ChainStep::Add},    {u"-", ChainStep::Subtract}, {u"*", ChainStep::Multiply},
        {u"/", ChainStep::Divide}, {u"expt", ChainStep::Power}, {u"invexpt", ChainStep::Root},
    };
    const Step *step = std::find_if(std::begin(kSteps), std::end(kSteps),
                                    [this](const Step &s) { return s.op == s_.PendingOperator; });
    // With K off, an operand present and a known pending operator, the step is folded into the
    // chain. In every other case ApplyConstant sets the result from the operand or from x, and it
    // applies K only on =.
    if (s_.ConstantOperator.isEmpty() && !s_.InputText.isEmpty() && step != std::end(kSteps))
        EvalStep(step->step, Val(s_.InputText));
    else
        ApplyConstant();

    if (s_.RunningResult.isText()) { // "Error"
        ShowError();
        return;
    }
    const double rr = s_.RunningResult.number();
    const int e = std::isfinite(rr) ? TextExponent(rr) : 0;
    // A result that is not finite, or a nonzero result whose exponent lies beyond
    // kLargestShownExponent, is shown as the Infinity error. A result too small for the display is
    // set to 0 below.
    if (!std::isfinite(rr) || (rr != 0 && e > kLargestShownExponent)) {
        s_.ErrorMessage = ErrorText::Infinity;
        ShowError();
        return;
    }
    if (e < -kLargestShownExponent)
        SetRunningResult(0);
    // Within PushOperation this runs before PendingOperator takes the new key. So the value is
    // shown here only when the same operator is pressed again, or on =.
    if (s_.KeyToken == s_.PendingOperator || s_.KeyToken == u"=")
        ShowValue(s_.RunningResult);
}

// Setting a result this way also resets the chain to that single term, so later operators build on
// it.
void Engine::SetRunningResult(double value)
{
    s_.RunningResult = value;
    s_.Chain = ChainTerms::Of(value);
}

void Engine::ApplyConstant()
{
    // For example, with K set to * 3 and a running result of 6, pressing = with nothing typed
    // makes EvaluateAll supply 6 as the operand, giving 18; the next = gives 54.
    double rr = s_.InputText.isEmpty() ? s_.X.toNumber() : Val(s_.InputText);
    if (s_.KeyToken == u"=" && !s_.ConstantOperator.isEmpty() && !s_.ConstantValue.isBlank()) {
        const double k = s_.ConstantValue.toNumber();
        const QString &op = s_.ConstantOperator;
        QString error;
        if (op == u"+") {
            rr += k;
        } else if (op == u"-") {
            rr -= k;
        } else if (op == u"*") {
            rr *= k;
        } else if (op == u"/") {
            if (k == 0)
                error = ErrorText::DivideByZero;
            else
                rr /= k;
        } else if (op == u"expt" || op == u"invexpt") {
            // 0^0 and a 0th root are reported as division by zero. Other failures, such as a
            // negative base with an even root, are reported as InvalidPower.
            if ((op == u"expt" && rr == 0 && k == 0) || (op == u"invexpt" && k == 0)) {
                error = ErrorText::DivideByZero;
            } else {
                const PowerResult p = SafePower(rr, op == u"expt" ? k : 1 / k);
                if (p.invalid)
                    error = ErrorText::InvalidPower;
                rr = p.value;
            }
        }
        if (!error.isEmpty()) {
            s_.RunningResult = QStringLiteral("Error");
            s_.ErrorMessage = error;
            return;
        }
    }
    SetRunningResult(rr);
}

void Engine::EvalStep(ChainStep step, double operand)
{
    // The step works on a copy of the chain, which is stored only when the new value is finite and
    // no error arose. On an error the chain stays as it was before the key.
    ChainTerms c = s_.Chain;
    QString error;
    // Overflow in +, -, * and / is reported as Infinity, and overflow in a power or root as
    // InvalidPower.
    QString overflow = ErrorText::Infinity;
    switch (step) {
    case ChainStep::Add:
    case ChainStep::Subtract:
        // + and - fold the whole chain so far into Sum and start a new term from the operand.
        c.Sum = c.Value();
        c.TermSign = step == ChainStep::Add ? 1 : -1;
        c.MulOperator.clear();
        c.Factor = operand;
        break;
    case ChainStep::Multiply:
    case ChainStep::Divide:
        if (step == ChainStep::Divide && operand == 0) {
            error = ErrorText::DivideByZero;
            break;
        }
        // * and / keep Sum and fold the current term into Product.
        c.Product = c.Term();
        c.MulOperator = step == ChainStep::Multiply ? QStringLiteral("*") : QStringLiteral("/");
        c.Factor = operand;
        break;
    case ChainStep::Power:
    case ChainStep::Root: {
        overflow = ErrorText::InvalidPower;
        // 0 to the power 0 (or the 0th root of 0) has no value.
        if (c.Factor == 0 && operand == 0) {
            error = ErrorText::DivideByZero;
            break;
        }
        if (step == ChainStep::Root && operand == 0) {
            error = ErrorText::InvalidPower;
            break;
        }
        // A power or root changes only the last Factor, which is what gives it priority over every
        // other operator.
        const PowerResult p = SafePower(c.Factor, step == ChainStep::Power ? operand : 1 / operand);
        if (p.invalid) {
            error = ErrorText::InvalidPower;
            break;
        }
        c.Factor = p.value;
        break;
    }
    }
    const double value = c.Value();
    if (error.isEmpty() && !std::isfinite(value))
        error = overflow;
    if (!error.isEmpty()) {
        s_.RunningResult = QStringLiteral("Error");
        s_.ErrorMessage = error;
        return;
    }
    s_.Chain = c;
    s_.RunningResult = value;
}

PowerResult Engine::SafePower(double a, double b)
{
    PowerResult r;
    if (a >= 0) {
        r.value = std::pow(a, b);
    } else if (b == 0) {
        r.value = 1; // any number to the power 0
    } else {
        // For a negative base, m is the larger of b and 1/b, rounded, which for a fractional b is
        // the root index. For example, with a = -8 and b = 1/3, m is 3, which is odd, and 1/b is
        // whole, so the result is -(8^(1/3)), about -2. With a = -4 and b = 0.5, m is 2, which is
        // even, and b is not whole, so the power is invalid.
        const double m = VbFormat::RoundHalfEven(MaxOfValueOrInverse(b));
        if (std::fmod(m, 2) == 0) {
            if (IsWholeNumber(b))
                r.value = std::pow(a, b);
            else
                r.invalid = true;
        } else if (IsWholeNumber(b) || IsWholeNumber(1 / b)) {
            r.value = -std::pow(-a, b); // an odd power or an odd root of a negative number
        } else {
            r.invalid = true;
        }
    }
    // A result that is not finite is reported as invalid even when the inputs were allowed.
    if (!r.invalid && !std::isfinite(r.value))
        r.invalid = true;
    return r;
}

double Engine::MaxOfValueOrInverse(double b) { return CalcFunctions::MaxOf(TrimFraction(b), TrimFraction(1 / b)); }

double Engine::TrimFraction(double v)
{
    // Values written in E notation are returned unchanged. Otherwise the plain text is split at
    // the point, and the part after the whole number goes through SnapToUnitOrZero with 13 digits.
    if (NumberText(v).contains(u'E'))
        return v;
    const QString whole = NumberText(std::fabs(v));
    const qsizetype point = whole.indexOf(u'.');
    if (point < 0)
        return v;
    const double i = Val(whole.first(point));
    const double f = SnapToUnitOrZero(v - i, 13);
    return (i + f) * Sign(v);
}

bool Engine::IsWholeNumber(double v)
{
    // A whole number written with 13 optional decimals leaves only a trailing point: 3 gives "3.",
    // while 0.5 gives "0.5".
    const QString t = VbFormat::Format(TrimFraction(v), ThirteenDecimals());
    return !t.isEmpty() && t.endsWith(u'.');
}

} // namespace Calc
