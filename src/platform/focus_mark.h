#pragma once
// The mark of the control that has the keyboard focus: a ring two pixels wide in the highlight
// colour, drawn along a line `inset` pixels inside the edge of `on`, over what the control drew.
// The style's own mark is too faint on coloured panels, a default button, outlined already, shows
// none, and some controls (a read-only text box, an empty list, the print preview's page) have no
// mark of their own.

#include <QWidget>

inline constexpr int kFocusMarkWidth = 2; // pixels

void PaintFocusMark(QWidget &on, int inset);

// A scrolling box (a text box, a list) that draws the mark along the edge of its visible area while
// it has the focus, whatever it holds: a read-only text box shows no caret, a text box's caret is a
// thin blinking line, and an empty list shows nothing at all. The area scrolls by moving what it
// drew, the mark with it: while the box has the focus the whole area is drawn again after a scroll.
template <class Box>
class FocusMarkedBox : public Box {
public:
    using Box::Box;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        Box::paintEvent(event);
        if (this->hasFocus())
            PaintFocusMark(*this->viewport(), 1);
    }
    void focusInEvent(QFocusEvent *event) override
    {
        Box::focusInEvent(event);
        this->viewport()->update();
    }
    void focusOutEvent(QFocusEvent *event) override
    {
        Box::focusOutEvent(event);
        this->viewport()->update();
    }
    void scrollContentsBy(int dx, int dy) override
    {
        Box::scrollContentsBy(dx, dy);
        if (this->hasFocus())
            this->viewport()->update();
    }
};
