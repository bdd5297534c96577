#pragma once
// The mark of the control that has the keyboard focus: a ring two pixels wide in the highlight
// colour, over what the control drew. The style's own mark is too faint on coloured panels, a
// default button, outlined already, shows none, and some controls (a read-only text box, an empty
// list, the print preview's page) have no mark of their own.

#include <QAbstractScrollArea>
#include <QEvent>
#include <QMargins>
#include <QRect>
#include <QWidget>

inline constexpr int kFocusMarkWidth = 2; // pixels

// The ring along the inside of `edge`, a rectangle of `on`.
void PaintFocusMark(QWidget &on, const QRect &edge);
// The ring where a pen of its width draws a rectangle `inset` pixels inside the edge of `on`.
void PaintFocusMark(QWidget &on, int inset);

// The band `width` pixels wide along the inside of `edge`, a rectangle of `box`, in the background
// of its scrolling area; the ring over it while `box` has the focus.
void PaintFocusBand(QAbstractScrollArea &box, const QRect &edge, int width);

// A scrolling box (a text box, a list) that marks the edge of its visible area while it has the
// focus, whatever it holds: a read-only text box shows no caret, a text box's caret is a thin
// blinking line, and an empty list shows nothing at all. The mark stands in a band round the area,
// a pixel clear of it, so that it never covers a row, a check box or a line of text, and it stays
// put while the area scrolls.
template <class Box>
class FocusMarkedBox : public Box {
public:
    using Box::Box;

protected:
    bool event(QEvent *event) override
    {
        const bool done = Box::event(event);
        if (event->type() == QEvent::Paint)
            PaintFocusBand(*this, BandEdge(), kBand);
        return done;
    }
    // A tree or a table sets the area's margins afresh for its header whenever it lays itself out:
    // the band goes back round the area as soon as the area moves, before the box places its
    // header and scroll bars for the area's size. A move made while the area is being shown
    // reaches it only later, so its showing puts the band back too.
    bool viewportEvent(QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::Resize || type == QEvent::Move || type == QEvent::Show)
            KeepBand();
        return Box::viewportEvent(event);
    }
    void focusInEvent(QFocusEvent *event) override
    {
        Box::focusInEvent(event);
        this->update(BandEdge());
    }
    void focusOutEvent(QFocusEvent *event) override
    {
        Box::focusOutEvent(event);
        this->update(BandEdge());
    }

private:
    static constexpr int kBand = kFocusMarkWidth + 1;

    void KeepBand()
    {
        if (this->viewportMargins() == withBand_)
            return;
        withBand_ = this->viewportMargins() + QMargins(kBand, kBand, kBand, kBand);
        this->setViewportMargins(withBand_);
    }
    // Round the area and what the box keeps in its own margins (a header).
    QRect BandEdge() const { return this->viewport()->geometry().marginsAdded(this->viewportMargins()); }

    QMargins withBand_{-1, -1, -1, -1}; // the margins last set, the band's included
};
