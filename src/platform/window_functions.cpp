#include "window_functions.h"

#include <QDesktopServices>
#include <QLoggingCategory>
#include <QUrl>
#include <QWidget>
#include <QWindow>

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

bool OpenMailTo(const QString &address) { return QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + address)); }
