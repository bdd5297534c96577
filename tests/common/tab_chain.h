#pragma once
// Walks a window's focus chain by the keys a keyboard user presses: Tab, and Ctrl+Tab on a grid
// that keeps Tab for its cells.

#include "gui_helpers.h"
#include "platform/flex_grid.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRect>
#include <QSet>
#include <QTest>
#include <QTextEdit>
#include <QWidget>

#include <algorithm>

namespace GuiTest {

// The widget that takes the focus for `w` (a combo box's line edit, say).
inline QWidget *FocusTaker(QWidget *w)
{
    while (w->focusProxy())
        w = w->focusProxy();
    return w;
}

// Every control of `window` that Tab can reach: shown, enabled, taking the focus by Tab.
inline QList<QWidget *> TabStops(QWidget &window)
{
    QList<QWidget *> stops;
    for (QWidget *w : window.findChildren<QWidget *>()) {
        QWidget *taker = FocusTaker(w);
        if (taker->isVisibleTo(&window) && taker->isEnabled() && (taker->focusPolicy() & Qt::TabFocus)
            && !stops.contains(taker))
            stops << taker;
    }
    return stops;
}

// A grid whose cells are typed into: Tab moves between its cells, Ctrl+Tab leaves it.
inline bool KeepsTab(QWidget *w)
{
    const auto *grid = qobject_cast<FlexGrid *>(w);
    return grid && grid->TabKeyToHandlers();
}

// Tab (Shift+Tab backward) to `w`, with Ctrl for `leave`.
inline void PressTab(QWidget *w, bool forward, bool leave = false)
{
    Qt::KeyboardModifiers modifiers = forward ? Qt::NoModifier : Qt::ShiftModifier;
    if (leave)
        modifiers |= Qt::ControlModifier;
    QTest::keyClick(w, forward ? Qt::Key_Tab : Qt::Key_Backtab, modifiers);
}

// From the widget that has the focus, the widgets that take it key after key until it comes back
// (the start is first); stops after `limit` keys, or when the focus leaves the window.
inline QList<QWidget *> WalkByTab(bool forward, int limit = 150)
{
    QWidget *start = FocusWidget();
    QList<QWidget *> walk{start};
    for (int i = 0; i < limit && start; ++i) {
        QWidget *from = QApplication::focusWidget();
        PressTab(from, forward, KeepsTab(from));
        QWidget *now = QApplication::focusWidget();
        if (!now || now == start)
            break;
        walk << now;
    }
    return walk;
}

// The names of `widgets` in order (class name where one has none), for a failure message.
inline QString Names(const QList<QWidget *> &widgets)
{
    QStringList names;
    for (const QWidget *w : widgets)
        names << (w ? (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName())
                    : QStringLiteral("none"));
    return names.join(u", ");
}

// `controls` in the order they stand on the screen: rows from the top, each from the left. Controls
// whose heights overlap stand in one row.
inline QList<QWidget *> ScreenOrder(QList<QWidget *> controls)
{
    const auto place = [](const QWidget *w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); };
    std::stable_sort(controls.begin(), controls.end(),
                     [&](const QWidget *a, const QWidget *b) { return place(a).top() < place(b).top(); });
    for (auto row = controls.begin(); row != controls.end();) {
        int bottom = place(*row).bottom();
        auto end = row + 1;
        for (; end != controls.end() && place(*end).top() <= bottom; ++end)
            bottom = std::max(bottom, place(*end).bottom());
        std::stable_sort(row, end,
                         [&](const QWidget *a, const QWidget *b) { return place(a).left() < place(b).left(); });
        row = end;
    }
    return controls;
}

// Tab from `start` until the focus comes back, then Shift+Tab the same way round `window`.
struct TabRound {
    QList<QWidget *> forward; // the controls in the order Tab reached them, `start` first
    QString fault;            // empty, or a control missed or reached twice, or Shift+Tab not the reverse
};

