/*
 * Builds the pages' small widgets by hand: labels used as colour strips or backdrop pictures,
 * checkable buttons in button groups, and fixed dialog frames. Labels and drop-down lists get
 * shrinking fonts until their text fits. Each builder creates its widget with `parent` as its Qt
 * owner and returns it.
 */
#include "page_widgets.h"

#include "pagekit/svg_pictures.h"
#include "platform/list_items.h"
#include "platform/message_box.h"
#include "platform/twips.h"
#include "platform/window_functions.h"
#include "shapedata/shape_category.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>

QLabel *ColorStrip(QWidget *parent, const QRect &rect, const QColor &back, const QString &text, Qt::Alignment align)
{
    auto *label = new QLabel(text, parent);
    label->setGeometry(rect);
    // Without auto-fill the label paints no background, and the Window colour set below would not
    // show.
    label->setAutoFillBackground(true);
    QPalette p = label->palette();
    p.setColor(QPalette::Window, back);
    p.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(p);
    label->setAlignment(align);
    // The 4-pixel indent keeps left- or right-aligned text off the strip's edge.
    label->setIndent(4);
    return label;
}

QLabel *BackdropPicture(QWidget *parent, const QString &svgResource, const QRect &rect, const QColor &under)
{
    auto *label = new QLabel(parent);
    label->setGeometry(rect);
    // The picture is rendered at the parent's device pixel ratio, so it stays sharp on scaled
    // screens.
    label->setPixmap(SvgPicture(svgResource, rect.size(), parent->devicePixelRatioF(), under));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Lowering it below its siblings keeps it under controls made before it. Later ones already
    // stack above it.
    label->lower();
    return label;
}

QPushButton *OptionButton(QWidget *parent, const QRect &rect, const QString &text, QButtonGroup *group)
{
    auto *b = new QPushButton(text, parent);
    b->setGeometry(rect);
    b->setCheckable(true);
    group->addButton(b);
    return b;
}

void FitToWidth(QLabel *label)
{
    QFont font = label->font();
    // The room is the contents width less the margin on both sides. The font drops by a quarter
    // point per step until the text fits or 6 points is reached; a 9-point caption one step too
    // wide ends at 8.75.
    const int room = label->contentsRect().width() - 2 * label->margin();
    while (font.pointSizeF() > 6 && QFontMetrics(font).horizontalAdvance(label->text()) > room)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    label->setFont(font);
}

void MarkedButton::paintEvent(QPaintEvent *event)
{
    // The base button paints first, so the focus mark is drawn over it.
    QPushButton::paintEvent(event);
    // Inside the style's frame and its default outline, clear of the caption.
    constexpr int kInset = 4;
    if (hasFocus())
        PaintFocusMark(*this, kInset);
}

void SetUpFixedWindow(QWidget &window, const char *name, const QString &caption, double width_twips,
                      double height_twips)
{
    window.setObjectName(QString::fromLatin1(name));
    window.setWindowTitle(caption);
    // With CustomizeWindowHint, only the title and close hints given here are shown, so there are
    // no minimise or maximise buttons.
    window.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    window.setFixedSize(twips(width_twips), twips(height_twips));
    // The window is centred after its size is fixed, so the centring uses the final size.
    CentreOnScreen(window);
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(8.25);
    window.setFont(font);
}

void FitToWidth(QComboBox *list)
{
    QStyleOptionComboBox option;
    // Filled from the list itself, so subControlRect reports the edit field for this list's style
    // and editable state.
    option.initFrom(list);
    option.editable = list->isEditable();
    // The style draws the text a little inside its field; a few pixels spare keep the last letter whole.
    constexpr int kSpare = 6;
    const int room =
        list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list).width()
        - kSpare;
    const auto widest = [list](const QFont &font) {
        int w = 0;
        for (int i = 0; i < list->count(); ++i)
            w = std::max(w, QFontMetrics(font).horizontalAdvance(list->itemText(i)));
        return w;
    };
    // The open list has room for its entries as they are: it keeps the list's first font, from which
    // every later fitting starts again.
    if (!list->view()->testAttribute(Qt::WA_SetFont)) {
        QFont own = list->font();
        own.setResolveMask(QFont::AllPropertiesResolved); // never inherits the fitted one
        list->view()->setFont(own);
    }
    QFont font = list->view()->font();
    // While the widest entry is too wide, stretch steps 95, 90, 85, 80, down to Condensed (75).
    // After that, the point size drops by quarter points down to 6.
    for (int stretch = QFont::Unstretched - 5; widest(font) > room && stretch >= QFont::Condensed; stretch -= 5)
        font.setStretch(stretch);
    while (widest(font) > room && font.pointSizeF() > 6)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    list->setFont(font);
}

void Init_ShapeTypeList(QComboBox &list)
{
    // The list is refilled first, so the fitting measures the new captions.
    ReplaceListItems(list, ShapeCategory::Captions());
    FitToWidth(&list);
}

void WarnNumberRefused(QWidget *parent, const QString &title)
{
    MsgBox(parent, kInvalidNumberText, MsgIcon::Critical, title);
}
