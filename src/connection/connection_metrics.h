#pragma once
// Places and sizes of the Connection Design page, in twips. The bolt tab's places are given within
// the tab container; its pages begin below the tab strip.

#include "platform/twips.h"

#include <QRect>

namespace ConnectionMetrics {

constexpr double kTabStrip = 375; // height of the tab strip the pages sit under

constexpr QRect Bolt(double left, double top, double width, double height)
{
    return TwipsRect(left, top - kTabStrip, width, height);
}

// Bolt tab.
constexpr QRect kBoltHeading = Bolt(60, 405, 3555, 320);
constexpr QRect kGridHeading = Bolt(3690, 405, 7290, 320);
constexpr QRect kPictureBox = Bolt(60, 780, 3555, 4905);
constexpr QRect kBoltImage = TwipsRect(0, -15, 3510, 3450);      // in the picture box
constexpr QRect kSelectedLabel = TwipsRect(60, 3450, 3000, 225); // in the picture box
constexpr QRect kCcFlex = TwipsRect(-15, 3675, 1785, 1215);      // in the picture box
constexpr QRect kXxFlex = TwipsRect(1755, 3675, 1785, 1215);     // in the picture box
constexpr QRect kCFlex = Bolt(3660, 765, 7365, 5430);
constexpr QRect kClearButton = Bolt(60, 5730, 1260, 405);
constexpr QRect kSaveButton = Bolt(60 + 1260, 5730, 1260, 405);
constexpr QRect kRemRowButton = Bolt(2655, 5730, 450, 405);
constexpr QRect kAddRowButton = Bolt(2655 + 450, 5730, 465, 405);

// Bolt grid.
constexpr double kCFlexRowMin = 350;
constexpr double kCFlexHeader = 952;
constexpr double kCFlexNoWidth = 535;
constexpr double kCFlexColWidth = 1087;
constexpr double kValFlexRowMin = 295;
constexpr double kValFlexLabelWidth = 700;
constexpr double kValFlexValueWidth = 1060;

// Weld tab: the list, the picture and grid, then the segment length, log, result and buttons.
constexpr QRect kWeldListHeading = TwipsRect(60, 30, 2700, 320);
constexpr QRect kWeldView = TwipsRect(60, 365, 2700, 5010);
constexpr QRect kWeldReference = TwipsRect(60, 5390, 2700, 320);
// The picture a little smaller than its drawing, so that the six grid rows fit below it.
constexpr QRect kWeldImage = TwipsRect(3120, 30, 3300, 3300);
constexpr QRect kParamHeading = TwipsRect(2820, 3345, 3900, 320);
constexpr QRect kWeldFlex = TwipsRect(2820, 3680, 3900, 2150);
constexpr QRect kStripHeading = TwipsRect(6780, 30, 2700, 320);
constexpr QRect kWeldStripBox = TwipsRect(9495, 30, 1410, 320);
constexpr QRect kLogBox = TwipsRect(6780, 365, 4125, 4200);
constexpr QRect kCHeading = TwipsRect(6780, 4610, 2700, 345);
constexpr QRect kCBox = TwipsRect(9495, 4610, 1410, 345);
constexpr QRect kClearDisplayButton = TwipsRect(6780, 5010, 1375, 405);
constexpr QRect kStopButton = TwipsRect(8155, 5010, 1375, 405);
constexpr QRect kStartButton = TwipsRect(9530, 5010, 1375, 405);

// Weld grid.
constexpr double kWeldFlexCaptionWidth = 2288;
constexpr double kWeldFlexValueWidth = 1480;
constexpr double kWeldFlexRowMin = 340;

// Each weld picture is 260 x 260 pixels; the list shows them as icons.
constexpr int kWeldIconPx = 64;

} // namespace ConnectionMetrics
