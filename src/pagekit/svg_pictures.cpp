/*
 * Renders SVG resources into pixmaps and icons and keeps each result under its resource, size,
 * device ratio and background colour, so a repeated request returns the stored copy without
 * reading the SVG again. Both entry points reach the stores through Held, which on first use
 * registers LetGo as a Qt post-routine, so the stores are emptied while the application is being
 * torn down.
 */
#include "pagekit/svg_pictures.h"

#include <QCoreApplication>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

namespace {

// The cache key for both stores; icons always put 0 in under, since they are drawn on transparent.
struct PictureKey {
    QString resource;
    QSize size;
    qreal ratio;
    QRgb under;
    bool operator==(const PictureKey &) const = default;
};

size_t qHash(const PictureKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.resource, key.size.width(), key.size.height(), key.ratio, key.under);
}

struct Kept {
    QHash<PictureKey, QPixmap> pictures;
    QHash<PictureKey, QIcon> icons;
};

Kept &Store()
{
    static Kept kept;
    return kept;
}

// True while LetGo is registered; LetGo clears it, so a use after teardown registers it again.
bool lettingGoOnExit = false;

// Pixmaps belong to the application: they go with it, not after it.
void LetGo()
{
    Store() = Kept{};
    lettingGoOnExit = false;
}

Kept &Held()
{
    if (!lettingGoOnExit) {
        qAddPostRoutine(LetGo);
        lettingGoOnExit = true;
    }
    return Store();
}

// `svg` over the whole of a pixmap of `size` at `ratio`, on `under`.
QPixmap Draw(QSvgRenderer &svg, const QSize &size, qreal ratio, const QColor &under)
{
    // The buffer holds size times ratio device pixels while painting stays in logical units: 24x24
    // at ratio 2 gives a 48x48 buffer that the renderer fills through the 24x24 logical rectangle.
    QPixmap picture(size * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(under);
    if (svg.isValid()) {
        QPainter p(&picture);
        p.setRenderHint(QPainter::Antialiasing);
        svg.render(&p, QRectF(QPointF(0, 0), size));
    }
    return picture;
}

} // namespace

QPixmap SvgPicture(const QString &svgResource, const QSize &size, qreal ratio, const QColor &under)
{
    QHash<PictureKey, QPixmap> &kept = Held().pictures;
    const PictureKey key{svgResource, size, ratio, under.rgba()};
    if (const auto found = kept.constFind(key); found != kept.cend())
        return *found;
    QSvgRenderer svg(svgResource);
    return *kept.insert(key, Draw(svg, size, ratio, under));
}

QIcon SvgIcon(const QString &svgResource, const QSize &size, qreal ratio)
{
    QHash<PictureKey, QIcon> &kept = Held().icons;
    const PictureKey key{svgResource, size, ratio, 0};
    if (const auto found = kept.constFind(key); found != kept.cend())
        return *found;
    QSvgRenderer svg(svgResource);
    // The picture's own size is fitted into size: a 100x50 SVG asked for at 32x32 is drawn at
    // 32x16.
    const QIcon icon = svg.isValid() ? QIcon(
                           Draw(svg, svg.defaultSize().scaled(size, Qt::KeepAspectRatio), ratio, Qt::transparent))
                                     : QIcon();
    return *kept.insert(key, icon);
}
