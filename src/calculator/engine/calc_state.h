#pragma once
// The calculator's state that outlives its window: every variable lives once per process, so that
// closing the window and opening it again in the same run continues where the user stopped. The
// window and its engine only show and change it. Names follow the calculator's own vocabulary
// (KeyToken, InputText, X, ...); a flag is a bool.

#include "calculator/engine/calc_registers.h"
#include "calculator/engine/calc_value.h"

#include <QString>

namespace Calc {

// The chain typed so far, kept with its operands exactly: Sum + TermSign x (Product op Factor).
// Operators of one level work left to right, x^y and root bind tighter than x and /, which bind
// tighter than + and -. Factor is the current factor, and so the base of a pending power.
struct ChainTerms {
    double Sum = 0;      // the additive terms already complete
    double TermSign = 1; // +1 for the current term after "+" or at the start, -1 after "-"
    double Product = 0;  // the factors of the current term already complete
    QString MulOperator; // "*" or "/" between Product and Factor; "" when the term is one factor
    double Factor = 0;   // the current factor, its powers applied left to right

    // A chain that is just the value v.
    static ChainTerms Of(double v)
    {
        ChainTerms c;
        c.Factor = v;
        return c;
    }
    // The current term and the whole chain; not finite when a step overflowed.
    double Term() const;
    double Value() const { return Sum + TermSign * Term(); }
};

struct State {
    // Number entry.
    QString KeyToken;     // the token being processed; "Error" asks for the error display
    QString InputText;    // the number being typed ("" when none)
    QString MantissaText; // the last non-empty InputText left by digit entry
    QString ExponentText; // sign and two digits of the exponent being typed, or ""
    QString FractionText; // the ab/c fraction being typed, parts separated by "/"
    Value SexaCount;      // Sexa presses of the current degrees/minutes/seconds entry, "" when none
    bool FractionEntry = false;
    bool ExponentEntry = false;
    bool ExponentNegative = false;
    bool SignToggled = false;  // +/- pressed while a number was typed
    bool ValuePending = false; // a computed value waits in KeyToken for number entry
    double PendingValue = 0;
    QString PendingFullText; // PendingValue with all its digits, in scientific notation
    QString ResultText;      // full text of a computed value: the next operator's operand
    // InputText is the number typed, whose entry a failed paste ended: every key takes it as it would
    // without the paste (an operator or = as typed, so that it completes a pending P>R or R>P), but
    // a key that would go on with it (a digit, the point, EXP, +/-, Back, ab/c) starts a new number.
    bool TypedNumberEnded = false;

    // Operator chain and constant calculation.
    ChainTerms Chain;        // the chain's operands, exactly
    QString PendingOperator; // "+", "-", "*", "/", "expt", "invexpt" or ""
    QString PriorOperator;
    QString OlderOperator;
    Value RunningResult;      // value of the chain so far, "Error" after a failed step, "" after AC
    Value ConstantOpList;     // operators pressed in a row without a number between them
    Value ConstantValue;      // K; "" when the constant calculation is off
    QString ConstantOperator; // the constant's operator; "" when off

    // Display and errors.
    Value X;                // the current value: the number the display stands for
    Value DisplayText;      // what the display was last given
    QString ErrorMessage;   // message of the next error display; "" for the plain error
    bool ErrorLock = false; // an error is shown; every key but AC does nothing
    bool RandomPending = false;
    Value FixPrecision; // decimals of the Fixed mode, "" when not Fixed
    // The symbol of the operator indicator: it belongs to the chain, so it comes back with it when
    // the window opens again.
    QString OperatorIndicator;
    Value SciPrecision; // decimals of the Scientific mode, "" when not Scientific

    // Angle modes; with none on, angles are in degrees.
    bool DegreeMode = false;
    bool RadianMode = false;
    bool GradianMode = false;

    // Second register and conversions.
    Value SecondResult;
    bool PolarToRectPending = false;
    bool RectToPolarPending = false;
    Value PolarFirstValue;
    Value RectFirstValue;
    bool ConversionKeyPressed = false;
    Value SwapTemp; // scratch of the register swap

    // Memory, registers, statistics and the constants dialog's answer.
    double Memory = 0;
    RegisterArray Registers{};
    Calc::RegisterDialogMode RegisterDialogMode = Calc::RegisterDialogMode::In;
    int ChosenRegister = -1;
    QString ChosenDescription;
    Value StatisticsData; // a list of values, or no list
    QString PickedConstantText;

    // Window options that outlive the window.
    Value LastFixPrecision;
    Value LastSciPrecision;
    bool CalcReadOut = false; // the calculator's own read-out switch
};

// The one state of this run.
State &ProcessState();

} // namespace Calc
