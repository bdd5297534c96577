// Angles typed as degrees, minutes and seconds (Sexa), a value shown as degrees, minutes and seconds
// (Asex), and the random number of Rnd#.

#include "calculator/engine/calc_engine.h"
#include "calculator/engine/calc_number_text.h"
#include "shapedata/vb_format.h"

#include <cmath>

namespace Calc {

namespace {

// The longest degrees-minutes-seconds text the display takes.
constexpr int kLongestAngleText = 14;
// The seconds mark is the double-quote character.
constexpr QChar kSecondsMark = u'"';

} // namespace

void Engine::EnterSexagesimal()
{
    if (s_.SexaCount.isBlank())
        s_.SexaCount = 3;
    const double x = s_.X.toNumber();
    switch (static_cast<long long>(s_.SexaCount.toNumber()) % 3) {
    case 0:
        sexaAccumulator_ = x; // degrees
        break;
    case 1:
        sexaAccumulator_ += x / 60; // minutes
        break;
    default:
        sexaAccumulator_ += x / 3600; // seconds
        break;
    }
    s_.SexaCount = s_.SexaCount.toNumber() + 1;
    SetValueInput(sexaAccumulator_);
    s_.InputText.clear();
}

void Engine::ShowSexagesimal()
{
    const double v = s_.X.toNumber();
    const double f = v - std::trunc(v);
    const double m = f * 60;
    const double g = m - std::trunc(m);
    double seconds = Val(VbFormat::Format(std::fabs(g * 60), u"0.000#"));
    double minutes = std::trunc(std::fabs(m));
    double degrees = std::fmod(std::trunc(v), 360);
    // Seconds that round to 60 make a minute, 60 minutes a degree.
    if (seconds >= 60) {
        seconds -= 60;
        minutes += 1;
    }
    if (minutes >= 60) {
        minutes -= 60;
        degrees = std::fmod(degrees + (v < 0 ? -1 : 1), 360);
    }
    // The degrees carry the sign, also when they are 0 (-0.5 is -0 degrees 30 minutes).
    const QString sign = v < 0 && degrees == 0 ? QStringLiteral("-") : QString();
    const QString text = sign + NumberText(degrees) + u'°' + NumberText(minutes) + u'\'' + NumberText(seconds)
                         + kSecondsMark;
    if (text.size() <= kLongestAngleText)
        DisplayValue(s_.X, text);
}

void Engine::RandomNumber()
{
    // The current date and time as a serial day number: days since 30 December 1899, the time of
    // day (to the second) as the fraction.
    const QDateTime now = Now();
    static const QDate kDayZero(1899, 12, 30);
    const double serial = static_cast<double>(kDayZero.daysTo(now.date())) + QTime(0, 0).secsTo(now.time()) / 86400.0;
    const QString t = VbFormat::Format(serial, QStringLiteral("0.0") + QString(100, u'#'));
    // The last three digits; a fraction shorter than three digits does not bring the point in.
    QString digits = t;
    digits.remove(u'.');
    const double r = Val(digits.right(3)) / 1000;
    SetValueInput(r);
    s_.InputText.clear();
}

QDateTime Engine::Now() const { return outlets_.now ? outlets_.now() : QDateTime::currentDateTime(); }

} // namespace Calc
