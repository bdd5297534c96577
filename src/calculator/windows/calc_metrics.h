#pragma once
// Places and sizes of the calculator window, in twips, and its colours. The window's client area
// below the menu bar holds the areas from top to bottom.

#include <QColor>

namespace CalcMetrics {

// The client area below the menu bar.
inline constexpr double kClientWidth = 4770;
inline constexpr double kClientHeight = 6970;

// The blue top bar with the legal notice.
inline constexpr double kTopBarLeft = 60, kTopBarTop = 45, kTopBarWidth = 4650, kTopBarHeight = 285;

// The display: a frame, and in it the black panel Frame1.
inline constexpr double kDisplayFrameLeft = 60, kDisplayFrameTop = 360, kDisplayFrameWidth = 4650,
                        kDisplayFrameHeight = 1200;
inline constexpr double kPanelInset = 25, kPanelWidth = 4600, kPanelHeight = 1155;

// Labels on the panel (left, top).
inline constexpr double kMemLeft = 180, kConstantLeft = 1380, kModeLeft = 2580, kDispModeLeft = 3900;
inline constexpr double kIndicatorTop = 60, kIndicatorHeight = 225;
inline constexpr double kRuleTop = 300, kRuleWidth = 4620;
inline constexpr double kOperatorLeft = 4380, kOperatorTop = 360, kOperatorWidth = 200, kOperatorHeight = 285;
// The date line is centred on the panel (its text is wider than the room right of 2610).
inline constexpr double kDateTop = 420, kDateHeight = 240;
inline constexpr double kMantissaLeft = 60, kMantissaTop = 660, kMantissaWidth = 3735, kMantissaHeight = 375;
inline constexpr double kExponentLeft = 3900, kExponentTop = 660, kExponentWidth = 495, kExponentHeight = 375;

// The tab control and its pages.
inline constexpr double kTabLeft = 60, kTabTop = 1860, kTabWidth = 4610, kTabHeight = 2625;

// The main key pad: a frame holding a coloured panel.
inline constexpr double kPadFrameLeft = 60, kPadFrameTop = 4500, kPadFrameWidth = 4670, kPadFrameHeight = 2410;
inline constexpr double kPadPanelLeft = 60, kPadPanelTop = 150, kPadPanelWidth = 4550, kPadPanelHeight = 2200;

// Keys: four rows and five columns on a panel.
inline constexpr double kKeyWidth = 820, kKeyHeight = 450;
inline constexpr double kKeyLefts[5] = {60, 950, 1840, 2730, 3620};
inline constexpr double kKeyTops[4] = {60, 590, 1120, 1650};

// Colours.
inline const QColor kTopBarBlue(0x00, 0x00, 0xFF);
inline const QColor kHeaderBlue(0x00, 0x00, 0xFF);
inline const QColor kRuleGrey(0x40, 0x40, 0x40);
inline const QColor kKeyTabBack(0xC0, 0xC0, 0xFF);
inline const QColor kPadBack(0xFF, 0xC0, 0x80);
inline const QColor kPrecisionBar(0x80, 0x80, 0xFF);

} // namespace CalcMetrics
