#include "calculator/windows/calc_keypad.h"

#include "calculator/windows/calc_metrics.h"
#include "pagekit/page_widgets.h"
#include "platform/twips.h"

#include <QLabel>
#include <QPushButton>

using namespace CalcMetrics;

namespace {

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
        auto *button = new QPushButton(QString::fromUtf16(key.caption), w);
        button->setObjectName(key.Name());
        button->setGeometry(TwipsRect(kKeyLefts[key.col - 1], kKeyTops[key.row - 1], kKeyWidth, kKeyHeight));
        if (key.toolTip)
            button->setToolTip(QString::fromUtf16(key.toolTip));
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoDefault(false);
        QObject::connect(button, &QPushButton::clicked, w, [pressed, &key] { pressed(key); });
    }
    return w;
}

} // namespace CalcKeypad
