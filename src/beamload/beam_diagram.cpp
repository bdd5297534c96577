/*
 * Paints the beam elevation from the twip constants of BeamLoadMetrics, converted to pixels: two
 * pink flanges around a yellow web, outlined in black, then a pin under the left end and a roller
 * under the right, each on a short ground line. A blue span dimension line with slanted ticks
 * closes the drawing. The supports hang from the beam's bottom edge, while the dimension line sits
 * at its own fixed height.
 */
#include "beam_diagram.h"

#include "beamload/beam_load_metrics.h"

#include <QPainter>

namespace {
const QColor kDimensionBlue(0x00, 0x00, 0xFF);
const QColor kWebYellow(0xFF, 0xFF, 0xC0);
const QColor kFlangePink(0xFF, 0xC0, 0xC0);
} // namespace

void BeamDiagram::paintEvent(QPaintEvent *)
{
    using namespace BeamLoadMetrics;
    QPainter p(this);
    const double left = twips(kBeamLeft), right = twips(kBeamRight), top = twips(kBeamTop);
    const double flange = twips(kFlange), web = twips(kWeb);
    // The beam is two flanges plus the web deep: 2 × 75 + 600 = 750 twips, so with a top of 540
    // the bottom lies at 1290 twips.
    const double bottom = top + 2 * flange + web;
    p.fillRect(QRectF(left, top, right - left, flange), kFlangePink);
    p.fillRect(QRectF(left, top + flange, right - left, web), kWebYellow);
    p.fillRect(QRectF(left, top + flange + web, right - left, flange), kFlangePink);
    p.setPen(Qt::black);
    p.drawRect(QRectF(left, top, right - left, bottom - top));

    const double support = twips(kSupportHeight);
    const double ground = bottom + support;
    // Pin under the left end, roller under the right end, each on a short ground line.
    p.drawLine(QPointF(left, bottom), QPointF(left - support / 2, ground));
    p.drawLine(QPointF(left, bottom), QPointF(left + support / 2, ground));
    // The circle is centred half a support height below the beam, so it touches both the beam and
    // the ground line at bottom + support.
    const double radius = support / 2;
    p.drawEllipse(QPointF(right, bottom + radius), radius, radius);
    p.drawLine(QPointF(left - support, ground), QPointF(left + support, ground));
    p.drawLine(QPointF(right - support, ground), QPointF(right + support, ground));

    const double dim = twips(kDimLineY), tick = twips(kTick);
    QPen blue(kDimensionBlue);
    p.setPen(blue);
    // The extension lines start 2 pixels below the ground lines and run a tick past the dimension
    // line.
    p.drawLine(QPointF(left, ground + 2), QPointF(left, dim + tick));
    p.drawLine(QPointF(right, ground + 2), QPointF(right, dim + tick));
    p.drawLine(QPointF(left, dim), QPointF(right, dim));
    // The pen is widened only after the thin lines are drawn, so only the two ticks are heavy.
    blue.setWidth(3);
    p.setPen(blue);
    p.drawLine(QPointF(left - tick / 2, dim + tick / 2), QPointF(left + tick / 2, dim - tick / 2));
    p.drawLine(QPointF(right - tick / 2, dim + tick / 2), QPointF(right + tick / 2, dim - tick / 2));
}
