#include "status_panel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

StatusPanel::StatusPanel(QWidget *parent) : QLabel(parent) {}

void StatusPanel::SetText(const QString &text, qsizetype pathFrom)
{
    pathFrom_ = pathFrom;
    setText(text);
    UpdateToolTip();
    update();
}

QRect StatusPanel::TextRect() const
{
    // Where QLabel draws its text: inside the frame and the margin, after the indent that a framed
    // label keeps from its edge.
    QRect r = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    int indent = this->indent();
    if (indent < 0 && frameWidth() > 0)
        indent = fontMetrics().horizontalAdvance(u'x') / 2;
    if (indent > 0) {
        if (alignment() & Qt::AlignLeft)
            r.setLeft(r.left() + indent);
        if (alignment() & Qt::AlignRight)
            r.setRight(r.right() - indent);
    }
    return r;
}

QString StatusPanel::ShownText() const
{
    const QString whole = text();
    const QFontMetrics fm(font());
    const int room = TextRect().width();
    if (fm.horizontalAdvance(whole) <= room)
        return whole;
    if (pathFrom_ > 0 && pathFrom_ < whole.size()) {
        const QString lead = whole.left(pathFrom_);
        const int leadWidth = fm.horizontalAdvance(lead);
        const QString path = fm.elidedText(whole.mid(pathFrom_), Qt::ElideMiddle, room - leadWidth);
        // An ellipsis alone names no file: then the whole text is shortened at its end instead.
        if (leadWidth < room && path.size() > 1)
            return lead + path;
    }
    return fm.elidedText(whole, Qt::ElideRight, room);
}

QSize StatusPanel::minimumSizeHint() const { return {0, QLabel::minimumSizeHint().height()}; }

void StatusPanel::UpdateToolTip()
{
    const QString whole = text();
    setToolTip(ShownText() == whole ? QString() : whole);
}

void StatusPanel::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event); // the frame only; the text is drawn here, shortened where it must be
    QPainter painter(this);
    style()->drawItemText(&painter, TextRect(), QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                          isEnabled(), ShownText(), foregroundRole());
}

void StatusPanel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    UpdateToolTip();
}

void StatusPanel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        UpdateToolTip();
}
