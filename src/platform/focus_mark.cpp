#include "focus_mark.h"

#include <QPainter>
#include <QWidget>

void PaintFocusMark(QWidget &on, int inset)
{
    QPainter painter(&on);
    painter.setPen(QPen(on.palette().color(QPalette::Highlight), kFocusMarkWidth));
    painter.drawRect(on.rect().adjusted(inset, inset, -inset - 1, -inset - 1));
}
