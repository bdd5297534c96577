// Polar to rectangular (P>R) and back (R>P): the first operand is the value shown when the key is
// pressed, the second the number typed afterwards; the next operator or = completes the conversion.
// The first result (x or r) goes on in the chain, the second (y or theta) to the second register,
// which X>Y exchanges with the value shown.

#include "calculator/engine/calc_engine.h"
#include "calculator/engine/calc_number_text.h"

#include <cmath>

namespace Calc {

namespace {

double NumberOf(const Value &v) { return v.isNumber() ? v.number() : Val(v.toText()); }

} // namespace

void Engine::BeginPolarToRect()
{
    BeginConversion(s_.PolarToRectPending, s_.PolarFirstValue, &Engine::FinishPolarToRect);
}

void Engine::BeginRectToPolar()
{
    BeginConversion(s_.RectToPolarPending, s_.RectFirstValue, &Engine::FinishRectToPolar);
}

void Engine::BeginConversion(bool &pending, Value &firstValue, void (Engine::*finish)())
{
    if (s_.ConversionKeyPressed || s_.ErrorLock)
        return;
    // A fraction being typed is the first operand, as it is of every key that takes the value.
    CommitFraction();
    if (s_.ErrorLock)
        return;
    const bool wasPending = pending;
    (this->*finish)();
    // Always the value now typed or shown: a completed conversion leaves nothing behind.
    firstValue = !s_.InputText.isEmpty() ? Value(s_.InputText) : s_.X;
    if (wasPending)
        DisplayValue(Value(), s_.InputText);
    pending = true;
    s_.InputText.clear();
    // The second operand is a new number: the digits that follow are no exponent of the first.
    EndEntry();
    s_.ConversionKeyPressed = true;
}

void Engine::FinishPolarToRect()
{
    if (!s_.PolarToRectPending)
        return;
    const double a = ToDegrees(s_.X.toNumber()) / (180 / kPi);
    const double r = NumberOf(s_.PolarFirstValue);
    const double x = std::cos(a) * r;
    s_.SecondResult = std::sin(a) * r; // y, for X>Y
    s_.PolarFirstValue = x;
    s_.InputText = NumberText(x);
}

void Engine::FinishRectToPolar()
{
    if (!s_.RectToPolarPending)
        return;
    const double y = Val(s_.X.toText());
    const double x = Val(s_.RectFirstValue.toText());
    // The angle of the full circle, also for x = 0.
    s_.SecondResult = FromDegrees(SnapWholeAngle((180 / kPi) * std::atan2(y, x)));
    const double r = std::hypot(x, y);
    s_.RectFirstValue = r;
    s_.InputText = NumberText(r);
}

void Engine::SwapXY()
{
    if (s_.SecondResult.isBlank())
        s_.SecondResult = 0;
    if (!s_.PolarToRectPending && !s_.RectToPolarPending)
        s_.RunningResult = s_.X;
    const Value before = s_.X;
    SetValueInput(NumberOf(s_.SecondResult));
    s_.SecondResult = before;
    s_.InputText.clear();
}

} // namespace Calc
