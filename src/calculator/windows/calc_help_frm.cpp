/*
 * Builds the help dialog and drives it from its topic list. Form_Load creates the voice from the
 * factory, if there is one, and sends its word reports to Voice_Word. It lists every topic title
 * up to kTopicsListed that is not blank, then a final credits entry. Choosing an entry runs
 * MenuBox_Click: it loads the topic's text with its line breaks normalised and, when read-out is
 * on, speaks the title, the separator and the text. On the last entry it swaps the text box for
 * the drawn credits picture. Voice_Word maps a spoken position back into the box to select the
 * word, and Exit gives the voice an empty text once before closing.
 */
#include "calculator/windows/calc_help_frm.h"

#include "calculator/engine/calc_help_topics.h"
#include "calculator/windows/calc_dialog_parts.h"
#include "pagekit/page_widgets.h"
#include "platform/focus_mark.h"
#include "platform/twips.h"

#include <QLabel>
#include <QLinearGradient>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTextEdit>

using namespace Calc;

namespace {

// Places and sizes, in twips.
constexpr double kWidth = 5310, kHeight = 6570;
// GetHelpTopic is asked for topics 1 up to this number; the credits entry is listed after them.
constexpr int kTopicsListed = 21;
const QColor kBand(128, 64, 0);

// A topic text as the text box holds it: every break one paragraph end, so that a position in
// the text is the same position in the box up to the first line break.
QString BoxText(const QString &topicText)
{
    QString text = topicText;
    // "\r\n" is replaced first, so each pair becomes a single "\n" rather than two; any lone "\r"
    // left over then becomes "\n" as well.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

void DrawGirder(QPainter &p, const QRectF &r)
{
    // An I-section girder seen from the side, with its web stiffeners.
    const QColor steel(0x5a, 0x6e, 0x86);
    // Each flange is 16% of the height: the 90-pixel girder in CreditsPicture gets 14.4-pixel
    // flanges and a 61.2-pixel web.
    const double flange = r.height() * 0.16;
    p.setPen(Qt::NoPen);
    p.setBrush(steel);
    p.drawRect(QRectF(r.left(), r.top(), r.width(), flange));
    p.drawRect(QRectF(r.left(), r.bottom() - flange, r.width(), flange));
    p.setBrush(steel.lighter(125));
    p.drawRect(QRectF(r.left(), r.top() + flange, r.width(), r.height() - 2 * flange));
    p.setPen(QPen(steel.darker(130), 3));
    // Seven stiffeners, for i = 0 to 6: one at each end and five inside, splitting the web into
    // six equal bays.
    for (int i = 0; i <= 6; ++i) {
        const double x = r.left() + r.width() * i / 6.0;
        p.drawLine(QPointF(x, r.top() + flange), QPointF(x, r.bottom() - flange));
    }
}

void DrawKeys(QPainter &p, const QRectF &r)
{
    const QStringList keys = {QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("÷"),
                              QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("x"),
                              QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("-"),
                              QStringLiteral("0"), QStringLiteral("."), QStringLiteral("="), QStringLiteral("+")};
    // A 4 x 4 grid: key i goes to column i % 4 and row i / 4, so "÷" (i = 3) sits top right and
    // "+" (i = 15) bottom right.
    const double w = r.width() / 4, h = r.height() / 4;
    QFont font(QStringLiteral("Sans"));
    // The text is 45% of a row's height: 150 / 4 = 37.5 pixels gives 16.875, cut to 16.
    font.setPixelSize(static_cast<int>(h * 0.45));
    font.setBold(true);
    p.setFont(font);
    for (int i = 0; i < keys.size(); ++i) {
        // Each key is inset 3 pixels on every side, which leaves a 6-pixel gap between neighbours.
        const QRectF key(r.left() + (i % 4) * w + 3, r.top() + (i / 4) * h + 3, w - 6, h - 6);
        p.setPen(QPen(QColor(0x2b, 0x2b, 0x2b), 1.5));
        // The right-hand column holds the operators and gets the orange fill.
        p.setBrush(i % 4 == 3 ? QColor(0xf0, 0xc0, 0x80) : QColor(0xf4, 0xf4, 0xf4));
        p.drawRoundedRect(key, 6, 6);
        p.drawText(key, Qt::AlignCenter, keys[i]);
    }
}

} // namespace

CalcHelpFrm::CalcHelpFrm(const VoiceFactory &voiceFactory, bool calcReadOut, QWidget *parent)
    : QDialog(parent), calcReadOut_(calcReadOut)
{
    SetUpFixedWindow(*this, "CalcHelpFrm", QStringLiteral("Calculator Help"), kWidth, kHeight);

    QLabel *picture1 = ColorStrip(this, TwipsRect(120, 180, 5055, 330), kBand,
                                  QStringLiteral("Select a menu option to see a brief description."));
    picture1->setObjectName(QStringLiteral("Lab1"));
    picture1->setIndent(twips(90));

    menuBox_ = new QListWidget(this);
    menuBox_->setObjectName(QStringLiteral("MenuBox"));
    menuBox_->setGeometry(TwipsRect(120, 540, 5055, 1425));

    // Its caret alone, thin and blinking, shows the focus too faintly: the box marks its edge.
    hBox_ = new FocusMarkedBox<QTextEdit>(this);
    hBox_->setObjectName(QStringLiteral("HBox"));
    hBox_->setGeometry(TwipsRect(120, 2040, 5055, 3765));
    hBox_->setReadOnly(true);
    // Read-only, yet selectable by mouse and keyboard, so the selection that Voice_Word sets is
    // shown.
    hBox_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    hBox_->setLineWrapMode(QTextEdit::WidgetWidth);
    QFont courier(QStringLiteral("Courier New"));
    courier.setStyleHint(QFont::Monospace);
    courier.setPointSizeF(9.75);
    hBox_->setFont(courier);

    vopImage_ = new QLabel(this);
    vopImage_->setObjectName(QStringLiteral("VopImage"));
    vopImage_->setGeometry(TwipsRect(120, 3840, 4500, 1980));
    vopImage_->setFrameShape(QFrame::Box);
    vopImage_->setScaledContents(true);
    // The picture is drawn once and kept hidden until the last entry is chosen; scaled contents
    // stretch the 640 x 480 image to the label.
    vopImage_->setPixmap(CreditsPicture());
    vopImage_->hide();

    auto *exitButton = new QPushButton(QStringLiteral("&Exit"), this);
    exitButton->setObjectName(QStringLiteral("ExitButton"));
    exitButton->setGeometry(TwipsRect(3975, 6000, 1145, 435));
    exitButton->setAutoDefault(false);
    connect(exitButton, &QPushButton::clicked, this, &CalcHelpFrm::ExitButton_Click);
    // A choice by the mouse or the keyboard selects an entry; the focus alone does not.
    connect(menuBox_, &QListWidget::itemSelectionChanged, this, [this] {
        // Deselecting also emits itemSelectionChanged; SelectedEntry then returns -1 and nothing
        // runs.
        if (SelectedEntry() >= 0)
            MenuBox_Click();
    });

    Form_Load(voiceFactory);
}

CalcHelpFrm::~CalcHelpFrm() = default;

void CalcHelpFrm::Form_Load(const VoiceFactory &voiceFactory)
{
    // Without a factory, or when the factory returns nothing, voice_ stays null and no word
    // handler is set.
    voice_ = voiceFactory ? voiceFactory() : nullptr;
    if (voice_)
        voice_->SetWordHandler([this](qsizetype position, qsizetype length) { Voice_Word(position, length); });
    menuBox_->clear();
    for (int topic = 1; topic <= kTopicsListed; ++topic) {
        QString title, text;
        GetHelpTopic(topic, title, text);
        // Titles that are blank after trimming are left out of the list.
        if (!title.trimmed().isEmpty())
            menuBox_->addItem(title);
    }
    // Added last, the credits entry's row is count() - 1, so in MenuBox_Click its topic equals
    // count().
    menuBox_->addItem(kCreditsEntry.toString());
}

int CalcHelpFrm::SelectedEntry() const
{
    const QList<QListWidgetItem *> selected = menuBox_->selectedItems();
    return selected.isEmpty() ? -1 : menuBox_->row(selected.front());
}

void CalcHelpFrm::MenuBox_Click()
{
    const int entry = SelectedEntry();
    if (entry < 0)
        return;
    // Entries map to topics by position: entry 0 is topic 1.
    const int topic = entry + 1;
    QString title, text;
    GetHelpTopic(topic, title, text);

    hBox_->setPlainText(BoxText(text));
    // The caret is put at position 0 so the box shows from the top, and the focus ends back on the
    // list.
    hBox_->setFocus();
    QTextCursor caret = hBox_->textCursor();
    caret.setPosition(0);
    hBox_->setTextCursor(caret);
    menuBox_->setFocus();

    if (calcReadOut_)
        ReadOut(voice_.get(), menuBox_->item(entry)->text() + kSpokenSeparator.toString() + SpokenHelpText(text));

    // The credits picture takes over the text box's place and size.
    if (topic == menuBox_->count()) {
        hBox_->hide();
        vopImage_->setGeometry(hBox_->geometry());
        vopImage_->show();
    } else {
        hBox_->show();
        vopImage_->hide();
    }
}

void CalcHelpFrm::Voice_Word(qsizetype characterPosition, qsizetype length)
{
    // Only the overview is followed word by word; the title and the separator come first.
    if (closing_ || SelectedEntry() != 0)
        return;
    const qsizetype n = menuBox_->item(0)->text().size();
    // Reports within the title are dropped: with a 10-character title, positions up to 13 return
    // here.
    if (characterPosition - n - 3 <= 0)
        return;
    // Taking off the title and separator lengths turns a spoken position into a position in the
    // box's text.
    const qsizetype start = characterPosition - n - static_cast<qsizetype>(kSpokenSeparator.size());
    // characterCount includes the document's final paragraph separator, so one less is the length
    // of the plain text.
    const int end = hBox_->document()->characterCount() - 1;
    if (start < 0 || start >= end)
        return;
    hBox_->setFocus();
    QTextCursor selection = hBox_->textCursor();
    selection.setPosition(static_cast<int>(start));
    // The end is clamped, so a word reported near the end cannot run past the document.
    selection.setPosition(static_cast<int>(std::min<qsizetype>(start + length, end)), QTextCursor::KeepAnchor);
    hBox_->setTextCursor(selection);
}

void CalcHelpFrm::ExitButton_Click()
{
    if (closing_)
        return;
    // Set first, so a word report arriving while the voice is told to stop is ignored, and a
    // second Exit returns early.
    closing_ = true;
    ReadOut(voice_.get(), QString());
    QDialog::reject();
}

// Esc and the window's close button both end up in reject, so every way out passes through
// ExitButton_Click.
void CalcHelpFrm::reject() { ExitButton_Click(); }

QPixmap CalcHelpFrm::CreditsPicture()
{
    QPixmap picture(640, 480);
    // The gradient fill below covers the whole pixmap, whose contents start undefined.
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 480);
    sky.setColorAt(0, QColor(0x1c, 0x2b, 0x3f));
    sky.setColorAt(1, QColor(0x3d, 0x5a, 0x80));
    p.fillRect(picture.rect(), sky);

