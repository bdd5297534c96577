#pragma once
// Places and sizes of the Browse Sections page, in twips.

#include <QRect>

#include "platform/twips.h"

namespace BrowseMetrics {

constexpr QRect Rect(double left, double top, double width, double height)
{
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

constexpr QRect kCategoryLabel = Rect(15, 120, 1800, 255);
constexpr QRect kShapeType = Rect(1830, 60, 2490, 315);
constexpr QRect kProfileStrip = Rect(0, 465, 4290, 285);
constexpr QRect kSizeBox = Rect(0, 765, 4290, 750);
constexpr QRect kUsLabel = Rect(60, 30 + 60, 1700, 255);   // inside the size box
constexpr QRect kSizeUS = Rect(1785, 30, 2460, 315);       // inside the size box
constexpr QRect kSiLabel = Rect(60, 375 + 60, 1700, 255);  // inside the size box
constexpr QRect kSizeSI = Rect(1785, 375, 2460, 315);      // inside the size box
constexpr QRect kBaseImage = Rect(0, 1545, 4290, 4290);
constexpr QRect kReferenceStrip = Rect(0, 5865, 4290, 330);
constexpr QRect kTitleStrip = Rect(4365, 60, 6555, 320);
// The caption gets more room than its 2355 twips: the fonts at hand run wider than Tahoma.
constexpr QRect kTitleText = Rect(60, 60, 2900, 195);       // inside the title strip
constexpr QRect kShapeLabel = Rect(2960, 60, 3490, 195);    // inside the title strip
constexpr QRect kShapeFlex = Rect(4350, 470, 6600, 4950);
constexpr QRect kProfileTitle = Rect(4355, 5490, 3540, 285);
constexpr QRect kProfileOption1 = Rect(4350, 5790, 1755, 375);
constexpr QRect kProfileOption2 = Rect(6105, 5790, 1755, 375);
constexpr QRect kDimTitle = Rect(7935, 5490, 2980, 285);
constexpr QRect kDimOption1 = Rect(7920, 5790, 1500, 375);
constexpr QRect kDimOption2 = Rect(9420, 5790, 1450, 375);
constexpr QSize kPage(twips(10950), twips(6210));

// The sheet grid.
constexpr double kRowHeightMin = 350;
constexpr double kHeaderRowHeight = 460;
constexpr double kColWidths[4] = {900, 1300, 1300, 5345};
// The pointer over the symbol column scrolls the sheet back.
constexpr double kScrollBackX = 885;

} // namespace BrowseMetrics
