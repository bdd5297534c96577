#include "page_widgets.h"

#include <QButtonGroup>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

QLabel *ColorStrip(QWidget *parent, const QRect &rect, const QColor &back, const QString &text, Qt::Alignment align)
{
    auto *label = new QLabel(text, parent);
    label->setGeometry(rect);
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
    while (font.pointSizeF() > 6 && QFontMetrics(font).horizontalAdvance(label->text()) > room)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    label->setFont(font);
}
