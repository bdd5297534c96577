/*
 * Reads one section's record by its US label and accepts only the beam categories. It then copies
 * the bending, depth and slenderness properties into a BeamSection, and marks whether the section
 * is a channel.
 */
#include "beamload/beam_section.h"

#include "shapedata/data_proc.h"

namespace AllowableLoad {

bool ReadBeamSection(const QString &usLabel, BeamSection &section)
{
    Recordset rs;
    if (!DataProc::ReadShapeTable(DataProc::ShapeQuery::BySection(usLabel), rs))
        return false;
    rs.MoveFirst();
    // A query that runs but matches no label fails in the same way as an unreadable table.
    if (rs.Eof())
        return false;
    const QString type = rs.Text(QStringLiteral("TYPE")).trimmed();
    static const QStringList beams{QStringLiteral("W"), QStringLiteral("M"), QStringLiteral("HP"),
                                   QStringLiteral("S"), QStringLiteral("C"), QStringLiteral("MC")};
    if (!beams.contains(type))
        return false;
    // A missing or non-numeric column reads as 0 instead of failing the whole read.
    auto number = [&](const char *column) { return rs.Number(QString::fromLatin1(column)).value_or(0); };
    // Built in a local and copied only at the end, so every failing path leaves the caller's
    // section as it was.
    BeamSection s;
    s.zx_in3 = number("ZX");
    s.sx_in3 = number("SX");
    s.d_in = number("D");
    s.tw_in = number("TW");
    s.h_tw = number("H_TW");
    s.bf_2tf = number("BF_2TF");
    s.bf_tf = number("B_T");
    s.channel = type == QLatin1String("C") || type == QLatin1String("MC");
    section = s;
    return true;
}

} // namespace AllowableLoad
