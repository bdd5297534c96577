#include "window_functions.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLoggingCategory>
#include <QScreen>
#include <QUrl>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <optional>

// Off unless asked for: QT_LOGGING_RULES="girderix.window.debug=true".
Q_LOGGING_CATEGORY(lcWindow, "girderix.window", QtInfoMsg)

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

QPoint KeptWithin(const QRect &frame, const QRect &area)
{
    // The far edge first, so that the near one wins where the frame is larger than the area.
    const auto along = [](int at, int length, int areaAt, int areaLength) {
        return std::max(areaAt, std::min(at, areaAt + areaLength - length));
    };
    return {along(frame.x(), frame.width(), area.x(), area.width()),
            along(frame.y(), frame.height(), area.y(), area.height())};
}

QPoint CentredWithin(const QSize &size, const QRect &area)
{
    QRect frame({}, size);
    frame.moveCenter(area.center());
    return KeptWithin(frame, area);
}

namespace {

// A window's title bar and borders; none before the window system has framed it.
QMargins FrameOf(const QWidget &window)
{
    const QWindow *handle = window.windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

QWidget *ParentWindow(const QWidget &window)
{
    return window.parentWidget() ? window.parentWidget()->window() : nullptr;
}

const QScreen *ScreenOf(const QWidget &window)
{
    const QWidget *parent = ParentWindow(window);
    return parent ? parent->screen() : window.screen();
}

// The frame the window system gave the parent's window, or another shown window.
QMargins LikelyFrame(const QWidget &window)
{
    if (const QWidget *parent = ParentWindow(window); parent && parent->isVisible())
        return FrameOf(*parent);
    for (const QWidget *shown : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = shown->windowType();
        if (shown != &window && shown->isVisible() && (type == Qt::Window || type == Qt::Dialog))
            return FrameOf(*shown);
    }
    return {};
}

// Places a window inside the available area of its screen: at once, with the frame it will likely
// have, and again with its own frame from its showing to its first activation. A window manager frames
// a window only as it maps it, and tells the frame after that; a frame taken from another window
// may differ (a dialog that can be resized has a grip along its bottom edge, a fixed window none),
// and the edge would lie off the screen by the difference.
class ScreenPlacement : public QObject {
public:
    ScreenPlacement(QWidget &window, bool centre, std::optional<QSize> wanted)
        : QObject(&window), window_(window), centre_(centre), wanted_(wanted), likelyFrame_(LikelyFrame(window))
    {
        window.installEventFilter(this);
        Place();
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != &window_)
            return false;
        switch (event->type()) {
        case QEvent::Show:
            // After the window's own showing, which places a dialog over its parent.
            QMetaObject::invokeMethod(this, &ScreenPlacement::Place, Qt::QueuedConnection);
            break;
        case QEvent::Move:
        case QEvent::Resize:
            if (window_.isVisible())
                Place();
            break;
        case QEvent::WindowActivate:
            Place();
            window_.removeEventFilter(this);
            deleteLater();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void Place()
    {
        const QScreen *screen = ScreenOf(window_);
        if (placing_ || !screen
            || (window_.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)))
            return;
        QMargins frame = FrameOf(window_);
        if (frame.isNull())
            frame = likelyFrame_;
        // At a fractional scale factor (1.25, 1.5) the area, the frame and the place each come rounded
        // to whole pixels of the program, half a pixel either way: a pixel more on the far sides keeps
        // the frame inside all the same.
        if (const qreal ratio = screen->devicePixelRatio(); ratio != std::floor(ratio))
            frame += QMargins(0, 0, 1, 1);
        const QRect area = screen->availableGeometry();
        QRect target(window_.geometry().topLeft(), wanted_ ? FitWithin(*wanted_, area, frame) : window_.size());
        const QPoint inside(frame.left(), frame.top());
        const QSize outside = target.size().grownBy(frame);
        if (centre_)
            target.moveTopLeft(CentredWithin(outside, area) + inside);
        else if (window_.isVisible()) // a dialog not yet shown is placed over its parent as it opens
            target.moveTopLeft(KeptWithin(QRect(target.topLeft() - inside, outside), area) + inside);
        placing_ = true;
        if (target.topLeft() != window_.geometry().topLeft())
            window_.setGeometry(target);
        else if (target.size() != window_.size())
            window_.resize(target.size());
        placing_ = false;
        qCDebug(lcWindow) << "placed:" << window_.objectName() << "frame" << frame << "at" << window_.geometry();
    }

    QWidget &window_;
    const bool centre_;
    const std::optional<QSize> wanted_;
    const QMargins likelyFrame_;
    bool placing_ = false;
};

} // namespace

void CentreOnScreen(QWidget &window) { new ScreenPlacement(window, true, std::nullopt); }

void ResizeWithinScreen(QWidget &window, const QSize &wanted) { new ScreenPlacement(window, false, wanted); }

bool OpenMailTo(const QString &address) { return QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + address)); }
