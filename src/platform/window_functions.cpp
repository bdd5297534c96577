#include "window_functions.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLoggingCategory>
#include <QScreen>
#include <QUrl>
#include <QWidget>
#include <QWindow>

#include <algorithm>

Q_LOGGING_CATEGORY(lcWindow, "girderix.window")

namespace APIModule {

void SetTopMost(QWidget *window, bool onTop)
{
    if (!window)
        return;
    QWidget *w = window->window();
    Qt::WindowFlags flags = w->windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, onTop);
    if (flags == w->windowFlags())
        return;
    if (QWindow *handle = w->windowHandle()) {
        // QWidget::setWindowFlags would re-create and hide the window; the window system's own
        // flags change in place, and the widget keeps the same record of them.
        w->overrideWindowFlags(flags);
        handle->setFlags(flags);
    } else {
        w->setWindowFlags(flags);
    }
}

} // namespace APIModule

void BringToFront(QWidget *window)
{
    if (!window)
        return;
    QWidget *w = window->window();
    if (w->isMinimized())
        w->showNormal();
    w->show();
    w->raise();
    w->activateWindow();
    qCDebug(lcWindow) << "brought to front:" << w->windowTitle() << "minimised:" << w->isMinimized();
}

QSize FitWithin(const QSize &wanted, const QRect &area, const QMargins &frame)
{
    const QSize room = area.size().shrunkBy(frame);
    return {std::max(0, std::min(wanted.width(), room.width())), std::max(0, std::min(wanted.height(), room.height()))};
}

namespace {

// The frame of a shown window: its title bar and borders.
QMargins FrameOf(const QWidget &window)
{
    const QRect inside = window.geometry(), outside = window.frameGeometry();
    return {inside.left() - outside.left(), inside.top() - outside.top(), outside.right() - inside.right(),
            outside.bottom() - inside.bottom()};
}

} // namespace

void ResizeWithinScreen(QWidget &window, const QSize &wanted)
{
    const QWidget *parent = window.parentWidget() ? window.parentWidget()->window() : nullptr;
    const QScreen *screen = parent ? parent->screen() : window.screen();
    QMargins frame;
    if (parent && parent->isVisible()) {
        frame = FrameOf(*parent);
    } else {
        for (const QWidget *shown : QApplication::topLevelWidgets()) {
            const Qt::WindowType type = shown->windowType();
            if (shown != &window && shown->isVisible() && (type == Qt::Window || type == Qt::Dialog)) {
                frame = FrameOf(*shown);
                break;
            }
        }
    }
    window.resize(screen ? FitWithin(wanted, screen->availableGeometry(), frame) : wanted);
}

bool OpenMailTo(const QString &address) { return QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + address)); }
