/*
 * Builds and drives the Browse Sections page: a category list, paired US and SI size lists, a
 * category drawing and a four-column property sheet. Choosing a category redraws the picture,
 * refills both size lists from the shape database and restores the size index saved for that
 * category. Choosing a size mirrors the index into the other list, saves it, retitles the page and
 * refills the sheet. The profile and dimension options set profileMode_ and dimMode_, which the
 * sheet filler reads. Selecting a row sends a status line and, when the host supplies one, a
 * spoken read-out. Pointer movement over the side widgets scrolls the sheet back to its first
 * column.
 */
#include "browse_page.h"

#include "browse/browse_metrics.h"
#include "browse/sheet_filler.h"
#include "pagekit/page_widgets.h"
#include "platform/flex_grid.h"
#include "platform/settings.h"
#include "shapedata/data_proc.h"
#include "shapedata/shape_category.h"
#include "shapedata/spoken_words.h"
#include "shapedata/vb_format.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSvgRenderer>

using VbFormat::Trimmed;

namespace {

// The settings section that holds each category's saved size index.
const QString kSettingsSection = QStringLiteral("GirderixSetting");
// These four texts are what Snapshot reports as the active profile and the dimension style.
const QString kUsProfileText = QStringLiteral("Standard U.S. Profile");
const QString kSiProfileText = QStringLiteral("SI Equivalent Profile");
const QString kDecimalText = QStringLiteral("Decimal");
const QString kImperialText = QStringLiteral("Imperial [Architectural]");

const QColor kStripGrey(0x80, 0x80, 0x80);
const QColor kStripDark(0x40, 0x40, 0x40);
const QColor kTitleBlue(0x00, 0x00, 0xC0);
const QColor kLightCyan(0xC0, 0xFF, 0xFF);
const QColor kHeaderRed(0xFF, 0x00, 0x00);

// The drawing of each category, by list index; the unequal double angle's depends on the size.
constexpr const char *kPictures[ShapeCategory::kCount] = {
    "w_shape",  "w_shape",      "w_shape",      "s_shape",         "c_shape", "c_shape",
    "wt_shape", "wt_shape",     "st_shape",     "hss_rec",         "hss_sqr", "hss_rnd",
    "hss_rnd",  "single_angle", "single_angle", "double_angle_eq", nullptr};
// The unequal double angle's two drawings, picked by Show_BrowseSection from whether the US name
// ends in SLBB.
constexpr const char *kShortLegsBackToBack = "double_angle_slbb";
constexpr const char *kLongLegsBackToBack = "double_angle_llbb";

} // namespace

// The category drawing, stretched to its frame.
class CategoryPicture : public QLabel {
public:
    using QLabel::QLabel;
    // An empty name loads nothing and leaves the last drawing in the renderer, but paintEvent then
    // draws nothing, which is how Clear hides the picture.
    void Show(const QString &name)
    {
        name_ = name;
        if (!name.isEmpty())
            renderer_.load(QStringLiteral(":/sections/%1.svg").arg(name));
        update();
    }
    void Clear() { Show(QString()); }
    const QString &Name() const { return name_; }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QLabel::paintEvent(event);
        // With no name, or a renderer holding no valid drawing, only the frame and background are
        // painted.
        if (name_.isEmpty() || !renderer_.isValid())
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        renderer_.render(&p, QRectF(contentsRect()));
    }

private:
    QString name_;
    QSvgRenderer renderer_;
};

