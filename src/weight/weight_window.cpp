/*
 * Builds the pieces shared by both weight calculator windows: captions, the paired size lists of a
 * category, the banner, the tab icons and the window frame. A file-wide flag, set through
 * LeavePicturesOut, is read by Banner and SetTabIcons only at the moment they run, so it must be
 * set before a window is constructed to affect that window.
 */
#include "weight_window.h"

#include "pagekit/page_widgets.h"
#include "pagekit/svg_pictures.h"
#include "platform/list_items.h"
#include "platform/twips.h"
#include "shapedata/size_list.h"

#include <QComboBox>
#include <QLabel>
#include <QTabWidget>

namespace WeightWindow {

QLabel *Caption(QWidget *parent, const QString &text, double left_twips, double top_twips)
{
    auto *label = new QLabel(text, parent);
    label->setAttribute(Qt::WA_TranslucentBackground);
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(8.25);
    label->setFont(font);
    label->move(twips(left_twips), twips(top_twips));
    label->adjustSize();
    return label;
}

void Init_ShapeSizeLists(QComboBox &sizeUS, QComboBox &sizeSI, const QString &typeCode)
{
    const auto sizes = Init_Shape::ShapeSizeLists(typeCode);
    // Both lists are filled only when the category reads and its U.S. and SI lists have equal
    // counts, so index k names the same section in each; a mismatch empties both.
    const bool both = sizes && sizes->us.size() == sizes->si.size();
    ReplaceListItems(sizeUS, both ? sizes->us : QStringList{});
    ReplaceListItems(sizeSI, both ? sizes->si : QStringList{});
}

namespace {
// Read on each call to Banner and SetTabIcons.
bool picturesLeftOut = false;
} // namespace

void LeavePicturesOut(bool leaveOut) { picturesLeftOut = leaveOut; }

QString SizeKey(int category) { return QStringLiteral("CalcWtShapeSize%1").arg(category); }

QLabel *Banner(QWidget *window, const QRect &rect)
{
    if (picturesLeftOut)
        return nullptr;
    QLabel *banner = BackdropPicture(window, QStringLiteral(":/weight/banner.svg"), rect);
    banner->setObjectName(QStringLiteral("Image1"));
    return banner;
}

void SetTabIcons(QTabWidget &tabs)
{
    if (picturesLeftOut)
        return;
    const QSize size = tabs.iconSize();
    const qreal ratio = tabs.devicePixelRatioF();
    tabs.setTabIcon(0, SvgIcon(QStringLiteral(":/weight/us_units.svg"), size, ratio));
    tabs.setTabIcon(1, SvgIcon(QStringLiteral(":/weight/si_units.svg"), size, ratio));
}

void SetUpFrame(QWidget &window, const char *name, double width_twips, double height_twips)
{
    SetUpFixedWindow(window, name, QStringLiteral("Weight Calculator"), width_twips, height_twips);
}

} // namespace WeightWindow
