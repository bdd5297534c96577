#include "preview_keys.h"

#include "platform/focus_mark.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QToolBar>
#include <QToolButton>

namespace {

// The control inside `w` that Tab stops at: `w` itself, or its first child that takes the focus by
// Tab (the page number box inside its frame, the view inside the page).
QWidget *TabStopIn(QWidget *w)
{
    if (w->focusPolicy() & Qt::TabFocus)
        return w;
    for (QWidget *child : w->findChildren<QWidget *>())
        if (child->focusPolicy() & Qt::TabFocus)
            return child;
    return nullptr;
}

// The focus mark, in its colour and width, along the edge of the page view while the view has the
// focus, which the view shows no sign of by itself. It lies over the view, beside it rather than in
// it, so that none of the view's own parts (the scroll bars shown as the page grows) comes over it;
// it lets the mouse through and takes no focus.
class FocusRing : public QWidget {
public:
    explicit FocusRing(QWidget &view) : QWidget(view.parentWidget()), view_(view)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        view.installEventFilter(this);
        Follow();
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::Move:
        case QEvent::Resize:
            Follow();
            break;
        default:
            break;
        }
        return false;
    }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), palette().color(QPalette::Highlight)); }

private:
    void Follow()
    {
        setGeometry(view_.geometry());
        const int width = kFocusMarkWidth;
        setMask(QRegion(rect()).subtracted(rect().adjusted(width, width, -width, -width)));
        setVisible(view_.hasFocus());
        raise();
    }

    QWidget &view_;
};

bool IsPrint(const QAction &action)
{
    // The stock action, by its own caption in the language the dialog speaks.
    return action.text() == QCoreApplication::translate("QPrintPreviewDialog", "Print");
}

} // namespace

namespace PreviewKeys {

void ReachByKeyboard(QPrintPreviewDialog &preview)
{
    auto *bar = preview.findChild<QToolBar *>();
    auto *page = preview.findChild<QPrintPreviewWidget *>();
    if (!bar || !page)
        return;
    QList<QWidget *> round;
    if (QWidget *view = TabStopIn(page)) {
        round << view;
        new FocusRing(*view);
    }
    for (QAction *action : bar->actions()) {
        QWidget *control = action->isSeparator() ? nullptr : bar->widgetForAction(action);
        if (!control)
            continue;
        if (auto *button = qobject_cast<QToolButton *>(control))
            button->setFocusPolicy(Qt::TabFocus);
        if (QWidget *stop = TabStopIn(control))
            round << stop;
        if (IsPrint(*action)) {
            action->setShortcut(QKeySequence::Print);
            action->setToolTip(QStringLiteral("%1 (%2)").arg(action->toolTip(),
                                                             action->shortcut().toString(QKeySequence::NativeText)));
        }
    }
    // The page, then the bar left to right, and round again; Shift+Tab the other way.
    for (qsizetype i = 0; i + 1 < round.size(); ++i)
        QWidget::setTabOrder(round[i], round[i + 1]);
    // The preview opens with the page's own view taking the keys, so that the first Tab goes on to
    // the bar (the page's frame had it, and the first Tab only went into the page).
    if (!round.isEmpty())
        round.first()->setFocus(Qt::OtherFocusReason);
}

} // namespace PreviewKeys
