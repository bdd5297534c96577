#pragma once
// Places and sizes of the View All page, in twips.

#include <QColor>
#include <QRect>

#include "platform/twips.h"

namespace ViewAllMetrics {

constexpr QRect kCategoryLabel = TwipsRect(15, 120, 1800, 255);
constexpr QRect kShapeType = TwipsRect(1830, 60, 2490, 315);
constexpr QRect kProfileTitle = TwipsRect(4355, 60, 3540, 315);
constexpr QRect kDimTitle = TwipsRect(7935, 60, 2980, 315);
constexpr double kTitleTextLeft = 105; // the white caption inside a title bar
constexpr QRect kProfileOption1 = TwipsRect(4350, 390, 1755, 375);
constexpr QRect kProfileOption2 = TwipsRect(6105, 390, 1755, 375);
constexpr QRect kDimOption1 = TwipsRect(7920, 390, 1500, 375);
constexpr QRect kDimOption2 = TwipsRect(9420, 390, 1450, 375);
constexpr QRect kReferenceStrip = TwipsRect(0, 465, 4290, 330);
// The grid's left border lies just outside the page; it ends at the bottom of the tab's room.
constexpr QRect kShapeFlex = TwipsRect(-30, 840, 10980, 5400);
// The two grey separators: across the top, and under the category list.
constexpr QLine kTopLine{twips(0), twips(0), twips(10920), twips(0)};
constexpr QLine kCategoryLine{twips(0), twips(420), twips(4290), twips(420)};
constexpr QSize kPage(twips(10950), twips(6250));

inline const QColor kTitleGrey{0x40, 0x40, 0x40};
inline const QColor kStripGrey{0x80, 0x80, 0x80};

} // namespace ViewAllMetrics
