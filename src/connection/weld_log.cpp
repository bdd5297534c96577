/*
 * Builds the text of the iteration log. This covers timing from a clock of millisecond stamps, the
 * lines for each trial centre, the closing message and, for a refused group, why it was refused
 * and what to change. StartLogClock must run before Show_IterationStep. That function updates the
 * clock's elapsed seconds and, once more than fifteen second marks have passed since the last
 * wipe, asks the caller to wipe the log and counts the wipe. NoGroupReason works out the scale and
 * segment counts again from the configuration parameters to word its advice.
 */
#include "connection/weld_log.h"

#include "connection/weld_configs.h"
#include "shapedata/vb_format.h"

#include <QStringList>

#include <cmath>
#include <iterator>

namespace WeldFunctions {

namespace {

constexpr long long kDisplayClearSeconds = 15;

// Division rounded toward minus infinity: FloorDiv(-1, 1000) is 0 − 1 = −1, where a / b alone
// gives 0.
long long FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

QString Coordinate(double v)
{
    // A blank where a negative value has its minus sign, so that the digits line up.
    const QString text = VbFormat::Format(v, VbFormat::kFixed9);
    return text.startsWith(QLatin1Char('-')) ? text : QLatin1Char(' ') + text;
}

// "1,000,000".
QString Count(double n) { return VbFormat::Format(n, u"#,##0"); }

// "1/32"" for 32 segments per unit, as the segment-length list writes it.
QString SegmentLengthText(int segmentsPerUnit) { return QStringLiteral("1/%1\"").arg(segmentsPerUnit); }

} // namespace

void StartLogClock(WeldLogClock &clock, std::int64_t now_ms)
{
    clock.iterationStart_ms = now_ms;
    clock.lastDisplayClear_ms = now_ms;
    clock.displayClearCount = 0;
}

long long SecondBoundaries(std::int64_t from_ms, std::int64_t to_ms)
{
    // Counts whole-second marks crossed, not time passed: from 999 ms to 1001 ms gives 1 − 0 = 1.
    return FloorDiv(to_ms, 1000) - FloorDiv(from_ms, 1000);
}

QString Format_ElapsedTime(double seconds)
{
    // Fields come from the whole seconds of the magnitude: 3725 s gives 1 hour, 2 minutes and 5
    // seconds.
    const double s = std::floor(std::fabs(seconds));
    auto two = [](double v) { return VbFormat::Format(v, VbFormat::kTwoDigits); };
    return two(std::floor(s / 3600)) + QStringLiteral("h:") + two(std::fmod(std::floor(s / 60), 60))
           + QStringLiteral("m:") + two(std::fmod(s, 60)) + QStringLiteral("s ");
}

LogUpdate Show_IterationStep(WeldLogClock &clock, std::int64_t now_ms, bool logIsBlank, double x0, double y0,
                             double scale, bool computed)
{
    const QString nl(kLogLineEnd);
    LogUpdate u;
    // Elapsed time is the number of second marks crossed since StartLogClock, so it steps by one
    // at each mark.
    clock.elapsedSeconds = static_cast<double>(std::llabs(SecondBoundaries(clock.iterationStart_ms, now_ms)));
    // A wipe needs at least 16 marks since the last wipe, after which the clear stamp moves to
    // now.
    if (SecondBoundaries(clock.lastDisplayClear_ms, now_ms) > kDisplayClearSeconds) {
        ++clock.displayClearCount;
        clock.lastDisplayClear_ms = now_ms;
        u.wipe = true;
        u.wipeText = QStringLiteral("**Previous Iteration DELETED...[") + QString::number(clock.displayClearCount)
                     + QLatin1Char(']') + nl + QStringLiteral("[Iteration Display is cleared every") + nl
                     + QStringLiteral("15 sec. to maintain iteration speed]");
        // After a wipe the log holds the wipe text, so the new step is set off from it by a blank
        // line.
        logIsBlank = false;
    }
    if (!logIsBlank)
        u.append = nl + nl;
    u.append += QStringLiteral("Iterating Instantaneous Center:") + nl;
    if (computed)
        u.append += QStringLiteral(" : xRo  = ") + Coordinate(x0 / scale) + nl + QStringLiteral(" : yRo  = ")
                    + Coordinate(y0 / scale);
    else
        u.append += QStringLiteral(" : xRo  = [Calculation skipped]") + nl
                    + QStringLiteral(" : yRo  = [Calculation skipped]");
    u.elapsedCaption = QStringLiteral("Iteration Time \u00BB  ") + Format_ElapsedTime(clock.elapsedSeconds);
    return u;
}

QString ClosingText(RunEnd end, const NoGroupText &noGroup)
{
    // A message line after an empty one; the two reference lines after another.
    const QString twice(2, kLogLineEnd);
    const auto closing = [&](const char *message, const char *reference1, const char *reference2) {
        return twice + QLatin1String(message) + twice + QLatin1String(reference1) + kLogLineEnd
               + QLatin1String(reference2);
    };
    switch (end) {
    case RunEnd::Located:
        return closing(" ** Instantaneous Center LOCATED !", " Reference: AISC Steel Construction",
                       "            Manual, 13th Edition");
    case RunEnd::Aborted:
        return closing(" ** Iteration ABORTED !", " Reference: AISC Construction Manual", "            13th Edition");
    case RunEnd::NotConverged:
        // Not converging gives the message alone, with no reference lines.
        return twice + QStringLiteral(" ** Iteration NOT CONVERGED !");
    case RunEnd::NoGroup:
        break;
    }
    // NoGroup falls through to here. The reason comes first, and the way out follows only when it
    // is not empty.
    QString text = twice + QStringLiteral(" ** ") + noGroup.reason + QStringLiteral(" !");
    if (!noGroup.wayOut.isEmpty())
        text += twice + noGroup.wayOut;
    return text;
}

QString GoverningSenseText(LoadSense sense)
{
    // Two lines, as narrow as the closing text's, the second indented like its reference.
    const QString twice(2, kLogLineEnd);
    switch (sense) {
    case LoadSense::Toward:
        return twice + QStringLiteral(" ** Governing: P inclined toward") + kLogLineEnd
               + QStringLiteral("            the weld group");
    case LoadSense::Away:
        return twice + QStringLiteral(" ** Governing: P inclined away") + kLogLineEnd
               + QStringLiteral("            from the weld group");
    case LoadSense::One:
        break;
    }
    // LoadSense::One adds no text.
    return {};
}

NoGroupText NoGroupReason(int config, double L, double kL, double aL, double angle_deg, int segmentsPerUnit)
{
    // Configuration 1 is taken with kL = 0, as WeldGroup_Coefficient takes it, so the counts here
    // match the analysis.
    if (config == 1)
        kL = 0;
    const double scale = Weld_ScaleFactor(L, kL);
    if (!std::isfinite(scale))
        return {QStringLiteral("No weld group for these parameters (L must be above 0)"), {}};
    // aL is checked after scaling, so a finite aL that overflows once scaled is also refused.
    if (!std::isfinite(aL * scale) || !std::isfinite(angle_deg))
        return {QStringLiteral("No weld group for these parameters (a value is too large)"), {}};
    NoGroupText out;
    out.reason = QStringLiteral("Weld group over the segment limit (") + Count(static_cast<double>(kMaxSegments))
                 + QStringLiteral(" segments)");

    // How the count comes about: a small group is refused because it is scaled by its shortest line.
    const double count = WeldGroup_SegmentCount(config, L, kL, segmentsPerUnit);
    // A count at or under the limit, or NaN, returns the reason with an empty wayOut.
    if (!(count > static_cast<double>(kMaxSegments)))
        return out;
    // kL is named as the shortest only when it is nonzero and below L; otherwise the wording names
    // L.
    const bool kLShortest = kL != 0 && kL < L;
    const QString shortest = kLShortest ? QStringLiteral("kL") : QStringLiteral("L");
    const QString longest = kLShortest ? QStringLiteral("L") : QStringLiteral("kL");
    // A scale of 1 with kL 0 is read as L taken unscaled, so the text says L stands as given
    // rather than that the group was scaled.
    if (scale == 1 && kL == 0)
        out.wayOut = QStringLiteral(" L above 100 is taken as it stands: ");
    else
        out.wayOut = QStringLiteral(" The group is scaled so that ") + shortest + QStringLiteral(" is 100 units: ");
    out.wayOut += Count(count) + QStringLiteral(" segments of ") + SegmentLengthText(segmentsPerUnit)
                  + QStringLiteral(". For fewer, choose ");

    // The finest of the coarser segment lengths that stays within the limit.
    QStringList ways;
    // Walks the choices from finest to coarsest and takes the first one coarser than the current
    // choice that fits. At 32 per unit, with 16 over the limit and 8 within, it offers 1/8".
    for (auto it = std::rbegin(kSegmentsPerUnitChoices); it != std::rend(kSegmentsPerUnitChoices); ++it) {
        if (*it < segmentsPerUnit && WeldGroup_SegmentCount(config, L, kL, *it) <= static_cast<double>(kMaxSegments)) {
            ways << QStringLiteral("a coarser segment length (") + SegmentLengthText(*it)
                        + QStringLiteral(" is within the limit)");
            break;
        }
    }
    // This way is always offered: a shorter L when there is no kL, otherwise a larger shortest
    // length relative to the longest.
    if (kL == 0)
        ways << QStringLiteral("a shorter L");
    else
        ways << QStringLiteral("a larger ") + shortest + QStringLiteral(" relative to ") + longest;
    out.wayOut += ways.join(QStringLiteral(", or ")) + QLatin1Char('.');
    return out;
}

} // namespace WeldFunctions
