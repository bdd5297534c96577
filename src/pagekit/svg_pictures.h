#pragma once
// Our SVG pictures drawn into pixmaps, each once per size and kept for the run of the program: a
// window opened again shows its pictures without drawing them anew. For the user-interface thread.

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

// `svgResource` stretched over `size` (pixels) at `ratio` device pixels a pixel, on `under`; only
// `under` where the picture cannot be read.
QPixmap SvgPicture(const QString &svgResource, const QSize &size, qreal ratio, const QColor &under = Qt::transparent);

// An icon of `svgResource` drawn to fit `size` (pixels) at `ratio`, its proportions kept; a null icon
// where the picture cannot be read.
QIcon SvgIcon(const QString &svgResource, const QSize &size, qreal ratio);