BrowsePage::BrowsePage(Host host, QWidget *parent) : QWidget(parent), host_(std::move(host))
{
    using namespace BrowseMetrics;
    setMinimumSize(kPage);

    auto *categoryLabel = new QLabel(QStringLiteral("Shape Category"), this);
    categoryLabel->setGeometry(kCategoryLabel);
    shapeType_ = new QComboBox(this);
    shapeType_->setGeometry(kShapeType);

    ColorStrip(this, kProfileStrip, kStripGrey, QStringLiteral("Shape Profile"));
    auto *sizeBox = new QLabel(this);
    sizeBox->setGeometry(kSizeBox);
    sizeBox->setFrameShape(QFrame::StyledPanel);
    auto *usLabel = new QLabel(kUsProfileText, sizeBox);
    usLabel->setGeometry(kUsLabel);
    shapeSizeUS_ = new QComboBox(sizeBox);
    shapeSizeUS_->setGeometry(kSizeUS);
    auto *siLabel = new QLabel(kSiProfileText, sizeBox);
    siLabel->setGeometry(kSiLabel);
    shapeSizeSI_ = new QComboBox(sizeBox);
    shapeSizeSI_->setGeometry(kSizeSI);
    QPalette siPalette = shapeSizeSI_->palette();
    siPalette.setColor(QPalette::Base, kLightCyan);
    siPalette.setColor(QPalette::Button, kLightCyan);
    shapeSizeSI_->setPalette(siPalette);

    baseImage_ = new CategoryPicture(this);
    baseImage_->setGeometry(kBaseImage);
    baseImage_->setFrameShape(QFrame::Box);
    baseImage_->setAutoFillBackground(true);
    baseImage_->setBackgroundRole(QPalette::Base);
    ColorStrip(this, kReferenceStrip, kStripGrey,
               QStringLiteral("Reference: AISC Steel Construction Manual 13th Edition"), Qt::AlignCenter);

    QLabel *title = ColorStrip(this, kTitleStrip, kTitleBlue, QString());
    auto *titleText = new QLabel(QStringLiteral("Dimensions and Properties for:"), title);
    // The caption and the shape label are each grown by 45 twips above and below their boxes.
    titleText->setGeometry(kTitleText.adjusted(0, -twips(45), 0, twips(45)));
    titleText->setStyleSheet(QStringLiteral("color: white"));
    // The placeholder stays until the first size is chosen; a category change clears it.
    shapeLabel_ = new QLabel(QStringLiteral("**"), title);
    shapeLabel_->setGeometry(kShapeLabel.adjusted(0, -twips(45), 0, twips(45)));
    shapeLabel_->setAlignment(Qt::AlignCenter);
    QFont labelFont(QStringLiteral("Tahoma"));
    labelFont.setPointSizeF(8.25);
    labelFont.setBold(true);
    shapeLabel_->setFont(labelFont);
    shapeLabel_->setStyleSheet(QStringLiteral("color: white"));

    shapeFlex_ = new FlexGrid(this);
    shapeFlex_->setGeometry(kShapeFlex);
    shapeFlex_->setMouseTracking(true);
    // Tracking on both the grid and its viewport reports moves with no button held, so hovering
    // over the symbol column can scroll the sheet back.
    shapeFlex_->viewport()->setMouseTracking(true);

    QLabel *profileTitle = ColorStrip(this, kProfileTitle, kStripDark, QStringLiteral("Active Profile"));
    auto *profileGroup = new QButtonGroup(this);
    profileOption1_ = OptionButton(this, kProfileOption1, QStringLiteral("US Standard Profile"), profileGroup);
    profileOption2_ = OptionButton(this, kProfileOption2, QStringLiteral("SI Equivalent Profile"), profileGroup);
    QLabel *dimTitle = ColorStrip(this, kDimTitle, kStripDark, QStringLiteral("Dimension Style"));
    auto *dimGroup = new QButtonGroup(this);
    dimOption1_ = OptionButton(this, kDimOption1, QStringLiteral("Decimal"), dimGroup);
    dimOption2_ = OptionButton(this, kDimOption2, QStringLiteral("Imperial"), dimGroup);

    // Moving the pointer onto any of these brings a sideways-scrolled sheet back.
    for (QWidget *w : std::initializer_list<QWidget *>{baseImage_, title, profileTitle, dimTitle, sizeBox,
                                                       profileOption1_, profileOption2_, dimOption1_, dimOption2_}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
    // The colour strips are found as direct QLabel children with an auto-filled background, and
    // they get the same scroll-back filter.
    for (QObject *child : children())
        if (auto *strip = qobject_cast<QLabel *>(child); strip && strip->autoFillBackground()) {
            strip->setMouseTracking(true);
            strip->installEventFilter(this);
        }

    // currentIndexChanged also fires on setCurrentIndex from code, so SelectCategory and the size
    // restore run these handlers just as a user choice does.
    connect(shapeType_, &QComboBox::currentIndexChanged, this, [this] { ShapeType_Change(); });
    connect(shapeSizeUS_, &QComboBox::currentIndexChanged, this, [this] { ShapeSizeUS_Change(); });
    connect(shapeSizeSI_, &QComboBox::currentIndexChanged, this, [this] { ShapeSizeSI_Change(); });
    connect(profileOption1_, &QPushButton::clicked, this, [this] { ProfileOption1_Click(); });
    connect(profileOption2_, &QPushButton::clicked, this, [this] { ProfileOption2_Click(); });
    connect(dimOption1_, &QPushButton::clicked, this, [this] { DimOption1_Click(); });
    connect(dimOption2_, &QPushButton::clicked, this, [this] { DimOption2_Click(); });
    connect(shapeFlex_, &FlexGrid::SelChange, this, [this] { ShapeFlex_SelChange(); });
    connect(shapeFlex_, &FlexGrid::MouseDown, this, &BrowsePage::ShapeFlex_MouseDown);
    connect(shapeFlex_, &FlexGrid::MouseMove, this, &BrowsePage::ShapeFlex_MouseMove);
}

// One header row and 25 property rows; the fixed first column holds the symbols. The header is
// cyan with red text, and only the meaning column is left-aligned.
void BrowsePage::Init_ShapeFlex()
{
    using namespace BrowseMetrics;
    FlexGrid &g = *shapeFlex_;
    g.Clear();
    g.SetRows(26);
    g.SetCols(4);
    g.SetFixedRows(1);
    g.SetFixedCols(1);
    g.SetRowHeightMin(kRowHeightMin);
    for (int c = 0; c < 4; ++c)
        g.SetColWidth(c, kColWidths[c]);
    g.setFont(QFont(QStringLiteral("Tahoma")));
    g.SetRowHeight(0, kHeaderRowHeight);
    static const char *const headers[4] = {"Property", "Value", "Unit", "    Meaning"};
    for (int c = 0; c < 4; ++c) {
        g.SetCellBackColor(0, c, kLightCyan);
        g.SetCellForeColor(0, c, kHeaderRed);
        g.SetCellAlignment(0, c, c == 3 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        g.SetTextMatrix(0, c, QString::fromLatin1(headers[c]));
    }
    // Starts on the first value cell, below the header.
    g.SetCurrentCell(1, 1);
}

// The leading :: calls the free function of the same name instead of this method.
void BrowsePage::Init_ShapeTypeList() { ::Init_ShapeTypeList(*shapeType_); }

int BrowsePage::CategoryIndex() const { return shapeType_->currentIndex(); }
int BrowsePage::SizeIndex() const { return shapeSizeUS_->currentIndex(); }

// For example, category 3 gives ShapeSize3, so each category remembers its own size.
QString BrowsePage::SizeKey(int category) const { return QStringLiteral("ShapeSize") + QString::number(category); }

// Nothing is saved with no category selected. A size index of -1 is saved as it is, and
// ShapeType_Change ignores negative values on restore.
void BrowsePage::SaveSizeIndex()
{
    if (CategoryIndex() >= 0)
        SaveSetting(host_.settingsApp, kSettingsSection, SizeKey(CategoryIndex()), QString::number(SizeIndex()));
}

// Any value other than 1 picks the first option. For example, (1, 1) runs ProfileOption2_Click and
// then DimOption2_Click, and dimensionStyleText_ ends as Decimal because the SI profile is active.
void BrowsePage::RestoreOptions(int profileOption, int dimOption)
{
    // As a click on each option: the profile first, then the dimension style.
    (profileOption == 1 ? profileOption2_ : profileOption1_)->setChecked(true);
    profileOption == 1 ? ProfileOption2_Click() : ProfileOption1_Click();
    (dimOption == 1 ? dimOption2_ : dimOption1_)->setChecked(true);
    dimOption == 1 ? DimOption2_Click() : DimOption1_Click();
}

// An index out of range, -1 included, leaves the list unchanged.
void BrowsePage::SelectCategory(int index)
{
    if (index >= 0 && index < shapeType_->count())
        shapeType_->setCurrentIndex(index);
}

void BrowsePage::ShapeType_Change()
{
    const int index = CategoryIndex();
    if (host_.readOut)
        host_.readOut(Trimmed(shapeType_->currentText()).remove(u'(').remove(u')'));
    baseImage_->Clear();
    // The picture, size lists and sheet change only for an index inside the category table.
    if (index >= 0 && index < ShapeCategory::kCount) {
        if (kPictures[index])
            baseImage_->Show(QString::fromLatin1(kPictures[index]));
        Init_ShapeSizeLists(ShapeCategory::Code(index));
        // Only labels are drawn, because the refilled size lists have no selection yet.
        FillSheet(true);
        // Until a size of the new category is chosen, no name of the previous one stays in the title.
        shapeLabel_->clear();
    }
    // A saved value that is non-numeric, negative or past the new list's end leaves no size
    // selected. A valid one moves the list from -1, which fires ShapeSizeUS_Change and fills the
    // sheet.
    bool ok = false;
    const int saved =
        GetSetting(host_.settingsApp, kSettingsSection, SizeKey(index), QStringLiteral("0")).trimmed().toInt(&ok);
    if (ok && saved >= 0 && saved < shapeSizeUS_->count())
        shapeSizeUS_->setCurrentIndex(saved);
    // The sheet is scrolled back to its first property row.
    shapeFlex_->SetTopRow(1);
}

bool BrowsePage::Init_ShapeSizeLists(const QString &typeCode)
{
    Recordset rs;
    const bool read = DataProc::ReadShapeTable(DataProc::ShapeQuery::ByCategory(typeCode), rs);
    // A category that cannot be read empties both lists: sizes kept from the previous category would
    // fill this category's sheet with another section's values.
    const QSignalBlocker blockUS(shapeSizeUS_);
    const QSignalBlocker blockSI(shapeSizeSI_);
    shapeSizeUS_->clear();
    shapeSizeSI_->clear();
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        // Both lists are filled from the same record, so index i names the same section in each;
        // the mirroring of the two lists depends on this.
        shapeSizeUS_->addItem(Trimmed(rs.Text(QStringLiteral("IDE_STD_Nomenclature"))));
        shapeSizeSI_->addItem(Trimmed(rs.Text(QStringLiteral("xIDE_STD_Nomenclature"))));
    }
    // Filled lists select no entry until the saved size is restored.
    shapeSizeUS_->setCurrentIndex(-1);
    shapeSizeSI_->setCurrentIndex(-1);
    return read;
}

void BrowsePage::ShapeSizeUS_Change()
{
    // Setting the SI index fires ShapeSizeSI_Change. The flag makes that handler return instead of
    // setting the US index again.
    if (mirroring_)
        return;
    mirroring_ = true;
    shapeSizeSI_->setCurrentIndex(shapeSizeUS_->currentIndex());
    mirroring_ = false;
    // The title uses the list of the active profile.
    shapeLabel_->setText(
        Format_ShapeName(Trimmed(profileMode_ == 0 ? shapeSizeUS_->currentText() : shapeSizeSI_->currentText())));
    SaveSizeIndex();
    Show_BrowseSection();
}

void BrowsePage::ShapeSizeSI_Change()
{
    if (mirroring_)
        return;
    // A change in the SI list is routed through the US handler, which does the saving and
    // refilling, so the two lists keep the same index.
    shapeSizeUS_->setCurrentIndex(shapeSizeSI_->currentIndex());
}

// For example, W14x22 splits into W14 and 22 and becomes W14 x 22; a name with no x comes back
// only trimmed.
QString BrowsePage::Format_ShapeName(const QString &name)
{
    const QStringList parts = name.split(u'x', Qt::KeepEmptyParts, Qt::CaseSensitive);
    return Trimmed(parts.size() == 1 ? name : parts.join(QStringLiteral(" x ")));
}

void BrowsePage::FillSheet(bool labelsOnly)
{
    const int index = CategoryIndex();
    const BrowseSheet::Sheet *sheet = BrowseSheet::ForCategory(index);
    // When no sheet exists for the index, the grid is left as it is.
    if (!sheet)
        return;
    // Pipes are fetched by their SI name, the others by their US label.
    const QComboBox *list = sheet->key == DataProc::ShapeKey::PipeSiName ? shapeSizeSI_ : shapeSizeUS_;
    BrowseSheet::Fill(*shapeFlex_, *sheet, Trimmed(list->currentText()), profileMode_, dimMode_, labelsOnly);
}

void BrowsePage::Show_BrowseSection()
{
    const int index = CategoryIndex();
    if (index >= 0 && index < ShapeCategory::kCount) {
        // The drawing of this category depends on the size; every other category keeps the drawing
        // set on the category change.
        if (index == ShapeCategory::DoubleLUnEq) {
            doubleAngleSLBB_ = Trimmed(shapeSizeUS_->currentText()).endsWith(QLatin1String("SLBB"), Qt::CaseSensitive);
            baseImage_->Show(QString::fromLatin1(doubleAngleSLBB_ ? kShortLegsBackToBack : kLongLegsBackToBack));
        }
        FillSheet(false);
    }
    // The status line is cleared after each redraw, including on profile and dimension changes.
    if (host_.setStatusText)
        host_.setStatusText(StatusText::kNone);
}

void BrowsePage::ProfileOption1_Click()
{
    profileMode_ = 0;
    activeProfileText_ = kUsProfileText;
    // dimMode_ is kept while the SI profile is active, so switching back to US restores the
    // dimension style chosen before.
    dimensionStyleText_ = dimMode_ == 0 ? kDecimalText : kImperialText;
    dimOption1_->setEnabled(true);
    dimOption2_->setEnabled(true);
    shapeLabel_->setText(Format_ShapeName(Trimmed(shapeSizeUS_->currentText())));
    Show_BrowseSection();
}

void BrowsePage::ProfileOption2_Click()
{
    profileMode_ = 1;
    activeProfileText_ = kSiProfileText;
    // The dimension options are disabled under the SI profile, and its style text is always
    // Decimal.
    dimOption1_->setEnabled(false);
    dimOption2_->setEnabled(false);
    shapeLabel_->setText(Format_ShapeName(Trimmed(shapeSizeSI_->currentText())));
    Show_BrowseSection();
    // This is set after the redraw, so the sheet is filled with the dimMode_ chosen before; only
    // the reported text changes.
    dimensionStyleText_ = kDecimalText;
}

void BrowsePage::DimOption1_Click()
{
    dimMode_ = 0;
    dimensionStyleText_ = kDecimalText;
    Show_BrowseSection();
}

void BrowsePage::DimOption2_Click()
{
    dimMode_ = 1;
    // Imperial is reported only under the US profile.
    dimensionStyleText_ = profileMode_ == 1 ? kDecimalText : kImperialText;
    Show_BrowseSection();
}

void BrowsePage::ShapeFlex_SelChange()
{
    if (!host_.setStatusText)
        return;
    const int r = shapeFlex_->Row();
    // The header row, or a row outside the grid, clears the status line.
    if (r < 1 || r >= shapeFlex_->Rows()) {
        host_.setStatusText(StatusText::kNone);
        return;
    }
    QString meaning = Trimmed(shapeFlex_->TextMatrix(r, 3)).remove(u'\n');
    // Two passes collapse runs of up to four spaces: four become two and then one, while five end
    // as two.
    for (int pass = 0; pass < 2; ++pass)
        meaning.replace(QStringLiteral("  "), QStringLiteral(" "));
    const QString symbol = Trimmed(shapeFlex_->TextMatrix(r, 0));
    const QString value = Trimmed(shapeFlex_->TextMatrix(r, 1));
    const QString unit = Trimmed(shapeFlex_->TextMatrix(r, 2));
    // A row with no symbol, such as a blank row, shows only the bare selection prompt.
    if (symbol.isEmpty()) {
        host_.setStatusText(QStringLiteral(" SELECTION:"));
        return;
    }
    const bool numeric = VbFormat::IsNumeric(value);
    // For example, symbol d, value 10.2, unit in. and meaning Depth give d = 10.2 in.     [Depth].
    // The unit is dropped when the value is not numeric.
    const QString tail = QStringLiteral("     [") + meaning + u']';
    host_.setStatusText(
        StatusText::Selection(symbol + QStringLiteral(" = ") + value + u' ' + (numeric ? unit : QString()) + tail));
    if (host_.readOut) {
        // A numeric value is spoken as its leading number; any other value is spoken as a symbol.
        const QString spokenValue = numeric ? VbFormat::NumberText(VbFormat::LeadingValue(value))
                                            : Assoc_Property::SpokenSymbol(value);
        host_.readOut(Assoc_Property::SpokenSymbol(symbol) + QStringLiteral(" = ") + spokenValue + u' '
                      + Assoc_Property::SpokenUnit(unit, value) + QStringLiteral(" :: ")
                      + Assoc_Property::SpokenText(meaning));
    }
}

void BrowsePage::ShapeFlex_MouseDown(int button, int, double, double)
{
    // The main window marks the press as a grid selection for its copy menu.
    if (button == 1)
        ShapeFlex_SelChange();
}

void BrowsePage::ShapeFlex_MouseMove(int, int, double x, double)
{
    // 885 falls inside the 900-wide symbol column.
    if (x < BrowseMetrics::kScrollBackX)
        ScrollBack();
}

void BrowsePage::ScrollBack()
{
    // The sheet moves only when it has been scrolled past its first column.
    if (shapeFlex_->LeftCol() > 1)
        shapeFlex_->SetLeftCol(1);
}

bool BrowsePage::eventFilter(QObject *watched, QEvent *event)
{
    // The filter never consumes an event; it only scrolls the sheet back on pointer moves.
    if (event->type() == QEvent::MouseMove)
        ScrollBack();
    return QWidget::eventFilter(watched, event);
}

QString BrowsePage::PictureShown() const { return baseImage_->Name(); }

BrowseSnapshot BrowsePage::Snapshot() const
{
    BrowseSnapshot s;
    s.sizeUS = shapeSizeUS_->currentText();
    s.sizeSI = shapeSizeSI_->currentText();
    s.shapeType = CategoryIndex();
    // Row 0, the header, is skipped; each later row is copied as its four cell texts.
    for (int r = 1; r < shapeFlex_->Rows(); ++r)
        s.gridRows.push_back({shapeFlex_->TextMatrix(r, 0), shapeFlex_->TextMatrix(r, 1), shapeFlex_->TextMatrix(r, 2),
                              shapeFlex_->TextMatrix(r, 3)});
    s.activeProfileText = activeProfileText_;
    s.dimensionStyleText = dimensionStyleText_;
    s.doubleAngleSLBB = doubleAngleSLBB_;
    return s;
}
