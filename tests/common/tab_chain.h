#pragma once
// Walks a window's focus chain by the keys a keyboard user presses: Tab, and Ctrl+Tab on a grid
// that keeps Tab for its cells.

#include "gui_helpers.h"
#include "platform/flex_grid.h"

#include <QApplication>
#include <QRect>
#include <QSet>
#include <QTest>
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

// The grid's current cell is one the user sees: below the fixed rows, right of the fixed columns,
// in the part of the grid shown.
inline bool CurrentCellShown(FlexGrid &grid)
{
    const int row = grid.Row(), col = grid.Col();
    return row >= grid.FixedRows() && col >= grid.FixedCols() && grid.Contains(row, col)
           && grid.CellRect(row, col).intersects(grid.viewport()->geometry());
}

} // namespace GuiTest
