// What the keys do to the display panel beside the calculation: the clock of the Time key, the
// operator indicator, and the read-out of words and results.

#include "calculator/engine/calc_engine.h"
#include "calculator/engine/calc_number_text.h"
#include "shapedata/date_text.h"

namespace Calc {

QString ClockDateText(const QDateTime &now, const QLocale &names)
{
    return DateText::Format(now, u"dddd MMM d, yyyy", names).toUpper();
}

// "AM" and "PM" are written as they stand, in every language.
QString ClockTimeText(const QDateTime &now) { return DateText::Format(now, u"hh:mm:ss AP", QLocale::c()); }

void Engine::TimeKey()
{
    if (s_.ErrorLock)
        return;
    clockRunning_ = !clockRunning_;
    d_.ExpoBox.clear();
    d_.DateBox.clear();
    if (!clockRunning_)
        DisplayValue(s_.X, Value());
    else
        ShowClock(Now());
}

void Engine::ShowClock(const QDateTime &now)
{
    if (!clockRunning_)
        return;
    d_.DateBox = ClockDateText(now);
    d_.DisplayBox = ClockTimeText(now);
}

void Engine::TabChanged(int tab)
{
    constexpr int kClockTab = 1; // the tab of the Time key
    if (tab != kClockTab && clockRunning_) {
        clockRunning_ = false;
        DisplayValue(s_.X, Value());
    }
}

void Engine::ShowOperatorIndicator(const QString &symbol)
{
    if (ReadsAsNumber(d_.DisplayBox))
        d_.OperatorIndicator = s_.OperatorIndicator = symbol;
}

void Engine::ClearOperatorIndicator()
{
    d_.OperatorIndicator.clear();
    s_.OperatorIndicator.clear();
}

void Engine::SpeakText(const QString &text)
{
    if (s_.CalcReadOut && ReadsAsNumber(d_.DisplayBox) && outlets_.readOut)
        outlets_.readOut(text);
}

void Engine::SpeakResult()
{
    if (!s_.CalcReadOut || !ReadsAsNumber(d_.DisplayBox) || !outlets_.readOut)
        return;
    const double mantissa = Val(d_.DisplayBox);
    const double exponent = Val(d_.ExpoBox);
    QString text = NumberText(mantissa);
    if (exponent != 0) {
        text += u'E' + NumberText(exponent);
        text.replace(QStringLiteral("E-"), QStringLiteral("times 10 to the power negative"));
        text.replace(QStringLiteral("E+"), QStringLiteral("times 10 to the power"));
        text.replace(QStringLiteral("E"), QStringLiteral("times 10 to the power"));
    }
    text = text.trimmed();
    if (text.startsWith(u'-'))
        text = QStringLiteral("negative ") + text.sliced(1);
    outlets_.readOut(QStringLiteral("= ") + text);
}

} // namespace Calc
