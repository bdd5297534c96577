#pragma once
// Places and sizes of the Find Sections page, in twips.

#include <QColor>
#include <QRect>

#include "platform/twips.h"

namespace FindMetrics {

// One row along the top: "Search for" category, "With" property, criterion, value, unit, "Go".
constexpr QRect kSearchForLabel = TwipsRect(60, 105, 900, 255);
constexpr QRect kShapeType = TwipsRect(960, 60, 2400, 315);
constexpr QRect kWithLabel = TwipsRect(3420, 105, 480, 255);
constexpr QRect kPoperty = TwipsRect(3900, 60, 1200, 315);
constexpr QRect kCriterion = TwipsRect(5160, 60, 1000, 315);
constexpr QRect kValue = TwipsRect(6220, 60, 1500, 315);
constexpr QRect kUnitLabel = TwipsRect(7780, 105, 600, 255); // its width follows its text
constexpr QRect kFindButton = TwipsRect(9840, 45, 1000, 345);
constexpr QRect kShapeFlex = TwipsRect(-30, 480, 10980, 5220);
// Two pairs of options along the bottom.
constexpr QRect kProfileTitle = TwipsRect(0, 5760, 1900, 375);
constexpr QRect kProfileOption1 = TwipsRect(1900, 5760, 1755, 375);
constexpr QRect kProfileOption2 = TwipsRect(3655, 5760, 1755, 375);
constexpr QRect kDimTitle = TwipsRect(5520, 5760, 2000, 375);
constexpr QRect kDimOption1 = TwipsRect(7520, 5760, 1500, 375);
constexpr QRect kDimOption2 = TwipsRect(9020, 5760, 1450, 375);
constexpr double kTitleTextLeft = 105;
constexpr QSize kPage(twips(10950), twips(6250));

inline const QColor kTitleGrey{0x40, 0x40, 0x40};
inline const QColor kPopertyBack{0xFF, 0xE0, 0xC0};
inline const QColor kCriterionBack{0xC0, 0xFF, 0xFF};
inline const QColor kValueBack{0xFF, 0xC0, 0xFF};

} // namespace FindMetrics
