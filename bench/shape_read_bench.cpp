// How long the readers take: one section as a property sheet reads it, and a whole category.
#include "bench_util.h"
#include "shapedata/data_proc.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The readers below use this file, so it is set before the first read.
    DataProc::SetShapeDatabaseFile(QStringLiteral(GIRDERIX_BUILD_DIR "/ShapeDataBase.db"));

    double sink = 0;
    // Walks every row and sums each column that gives a number; columns without one are skipped.
    auto readAll = [&](Recordset &rs) {
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            for (int c = 0; c < rs.Columns().size(); ++c)
                if (auto v = rs.Number(rs.Columns()[c]))
                    sink += *v;
    };

    // Reads W14X90 and sums the numbers of its first row only.
    const double one = bench::MedianSeconds(200, [&] {
        Recordset rs;
        DataProc::ReadShapeTable(DataProc::ShapeQuery::BySection(QStringLiteral("W14X90")), rs);
        rs.MoveFirst();
        for (int c = 0; c < rs.Columns().size(); ++c)
            if (auto v = rs.Number(rs.Columns()[c]))
                sink += *v;
    });
    bench::Print("read_one_section_median", one * 1e3, "ms");

    // The whole W category, every row, in fewer runs than the single section.
    const double all = bench::MedianSeconds(50, [&] {
        Recordset rs;
        DataProc::ReadShapeTable(DataProc::ShapeQuery::ByCategory(QStringLiteral("W")), rs);
        readAll(rs);
    });
    bench::Print("read_all_w_sections_median", all * 1e3, "ms");
    // The exit status is 0 only when the summed numbers came to more than zero.
    return sink > 0 ? 0 : 1;
}
