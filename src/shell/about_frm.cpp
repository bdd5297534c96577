#include "about_frm.h"

#include "platform/message_box.h"
#include "platform/twips.h"
#include "platform/window_functions.h"
#include "shapedata/spoken_words.h"
#include "shell/main_settings.h"
#include "shell/version_info.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

namespace {

// Places and sizes, in twips.
constexpr double kWidth = 6630, kHeight = 5055;
const QColor kBlue(0, 0, 0xFF);
const QColor kRed(0xFF, 0, 0);

QFont Font(const char *family, double points, bool bold = false, bool underline = false)
{
    return AboutFont(family, points, bold, underline);
}

QLabel *Label(QWidget *parent, const QString &text, const QFont &font, const QColor &color, double left, double top)
{
    auto *label = new QLabel(text, parent);
    label->setFont(font);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, color);
    label->setPalette(p);
    label->move(twips(left), twips(top));
    label->adjustSize();
    return label;
}

} // namespace

QFont AboutFont(const char *family, double points, bool bold, bool underline)
{
    QFont f(QString::fromLatin1(family));
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setUnderline(underline);
    return f;
}

AboutFooter AddAboutFooter(QDialog *box, const QColor &commentColor, const QColor &mailColor)
{
    AboutFooter f;
    f.lblDisclaimer = Label(box, QString(), Font("Tahoma", 8.25), Qt::white, 120, 4140);
    f.lblDisclaimer->setObjectName(QStringLiteral("lblDisclaimer"));
    f.lblDisclaimer->setWordWrap(true);
    f.lblDisclaimer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    f.lblDisclaimer->resize(twips(5055), twips(780));
    f.label1 = Label(box, QStringLiteral("Please send your comments to:"), Font("Tahoma", 8.25), commentColor, 135, 3765);
    f.label1->setObjectName(QStringLiteral("Label1"));
    f.myEmailAdd = Label(box, QString::fromLatin1(VersionInfo::kContactAddress), Font("Tahoma", 8.25, false, true),
                         mailColor, 2535, 3765);
    f.myEmailAdd->setObjectName(QStringLiteral("MyEmailAdd"));
    f.myEmailAdd->setCursor(Qt::PointingHandCursor);
    f.myEmailAdd->installEventFilter(box);

    auto *line = new QFrame(box);
    line->setObjectName(QStringLiteral("Line1"));
    line->setGeometry(twips(45), twips(4062), twips(6570 - 45), 1);
    line->setAutoFillBackground(true);
    QPalette white = line->palette();
    white.setColor(QPalette::Window, Qt::white);
    line->setPalette(white);

    f.cmdOK = new QPushButton(QStringLiteral("OK"), box);
    f.cmdOK->setObjectName(QStringLiteral("cmdOK"));
    f.cmdOK->setGeometry(twips(5295), twips(4575), twips(1260), twips(405));
    f.cmdOK->setDefault(true);
    return f;
}

AboutFrm::AboutFrm(const VoiceFactory &voiceFactory, bool readOutLoud, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      readOutLoud_(readOutLoud), background_(QStringLiteral(":/about_background.svg"))
{
    setObjectName(QStringLiteral("AboutFrm"));
    setFixedSize(twips(kWidth), twips(kHeight));

    // The shadows first, so that the texts lie over them.
    lblTitleShade_ = Label(this, QString(), Font("Verdana", 38.25, true), Qt::black, 240, 240);
    lblTitle_ = Label(this, QString(), Font("Verdana", 38.25, true), Qt::white, 120, 120);
    for (QLabel *title : {lblTitleShade_, lblTitle_}) {
        title->resize(twips(4110), twips(1020));
        title->setAlignment(Qt::AlignCenter);
    }
    lblTitle_->setObjectName(QStringLiteral("lblTitle"));
    lblVersion_ = Label(this, QString(), Font("Tahoma", 9, true), kBlue, 3555, 1185);
    lblVersion_->setObjectName(QStringLiteral("lblVersion"));
    lblVersion_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblDescriptionShade_ = Label(this, QString(), Font("Tahoma", 9, true), Qt::black, 180, 1740);
    lblDescription_ = Label(this, QString(), Font("Tahoma", 9, true), Qt::white, 135, 1695);
    lblDescription_->setObjectName(QStringLiteral("lblDescription"));
    const AboutFooter footer = AddAboutFooter(this, kRed, kBlue);
    lblDisclaimer_ = footer.lblDisclaimer;
    label1_ = footer.label1;
    myEmailAdd_ = footer.myEmailAdd;
    cmdOK_ = footer.cmdOK;
    connect(cmdOK_, &QPushButton::clicked, this, &AboutFrm::cmdOK_Click);

    if (const QScreen *s = parent ? parent->screen() : QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());

    Form_Load(voiceFactory);
}

AboutFrm::~AboutFrm() = default;

QString AboutFrm::MailLink()
{
    return QStringLiteral("mailto:") + QString::fromLatin1(VersionInfo::kContactAddress);
}

void AboutFrm::Form_Load(const VoiceFactory &voiceFactory)
{
    setWindowTitle(QStringLiteral("About  "));
    lblTitle_->setText(MainSettings::AppTitle());
    lblTitleShade_->setText(MainSettings::AppTitle());
    lblVersion_->setText(QStringLiteral("Version ") + VersionInfo::VersionText());
    lblVersion_->adjustSize();
    // Right-aligned: the label grows to the left of where the title ends.
    lblVersion_->move(twips(120 + 4110) - lblVersion_->width(), lblVersion_->y());
    lblDescription_->setText(QString::fromLatin1(VersionInfo::kLegalCopyright));
    lblDescription_->adjustSize();
    lblDescriptionShade_->setText(lblDescription_->text());
    lblDescriptionShade_->adjustSize();
    lblDisclaimer_->setText(QString::fromLatin1(VersionInfo::kWarning));
    voice_ = voiceFactory ? voiceFactory() : nullptr;
    if (readOutLoud_) {
        ReadOut(voice_.get(), lblTitle_->text());
        ReadOut(voice_.get(), Assoc_Property::SpokenText(lblVersion_->text()));
        ReadOut(voice_.get(), lblDescription_->text());
        ReadOut(voice_.get(), lblDisclaimer_->text());
    }
}

void AboutFrm::cmdOK_Click() { accept(); }

void MailAuthor(QWidget *parent)
{
    if (!OpenMailTo(QString::fromLatin1(VersionInfo::kContactAddress)))
        MsgBox(parent, QStringLiteral("Error contacting ") + AboutFrm::MailLink() + QStringLiteral(" please try again later."),
               MsgIcon::Information, QStringLiteral("E-Mail the Author..."));
}

void AboutFrm::MyEmailAdd_Click() { MailAuthor(this); }

void AboutFrm::Form_QueryUnload()
{
    if (readOutLoud_)
        ReadOut(voice_.get(), QString());
}

void AboutFrm::done(int result)
{
    if (!unloaded_) {
        unloaded_ = true;
        Form_QueryUnload();
    }
    QDialog::done(result);
}

void AboutFrm::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (background_.isValid())
        background_.render(&p, QRectF(rect()));
    else
        p.fillRect(rect(), QColor(0x1c, 0x2b, 0x3f));
}

bool AboutFrm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == myEmailAdd_ && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        MyEmailAdd_Click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
