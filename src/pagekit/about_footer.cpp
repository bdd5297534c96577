/*
 * Builds the lower part of an About dialog, with every position given in twips. It holds a
 * wrapping disclaimer label, a contact line whose address label starts mail on a left click, a
 * one-pixel white rule and a default OK button. SetAboutBackground lays a backdrop picture over
 * the box, and MailAuthor reports a failed mail launch in a message box.
 */
#include "about_footer.h"

#include "pagekit/page_widgets.h"
#include "pagekit/version_info.h"
#include "platform/message_box.h"
#include "platform/twips.h"
#include "platform/window_functions.h"

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace {

// Calls `clicked` when the left button is released over the watched label.
class ClickWatch : public QObject {
public:
    // Parented to the label, the watcher is deleted together with it.
    ClickWatch(QObject *label, std::function<void()> clicked) : QObject(label), clicked_(std::move(clicked)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonRelease
            && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            if (clicked_)
                clicked_();
            // The release is consumed even when no callback was given, so the label never receives
            // it.
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> clicked_;
};

} // namespace

QFont AboutFont(const char *family, double points, bool bold, bool underline)
{
    QFont f(QString::fromLatin1(family));
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setUnderline(underline);
    return f;
}

QLabel *AboutLabel(QWidget *parent, const QString &text, const QFont &font, const QColor &color, double left,
                   double top)
{
    auto *label = new QLabel(text, parent);
    label->setFont(font);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, color);
    label->setPalette(p);
    label->move(twips(left), twips(top));
    // adjustSize fits the label to its text and font; a caller that needs a fixed area resizes
    // afterwards.
    label->adjustSize();
    return label;
}

AboutFooter AddAboutFooter(QDialog *box, const QColor &commentColor, const QColor &mailColor,
                           std::function<void()> mailClicked)
{
    AboutFooter f;
    // The text starts empty, so the size from adjustSize is replaced below by a fixed 5055 by 780
    // twips area for wrapped text.
    f.lblDisclaimer = AboutLabel(box, QString(), AboutFont("Tahoma", 8.25), Qt::white, 120, 4140);
    f.lblDisclaimer->setObjectName(QStringLiteral("lblDisclaimer"));
    f.lblDisclaimer->setWordWrap(true);
    f.lblDisclaimer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    f.lblDisclaimer->resize(twips(5055), twips(780));
    f.label1 = AboutLabel(box, QStringLiteral("Please send your comments to:"), AboutFont("Tahoma", 8.25), commentColor,
                          135, 3765);
    f.label1->setObjectName(QStringLiteral("Label1"));
    f.myEmailAdd = AboutLabel(box, QString::fromLatin1(VersionInfo::kContactAddress),
                              AboutFont("Tahoma", 8.25, false, true), mailColor, 2535, 3765);
    f.myEmailAdd->setObjectName(QStringLiteral("MyEmailAdd"));
    f.myEmailAdd->setCursor(Qt::PointingHandCursor);
    // The callback is moved into the watcher, which the address label owns.
    f.myEmailAdd->installEventFilter(new ClickWatch(f.myEmailAdd, std::move(mailClicked)));

    auto *line = new QFrame(box);
    line->setObjectName(QStringLiteral("Line1"));
    // The height is one pixel, not twips; the width runs from 45 to 6570 twips.
    line->setGeometry(twips(45), twips(4062), twips(6570 - 45), 1);
    // A QFrame paints no background unless autofill is on, so without this the white Window colour
    // would not show.
    line->setAutoFillBackground(true);
    QPalette white = line->palette();
    white.setColor(QPalette::Window, Qt::white);
    line->setPalette(white);

    f.cmdOK = new MarkedButton(QStringLiteral("OK"), box);
    f.cmdOK->setObjectName(QStringLiteral("cmdOK"));
    f.cmdOK->setGeometry(twips(5295), twips(4575), twips(1260), twips(405));
    // As the default button, OK is pressed by Enter while the dialog is active.
    f.cmdOK->setDefault(true);
    return f;
}

void SetAboutBackground(QWidget *box, const QString &svgResource, const QColor &under)
{
    // The backdrop takes the box's rectangle at the time of the call, so the box should have its
    // final size first.
    QLabel *background = BackdropPicture(box, svgResource, box->rect(), under);
    background->setObjectName(QStringLiteral("AboutBackground"));
}

QString MailLink() { return QStringLiteral("mailto:") + QString::fromLatin1(VersionInfo::kContactAddress); }

void MailAuthor(QWidget *parent)
{
    // The message appears only when OpenMailTo returns false; its text names the mailto link.
    if (!OpenMailTo(QString::fromLatin1(VersionInfo::kContactAddress)))
        MsgBox(parent, QStringLiteral("Error contacting ") + MailLink() + QStringLiteral(" please try again later."),
               MsgIcon::Information, QStringLiteral("E-Mail the Author..."));
}
