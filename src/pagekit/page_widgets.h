#pragma once
// Small widgets the pages are laid out with: coloured caption strips, pictures under the controls,
// push-button options and the mark of the focus.

#include "platform/focus_mark.h"

#include <QColor>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <Qt>

class QButtonGroup;
class QComboBox;
class QLabel;
class QWidget;

// The warning of a number box or cell that has refused a number (critical icon, OK, the page's
// warning title); the box has kept, or taken back, the value it held before the edit.
inline const QString kInvalidNumberText = QStringLiteral("Invalid Number Input! ");
void WarnNumberRefused(QWidget *parent, const QString &title);

// A strip of `back` colour with white text, placed at `rect` (pixels) on `parent`.
QLabel *ColorStrip(QWidget *parent, const QRect &rect, const QColor &back, const QString &text,
                   Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);

// The picture `svgResource` stretched over `rect` (pixels) of `parent` on `under`, beneath every
// other control there; clicks on it go on to what lies below. It is drawn once for each size and
// kept (svg_pictures.h), not at every repaint nor at every opening of its window.
QLabel *BackdropPicture(QWidget *parent, const QString &svgResource, const QRect &rect,
                        const QColor &under = Qt::transparent);

// A checkable push button that belongs to the exclusive `group`.
QPushButton *OptionButton(QWidget *parent, const QRect &rect, const QString &text, QButtonGroup *group);

// A push button that shows the focus with the focus mark (platform/focus_mark.h), inside its edge.
class MarkedButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A dialog frame: caption, fixed client size in twips, no minimise or maximise box, centred on
// the screen, Tahoma 8.25.
void SetUpFixedWindow(QWidget &window, const char *name, const QString &caption, double width_twips,
                      double height_twips);

// The fonts at hand run wider than the ones the layouts were drawn for: a caption that would be
// cut is written a little smaller instead.
void FitToWidth(QLabel *label);

// The same for a closed drop-down list and its longest entry: its text is drawn a little narrower,
// then smaller, until that entry fits the box. The open list keeps the font it had.
void FitToWidth(QComboBox *list);

// Empties a category list and adds the 17 category captions, fitted to the box, leaving it without
// a selection and running no handler.
void Init_ShapeTypeList(QComboBox &list);
