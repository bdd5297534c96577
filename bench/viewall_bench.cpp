// How long the View All page takes to fill a whole category into its grid.
#include "bench_util.h"
#include "platform/flex_grid.h"
#include "shapedata/data_proc.h"
#include "viewall/view_all_filler.h"
#include "viewall/view_all_page.h"

#include <QApplication>
#include <QComboBox>

namespace {

// A filled table as the user sees it: the fill and the repaint it causes.
double FillMs(FlexGrid &grid, const QString &code, int profile, int dimStyle,
              void (*fill)(FlexGrid &, const QString &, int, int))
{
    return 1e3 * bench::MedianSeconds(15, [&] {
               fill(grid, code, profile, dimStyle);
               grid.repaint();
           });
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::PrivateStore settings;
    DataProc::SetShapeDatabaseFile(QStringLiteral(GIRDERIX_BUILD_DIR "/ShapeDataBase.db"));

    ViewAllPage page({});
    page.Init_ShapeTypeList();
    page.RestoreOptions(0, 0);
    page.show();
    FlexGrid &grid = *page.ShapeFlex();

    using namespace xWShape_Initializer;
    bench::Print("viewall_fill_w_us_decimal_median", FillMs(grid, QStringLiteral("W"), 0, 0, Fill_xWShape), "ms");
    bench::Print("viewall_fill_w_us_feet_inch_median", FillMs(grid, QStringLiteral("W"), 0, 1, Fill_xWShape), "ms");
    bench::Print("viewall_fill_w_si_median", FillMs(grid, QStringLiteral("W"), 1, 0, Fill_xWShape), "ms");
    bench::Print("viewall_fill_hss_rec_us_feet_inch_median",
                 FillMs(grid, QStringLiteral("HSS-Rec"), 0, 1, xHSSRec_Initializer::Fill_xHSSRec), "ms");
    bench::Print("viewall_fill_single_angle_si_median",
                 FillMs(grid, QStringLiteral("L-UnEq"), 1, 0, xSAngle_Initializer::Fill_xSAngle), "ms");

    // The user's choice on the page: read-out, status, fill, scroll back and the repaint.
    int next = 0;
    const double change = 1e3 * bench::MedianSeconds(34, [&] {
                              next = (next + 1) % 17;
                              page.ShapeType()->setCurrentIndex(next);
                              page.repaint();
                          });
    bench::Print("viewall_category_change_median", change, "ms");
    return 0;
}
