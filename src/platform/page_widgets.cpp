/*
 * Helpers that build a tab page's parts: coloured caption strips, checkable option buttons added
 * to a caller's group, labels whose font shrinks until the text fits, and fixed-size dialog
 * windows sized in twips and centred on the primary screen.
 */
#include "page_widgets.h"

#include "twips.h"

#include <QButtonGroup>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

QLabel *ColorStrip(QWidget *parent, const QRect &rect, const QColor &back, const QString &text, Qt::Alignment align)
{
    auto *label = new QLabel(text, parent);
    label->setGeometry(rect);
    // Without auto-fill a label paints no background, so the palette's Window colour would not
    // show.
    label->setAutoFillBackground(true);
    QPalette p = label->palette();
    p.setColor(QPalette::Window, back);
    p.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(p);
    label->setAlignment(align);
    label->setIndent(4);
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
    const int room = label->contentsRect().width() - 2 * label->margin();
    // Shrinks in 0.25-point steps until the text fits or the size reaches 6, e.g. 8.25 needs nine
    // steps to reach 6.0.
    while (font.pointSizeF() > 6 && QFontMetrics(font).horizontalAdvance(label->text()) > room)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    label->setFont(font);
}

void SetUpFixedWindow(QWidget &window, const char *name, const QString &caption, double width_twips,
                      double height_twips)
{
    window.setObjectName(QString::fromLatin1(name));
    window.setWindowTitle(caption);
    window.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The size is fixed first, so rect() below already has the final size the centring uses.
    window.setFixedSize(twips(width_twips), twips(height_twips));
    // With no primary screen the window keeps its position.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        window.move(screen->availableGeometry().center() - window.rect().center());
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(8.25);
    window.setFont(font);
}
