/*
 * Turns the statistics data list into its seven figures and plugs the Data key and the figure keys
 * into the engine. A figure key's token becomes a StatFigure by its position in kTokens. NeedOf
 * picks the sums that figure needs, Sums collects only those from the list, and FigureOf turns
 * them into the figure; a result that is not finite comes back as the "Empty Data" error.
 * AddDataKey and DataStatisticKey work on the engine's State, and InstallDataHooks hands both to
 * the engine's hooks. The data dialog gets its row names, value texts and the list left after a
 * deletion from here.
 */
#include "calculator/engine/calc_statistics.h"

#include "calculator/engine/calc_engine.h"
#include "calculator/engine/calc_number_text.h"
#include "calculator/engine/calc_registers.h"
#include "shapedata/vb_format.h"

#include <cmath>

namespace Calc {

namespace {

// The tokens in the order of StatFigure.
constexpr QStringView kTokens[] = {u"dtn", u"dts", u"ave", u"sqr1", u"sqr2", u"strd0", u"strd1"};

// The data is never empty by the time a figure is taken, so a non-finite result comes from
// overflow: two values of 1e308 give an infinite sum, and that is shown as "Empty Data", not as a
// value.
StatOutcome Result(double value)
{
    if (!std::isfinite(value))
        return {false, 0.0, kEmptyDataMessage.toString()};
    return {true, value, {}};
}

} // namespace

// The index found in kTokens is cast straight to StatFigure, so the array's order must stay that
// of the enum: "ave" is at index 2 and gives Mean. An unknown token gives none.
std::optional<StatFigure> FigureForToken(QStringView token)
{
    for (int i = 0; i < static_cast<int>(std::size(kTokens)); ++i)
        if (kTokens[i] == token)
            return static_cast<StatFigure>(i);
    return std::nullopt;
}

// Indexes kTokens with no check, so `figure` must be one of the seven enumerators.
QStringView FigureToken(StatFigure figure) { return kTokens[static_cast<int>(figure)]; }

namespace {

// What a figure is taken from; each figure key computes only its own sums.
enum Need { kCount = 0, kSum = 1, kSquares = 2, kDeviations = 4, kAll = 7 };

// The result is a set of Need bits. The Sums loop adds every value to S whenever the need is not
// kCount, so even the sum of squares and the deviations get S. kAll is reached only for a value
// outside the enum.
int NeedOf(StatFigure figure)
{
    switch (figure) {
    case StatFigure::Count:
        return kCount;
    case StatFigure::Sum:
    case StatFigure::Mean:
    case StatFigure::SumSquared:
        return kSum;
    case StatFigure::SumOfSquares:
        return kSquares;
    case StatFigure::PopulationSd:
    case StatFigure::SampleSd:
        return kDeviations;
    }
    return kAll;
}

// n is set before any element is read, so a count reads no values at all. Each element is read
// once through TextValue into `values`, which the deviation pass reuses.
std::optional<DataSums> Sums(const Value &data, int need)
{
    if (!data.isList() || data.items().empty())
        return std::nullopt;
    const ValueList &items = data.items();
    DataSums sums;
    sums.count = static_cast<double>(items.size());
    if (need == kCount)
        return sums;
    std::vector<double> values;
    values.reserve(items.size());
    for (const Value &element : items) {
        const double v = TextValue(element);
        values.push_back(v);
        sums.sum += v;
        if (need & kSquares)
            sums.sumOfSquares += FifteenDigitValue(v * v);
    }
    if (!(need & kDeviations))
        return sums;
    // Deviations from the first value, then from their own mean: a sum of squares, so never
    // negative, and exactly 0 when the values are all equal.
    const double origin = values.front();
    double shiftedSum = 0.0;
    for (const double v : values)
        shiftedSum += v - origin;
    // Example: values 5, 7, 9 give origin 5, shifted values 0, 2, 4, shifted sum 6 and shifted
    // mean 2; the deviations -2, 0, 2 give squaredDeviations 8, so the population deviation is
    // sqrt(8/3) and the sample deviation sqrt(8/2) = 2.
    const double shiftedMean = shiftedSum / sums.count;
    for (const double v : values) {
        const double d = (v - origin) - shiftedMean;
        sums.squaredDeviations += d * d;
    }
    return sums;
}

} // namespace

// kAll sets every bit, so each field of DataSums is filled.
std::optional<DataSums> SumData(const Value &data) { return Sums(data, kAll); }

StatOutcome FigureOf(const DataSums &sums, StatFigure figure)
{
    const double n = sums.count;
    switch (figure) {
    case StatFigure::Count:
        return Result(n);
    case StatFigure::Sum:
        return Result(sums.sum);
    case StatFigure::Mean:
        return Result(sums.sum / n);
    case StatFigure::SumSquared:
        return Result(sums.sum * sums.sum);
    case StatFigure::SumOfSquares:
        return Result(sums.sumOfSquares);
    case StatFigure::PopulationSd:
        return Result(std::sqrt(sums.squaredDeviations / n));
    case StatFigure::SampleSd:
        // A single value has no sample deviation: the error carries an empty message, which is the
        // plain error and not "Empty Data".
        if (n == 1.0)
            return {false, 0.0, {}};
        return Result(std::sqrt(sums.squaredDeviations / (n - 1.0)));
    }
    // Reached only for a value outside the enum.
    return {false, 0.0, kEmptyDataMessage.toString()};
}

StatOutcome DataStatistic(const Value &data, StatFigure figure)
{
    // A list that is empty, or data that is no list, gives "Empty Data" before any figure is
    // worked out.
    const std::optional<DataSums> sums = Sums(data, NeedOf(figure));
    if (!sums)
        return {false, 0.0, kEmptyDataMessage.toString()};
    return FigureOf(*sums, figure);
}

// itemsForChange turns a blank or other non-list value into an empty list first, so the first Data
// press on cleared data starts a new list.
void AddData(Value &data, const Value &x) { data.itemsForChange().push_back(x); }

// The width of 2 with a '0' fill pads only short numbers: index 0 gives "Data-01", and index 99
// gives "Data-100".
QString DataRowName(int index) { return QStringLiteral("Data-%1").arg(index + 1, 2, 10, QChar(u'0')); }

// The element's number goes through ListValueText and back through LeadingValue, so the dialog
// shows exactly the value the list text holds, then writes it in the general form.
QString DataValueText(const Value &element)
{
    // The list's value text of a stored value, read back and written in the general form.
    const double shown = VbFormat::LeadingValue(ListValueText(element.toNumber()));
    return QStringLiteral("   ") + VbFormat::NumberText(shown);
}

// A row past the end of `checked` counts as unchecked and is kept. Deleting every row gives the
// empty text, not an empty list, so HasDataList turns false afterwards.
Value WithoutChecked(const Value &data, const std::vector<bool> &checked)
{
    const ValueList &items = data.items();
    ValueList kept;
    for (size_t i = 0; i < items.size(); ++i)
        if (i >= checked.size() || !checked[i])
            kept.push_back(items[i]);
    if (kept.empty()) // every row was checked
        return Value(QString());
    return Value::List(std::move(kept));
}

void AddDataKey(Engine &engine)
{
    State &s = engine.state();
    // The fraction is committed first so that an ab/c entry still being typed becomes X before X
    // is stored.
    engine.CommitFraction();
    AddData(s.StatisticsData, s.X);
    // The next operator's operand is the text as typed when a number was typed, otherwise X's
    // operand text. Clearing InputText makes the next digit start a new number.
    s.ResultText = s.InputText.isEmpty() ? OperandText(s.X) : s.InputText;
    s.InputText.clear();
}

void DataStatisticKey(Engine &engine, const QString &token)
{
    State &s = engine.state();
    // Exponent entry ends even when the token is unknown and nothing else happens.
    s.ExponentEntry = false;
    s.ExponentText.clear();
    const std::optional<StatFigure> figure = FigureForToken(token);
    if (!figure)
        return;
    const StatOutcome outcome = DataStatistic(s.StatisticsData, *figure);
    if (!outcome.ok) {
        engine.RaiseError(outcome.errorMessage);
        return;
    }
    // The figure goes in through SetValueInput like any computed value; InputText is cleared
    // afterwards so no typed number is left behind.
    engine.SetValueInput(outcome.value);
    s.InputText.clear();
}

void InstallDataHooks(EngineHooks &hooks)
{
    hooks.AddData = &AddDataKey;
    hooks.DataStatistic = &DataStatisticKey;
}

} // namespace Calc
