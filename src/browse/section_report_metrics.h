#pragma once
// Layout of the printed section sheet, in twips (1/1440 inch) from the top left corner of a band
// inside the page margins. The painter works in twips throughout; only the preview window's size
// is converted to pixels, by twips() of platform/twips.h.

#include <QRectF>

namespace SectionReportMetrics {

constexpr double kTwipsPerInch = 1440.0;
constexpr double kTwipsPerPoint = 20.0;

struct Box {
    int left, top, width, height;
    constexpr QRectF Rect(double dy = 0.0) const { return QRectF(left, top + dy, width, height); }
};

// Preview window and page set-up.
constexpr int kPreviewWidth = 13245;
constexpr int kPreviewHeight = 14100;
constexpr int kMarginTop = 900;
constexpr int kMarginBottom = 900;
constexpr int kMarginLeft = 1100;
constexpr int kMarginRight = 500;
constexpr int kReportWidth = 11520 - kMarginLeft - kMarginRight; // 9920

// Font sizes, in points.
constexpr double kTitlePt = 12.0;
constexpr double kTextPt = 9.75;
constexpr double kFooterPt = 8.25;

// Band heights.
constexpr int kPageHeaderHeight = 3981;
constexpr int kDetailHeight = 354;
constexpr int kPageFooterHeight = 288;

// Page header.
constexpr Box kTitle{0, 0, 4755, 285};
constexpr Box kPageNumber{7776, 0, 2304, 288};
constexpr int kRuleTop = 288;
constexpr int kRuleWidth = 10080;
constexpr Box kShapeNameLabel{0, 864, 1725, 285};
constexpr Box kUSProfileLabel{144, 1152, 1872, 285};
constexpr Box kUSColon{2016, 1152, 144, 285};
constexpr Box kShapeLabUS{2304, 1152, 3600, 285};
constexpr Box kSIProfileLabel{144, 1440, 1872, 285};
constexpr Box kSIColon{2016, 1440, 144, 285};
constexpr Box kShapeLabSI{2304, 1440, 3600, 285};
constexpr Box kActiveProfileLabel{0, 2304, 1872, 285};
constexpr Box kActiveProfileColon{2016, 2304, 144, 285};
constexpr Box kActiveProfileLab{2304, 2304, 3600, 285};
constexpr Box kDimensionStyleLabel{0, 2592, 1872, 285};
constexpr Box kDimensionStyleColon{2016, 2592, 144, 285};
constexpr Box kDimensionStyleLab{2304, 2592, 3600, 285};

// Column heads: shaded boxes and their captions.
constexpr Box kHeadBoxes[4] = {
    {0, 3456, 1178, 525}, {1178, 3456, 1676, 525}, {2854, 3456, 1100, 525}, {3953, 3456, 6120, 525}};
constexpr Box kHeadProperty{0, 3608, 1152, 285};
constexpr Box kHeadValue{1183, 3608, 1640, 285};
constexpr Box kHeadUnit{2904, 3608, 984, 285};
constexpr Box kHeadMeaning{4207, 3608, 1440, 285};

// Picture boxes share their top and height; left and width depend on the drawing.
constexpr int kPictureTop = 288;
constexpr int kPictureHeight = 3165;

struct PictureBox {
    int number;          // the picture number the set-up works out from the category
    const char *drawing; // resource ":/sections/<drawing>.svg"
    int left, width;
};

constexpr PictureBox kPictureBoxes[] = {
    {100, "w_shape", 6480, 3606},
    {200, "s_shape", 6480, 3606},
    {300, "c_shape", 6624, 3462},
    {400, "wt_shape", 5472, 4614},
    {500, "st_shape", 5616, 4470},
    {600, "hss_rec", 7056, 3036},
    {700, "hss_sqr", 7344, 2736},
    {800, "hss_rnd", 7488, 2595},
    {900, "single_angle", 6480, 3603},
    {1000, "double_angle_eq", 5616, 4464},
    {2001, "double_angle_slbb", 5472, 4620},
    {2002, "double_angle_llbb", 6192, 3888},
};

// Detail band: cell outlines and the four one-line text boxes.
constexpr Box kCellBoxes[4] = {{0, 0, 1178, 350}, {1178, 0, 1676, 350}, {2854, 0, 1100, 350}, {3953, 0, 6123, 350}};
constexpr Box kPropTx{144, 80, 864, 243};
constexpr Box kValueTx{1125, 75, 1563, 240};
constexpr Box kUnitTx{2880, 75, 1030, 240};
constexpr Box kMeaningTx{4207, 75, 5868, 240};

// Page footer.
constexpr Box kProgramLine{0, 0, 2880, 288};
constexpr Box kDateLab{2880, 0, 7206, 285};

} // namespace SectionReportMetrics
