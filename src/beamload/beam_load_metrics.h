#pragma once
// Places and sizes of the Allowable Beam Load page, in twips.

#include "platform/twips.h"

#include <QRect>

namespace BeamLoadMetrics {

constexpr QRect Rect(double left, double top, double width, double height)
{
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

// Left half: category, sizes and the property grid.
constexpr QRect kTitleBand = Rect(0, 0, 4290, 330);
constexpr QRect kCategoryLabel = Rect(15, 420, 1800, 255);
constexpr QRect kShapeType = Rect(1830, 390, 2460, 315);
constexpr QRect kProfileBand = Rect(0, 765, 4290, 285);
constexpr QRect kUsLabel = Rect(30, 1125, 1980, 255);
constexpr QRect kSizeUS = Rect(2040, 1095, 2250, 315);
constexpr QRect kSiLabel = Rect(30, 1470, 1980, 255);
constexpr QRect kSizeSI = Rect(2040, 1440, 2250, 315);
constexpr QRect kShapeFlex = Rect(0, 1830, 4290, 3870);
constexpr QRect kReferenceBand = Rect(0, 5790, 10950, 330);

// Right half: edition, method, the beam drawing, the reaction factor and the results.
constexpr QRect kAppliedCode = Rect(4380, 0, 6570, 375);
constexpr QRect kPanel = Rect(4380, 375, 6570, 5370);
// Inside the panel.
constexpr QRect kCodeFrame = Rect(0, 30, 6570, 480);
constexpr QRect kCodeOptAsd = Rect(30, 150, 2790, 285);   // inside the frame
constexpr QRect kCodeOptLrfd = Rect(2850, 150, 3690, 285); // inside the frame
constexpr QRect kDiagram = Rect(60, 570, 6450, 2640);
constexpr QRect kFactorLabel = Rect(120, 3300, 4860, 285);
constexpr QRect kCFactor = Rect(5010, 3270, 960, 315);
constexpr QRect kPercent = Rect(6030, 3300, 300, 285);
constexpr QRect kRule1 = Rect(60, 3660, 6450, 15);
constexpr QRect kResultsLabel = Rect(120, 3720, 2000, 255);
constexpr QRect kRule2 = Rect(60, 4020, 6450, 15);
constexpr QRect kLimSpanCaption = Rect(120, 4140, 4500, 255);
constexpr QRect kLimSpanNote = Rect(420, 4395, 3900, 255);
constexpr QRect kLimSpanEq = Rect(4650, 4140, 150, 255);
constexpr QRect kLimSpanLab = Rect(4830, 4110, 1620, 315);
constexpr QRect kReactionCaption = Rect(120, 4800, 4500, 255);
constexpr QRect kReactionEq = Rect(4650, 4800, 150, 255);
constexpr QRect kBeamReactionLab = Rect(4830, 4770, 1620, 315);

// Inside the beam drawing.
constexpr QRect kUniWTLab = Rect(120, 60, 6210, 285);
constexpr QRect kFyLabel = Rect(900, 735, 2200, 255);
constexpr QRect kFyBox = Rect(3150, 705, 1500, 315);
constexpr QRect kShapeLab = Rect(120, 1500, 6210, 255);
constexpr QRect kBeamSpanBox = Rect(2325, 1860, 1800, 315);
// The beam: flange thickness, web between, from end to end of the drawing less a margin.
constexpr double kBeamLeft = 300, kBeamRight = 6150, kBeamTop = 540, kFlange = 75, kWeb = 600;
constexpr double kSupportHeight = 270, kDimLineY = 2280, kTick = 90;

constexpr QSize kPage(twips(10950), twips(6150));

} // namespace BeamLoadMetrics