    DrawGirder(p, QRectF(40, 300, 560, 90));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xdd, 0xdd, 0xdd));
    p.drawRoundedRect(QRectF(420, 60, 180, 220), 12, 12);
    p.setBrush(QColor(0xc8, 0xe6, 0xc0));
    p.drawRect(QRectF(435, 75, 150, 36));
    p.setPen(QColor(0x20, 0x30, 0x20));
    QFont display(QStringLiteral("Monospace"));
    display.setPixelSize(22);
    p.setFont(display);
    // The text box is 6 pixels narrower than the 150-pixel screen drawn behind it, which leaves a
    // right margin for the digits.
    p.drawText(QRectF(435, 75, 144, 36), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("3.14159"));
    DrawKeys(p, QRectF(432, 120, 156, 150));

    p.setPen(Qt::white);
    QFont title(QStringLiteral("Sans"));
    title.setPixelSize(34);
    title.setBold(true);
    p.setFont(title);
    p.drawText(QRectF(40, 50, 370, 90), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
               QStringLiteral("Girderix Scientific Calculator"));
    QFont body(QStringLiteral("Sans"));
    body.setPixelSize(17);
    p.setFont(body);
    p.drawText(QRectF(40, 150, 370, 140), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
               QStringLiteral("Credits\nWritten by the Girderix project.\nConstants: the 2018 recommended "
                              "values of the physical constants."));
    // The painter is ended before the pixmap is returned, so no painting is still active on it.
    p.end();
    return picture;
}
