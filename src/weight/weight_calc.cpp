/*
 * Carries out the weight calculators' steps that use no widgets: reading unit weights and pipe
 * labels from the shape database, checking and normalising typed lengths, and multiplying a length
 * by a unit weight into text. The two entry stores are function-local statics, so they live for
 * the whole process and every caller shares them.
 */
#include "weight_calc.h"

#include "shapedata/data_proc.h"
#include "shapedata/vb_format.h"

#include <cmath>

namespace WeightCalc {

UnitWeights ReadUnitWeights(const DataProc::ShapeQuery &query)
{
    Recordset rs;
    // A failed read or an empty result leaves both weights empty; otherwise only the first row is
    // used.
    if (!DataProc::ReadShapeTable(query, rs) || rs.RecordCount() == 0)
        return {};
    rs.MoveFirst();
    return {rs.Number(QStringLiteral("W")), rs.Number(QStringLiteral("xW"))};
}

std::optional<double> LengthFeet(const QString &text)
{
    // The trimmed text is parsed with "FT" as the unit, and only a numeric result counts.
    const DataProc::Distance d = DataProc::ParseDistance(VbFormat::Trimmed(text), QStringLiteral("FT"));
    if (!d.isNumber())
        return std::nullopt;
    return d.value;
}

double LengthMetres(const QString &text) { return VbFormat::ReadTypedNumber(text).value; }

InputFunction::LengthEntry CheckLength(const QString &text, bool metric)
{
    return metric ? InputFunction::CheckDecimalLength(text) : InputFunction::CheckFeetInchLength(text);
}

QString StandardLength(double length, bool metric)
{
    // Metric lengths use the fixed two-decimal format. Imperial lengths go through FeetInchOf and
    // then get the margin, so a length not above zero yields the margin alone.
    return metric ? VbFormat::Format(length, VbFormat::kFixed2Wide) : FeetInchOf(length) + kMargin;
}

std::optional<QString> StandardFeetInch(const QString &text)
{
    const InputFunction::LengthEntry length = CheckLength(text, false);
    return length.isValid() ? std::optional(StandardLength(length.value, false)) : std::nullopt;
}

QString FeetInchOf(double length_ft) { return length_ft > 0 ? DataProc::FeetInchText(length_ft, 16, 0, 0) : QString(); }

std::optional<QString> StandardMetres(const QString &text)
{
    const InputFunction::LengthEntry length = CheckLength(text, true);
    return length.isValid() ? std::optional(StandardLength(length.value, true)) : std::nullopt;
}

QString ImperialWeightText(const QString &lengthText, std::optional<double> unitWt_lb_ft)
{
    // A blank length or an unknown unit weight gives empty text before any parsing. For example,
    // 12.5 feet at 10 lb/ft gives 125 formatted as a weight. An imperial text that does not parse
    // also gives empty text, while a metric one always yields a product.
    if (VbFormat::Trimmed(lengthText).isEmpty() || !unitWt_lb_ft)
        return {};
    const std::optional<double> feet = LengthFeet(lengthText);
    if (!feet)
        return {};
    return VbFormat::Format(*feet * *unitWt_lb_ft, VbFormat::kWeight);
}

QString MetricWeightText(const QString &lengthText, std::optional<double> unitWt_kg_m)
{
    if (VbFormat::Trimmed(lengthText).isEmpty() || !unitWt_kg_m)
        return {};
    return VbFormat::Format(LengthMetres(lengthText) * *unitWt_kg_m, VbFormat::kWeight);
}

std::optional<std::vector<PipeLabel>> ReadPipeLabels()
{
    Recordset rs;
    if (!DataProc::ReadShapeTable(DataProc::ShapeQuery::ByCategory(QStringLiteral("Pipe")), rs)
        || rs.RecordCount() == 0)
        return std::nullopt;
    std::vector<PipeLabel> labels;
    // One label for each pipe record, kept in record order.
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        labels.push_back({VbFormat::Trimmed(rs.Text(QStringLiteral("IDE_STD_Nomenclature"))),
                          VbFormat::Trimmed(rs.Text(QStringLiteral("xIDE_STD_Nomenclature")))});
    return labels;
}

QString FindPipeMetricLabel(const std::vector<PipeLabel> &labels, const QString &usLabel)
{
    // An exact match: a designation that occurs inside another pipe's must not take that pipe's.
    const QString t = VbFormat::Trimmed(usLabel);
    for (const PipeLabel &label : labels)
        if (label.us == t)
            return label.si;
    return {};
}

std::vector<WtCalcEntry> &WtCalcEntries()
{
    // Created empty on first use; nothing here fills it to kEntryCount.
    static std::vector<WtCalcEntry> entries;
    return entries;
}

std::vector<WtCalcEntryA> &WtCalcEntriesA()
{
    static std::vector<WtCalcEntryA> entries;
    return entries;
}

} // namespace WeightCalc
