/*
 * Builds the calculator's about box at fixed positions in twips and fills in its texts. The
 * constructor lays out the picture, the title with its shadow, the version strip, the description
 * with its shadow and the shared footer, then connects OK and calls Form_Load. Form_Load sets
 * every text through the label pointers, so it must run after they are all created. Each shadow
 * label is created before its text label, so the text is painted on top of it.
 */
#include "calculator/windows/calc_about_frm.h"

#include "pagekit/about_footer.h"
#include "pagekit/page_widgets.h"
#include "pagekit/version_info.h"
#include "platform/twips.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSvgWidget>

namespace {

// Places and sizes, in twips; colours as red, green, blue.
constexpr double kWidth = 6630, kHeight = 5055;
// Background blue; navy serves the version strip and the footer, pink the footer's other colour.
const QColor kBack(0x80, 0x80, 0xFF);
const QColor kNavy(0x00, 0x00, 0x80);
const QColor kPink(0xFF, 0x80, 0xFF);
const QString kTitle = QStringLiteral("Scientific CALCULATOR");

QFont Font(const char *family, double points, bool bold = false) { return AboutFont(family, points, bold); }

// The palette's WindowText sets the text colour. Word wrap keeps long texts such as the legal
// notice inside their rectangle.
QLabel *Label(QWidget *parent, const char *name, const QFont &font, const QColor &color, const QRect &rect,
              Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, color);
    label->setPalette(p);
    label->setGeometry(rect);
    label->setAlignment(align);
    label->setWordWrap(true);
    return label;
}

} // namespace

CalcAboutFrm::CalcAboutFrm(QWidget *parent) : QDialog(parent)
{
    SetUpFixedWindow(*this, "CalcAboutFrm", QString(), kWidth, kHeight);
    SetAboutBackground(this, QStringLiteral(":/calc_about_background.svg"), kBack);

    auto *image1 = new QSvgWidget(QStringLiteral(":/calculator.svg"), this);
    image1->setObjectName(QStringLiteral("Image1"));
    image1->setGeometry(TwipsRect(120, 120, 1170, 1440));

    // The shadows first, so that the texts lie over them.
    lblTitleShade_ = Label(this, "lblTitleShade", Font("Verdana", 32.25, true), Qt::black,
                           TwipsRect(1440, 240, 5100, 1860), Qt::AlignCenter);
    // The shadow was created with a rectangle of its own; giving it the title's size afterwards
    // makes its centred text fall exactly under the title's, shifted by the difference of the two
    // origins.
    lblTitle_ = Label(this, "lblTitle", Font("Verdana", 32.25, true), Qt::white, TwipsRect(1320, 120, 5220, 1740),
                      Qt::AlignCenter);
    lblTitle_->setFrameShape(QFrame::Box);
    lblTitleShade_->resize(lblTitle_->size()); // the shadow falls 120 twips right and down of the title

    // The strip starts empty; Form_Load writes the version into it. An indent of 0 keeps the
    // centred text from being shifted.
    QLabel *versionBar = ColorStrip(this, TwipsRect(120, 1586, 1170, 270), kNavy, QString(), Qt::AlignCenter);
    versionBar->setIndent(0);
    lblVersion_ = versionBar;
    lblVersion_->setObjectName(QStringLiteral("lblVersion"));
    lblVersion_->setFont(Font("Tahoma", 8.25));

    // The shadow's origin (180, 1920) sits 45 twips right and down of the description's (135,
    // 1875).
    lblDescriptionShade_ = Label(this, "lblDescriptionShade", Font("Tahoma", 9, true), Qt::black,
                                 TwipsRect(180, 1920, 6300, 1700));
    lblDescription_ = Label(this, "lblDescription", Font("Tahoma", 9, true), Qt::white,
                            TwipsRect(135, 1875, 6300, 1700));

    // The footer builds the mail link, disclaimer and OK button; the mail link calls back through
    // the lambda, while OK is connected here.
    const AboutFooter footer = AddAboutFooter(this, kPink, kNavy, [this] { MyEmailAdd_Click(); });
    myEmailAdd_ = footer.myEmailAdd;
    lblDisclaimer_ = footer.lblDisclaimer;
    cmdOK_ = footer.cmdOK;
    connect(cmdOK_, &QPushButton::clicked, this, &CalcAboutFrm::cmdOK_Click);

    Form_Load();
}

void CalcAboutFrm::Form_Load()
{
    // The title keeps its two trailing blanks.
    setWindowTitle(QStringLiteral("About  "));
    lblTitle_->setText(kTitle);
    lblTitleShade_->setText(kTitle);
    lblVersion_->setText(QStringLiteral("Version ") + VersionInfo::VersionText());
    lblDescription_->setText(QString::fromLatin1(VersionInfo::kLegalCopyright));
    // The shadow copies the description's text, so the two cannot differ.
    lblDescriptionShade_->setText(lblDescription_->text());
    lblDisclaimer_->setText(QString::fromLatin1(VersionInfo::kWarning));
}

// Closes the box with the Accepted result.
void CalcAboutFrm::cmdOK_Click() { accept(); }

void CalcAboutFrm::MyEmailAdd_Click() { MailAuthor(this); }
