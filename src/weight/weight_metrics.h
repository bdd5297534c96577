#pragma once
// Places and sizes of the weight calculator windows, in twips.

namespace WeightMetrics {

// Type 1 window.
inline constexpr double kWidth1 = 5955, kHeight1 = 7545;
inline constexpr double kBannerLeft1 = -60, kBannerTop = 45, kBannerWidth1 = 7110, kBannerHeight = 1650;
inline constexpr double kCategoryCaptionLeft1 = 1590, kCategoryCaptionTop1 = 240;
inline constexpr double kShapeTypeLeft1 = 3405, kShapeTypeTop1 = 180, kShapeTypeWidth1 = 2490, kListHeight = 315;
inline constexpr double kProfileStripLeft = 1575, kProfileStripTop = 585, kProfileStripWidth = 4290,
                        kProfileStripHeight = 285;
inline constexpr double kSizePanelLeft = 1575, kSizePanelTop = 900, kSizePanelWidth = 4290, kSizePanelHeight = 750;
inline constexpr double kSizeCaptionLeft = 105, kUsCaptionTop = 90, kSiCaptionTop = 435;
inline constexpr double kSizeListLeft = 1785, kUsListTop = 30, kSiListTop = 375, kSizeListWidth = 2460;
inline constexpr double kTabLeft = 105, kTabTop1 = 1800, kTabWidth1 = 5760, kTabHeight1 = 5090;
inline constexpr double kGridLeft = 60, kGridTop = 540, kGridWidth1 = 5655, kGridHeight1 = 4492;
inline constexpr double kButtonPanelLeft1 = 2880, kButtonPanelTop = 7005, kButtonPanelWidth = 3015,
                        kButtonPanelHeight = 465;
inline constexpr double kClearWidth = 1500, kExitWidth = 1450, kButtonHeight = 405;

// Type 2 window.
inline constexpr double kWidth2 = 7410, kHeight2 = 7545;
inline constexpr double kShapeTypeWidth2 = 2610, kShapeTypeTop2 = 1350;
inline constexpr double kTabTop2 = 1800, kTabWidth2 = 7200, kTabHeight2 = 5085;
inline constexpr double kGridWidth2 = 7095, kGridHeight2 = 4485;

// Type 2's banner spans the window from edge to edge, at the height of type 1's.
inline constexpr double kBannerLeft2 = 0;

// Inside a tab page the grid starts below the tab strip, which the tab widget draws itself.
inline constexpr double kTabStripHeight = 480;

} // namespace WeightMetrics
