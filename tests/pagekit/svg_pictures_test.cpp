// The kept SVG pictures: each drawn once for a size and handed out again after, and drawn as the
// program drew its pictures before it kept them.
#include "pagekit/page_widgets.h"
#include "pagekit/svg_pictures.h"

#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>
#include <QWidget>

namespace {

const QString kBanner = QStringLiteral(":/weight/banner.svg");
const QString kIcons[] = {QStringLiteral(":/weight/us_units.svg"), QStringLiteral(":/weight/si_units.svg")};
const QString kMissing = QStringLiteral(":/weight/no_such_picture.svg");

// The picture drawn afresh, as the backdrops were drawn at every opening.
QImage DrawnAfresh(const QString &svg, const QSize &size, const QColor &under)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(under);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QSvgRenderer(svg).render(&p, QRectF(QPointF(0, 0), size));
    return image;
}

QImage Argb(const QPixmap &pixmap) { return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied); }

} // namespace

class SvgPicturesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aPictureIsDrawnOnceForEachSize();
    void picturesLookAsWhenDrawnAfresh();
    void iconsLookAsTheSvgIconsDid();
    void unreadablePicturesShowNothing();
    void backdropsShareTheKeptPicture();
};

void SvgPicturesTest::aPictureIsDrawnOnceForEachSize()
{
    const QSize size(300, 70);
    const QPixmap first = SvgPicture(kBanner, size, 1.0);
    QCOMPARE(SvgPicture(kBanner, size, 1.0).cacheKey(), first.cacheKey());
    // Each of size, ratio, ground and picture is a picture of its own.
    const QPixmap others[] = {SvgPicture(kBanner, QSize(301, 70), 1.0), SvgPicture(kBanner, size, 2.0),
                              SvgPicture(kBanner, size, 1.0, Qt::black), SvgPicture(kIcons[0], size, 1.0)};
    for (const QPixmap &other : others)
        QVERIFY(other.cacheKey() != first.cacheKey());
    QCOMPARE(others[0].size(), QSize(301, 70));
    QCOMPARE(others[1].size(), QSize(600, 140));
    QCOMPARE(others[1].devicePixelRatio(), 2.0);

    const QIcon icon = SvgIcon(kIcons[0], QSize(16, 16), 1.0);
    QCOMPARE(SvgIcon(kIcons[0], QSize(16, 16), 1.0).cacheKey(), icon.cacheKey());
    QVERIFY(SvgIcon(kIcons[0], QSize(24, 24), 1.0).cacheKey() != icon.cacheKey());
    QVERIFY(SvgIcon(kIcons[1], QSize(16, 16), 1.0).cacheKey() != icon.cacheKey());
}

void SvgPicturesTest::picturesLookAsWhenDrawnAfresh()
{
    for (const QColor &under : {QColor(Qt::transparent), QColor(0x10, 0x20, 0x40)}) {
        const QSize size(474, 110);
        QCOMPARE(Argb(SvgPicture(kBanner, size, 1.0, under)), DrawnAfresh(kBanner, size, under));
    }
}

// The tabs showed the SVG files as icons of their own, drawn by Qt's SVG icons at every opening.
void SvgPicturesTest::iconsLookAsTheSvgIconsDid()
{
    for (const QString &svg : kIcons) {
        const QIcon kept = SvgIcon(svg, QSize(16, 16), 1.0);
        const QIcon before(svg);
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Active, QIcon::Disabled, QIcon::Selected})
            QCOMPARE(Argb(kept.pixmap(QSize(16, 16), mode)), Argb(before.pixmap(QSize(16, 16), mode)));
    }
}

void SvgPicturesTest::unreadablePicturesShowNothing()
{
    const QImage blank = Argb(SvgPicture(kMissing, QSize(20, 10), 1.0, Qt::blue));
    QCOMPARE(blank.size(), QSize(20, 10));
    QCOMPARE(blank.pixel(0, 0), QColor(Qt::blue).rgb());
    QCOMPARE(blank.pixel(19, 9), QColor(Qt::blue).rgb());
    QVERIFY(SvgIcon(kMissing, QSize(16, 16), 1.0).isNull());
}

// Two windows with the same backdrop: one picture for both.
void SvgPicturesTest::backdropsShareTheKeptPicture()
{
    QWidget a, b;
    const QRect place(0, 0, 200, 50);
    QLabel *first = BackdropPicture(&a, kBanner, place, Qt::white);
    QLabel *second = BackdropPicture(&b, kBanner, place, Qt::white);
    QCOMPARE(second->pixmap().cacheKey(), first->pixmap().cacheKey());
    QCOMPARE(first->geometry(), place);
    QCOMPARE(Argb(first->pixmap()), DrawnAfresh(kBanner, place.size(), Qt::white));
}

QTEST_MAIN(SvgPicturesTest)
#include "svg_pictures_test.moc"
