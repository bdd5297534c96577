#pragma once
// The weight calculators' computations: unit weights read from the shape database, lengths in
// feet-inch text or metres, weight texts, the pipe label index, and the entries the windows keep
// in memory from one opening to the next during one run. No widgets.

#include "shapedata/length_text.h"

#include <QString>

#include <optional>
#include <vector>

namespace DataProc {
struct ShapeQuery;
}

namespace WeightCalc {

// Five blanks: the right margin of every length and weight text.
inline const QString kMargin = QStringLiteral("     ");

// W (lb/ft) and xW (kg/m) of the first row the query finds; a missing row, a NULL field or an
// unreadable database leaves the value empty.
struct UnitWeights {
    std::optional<double> w_lb_ft;
    std::optional<double> xw_kg_m;
};
UnitWeights ReadUnitWeights(const DataProc::ShapeQuery &query);

// The length in feet of a feet-inch text; nothing when the text is no length.
std::optional<double> LengthFeet(const QString &text);
// The length in metres of a metre text: its number as typed ("." and "" read as 0; blanks inside
// it are ignored); 0 as well for a number too large for a double.
double LengthMetres(const QString &text);

// A member length must be above zero and below InputFunction::kLengthLimit. What a typed length
// text is: feet-inch text (the length in feet) or, with `metric`, metres.
InputFunction::LengthEntry CheckLength(const QString &text, bool metric);
// The standard form of a valid length, followed by the margin.
QString StandardLength(double length, bool metric);
// A feet-inch text that is a member length, in its standard form followed by the margin; nothing
// for any other text (no length, zero, a leading dash, a length too large).
std::optional<QString> StandardFeetInch(const QString &text);
// A feet-inch text of a length, without the margin; empty for a length that is not above zero.
QString FeetInchOf(double length_ft);
// A metre text of such a length in its standard form (two decimals), followed by the margin;
// nothing for any other text.
std::optional<QString> StandardMetres(const QString &text);

// The weight text of a row: empty when the length is blank or the unit weight unknown; otherwise
// length x unit weight with "##,##0.00     ". Imperial lengths are feet-inch text (pounds out),
// metric ones metres (kilograms out).
QString ImperialWeightText(const QString &lengthText, std::optional<double> unitWt_lb_ft);
QString MetricWeightText(const QString &lengthText, std::optional<double> unitWt_kg_m);

// The pipe label index: each pipe's US designation with its SI designation, in SEQ order.
struct PipeLabel {
    QString us;
    QString si;
};
// Nothing when the database cannot be read or holds no pipe.
std::optional<std::vector<PipeLabel>> ReadPipeLabels();
// The SI designation of a US pipe designation (trimmed, exact); empty when none matches.
QString FindPipeMetricLabel(const std::vector<PipeLabel> &labels, const QString &usLabel);

// One row of the type 1 window's grids, trimmed.
struct WtCalcEntry {
    QString ImperialLength;
    QString MetricLength;
};
// One row of the type 2 window's grids, trimmed.
struct WtCalcEntryA {
    QString SizeUS;
    QString SizeSI;
    QString ImperialLength;
    QString MetricLength;
    QString ImperialWeight;
    QString MetricWeight;
};
inline constexpr int kEntryCount = 100;

// The process-wide stores: empty at start, 100 entries from the first opening on, never saved.
std::vector<WtCalcEntry> &WtCalcEntries();
std::vector<WtCalcEntryA> &WtCalcEntriesA();

} // namespace WeightCalc