inline TabRound TabAround(QWidget &window, QWidget *start)
{
    start->setFocus(Qt::TabFocusReason);
    TabRound round{WalkByTab(true), {}};
    const QList<QWidget *> stops = TabStops(window);
    if (QSet<QWidget *>(round.forward.begin(), round.forward.end()) != QSet<QWidget *>(stops.begin(), stops.end())
        || round.forward.size() != stops.size())
        round.fault = QStringLiteral("Tab: ") + Names(round.forward) + QStringLiteral(" | stops: ") + Names(stops);
    start->setFocus(Qt::TabFocusReason);
    QList<QWidget *> backward = WalkByTab(false);
    std::reverse(backward.begin() + 1, backward.end());
    if (backward != round.forward)
        round.fault += QStringLiteral(" Shift+Tab, reversed: ") + Names(backward);
    return round;
}

// Where a text box draws its caret, in its own pixels, with a pixel spare round it; empty for
// another control. A caret alone is no focus mark: it is thin, and it blinks.
inline QRect CaretPlace(QWidget *w)
{
    constexpr int kSpare = 1;
    QRect caret;
    if (auto *edit = qobject_cast<QTextEdit *>(w))
        caret = edit->cursorRect().translated(edit->viewport()->pos());
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(w))
        caret = plain->cursorRect().translated(plain->viewport()->pos());
    else if (auto *line = qobject_cast<QLineEdit *>(w))
        caret = line->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    return caret.isValid() ? caret.adjusted(-kSpare, -kSpare, kSpare, kSpare) : QRect();
}

// The pixels that differ between two pictures of one control, those inside `skip` aside.
inline int PixelsChanged(const QImage &a, const QImage &b, const QRect &skip)
{
    if (a.size() != b.size())
        return a.width() * a.height();
    const QImage x = a.convertToFormat(QImage::Format_ARGB32), y = b.convertToFormat(QImage::Format_ARGB32);
    int changed = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col)
            if (x.pixel(col, row) != y.pixel(col, row) && !skip.contains(col, row))
                ++changed;
    return changed;
}

// How each control of a Tab round shows that it has the focus: the pixels of the control, its
// caret aside, that change when it loses the focus to the next control.
struct FocusMark {
    QWidget *control;
    int pixels;
    // A mark the user sees: at least a line as long as the control's shorter side (the ring of
    // platform/focus_mark.h, the style's frame round a box or a caption are far longer).
    bool Visible() const { return pixels >= std::min(control->width(), control->height()); }
};

// From `first`, Tab once round the `stops` of its window (the window then knows the keyboard
// moves its focus, as after any Tab), then once more, each control pictured with the focus and
// after it.
inline QList<FocusMark> FocusMarks(QWidget *first, int stops)
{
    first->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < stops; ++i)
        PressTab(QApplication::focusWidget(), true, KeepsTab(QApplication::focusWidget()));
    QList<FocusMark> marks;
    for (int i = 0; i < stops; ++i) {
        QWidget *control = QApplication::focusWidget();
        if (!control)
            break;
        const QImage focused = control->grab().toImage();
        const QRect caret = CaretPlace(control);
        PressTab(control, true, KeepsTab(control));
        if (QApplication::focusWidget() == control) // the window's only control
            control->clearFocus();
        marks << FocusMark{control, PixelsChanged(focused, control->grab().toImage(), caret)};
    }
    return marks;
}

// The controls of `marks` whose mark the user does not see, each with its count of pixels.
inline QString Unmarked(const QList<FocusMark> &marks)
{
    QStringList faint;
    for (const FocusMark &m : marks)
        if (!m.Visible())
            faint << Names({m.control}) + QStringLiteral(" (%1 pixels)").arg(m.pixels);
    return faint.join(u", ");
}

// The grid's current cell is one the user sees: below the fixed rows, right of the fixed columns,
// in the part of the grid shown.
inline bool CurrentCellShown(FlexGrid &grid)
{
    const int row = grid.Row(), col = grid.Col();
    return row >= grid.FixedRows() && col >= grid.FixedCols() && grid.Contains(row, col)
           && grid.CellRect(row, col).intersects(grid.viewport()->geometry());
}

} // namespace GuiTest
