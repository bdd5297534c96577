/*
 * Builds the about dialog at a fixed twip size over a background picture, with shadowed title and
 * description labels, a right-aligned version label and the shared footer, then fills in the texts
 * in Form_Load. The voice comes from the factory in Form_Load and speaks the label texts only
 * while read-out is on. Every close passes through done, which runs Form_QueryUnload once before
 * the dialog ends.
 */
#include "about_frm.h"

#include "pagekit/about_footer.h"
#include "pagekit/main_settings.h"
#include "pagekit/version_info.h"
#include "platform/twips.h"
#include "platform/window_functions.h"
#include "shapedata/spoken_words.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

namespace {

// Places and sizes, in twips.
constexpr double kWidth = 6630, kHeight = 5055;
const QColor kBlue(0, 0, 0xFF);
const QColor kRed(0xFF, 0, 0);
// Under the picture, and in its place should it be missing.
const QColor kNight(0x1c, 0x2b, 0x3f);

QFont Font(const char *family, double points, bool bold = false) { return AboutFont(family, points, bold); }

} // namespace

AboutFrm::AboutFrm(const VoiceFactory &voiceFactory, bool readOutLoud, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      readOutLoud_(readOutLoud)
{
    setObjectName(QStringLiteral("AboutFrm"));
    setFixedSize(twips(kWidth), twips(kHeight));
    SetAboutBackground(this, QStringLiteral(":/about_background.svg"), kNight);

    // The shadows first, so that the texts lie over them.
    lblTitleShade_ = AboutLabel(this, QString(), Font("Verdana", 38.25, true), Qt::black, 240, 240);
    lblTitle_ = AboutLabel(this, QString(), Font("Verdana", 38.25, true), Qt::white, 120, 120);
    // Both labels get the same size and centring, so the shadow, placed at 240 twips against the
    // title's 120, shows 120 twips right of and below the title text.
    for (QLabel *title : {lblTitleShade_, lblTitle_}) {
        title->resize(twips(4110), twips(1020));
        title->setAlignment(Qt::AlignCenter);
    }
    lblTitle_->setObjectName(QStringLiteral("lblTitle"));
    lblVersion_ = AboutLabel(this, QString(), Font("Tahoma", 9, true), kBlue, 3555, 1185);
    lblVersion_->setObjectName(QStringLiteral("lblVersion"));
    lblVersion_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblDescriptionShade_ = AboutLabel(this, QString(), Font("Tahoma", 9, true), Qt::black, 180, 1740);
    lblDescription_ = AboutLabel(this, QString(), Font("Tahoma", 9, true), Qt::white, 135, 1695);
    lblDescription_->setObjectName(QStringLiteral("lblDescription"));
    // The footer's address label calls MyEmailAdd_Click when clicked; its labels and OK button are
    // kept here so that Form_Load can fill them.
    const AboutFooter footer = AddAboutFooter(this, kRed, kBlue, [this] { MyEmailAdd_Click(); });
    lblDisclaimer_ = footer.lblDisclaimer;
    label1_ = footer.label1;
    myEmailAdd_ = footer.myEmailAdd;
    cmdOK_ = footer.cmdOK;
    connect(cmdOK_, &QPushButton::clicked, this, &AboutFrm::cmdOK_Click);

    // This comes after setFixedSize, so the centring uses the final size.
    CentreOnScreen(*this);

    // Runs last, because it writes into every label made above.
    Form_Load(voiceFactory);
}

AboutFrm::~AboutFrm() = default;

void AboutFrm::Form_Load(const VoiceFactory &voiceFactory)
{
    setWindowTitle(QStringLiteral("About  "));
    lblTitle_->setText(MainSettings::AppTitle());
    lblTitleShade_->setText(MainSettings::AppTitle());
    lblVersion_->setText(QStringLiteral("Version ") + VersionInfo::VersionText());
    // The label is sized to its text first, so its width gives the left edge: the title spans 120
    // to 4230 twips, and a label 1000 twips wide moves to 3230.
    lblVersion_->adjustSize();
    // Right-aligned: the label grows to the left of where the title ends.
    lblVersion_->move(twips(120 + 4110) - lblVersion_->width(), lblVersion_->y());
    lblDescription_->setText(QString::fromLatin1(VersionInfo::kLegalCopyright));
    lblDescription_->adjustSize();
    lblDescriptionShade_->setText(lblDescription_->text());
    lblDescriptionShade_->adjustSize();
    lblDisclaimer_->setText(QString::fromLatin1(VersionInfo::kWarning));
    // With an empty factory the voice stays null.
    voice_ = voiceFactory ? voiceFactory() : nullptr;
    if (readOutLoud_) {
        ReadOut(voice_.get(), lblTitle_->text());
        // Only the version text goes through SpokenText before it is spoken.
        ReadOut(voice_.get(), Assoc_Property::SpokenText(lblVersion_->text()));
        ReadOut(voice_.get(), lblDescription_->text());
        ReadOut(voice_.get(), lblDisclaimer_->text());
    }
}

void AboutFrm::cmdOK_Click() { accept(); }

void AboutFrm::MyEmailAdd_Click() { MailAuthor(this); }

void AboutFrm::Form_QueryUnload()
{
    if (readOutLoud_)
        ReadOut(voice_.get(), QString());
}

void AboutFrm::done(int result)
{
    // done can be reached more than once; the flag lets Form_QueryUnload run only on the first
    // call.
    if (!unloaded_) {
        unloaded_ = true;
        Form_QueryUnload();
    }
    QDialog::done(result);
}
