// The one-operand keys: roots and powers, logarithms, factorial, reciprocal, sign change, the
// circular, hyperbolic and inverse functions, and the C key. Each reads X, checks every way its
// computation can fail (C++ raises nothing), and hands its result to number entry.

#include "calculator/engine/calc_engine.h"
#include "calculator/engine/calc_number_text.h"
#include "shapedata/value_list.h"
#include "shapedata/vb_format.h"

#include <cmath>

namespace Calc {

namespace {

// The factorial of larger numbers exceeds the range of a double.
constexpr int kLargestFactorial = 170;
// Angles of the inverse functions this close to a whole number are that number: the 15-digit pi
// of the angle conversions leaves an error of a few units in the 14th digit.
constexpr double kWholeAngleTolerance = 1e-12;

double Sign(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

double DegreesPerRadian() { return 180 / kPi; }

// The nines snap: a value whose fraction, written with 15 decimals, starts with `nines`.
double SnapNines(double a, QStringView nines)
{
    const double s = Sign(a);
    const double w = std::trunc(std::fabs(a));
    const double f = std::fabs(a) - w;
    const QString t = VbFormat::Format(f, ZeroPattern(15));
    return t.startsWith(nines) ? (w + 1) * s : a;
}

} // namespace

void Engine::Result(double value)
{
    SetValueInput(value);
    s_.InputText.clear();
}

bool Engine::Fail(const QString &message)
{
    RaiseError(message);
    return false;
}

void Engine::ResultOrFail(double value, const QString &message)
{
    if (std::isfinite(value))
        Result(value);
    else
        Fail(message);
}

void Engine::FnSquareRoot()
{
    const double x = s_.X.toNumber();
    if (x < 0)
        Fail(ErrorText::Undefined);
    else
        Result(std::sqrt(x));
}

void Engine::FnCubeRoot()
{
    const double x = s_.X.toNumber();
    Result(Sign(x) * std::pow(std::fabs(x), 1.0 / 3.0));
}

void Engine::FnSquare()
{
    const double x = s_.X.toNumber();
    ResultOrFail(x * x, ErrorText::Infinity);
}

void Engine::FnCube()
{
    const double x = s_.X.toNumber();
    ResultOrFail(Sign(x) * std::pow(std::fabs(x), 3), ErrorText::Infinity);
}

void Engine::FnLog10()
{
    const double x = s_.X.toNumber();
    if (x <= 0)
        Fail(ErrorText::OutOfRange);
    else
        Result(RoundUpNines(std::log(x) / std::log(10.0)));
}

void Engine::FnAntiLog10() { ResultOrFail(std::pow(10.0, s_.X.toNumber()), ErrorText::Undefined); }

void Engine::FnLn()
{
    const double x = s_.X.toNumber();
    if (x <= 0)
        Fail(ErrorText::OutOfRange);
    else
        Result(RoundUpNines(std::log(x)));
}

void Engine::FnAntiLn() { ResultOrFail(std::exp(s_.X.toNumber()), ErrorText::Undefined); }

void Engine::FnReciprocal()
{
    const double x = s_.X.toNumber();
    if (x == 0)
        Fail(ErrorText::DivideByZero);
    else
        Result(RoundUpNines(1 / x));
}

// Where e^|X| overflows there is no value; below that the library's functions, which lose no
// digits near 0 as the difference of two exponentials does.
void Engine::FnSinh()
{
    const double x = s_.X.toNumber();
    if (!std::isfinite(std::exp(std::fabs(x))))
        Fail(ErrorText::Undefined);
    else
        Result(std::sinh(x));
}

void Engine::FnCosh()
{
    const double x = s_.X.toNumber();
    ResultOrFail((std::exp(x) + std::exp(-x)) / 2, ErrorText::Undefined);
}

void Engine::FnTanh() { Result(std::tanh(s_.X.toNumber())); } // +-1 where the exponentials overflow

void Engine::FnArcSinh() { Result(std::asinh(s_.X.toNumber())); }

void Engine::FnArcCosh()
{
    const double x = s_.X.toNumber();
    if (x < 1)
        Fail(ErrorText::Undefined);
    else
        Result(std::log(x + std::sqrt(x * x - 1))); // |X| < 1E+100: x^2 never overflows
}

void Engine::FnArcTanh()
{
    const double x = s_.X.toNumber();
    if (std::fabs(x) >= 1)
        Fail(ErrorText::Undefined);
    else
        Result(std::atanh(x));
}

void Engine::FnArcTan()
{
    Result(SnapWholeAngle(FromDegrees(SnapWholeAngle(DegreesPerRadian() * std::atan(s_.X.toNumber())))));
}

void Engine::FnArcSin()
{
    const double x = s_.X.toNumber();
    if (x == 1)
        Result(FromDegrees(90));
    else if (x == -1)
        Result(FromDegrees(-90));
    else if (std::fabs(x) > 1)
        Fail(ErrorText::Undefined);
    else
        Result(SnapWholeAngle(FromDegrees(SnapWholeAngle(DegreesPerRadian() * std::atan(x / std::sqrt(1 - x * x))))));
}

void Engine::FnArcCos()
{
    const double x = s_.X.toNumber();
    if (x == 1) {
        Result(0);
    } else if (x == -1) {
        Result(FromDegrees(180));
    } else if (std::fabs(x) > 1) {
        Fail(ErrorText::Undefined);
    } else {
        const double degrees = (2 * std::atan(1.0) + std::atan(-x / std::sqrt(1 - x * x))) * DegreesPerRadian();
        Result(SnapWholeAngle(FromDegrees(SnapWholeAngle(degrees))));
    }
}

double Engine::AngleTurn() const
{
    if (s_.RadianMode)
        return 2 * kPi;
    if (s_.GradianMode)
        return 400;
    return 360;
}

double Engine::FromDegrees(double degrees) const
{
    const double r = std::fmod(degrees, 360); // the sign stays: -90 is -90
    if (s_.RadianMode)
        return r * kPi / 180;
    if (s_.GradianMode)
        return r * 200 / 180;
    return r;
}

double Engine::ToDegrees(double angle) const
{
    const double r = std::fmod(angle, AngleTurn()); // small arguments for the sine and cosine
    if (s_.RadianMode)
        return r * 180 / kPi;
    if (s_.GradianMode)
        return r * 180 / 200;
    return r;
}

// |X| within one turn: the exact values at the quarter turns hold for every turn, either way round,
// and an angle just below 0 is as near 0 as one just above it, not near a full turn.
double Engine::TurnAngle() const { return std::fabs(std::fmod(s_.X.toNumber(), AngleTurn())); }

// X reduced to one turn with its sign kept, in radians: the sine of -x is the sine of x negated to
// the last digit, which a full turn added to -x would not give (15-digit pi).
double Engine::CircularRadians() const { return ToDegrees(s_.X.toNumber()) / DegreesPerRadian(); }

namespace {

// A quarter-turn reference angle in the current unit, without reduction.
double Reference(const State &s, double degrees)
{
    if (s.RadianMode)
        return degrees * kPi / 180;
    if (s.GradianMode)
        return degrees * 200 / 180;
    return degrees;
}

bool AtReference(const State &s, double angle, double degrees, int decimals)
{
    const double reference = Reference(s, degrees);
    if (std::fabs(angle - reference) > 1e-6)
        return false; // far apart: no rounding to 10 or 15 decimals makes them equal
    return CalcFunctions::EqualToDecimals(angle, reference, decimals);
}

} // namespace

void Engine::FnSin() { SineOrCosine(180, std::sin); }

void Engine::FnCos() { SineOrCosine(90, std::cos); }

// Exactly 0 at the reference angle and half a turn further; else the function of the angle.
void Engine::SineOrCosine(double zeroDegrees, double (*function)(double))
{
    const double r = TurnAngle();
    if (AtReference(s_, r, zeroDegrees, 10) || AtReference(s_, r, zeroDegrees + 180, 10))
        Result(0);
    else
        Result(RoundUpNines(function(CircularRadians())));
}

void Engine::FnTan()
{
    const double r = TurnAngle();
    const double a = CircularRadians();
    const double c = std::cos(a);
    if (AtReference(s_, r, 90, 15) || AtReference(s_, r, 270, 15) || c == 0)
        Fail(ErrorText::OutOfRange);
    else if (AtReference(s_, r, 180, 15) || AtReference(s_, r, 360, 15))
        Result(0);
    else
        Result(RoundUpNines(std::sin(a) / c));
    s_.InputText.clear();
}

double Engine::SnapWholeAngle(double v)
{
    // Never onto 0: a tiny angle is an angle (iTan of 1E-14 is 5.7E-13 degrees).
    const double r = std::round(v);
    return r != 0 && std::fabs(v - r) <= kWholeAngleTolerance ? r : v;
}

double Engine::RoundUpNines(double a) { return SnapNines(a, u"0.99999999999999"); }

double Engine::RoundNearInteger(double a) { return SnapNines(a, u"0.999999999999"); }

std::optional<double> Engine::Factorial(double n)
{
    if (n < 0 || n > kLargestFactorial || n != std::floor(n))
        return std::nullopt;
    double f = 1;
    for (int k = 2; k <= static_cast<int>(n); ++k)
        f *= k;
    return f;
}

void Engine::FnFactorial()
{
    const double x = s_.X.toNumber();
    if (x - std::floor(x) != 0) {
        Fail(QString()); // the plain error
    } else if (x == 0) {
        Result(1);
    } else if (x < 0) {
        Fail(ErrorText::OutOfRange);
    } else if (const std::optional<double> f = Factorial(x)) {
        Result(Val(NumberText(*f))); // 20! arrives as 2.43290200817664E+18
    } else {
        Fail(ErrorText::Infinity);
    }
    s_.InputText.clear();
}

void Engine::ToggleSign()
{
    QString &in = s_.InputText;
    if (in.isEmpty()) {
        Result(s_.X.toNumber() * -1);
        return;
    }
    const double v = Val(in);
    if (v < 0)
        in.remove(0, 1);
    else if (v != 0)
        in.prepend(u'-');
    DisplayValue(Value(), in);
    s_.KeyToken.clear();
}

void Engine::ClearEntry()
{
    SetValueInput(0);
    s_.InputText.clear();
    s_.ExponentText.clear();
}

} // namespace Calc
