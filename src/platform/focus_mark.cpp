#include "focus_mark.h"

#include <QPainter>
#include <QRegion>

namespace {

QRegion Band(const QRect &edge, int width)
{
    return QRegion(edge).subtracted(edge.marginsRemoved(QMargins(width, width, width, width)));
}

void FillBand(QWidget &on, const QRect &edge, int width, const QBrush &brush)
{
    QPainter painter(&on);
    for (const QRect &r : Band(edge, width))
        painter.fillRect(r, brush);
}

} // namespace

void PaintFocusMark(QWidget &on, const QRect &edge)
{
    FillBand(on, edge, kFocusMarkWidth, on.palette().brush(QPalette::Highlight));
}

void PaintFocusMark(QWidget &on, int inset)
{
    // Such a pen covers the pixel before its line on the left and top, the one after it on the
    // right and bottom.
    PaintFocusMark(on, on.rect().adjusted(inset - 1, inset - 1, -inset, -inset));
}

void PaintFocusBand(QAbstractScrollArea &box, const QRect &edge, int width)
{
    const QWidget &area = *box.viewport();
    FillBand(box, edge, width, area.palette().brush(area.backgroundRole()));
    if (box.hasFocus())
        PaintFocusMark(box, edge);
}
