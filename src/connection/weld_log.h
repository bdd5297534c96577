#pragma once
// The weld iteration log as text: one entry per cycle with the trial centre, a notice that replaces
// the whole log when more than 15 seconds have passed since it was last wiped (so that appending to
// an ever longer text does not slow the cycles down), and the elapsed-time caption. The box that
// shows the log applies the updates; times are milliseconds on the caller's wall clock.

#include "connection/weld_configs.h"

#include <QString>

#include <cstdint>

namespace WeldFunctions {

// Line end inside the log box.
inline constexpr QChar kLogLineEnd = u'\n';

struct WeldLogClock {
    std::int64_t iterationStart_ms = 0;
    double elapsedSeconds = 0; // whole seconds since the iteration started
    std::int64_t lastDisplayClear_ms = 0;
    int displayClearCount = 0; // wipes in the current iteration
};

// Restarted by every iteration call, resumed or not.
void StartLogClock(WeldLogClock &clock, std::int64_t now_ms);

// Whole-second boundaries crossed from one time to the other (negative when `to` is earlier).
long long SecondBoundaries(std::int64_t from_ms, std::int64_t to_ms);

struct LogUpdate {
    bool wipe = false; // replace the whole log by `wipeText` first
    QString wipeText;
    QString append;         // then insert this at the end of the log
    QString elapsedCaption; // the new caption of the elapsed-time label
};

// One log entry. `logIsBlank`: the log's text is empty after trimming blanks (before any wipe).
// x0 / scale and y0 / scale are written, in the user's units.
LogUpdate Show_IterationStep(WeldLogClock &clock, std::int64_t now_ms, bool logIsBlank, double x0, double y0,
                             double scale, bool computed);

// "01h:02m:05s " for 3725 seconds.
QString Format_ElapsedTime(double seconds);

// Why the parameters give no group to compute, and what to change where the user can.
struct NoGroupText {
    QString reason;
    QString wayOut; // empty when there is nothing to add to the reason
};

// What a run appends to the log when it ends: located, aborted by a stop, not converged, or no
// group to compute (the reason given, then the way out after an empty line).
enum class RunEnd { Located, Aborted, NotConverged, NoGroup };
QString ClosingText(RunEnd end, const NoGroupText &noGroup = {});

// The line a run of an angle shape appends before its closing text: the sense of the inclined load
// that governs (empty for LoadSense::One).
QString GoverningSenseText(LoadSense sense);

// Why the parameters give no group to compute: it cannot be scaled (L not above 0), a value does
// not stay a number when scaled, or the group is cut into more segments than the iteration takes at
// `segmentsPerUnit`; for the last, the way out: a coarser segment length where one is within the
// limit, or a shortest line larger beside the longest (the group is scaled by its shortest line).
NoGroupText NoGroupReason(int config, double L, double kL, double aL, double angle_deg, int segmentsPerUnit);

} // namespace WeldFunctions
