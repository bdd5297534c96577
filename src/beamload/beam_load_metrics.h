#pragma once
// Places and sizes of the Allowable Beam Load page, in twips.

#include "platform/twips.h"

#include <QRect>

namespace BeamLoadMetrics {

// Left half: category, sizes and the property grid.
constexpr QRect kTitleBand = TwipsRect(0, 0, 4290, 330);
constexpr QRect kCategoryLabel = TwipsRect(15, 420, 1800, 255);
constexpr QRect kShapeType = TwipsRect(1830, 390, 2460, 315);
constexpr QRect kProfileBand = TwipsRect(0, 765, 4290, 285);
constexpr QRect kUsLabel = TwipsRect(30, 1125, 1980, 255);
constexpr QRect kSizeUS = TwipsRect(2040, 1095, 2250, 315);
constexpr QRect kSiLabel = TwipsRect(30, 1470, 1980, 255);
constexpr QRect kSizeSI = TwipsRect(2040, 1440, 2250, 315);
constexpr QRect kShapeFlex = TwipsRect(0, 1830, 4290, 3870);
constexpr QRect kReferenceBand = TwipsRect(0, 5790, 10950, 330);

// Right half: edition, method, the beam drawing, the reaction factor and the results.
constexpr QRect kAppliedCode = TwipsRect(4380, 0, 6570, 375);
constexpr QRect kPanel = TwipsRect(4380, 375, 6570, 5370);
// Inside the panel.
constexpr QRect kCodeFrame = TwipsRect(0, 30, 6570, 480);
constexpr QRect kCodeOptAsd = TwipsRect(30, 150, 2790, 285);    // inside the frame
constexpr QRect kCodeOptLrfd = TwipsRect(2850, 150, 3690, 285); // inside the frame
constexpr QRect kDiagram = TwipsRect(60, 570, 6450, 2640);
constexpr QRect kFactorLabel = TwipsRect(120, 3300, 4860, 285);
constexpr QRect kCFactor = TwipsRect(5010, 3270, 960, 315);
constexpr QRect kPercent = TwipsRect(6030, 3300, 300, 285);
constexpr QRect kRule1 = TwipsRect(60, 3660, 6450, 15);
constexpr QRect kResultsLabel = TwipsRect(120, 3720, 2000, 255);
constexpr QRect kBracedNote = TwipsRect(2160, 3720, 4290, 255);
constexpr QRect kRule2 = TwipsRect(60, 4020, 6450, 15);
constexpr QRect kLimSpanCaption = TwipsRect(120, 4140, 4500, 255);
constexpr QRect kLimSpanNote = TwipsRect(420, 4395, 3900, 255);
constexpr QRect kLimSpanEq = TwipsRect(4650, 4140, 150, 255);
constexpr QRect kLimSpanLab = TwipsRect(4830, 4110, 1620, 315);
constexpr QRect kReactionCaption = TwipsRect(120, 4800, 4500, 255);
constexpr QRect kReactionEq = TwipsRect(4650, 4800, 150, 255);
constexpr QRect kBeamReactionLab = TwipsRect(4830, 4770, 1620, 315);

// Inside the beam drawing.
constexpr QRect kUniWTLab = TwipsRect(120, 15, 6210, 510); // the load and, under it, the bracing
constexpr QRect kFyLabel = TwipsRect(900, 735, 2200, 255);
constexpr QRect kFyBox = TwipsRect(3150, 705, 1500, 315);
constexpr QRect kShapeLab = TwipsRect(120, 1500, 6210, 255);
constexpr QRect kBeamSpanBox = TwipsRect(2325, 1860, 1800, 315);
// The beam: flange thickness, web between, from end to end of the drawing less a margin.
constexpr double kBeamLeft = 300, kBeamRight = 6150, kBeamTop = 540, kFlange = 75, kWeb = 600;
constexpr double kSupportHeight = 270, kDimLineY = 2280, kTick = 90;

constexpr QSize kPage(twips(10950), twips(6150));

} // namespace BeamLoadMetrics
