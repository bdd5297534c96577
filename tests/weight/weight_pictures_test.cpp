// The pictures of both weight calculators: the banner over the top band, under its controls, and
// the unit icons of the two tabs.
#include "../platform/private_settings.h"
#include "weight_driver.h"

#include "platform/twips.h"
#include "shapedata/data_proc.h"
#include "weight/weight_metrics.h"
#include "weight/wt_calcs_frm.h"
#include "weight/wt_calcs_frm_a.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QSet>
#include <QTabWidget>
#include <QTest>

#include <memory>

using namespace WeightMetrics;

namespace {

// How many colours the rectangle of the image holds; a band left empty holds one.
int Colours(const QImage &image, const QRect &area)
{
    QSet<QRgb> seen;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            seen.insert(image.pixel(x, y));
    return int(seen.size());
}

// The banner is the window's "Image1", at its place, drawn, under every other control and letting
// clicks through. `open` is a part of the band that no control covers.
void CheckBanner(QWidget &window, const QRect &place, const QRect &open)
{
    auto *banner = window.findChild<QLabel *>(QStringLiteral("Image1"));
    QVERIFY(banner);
    QCOMPARE(banner->geometry(), place);
    QVERIFY(!banner->pixmap().isNull());
    QVERIFY(banner->testAttribute(Qt::WA_TransparentForMouseEvents));
    QCOMPARE(window.children().indexOf(banner), 0);

    const QImage shot = window.grab().toImage();
    const QRgb grey = window.palette().color(QPalette::Window).rgb();
    QVERIFY2(Colours(shot, open) > 50, "the top band is empty");
    QVERIFY(shot.pixel(open.center()) != grey);
}

// Both tabs carry an icon that draws something, and not the same one.
void CheckTabIcons(QTabWidget &tabs)
{
    QCOMPARE(tabs.count(), 2);
    QImage drawn[2];
    for (int t = 0; t < 2; ++t) {
        const QIcon icon = tabs.tabIcon(t);
        QVERIFY(!icon.isNull());
        drawn[t] = icon.pixmap(tabs.iconSize()).toImage();
        QVERIFY(!drawn[t].isNull());
        QVERIFY2(Colours(drawn[t], drawn[t].rect()) > 8, qPrintable(tabs.tabText(t)));
    }
    QVERIFY(drawn[0] != drawn[1]);
}

} // namespace

class WeightPicturesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void type1BannerUnderTheBandsControls();
    void type1TabsCarryUnitIcons();
    void type2BannerFillsTheTopBand();
    void type2TabsCarryUnitIcons();
    void openingAgainDrawsNoPictureAnew();

private:
    std::unique_ptr<PrivateSettings> settings_;
};

void WeightPicturesTest::initTestCase()
{
    settings_ = std::make_unique<PrivateSettings>();
    DataProc::SetShapeDatabaseFile(QStringLiteral(GIRDERIX_BUILD_DIR "/ShapeDataBase.db"));
}

void WeightPicturesTest::type1BannerUnderTheBandsControls()
{
    auto w = WeightTest::Open<WtCalcsFrm>();
    // Left of the category caption and the size panel nothing lies on the banner.
    CheckBanner(*w, TwipsRect(kBannerLeft1, kBannerTop, kBannerWidth1, kBannerHeight),
                TwipsRect(120, 180, kProfileStripLeft - 240, kBannerHeight - 300));

    // The size panel keeps the window's colour under its lists, and the lists take the clicks.
    const QImage shot = w->grab().toImage();
    auto *panel = w->ShapeSizeUS()->parentWidget();
    const QPoint inPanel = panel->geometry().topLeft() + QPoint(3, panel->height() / 2);
    QCOMPARE(shot.pixel(inPanel), w->palette().color(QPalette::Window).rgb());
    for (QComboBox *list : {w->ShapeType(), w->ShapeSizeUS(), w->ShapeSizeSI()}) {
        const QPoint centre = list->mapTo(w.get(), list->rect().center());
        QWidget *hit = w->childAt(centre);
        QVERIFY(hit == list || list->isAncestorOf(hit));
    }
    const int before = w->ShapeType()->currentIndex();
    w->ShapeType()->setFocus();
    QTest::keyClick(w->ShapeType(), Qt::Key_Down);
    QCOMPARE(w->ShapeType()->currentIndex(), before + 1);
}

void WeightPicturesTest::type1TabsCarryUnitIcons()
{
    auto w = WeightTest::Open<WtCalcsFrm>();
    CheckTabIcons(*w->SSTab1());
}

void WeightPicturesTest::type2BannerFillsTheTopBand()
{
    auto w = WeightTest::Open<WtCalcsFrmA>();
    // Above the category row the band is the banner's alone.
    CheckBanner(*w, TwipsRect(kBannerLeft2, kBannerTop, kWidth2, kBannerHeight),
                TwipsRect(120, 120, kWidth2 - 240, kShapeTypeTop2 - 180));
    QComboBox *list = w->ShapeType();
    QCOMPARE(w->childAt(list->mapTo(w.get(), list->rect().center())), list);
}

void WeightPicturesTest::type2TabsCarryUnitIcons()
{
    auto w = WeightTest::Open<WtCalcsFrmA>();
    CheckTabIcons(*w->SSTab1());
}

namespace {

// The banner's picture and the two tab icons of a window opened now, as keys of what they show.
template <class Window>
QList<qint64> Pictures()
{
    auto w = WeightTest::Open<Window>();
    QList<qint64> keys{w->template findChild<QLabel *>(QStringLiteral("Image1"))->pixmap().cacheKey()};
    for (int t = 0; t < 2; ++t)
        keys << w->SSTab1()->tabIcon(t).cacheKey();
    w->close();
    return keys;
}

} // namespace

// The pictures were drawn again at every opening, which took more than a third of its time: a window
// opened again shows the ones drawn for it the first time, and the two windows share their icons.
void WeightPicturesTest::openingAgainDrawsNoPictureAnew()
{
    const QList<qint64> type1 = Pictures<WtCalcsFrm>();
    const QList<qint64> type2 = Pictures<WtCalcsFrmA>();
    QCOMPARE(Pictures<WtCalcsFrm>(), type1);
    QCOMPARE(Pictures<WtCalcsFrmA>(), type2);
    QCOMPARE(type2.mid(1), type1.mid(1));
    QVERIFY(type1[0] != type2[0]); // a banner of each window's own size
}

QTEST_MAIN(WeightPicturesTest)
#include "weight_pictures_test.moc"
