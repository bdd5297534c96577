#include "calculator/windows/calc_keypad.h"

#include "calculator/windows/calc_metrics.h"
#include "pagekit/page_widgets.h"
#include "platform/twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>

using namespace CalcMetrics;

namespace {

// A key button: the space bar presses it as a click does, but tells its handler that the press came
// from the keyboard, so that the focus stays on the key. The style's own focus outline is too faint
// to find on the coloured panels: the key shows the focus with the mark of every marked button.
class KeyButton : public MarkedButton {
public:
    KeyButton(const QString &caption, QWidget *parent, const Calc::KeyDef &key, const CalcKeypad::KeyHandler &pressed)
        : MarkedButton(caption, parent)
    {
        setFocusPolicy(Qt::TabFocus);
        setAutoDefault(false);
        connect(this, &QPushButton::clicked, this, [this, pressed, &key] {
            pressed(key, byKeyboard_ ? CalcKeypad::Origin::Keyboard : CalcKeypad::Origin::Click);
        });
    }

protected:
    // The space bar's release is what presses a button.
    void keyReleaseEvent(QKeyEvent *event) override
    {
        const QScopedValueRollback<bool> keyboard(byKeyboard_, true);
        QPushButton::keyReleaseEvent(event);
    }

    // The arrows are no way between the keys: Up is the calculator's x^y key wherever the focus
    // is, so that a user arrowing round the keys would press it; Tab and Shift+Tab move instead.
    void keyPressEvent(QKeyEvent *event) override
    {
        switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
            event->accept();
            return;
        default:
            QPushButton::keyPressEvent(event);
        }
    }

private:
    bool byKeyboard_ = false;
};

// The third tab's first row: two blue bars over the key groups below them.
void HeaderBars(QWidget *panel)
{
    const double hyperbolicWidth = kKeyLefts[1] + kKeyWidth - kKeyLefts[0];
    const double deviationWidth = kKeyLefts[4] + kKeyWidth - kKeyLefts[2];
    QLabel *a = ColorStrip(panel, TwipsRect(kKeyLefts[0], kKeyTops[0], hyperbolicWidth, kKeyHeight), kHeaderBlue,
                           QStringLiteral("Hyperbolic Functions"), Qt::AlignCenter);
    QLabel *b = ColorStrip(panel, TwipsRect(kKeyLefts[2], kKeyTops[0], deviationWidth, kKeyHeight), kHeaderBlue,
                           QStringLiteral("Standard Deviation Functions"), Qt::AlignCenter);
    a->setObjectName(QStringLiteral("HyperbolicHeader"));
    b->setObjectName(QStringLiteral("DeviationHeader"));
    for (QLabel *bar : {a, b}) {
        bar->setIndent(0);
        FitToWidth(bar);
    }
}

} // namespace

namespace CalcKeypad {

QWidget *KeyPanel(QWidget *parent, const char *name, const QRect &rect, const QColor &back, Calc::KeyPanel panel,
                  const KeyHandler &pressed)
{
    auto *w = new QWidget(parent);
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(rect);
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, back);
    w->setPalette(p);
    if (panel == Calc::KeyPanel::Third)
        HeaderBars(w);
    for (const Calc::KeyDef &key : Calc::Keys()) {
        if (key.panel != panel)
            continue;
        auto *button = new KeyButton(QString::fromUtf16(key.caption), w, key, pressed);
        button->setObjectName(key.Name());
        button->setGeometry(TwipsRect(kKeyLefts[key.col - 1], kKeyTops[key.row - 1], kKeyWidth, kKeyHeight));
        if (key.toolTip)
            button->setToolTip(QString::fromUtf16(key.toolTip));
    }
    return w;
}

QList<QPushButton *> Keys(const QWidget *panel)
{
    return panel->findChildren<QPushButton *>(Qt::FindDirectChildrenOnly);
}

} // namespace CalcKeypad
