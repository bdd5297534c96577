#pragma once
// The calculator's statistics data: a list of values that the Data key grows, the seven figures
// over it (count, sum, mean, square of the sum, sum of squares, population and sample standard
// deviation), and what the data dialog shows and deletes. No widgets here.
//
// The data is a tagged value: a list of tagged values (normally numbers) in the order of entry, or
// no list at all (empty, or the empty text after every value was deleted). Every figure reads an
// element as the number its general text reads as (a number with its 15 significant digits).

#include "calculator/engine/calc_value.h"

#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

namespace Calc {

class Engine;
struct EngineHooks;

// The figure keys, in the order of their tokens "dtn", "dts", "ave", "sqr1", "sqr2", "strd0", "strd1".
enum class StatFigure { Count, Sum, Mean, SumSquared, SumOfSquares, PopulationSd, SampleSd };
std::optional<StatFigure> FigureForToken(QStringView token);
QStringView FigureToken(StatFigure figure);

inline constexpr QStringView kEmptyDataMessage = u"Empty Data";

// A figure, or the error the calculator shows instead: "Empty Data", or the plain error (an empty
// message) for the sample deviation of a single value.
struct StatOutcome {
    bool ok = false;
    double value = 0.0;
    QString errorMessage;
};

// The sums every figure is taken from, over the elements' 15-digit values: n, S, Q (each square
// rounded to 15 digits as the calculator writes it) and the sum of squared deviations from the
// mean, computed from the deviations themselves so that it is never negative and is exactly 0
// for equal values.
struct DataSums {
    double count = 0.0;
    double sum = 0.0;
    double sumOfSquares = 0.0;
    double squaredDeviations = 0.0;
};
// None when the data is no list or an empty one.
std::optional<DataSums> SumData(const Value &data);

StatOutcome FigureOf(const DataSums &sums, StatFigure figure);
StatOutcome DataStatistic(const Value &data, StatFigure figure);

// The Data key: appends `x` to the list, or starts a new list with `x` when the data is no list.
// There is no limit on the number of values but memory.
void AddData(Value &data, const Value &x);

// True when the data holds a list (possibly an empty one).
inline bool HasDataList(const Value &data) { return data.isList(); }

// "Data-01" for value 0, ..., "Data-99", "Data-100".
QString DataRowName(int index);
// The value column of the data dialog: three blanks, then the value in its general form
// ("   2", "   1.5", "   0.333333333333333").
QString DataValueText(const Value &element);

// The data without the values whose rows are checked, in their order; the empty text when every
// row is checked (as the dialog leaves it after deleting everything).
Value WithoutChecked(const Value &data, const std::vector<bool> &checked);

// The Data key on the engine, once the dispatcher has ended the entry: the value shown joins the
// data; the display stays, and an operator pressed next takes that value as its operand.
void AddDataKey(Engine &engine);
// A figure key on the engine ("dtn" ... "strd1"): the figure becomes the value shown, or the error
// display follows.
void DataStatisticKey(Engine &engine, const QString &token);
// Plugs the Data key and the seven figure keys into the engine.
void InstallDataHooks(EngineHooks &hooks);

} // namespace Calc
