#pragma once
// Places and sizes of the Browse Sections page, in twips.

#include <QRect>

#include "platform/twips.h"

namespace BrowseMetrics {

constexpr QRect kCategoryLabel = TwipsRect(15, 120, 1800, 255);
constexpr QRect kShapeType = TwipsRect(1830, 60, 2490, 315);
constexpr QRect kProfileStrip = TwipsRect(0, 465, 4290, 285);
constexpr QRect kSizeBox = TwipsRect(0, 765, 4290, 750);
constexpr QRect kUsLabel = TwipsRect(60, 30 + 60, 1700, 255);  // inside the size box
constexpr QRect kSizeUS = TwipsRect(1785, 30, 2460, 315);      // inside the size box
constexpr QRect kSiLabel = TwipsRect(60, 375 + 60, 1700, 255); // inside the size box
constexpr QRect kSizeSI = TwipsRect(1785, 375, 2460, 315);     // inside the size box
constexpr QRect kBaseImage = TwipsRect(0, 1545, 4290, 4290);
constexpr QRect kReferenceStrip = TwipsRect(0, 5865, 4290, 330);
constexpr QRect kTitleStrip = TwipsRect(4365, 60, 6555, 320);
// The caption gets more room than its 2355 twips: the fonts at hand run wider than Tahoma.
constexpr QRect kTitleText = TwipsRect(60, 60, 2900, 195);    // inside the title strip
constexpr QRect kShapeLabel = TwipsRect(2960, 60, 3490, 195); // inside the title strip
constexpr QRect kShapeFlex = TwipsRect(4350, 470, 6600, 4950);
constexpr QRect kProfileTitle = TwipsRect(4355, 5490, 3540, 285);
constexpr QRect kProfileOption1 = TwipsRect(4350, 5790, 1755, 375);
constexpr QRect kProfileOption2 = TwipsRect(6105, 5790, 1755, 375);
constexpr QRect kDimTitle = TwipsRect(7935, 5490, 2980, 285);
constexpr QRect kDimOption1 = TwipsRect(7920, 5790, 1500, 375);
constexpr QRect kDimOption2 = TwipsRect(9420, 5790, 1450, 375);
constexpr QSize kPage(twips(10950), twips(6210));

// The sheet grid.
constexpr double kRowHeightMin = 350;
constexpr double kHeaderRowHeight = 460;
constexpr double kColWidths[4] = {900, 1300, 1300, 5345};
// The pointer over the symbol column scrolls the sheet back.
constexpr double kScrollBackX = 885;

} // namespace BrowseMetrics
