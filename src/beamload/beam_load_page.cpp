/*
 * Builds the Allowable Beam Load page and keeps its inputs, its stored settings and its results in
 * step. A valid change of size, yield strength, edition, method, span or factor recomputes through
 * CalculateValues. That method gathers the section, Fy, edition, method, span and factor, calls
 * AllowableLoad::CalculateValues, then either shows the load, the boundary span and the reaction
 * or clears them. Span and factor settings are keyed by edition and method, while yield settings
 * are keyed by edition. The loading flags keep program writes from being saved, and the
 * before-edit values let a refused entry fall back to the last value that was accepted.
 */
#include "beam_load_page.h"

#include "beamload/allowable_load.h"
#include "beamload/allowable_load_grids.h"
#include "beamload/beam_diagram.h"
#include "beamload/beam_load_metrics.h"
#include "beamload/beam_section.h"
#include "pagekit/entry_gate.h"
#include "pagekit/page_widgets.h"
#include "platform/edit_controls.h"
#include "platform/flex_grid.h"
#include "platform/list_items.h"
#include "platform/message_box.h"
#include "platform/settings.h"
#include "platform/vb_keys.h"
#include "shapedata/key_filters.h"
#include "shapedata/length_text.h"
#include "shapedata/shape_category.h"
#include "shapedata/size_list.h"
#include "shapedata/spoken_words.h"
#include "shapedata/value_list.h"
#include "shapedata/vb_format.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabBar>

#include <optional>

using VbFormat::Trimmed;

namespace {

// Every Get and Save of this page reads or writes under this one section name.
const QString kSettingsSection = QStringLiteral("GirderixSetting");
const QString kUniWTCaption = QStringLiteral("Maximum Allowable Uniform Load,  w = ");
// The load label shows this text before any calculation; kUniWTCaption is the prefix used once a
// load has been computed.
const QString kUniWTDesignText = QStringLiteral("Maximum Allowable Uniform Load =");
const QString kKipPerFt = QStringLiteral(" Kip/ft");
const QString kKips = QStringLiteral(" Kips");
const QString kBeamSize = QStringLiteral("Beam Size:    ");
const QString kInvalidDistance = QStringLiteral("Invalid Distance Input! ");
// The loads assume full lateral support of the compression flange, as the Manual's uniform load
// tables do; an unbraced beam carries much less, so the page says so wherever it shows a load.
const QString kBraced = QStringLiteral("Compression flange continuously braced");
const QString kWarning = QStringLiteral("Warning");
const QString kFt = QStringLiteral("FT");
// The first six entries of ShapeCategory::kEntries are the beam families. The category list and
// the range check in zShapeType_Change both rely on this count.
constexpr int kBeamCategories = 6; // W, M, HP, S, C, MC

const QColor kTitleBlue(0x00, 0x00, 0x80);
const QColor kBandGrey(0x80, 0x80, 0x80);
const QColor kLightCyan(0xC0, 0xFF, 0xFF);
const QColor kDarkRed(0x80, 0x00, 0x00);
const QColor kDimensionBlue(0x00, 0x00, 0xFF);

QLabel *Caption(QWidget *parent, const QRect &rect, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setGeometry(rect);
    return label;
}

void Colour(QWidget *w, QPalette::ColorRole role, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(role, c);
    w->setPalette(p);
}

QLineEdit *ReadOutBox(QWidget *parent, const QRect &rect)
{
    auto *box = new QLineEdit(parent);
    box->setGeometry(rect);
    box->setReadOnly(true);
    box->setAlignment(Qt::AlignCenter);
    return box;
}

// The span a text gives, in feet, when it is a length above 0 and below the limit of lengths; a
// span of 0 or less is malformed.
std::optional<double> SpanFeet(const QString &text)
{
    const InputFunction::LengthEntry span = InputFunction::CheckFeetInchLength(text);
    return span.isValid() ? std::optional(span.value) : std::nullopt;
}

// A stored reaction factor as the box shows it; a text that is no number is shown as stored.
QString FactorText(const QString &stored)
{
    // A numeric text is reformatted from its leading number with kFixed2, so a stored factor
    // always shows in the same form.
    return VbFormat::IsNumeric(stored) ? VbFormat::Format(VbFormat::LeadingValue(stored), VbFormat::kFixed2) : stored;
}

} // namespace

BeamLoadPage::BeamLoadPage(Host host, QWidget *parent) : QWidget(parent), host_(std::move(host))
{
    using namespace BeamLoadMetrics;
    setMinimumSize(kPage);

    ColorStrip(this, kTitleBand, kTitleBlue, QStringLiteral("MAXIMUM ALLOWABLE UNIFORM LOAD"), Qt::AlignCenter);
    Caption(this, kCategoryLabel, QStringLiteral("Shape Category"));
    zShapeType_ = new QComboBox(this);
    zShapeType_->setGeometry(kShapeType);
    zShapeLab_ = ColorStrip(this, kProfileBand, kBandGrey, QStringLiteral("W-Shape Profile"));
    Caption(this, kUsLabel, QStringLiteral("Standard U.S. Profile"));
    zShapeSizeUS_ = new QComboBox(this);
    zShapeSizeUS_->setGeometry(kSizeUS);
    Caption(this, kSiLabel, QStringLiteral("SI Equivalent Profile"));
    zShapeSizeSI_ = new QComboBox(this);
    zShapeSizeSI_->setGeometry(kSizeSI);
    Colour(zShapeSizeSI_, QPalette::Base, kLightCyan);
    Colour(zShapeSizeSI_, QPalette::Button, kLightCyan);
    zShapeFlex_ = new FlexGrid(this);
    zShapeFlex_->setGeometry(kShapeFlex);
    ColorStrip(this, kReferenceBand, kBandGrey,
               QStringLiteral("References:      AISC Steel Construction Manual 9th Edition    and    "
                              "AISC Steel Construction Manual 13th Edition"),
               Qt::AlignCenter);

    appliedCode_ = new QTabBar(this);
    appliedCode_->setGeometry(kAppliedCode);
    appliedCode_->setExpanding(true);
    appliedCode_->addTab(QStringLiteral(" Per AISC 9th Edition "));
    appliedCode_->addTab(QStringLiteral(" Per AISC 13th Edition "));

    auto *panel = new QWidget(this);
    panel->setGeometry(kPanel);
    codeFrame_ = new QGroupBox(panel);
    codeFrame_->setGeometry(kCodeFrame);
    // The 9th edition (tab index 0) is current at start and takes ASD only, so the method choice
    // stays disabled until AppliedCode_Click switches to the 13th.
    codeFrame_->setEnabled(false);
    // The fonts at hand run wider than Tahoma: both method captions must fit side by side.
    QFont optionFont = codeFrame_->font();
    optionFont.setPointSizeF(optionFont.pointSizeF() * 0.85);
    codeFrame_->setFont(optionFont);
    codeOpt_[0] = new QRadioButton(QStringLiteral("ASD - Allowable Stress Design"), codeFrame_);
    codeOpt_[0]->setGeometry(kCodeOptAsd);
    codeOpt_[1] = new QRadioButton(QStringLiteral("LRFD - Load and Resistance Factor Design"), codeFrame_);
    codeOpt_[1]->setGeometry(kCodeOptLrfd);
    // This is checked before the toggled signals are connected, so no CodeOpt_Click runs during
    // construction.
    codeOpt_[0]->setChecked(true);

    diagram_ = new BeamDiagram(panel);
    diagram_->setGeometry(kDiagram);
    uniWTLab_ = Caption(diagram_, kUniWTLab, kUniWTDesignText);
    uniWTLab_->setAlignment(Qt::AlignCenter);
    Colour(uniWTLab_, QPalette::WindowText, kDarkRed);
    auto *fyLabel = Caption(diagram_, kFyLabel, QStringLiteral("Yield Strength,  Fy   ="));
    fyLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    fyBox_ = new QComboBox(diagram_);
    fyBox_->setGeometry(kFyBox);
    shapeLab_ = Caption(diagram_, kShapeLab, QString());
    shapeLab_->setAlignment(Qt::AlignCenter);
    Colour(shapeLab_, QPalette::WindowText, kDimensionBlue);
    beamSpanBox_ = new TextBox(diagram_);
    beamSpanBox_->setGeometry(kBeamSpanBox);
    beamSpanBox_->setAlignment(Qt::AlignCenter);

    Caption(panel, kFactorLabel, QStringLiteral("Reaction Magnification Factor for Composite Beam :  "));
    cFactor_ = new TextBox(panel);
    cFactor_->setGeometry(kCFactor);
    cFactor_->setAlignment(Qt::AlignCenter);
    Colour(cFactor_, QPalette::Base, kLightCyan);
    // Pasted text is checked against the same rules as typed text, and a refused paste shows these
    // captions.
    EntryGate::GuardPastes(*beamSpanBox_, EntryRules::Kind::FeetInch, {kInvalidDistance, kWarning});
    EntryGate::GuardPastes(*cFactor_, EntryRules::Kind::Number, {kInvalidNumberText, kWarning});
    Caption(panel, kPercent, QStringLiteral("%"));
    for (const QRect &rule : {kRule1, kRule2}) {
        auto *line = new QFrame(panel);
        line->setGeometry(rule);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
    }
    Caption(panel, kResultsLabel, QStringLiteral("Results:"));
    bracedNoteLab_ = Caption(panel, kBracedNote, kBraced);
    bracedNoteLab_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Caption(panel, kLimSpanCaption, QStringLiteral("1.)   Shear Yielding -  Flexural Yielding Boundary"));
    Caption(panel, kLimSpanNote, QStringLiteral("(Shear yielding governs below this Span)"));
    Caption(panel, kLimSpanEq, QStringLiteral("="));
    limSpanLab_ = ReadOutBox(panel, kLimSpanLab);
    Caption(panel, kReactionCaption, QStringLiteral("2.)   Maximum Allowable Beam End Reaction"));
    Caption(panel, kReactionEq, QStringLiteral("="));
    beamReactionLab_ = ReadOutBox(panel, kBeamReactionLab);

    // The connections are made only after every widget exists, so no handler can reach a pointer
    // that is still unset.
    connect(zShapeType_, &QComboBox::currentIndexChanged, this, [this] { zShapeType_Change(); });
    connect(zShapeSizeUS_, &QComboBox::currentIndexChanged, this, [this] { zShapeSizeUS_Change(); });
    connect(zShapeSizeSI_, &QComboBox::currentIndexChanged, this, [this] { zShapeSizeSI_Change(); });
    connect(zShapeFlex_, &FlexGrid::SelChange, this, [this] { zShapeFlex_SelChange(); });
    connect(zShapeFlex_, &FlexGrid::MouseDown, this, &BeamLoadPage::zShapeFlex_MouseDown);
    connect(appliedCode_, &QTabBar::currentChanged, this, [this] { AppliedCode_Click(); });
    for (int i = 0; i < 2; ++i)
        connect(codeOpt_[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                CodeOpt_Click(i);
        });
    connect(fyBox_, &QComboBox::currentIndexChanged, this, [this] { FyBox_Change(); });
    connect(beamSpanBox_, &QLineEdit::textChanged, this, [this] { BeamSpanBox_Change(); });
    connect(beamSpanBox_, &TextBox::KeyDown, this, &BeamLoadPage::BeamSpanBox_KeyDown);
    connect(beamSpanBox_, &TextBox::KeyPress, this, &BeamLoadPage::BeamSpanBox_KeyPress);
    connect(cFactor_, &QLineEdit::textChanged, this, [this] { CFactor_Change(); });
    connect(cFactor_, &TextBox::KeyDown, this, &BeamLoadPage::CFactor_KeyDown);
    connect(cFactor_, &TextBox::KeyPress, this, &BeamLoadPage::CFactor_KeyPress);
    // Focus changes are taken from the events: a message box or another window taking the focus
    // for a moment is no leaving of the box.
    beamSpanBox_->installEventFilter(this);
    cFactor_->installEventFilter(this);
}

bool BeamLoadPage::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        // A focus move caused by window activation or a popup is neither an entry into nor a
        // leaving of the box, so it runs no handler.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            const bool in = event->type() == QEvent::FocusIn;
            if (watched == beamSpanBox_)
                in ? BeamSpanBox_GotFocus() : BeamSpanBox_LostFocus();
            else if (watched == cFactor_)
                in ? KeepCFactorBeforeEdit() : CFactor_LostFocus();
        }
    }
    // The event is never consumed here, so the boxes still receive their own focus handling.
    return QWidget::eventFilter(watched, event);
}

QString BeamLoadPage::Get(const QString &key, const QString &defaultValue) const
{
    return GetSetting(host_.settingsApp, kSettingsSection, key, defaultValue);
}

void BeamLoadPage::Save(const QString &key, const QString &value) const
{
    SaveSetting(host_.settingsApp, kSettingsSection, key, value);
}

void BeamLoadPage::ReadOut(const QString &text) const
{
    // readOutMuted_ works as a counter: any value above 0 silences speech. An unset readOut
    // callback also means silence.
    if (readOutMuted_ == 0 && host_.readOut)
        host_.readOut(text);
}

// Tab index 0 gives edition 1 and tab index 1 gives edition 2; with no tab selected the result is
// 0.
int BeamLoadPage::Edition() const { return appliedCode_->currentIndex() + 1; }

// --- start-up and close -------------------------------------------------------------------------

void BeamLoadPage::Init_zShapeTypeList()
{
    // Blocking signals keeps the refill from running zShapeType_Change. An index of -1 leaves no
    // category chosen until SelectCategory sets one.
    const QSignalBlocker block(zShapeType_);
    zShapeType_->clear();
    for (int i = 0; i < kBeamCategories; ++i)
        zShapeType_->addItem(QString::fromLatin1(ShapeCategory::kEntries[i].caption));
    zShapeType_->setCurrentIndex(-1);
}

// The signal fires only if the index actually changes, so selecting the current category reloads
// nothing.
void BeamLoadPage::SelectCategory(int index) { zShapeType_->setCurrentIndex(index); }

void BeamLoadPage::Init_FyBox()
{
    const QSignalBlocker block(fyBox_);
    fyBox_->clear();
    fyBox_->addItem(QStringLiteral("  50 Ksi"));
    fyBox_->addItem(QStringLiteral("  36 Ksi"));
    fyBox_->setCurrentIndex(-1);
}

void BeamLoadPage::RestoreBeamSpan(const QString &stored)
{
    // A stored span that is no number, or not above 0, gives the default. The span the window closed
    // with is that of the edition shown then: it is no edit of the edition current now (the 9th, ASD),
    // whose own span it would overwrite. Only where that edition holds none yet (a first run) does it
    // take this one.
    if (VbFormat::IsNumeric(stored) && VbFormat::LeadingValue(stored) > 0)
        LoadBeamSpan(DataProc::FeetInchText(VbFormat::LeadingValue(stored), 16, 0, 0));
    if (!SpanFeet(beamSpanBox_->text()))
        LoadBeamSpan(DataProc::FeetInchText(kDefaultSpan_ft, 16, 0, 0));
    // For example, with edition 1 and ASD the key is "BeamSpan10". It is written only when it
    // holds nothing above 0, so an existing span for that edition is never replaced.
    const QString key = SpanKey(Edition(), designMethod_);
    const std::optional<double> span = SpanFeet(beamSpanBox_->text());
    if (span && !(VbFormat::LeadingValue(Get(key, QStringLiteral("0"))) > 0))
        Save(key, VbFormat::NumberText(*span));
}

QString BeamLoadPage::SpanKey(int edition, int method)
{
    // Edition 2 with method 1 gives "BeamSpan21", and the digits map one to one onto the two
    // values.
    return QStringLiteral("BeamSpan%1%2").arg(edition).arg(method);
}

// The span stored for an edition and method; where none above 0 is stored (the 13th edition on a
// first run) the span in use stays.
QString BeamLoadPage::StoredSpanText(int edition, int method) const
{
    const double stored = VbFormat::LeadingValue(Get(SpanKey(edition, method), QStringLiteral("0")));
    // With "0" stored and lastBeamSpan_ at 24, the box keeps 24 ft; only when neither value is
    // above 0 does it fall back to kDefaultSpan_ft.
    const double span = stored > 0 ? stored : (lastBeamSpan_ > 0 ? lastBeamSpan_ : kDefaultSpan_ft);
    return DataProc::FeetInchText(span, 16, 0, 0);
}

void BeamLoadPage::RestoreEdition(const QString &stored)
{
    if (!VbFormat::IsNumeric(stored))
        return;
    // The value is clamped to the range 1 to 2 and then rounded half to even: "1.5" gives 2 (the
    // second tab), "7" gives 2 and "-3" gives 1.
    const double n = VbFormat::RoundHalfEven(
        CalcFunctions::MaxOf(CalcFunctions::MinOf(VbFormat::LeadingValue(stored), 2), 1));
    appliedCode_->setCurrentIndex(static_cast<int>(n) - 1);
}

int BeamLoadPage::CategoryIndex() const { return zShapeType_->currentIndex(); }
int BeamLoadPage::SizeIndex() const { return zShapeSizeUS_->currentIndex(); }

void BeamLoadPage::SaveCategoryIndex() { Save(QStringLiteral("zShapeType"), QString::number(CategoryIndex())); }

void BeamLoadPage::SaveSizeIndex()
{
    // With no category there is no key to save under, so nothing is written.
    if (CategoryIndex() >= 0)
        Save(QStringLiteral("zShapeSize%1").arg(CategoryIndex()), QString::number(SizeIndex()));
}

void BeamLoadPage::SaveBeamSpan()
{
    // A span that is not valid is never saved, so the last stored span stays in place.
    if (const std::optional<double> span = SpanFeet(beamSpanBox_->text()))
        Save(QStringLiteral("BeamSpan"), VbFormat::NumberText(*span));
}

// --- the computation ----------------------------------------------------------------------------

void BeamLoadPage::CalculateValues()
{
    using namespace AllowableLoad;
    BeamLoadInput in;
    const bool found = ReadBeamSection(zShapeSizeUS_->currentText(), in.section);
    // With no yield strength selected, Fy is 0 and the results end up cleared.
    in.fy_ksi = fyBox_->currentIndex() < 0 ? 0 : VbFormat::LeadingValue(fyBox_->currentText());
    // Only edition 2 selects the 13th edition; edition 1, or 0 with no tab selected, computes by
    // the 9th.
    in.edition = Edition() == 2 ? AllowableLoad::Edition::Thirteenth : AllowableLoad::Edition::Ninth;
    in.method = designMethod_ == 1 ? DesignMethod::Lrfd : DesignMethod::Asd;
    const std::optional<double> span = SpanFeet(beamSpanBox_->text());
    // With no valid span, 0 is passed, and AllowableLoad refuses a span of 0 and returns a result
    // that is not valid.
    in.span_ft = span.value_or(0);
    const VbFormat::LeadingNumber factor = VbFormat::ReadTypedNumber(cFactor_->text());
    in.reactionPercent = factor.value;
    const BeamLoadResult r = AllowableLoad::CalculateValues(in);

    // No section, no yield strength, no span or a factor that will be refused: the results are
    // empty, never those of other inputs.
    if (!found || !span || !factor.inRange || !r.valid) {
        uniWTLab_->setText(kUniWTCaption);
        limSpanLab_->clear();
        beamReactionLab_->clear();
        return;
    }
    // The label holds two lines, the computed load followed by the bracing note.
    uniWTLab_->setText(kUniWTCaption + VbFormat::Format(r.w_kip_ft, VbFormat::kFixed2) + kKipPerFt + u'\n' + kBraced);
    limSpanLab_->setText(DataProc::FeetInchText(r.lb_ft, 16, 0, 0));
    beamReactionLab_->setText(VbFormat::Format(r.shownR_kips, VbFormat::kFixed2) + kKips);
}

// --- edition, method, yield strength ------------------------------------------------------------

void BeamLoadPage::AppliedCode_Click()
{
    const int t = Edition();
    int c = 0;
    if (t == 1) {
        codeFrame_->setEnabled(false);
        // If ASD was off, this toggle already runs CodeOpt_Click under the new edition. The loads
        // further down repeat that work once the yield index has been restored.
        codeOpt_[0]->setChecked(true);
        codeOpt_[1]->setEnabled(false);
    } else {
        codeFrame_->setEnabled(true);
        codeOpt_[1]->setEnabled(true);
        // A stored "0" gives ASD; any other text gives LRFD.
        c = Get(QStringLiteral("CodeOpt"), QStringLiteral("0")) == QLatin1String("0") ? 0 : 1;
        codeOpt_[c]->setChecked(true);
    }
    // Muted so that restoring the stored yield index is not spoken. FyBox_Change still runs, saves
    // the index and recomputes.
    ++readOutMuted_;
    const QString yield = Get(QStringLiteral("YieldIndex%1").arg(t), QStringLiteral("0"));
    if (VbFormat::IsNumeric(yield)) {
        // The stored index is clamped to 0 or 1 and then rounded, so "0.6" selects 36 Ksi.
        const double index = CalcFunctions::MaxOf(0, CalcFunctions::MinOf(1, VbFormat::LeadingValue(yield)));
        fyBox_->setCurrentIndex(static_cast<int>(VbFormat::RoundHalfEven(index)));
    }
    Save(QStringLiteral("AppliedCode"), QString::number(t));
    --readOutMuted_;
    // c is 0 for the 9th edition, so for example the factor key there is "CFactor10".
    LoadCFactor(FactorText(Get(QStringLiteral("CFactor%1%2").arg(t).arg(c), QStringLiteral("0"))));
    LoadBeamSpan(StoredSpanText(t, c));
    CalculateValues();
}

void BeamLoadPage::CodeOpt_Click(int index)
{
    designMethod_ = index;
    const int t = Edition();
    // Only the 13th edition stores the method, because the 9th always forces ASD and would
    // otherwise overwrite the user's choice.
    if (t == 2)
        Save(QStringLiteral("CodeOpt"), QString::number(index));
    LoadCFactor(FactorText(Get(QStringLiteral("CFactor%1%2").arg(t).arg(index), QStringLiteral("0"))));
    LoadBeamSpan(StoredSpanText(t, index));
    CalculateValues();
}

void BeamLoadPage::FyBox_Change()
{
    // A cleared box (index -1) is saved as 0.
    const int index = static_cast<int>(CalcFunctions::MaxOf(0, CalcFunctions::MinOf(1, fyBox_->currentIndex())));
    Save(QStringLiteral("YieldIndex%1").arg(Edition()), QString::number(index));
    ReadOut(VbFormat::NumberText(VbFormat::LeadingValue(fyBox_->currentText())) + QStringLiteral("K S I"));
    CalculateValues();
}

// --- span ---------------------------------------------------------------------------------------

// A program write clears its flag itself: a write that leaves the text as it was raises no change.
void BeamLoadPage::LoadBeamSpan(const QString &text)
{
    // setText raises textChanged synchronously, so BeamSpanBox_Change sees the flag and saves
    // nothing. If the text is unchanged no signal fires, and the next line clears the flag
    // instead.
    loadingBeamSpan_ = true;
    beamSpanBox_->setText(text);
    loadingBeamSpan_ = false;
    // A loaded span becomes the value that a refused edit falls back to.
    KeepSpanBeforeEdit();
}

void BeamLoadPage::LoadCFactor(const QString &text)
{
    loadingCFactor_ = true;
    cFactor_->setText(text);
    loadingCFactor_ = false;
    KeepCFactorBeforeEdit();
}

void BeamLoadPage::KeepSpanBeforeEdit()
{
    if (const std::optional<double> span = SpanFeet(beamSpanBox_->text()))
        spanBeforeEdit_ = *span;
}

void BeamLoadPage::KeepCFactorBeforeEdit()
{
    // Only a factor within range becomes the fallback for a later refusal.
    if (VbFormat::ReadTypedNumber(cFactor_->text()).inRange)
        cFactorBeforeEdit_ = cFactor_->text();
}

bool BeamLoadPage::ValidSpan() const { return SpanFeet(beamSpanBox_->text()).has_value(); }

void BeamLoadPage::BeamSpanBox_Change()
{
    // The key is built before the text is checked, so a too-large span is saved back under the
    // same edition and method.
    const QString key = SpanKey(Edition(), designMethod_);
    const InputFunction::LengthEntry span = InputFunction::CheckFeetInchLength(beamSpanBox_->text());
    if (span.isValid()) {
        // Loaded spans update this too, so StoredSpanText and PutBackLastSpan always have the
        // latest valid span.
        lastBeamSpan_ = span.value;
        CalculateValues();
        if (!loadingBeamSpan_)
            Save(key, VbFormat::NumberText(span.value));
    } else if (span.kind == InputFunction::LengthEntry::Kind::TooLarge && spanBeforeEdit_ > 0) {
        // No part of a span too large, typed on the way, stays saved: the span before the edit does.
        Save(key, VbFormat::NumberText(spanBeforeEdit_));
    }
    loadingBeamSpan_ = false;
}

void BeamLoadPage::ModifySpanMode()
{
    // Rewrites a valid span in the page's standard feet-inch form. It goes through LoadBeamSpan,
    // so the rewrite is not saved again.
    if (const std::optional<double> span = SpanFeet(beamSpanBox_->text()))
        LoadBeamSpan(DataProc::FeetInchText(*span, 16, 0, 0));
}

void BeamLoadPage::PutBackLastSpan()
{
    // A refused span goes back to the span before the edit began, never to a part of it typed on the
    // way (the 11 inches of 11-5).
    MsgBox(this, kInvalidDistance, MsgIcon::Critical, kWarning);
    // Not flagged: the restored span is computed and saved.
    beamSpanBox_->setText(DataProc::FeetInchText(spanBeforeEdit_ > 0 ? spanBeforeEdit_ : lastBeamSpan_, 16, 0, 0));
}

void BeamLoadPage::BeamSpanBox_GotFocus()
{
    // Gaining focus reformats the span and records it as the value to restore if the edit is
    // refused.
    ModifySpanMode();
    KeepSpanBeforeEdit();
}

void BeamLoadPage::BeamSpanBox_LostFocus()
{
    if (ValidSpan())
        ModifySpanMode();
    else
        PutBackLastSpan();
    if (ValidSpan())
        CalculateValues();
    KeepSpanBeforeEdit();
}

void BeamLoadPage::BeamSpanBox_KeyDown(int &keyCode, int)
{
    // Return or Tab confirms the entry the same way leaving the box does, and a valid span is also
    // read out.
    if (keyCode == VbKey::kReturn || keyCode == VbKey::kTab) {
        if (!ValidSpan()) {
            PutBackLastSpan();
        } else {
            ModifySpanMode();
            if (const std::optional<double> span = SpanFeet(beamSpanBox_->text()))
                ReadOut(DataProc::FeetInchText(*span, 16, 0, 1));
        }
        KeepSpanBeforeEdit();
    }
    // Any key that leaves a valid span recomputes, whether or not it is Return or Tab.
    if (ValidSpan())
        CalculateValues();
}

void BeamLoadPage::BeamSpanBox_KeyPress(int &keyAscii)
{
    // The filter's result replaces the typed key, which lets it change or drop the keystroke.
    keyAscii = InputFunction::DistanceKeyFilter(keyAscii, beamSpanBox_->text());
}

// --- reaction factor ----------------------------------------------------------------------------

void BeamLoadPage::CFactor_Change()
{
    // The results are computed from the typed text first, so an out-of-range factor shows empty
    // results until it is corrected.
    CalculateValues();
    // A number too large for a double is no factor to keep, nor any part of it typed on the way:
    // the factor before the edit began is saved instead.
    VbFormat::LeadingNumber factor = VbFormat::ReadTypedNumber(cFactor_->text());
    if (!factor.inRange)
        factor = VbFormat::ReadTypedNumber(cFactorBeforeEdit_);
    // Program loads save nothing, because their text came from the stored settings in the first
    // place.
    if (!loadingCFactor_)
        Save(CFactorKey(), VbFormat::NumberText(factor.value));
    loadingCFactor_ = false;
}

QString BeamLoadPage::CFactorKey() const { return QStringLiteral("CFactor%1%2").arg(Edition()).arg(designMethod_); }

void BeamLoadPage::CFactor_KeyDown(int &keyCode, int)
{
    // Return confirms the factor exactly as leaving the box does.
    if (keyCode == VbKey::kReturn)
        CFactor_LostFocus();
}

void BeamLoadPage::CFactor_KeyPress(int &keyAscii)
{
    keyAscii = InputFunction::DecimalKeyFilter(keyAscii, cFactor_->text());
}

void BeamLoadPage::CFactor_LostFocus()
{
    // A number too large for a double is refused, never read as 0: the page warns, and the box takes
    // back the factor it held before the edit began (not flagged: the results come back with it).
    if (!VbFormat::ReadTypedNumber(cFactor_->text()).inRange) {
        WarnNumberRefused(this, kWarning);
        cFactor_->setText(cFactorBeforeEdit_);
    }
    const VbFormat::LeadingNumber factor = VbFormat::ReadTypedNumber(cFactor_->text());
    // These writes are not flagged, so CFactor_Change both saves the reformatted factor and
    // recomputes.
    cFactor_->setText(VbFormat::Format(factor.value, VbFormat::kFixed2));
    KeepCFactorBeforeEdit();
}

// --- category, sizes, property grid -------------------------------------------------------------

void BeamLoadPage::zShapeType_Change()
{
    const int index = CategoryIndex();
    // This also catches the -1 that Init_zShapeTypeList leaves behind.
    if (index < 0 || index >= kBeamCategories)
        return;
    const QString caption = QString::fromLatin1(ShapeCategory::kEntries[index].caption);
    // The caption is spoken without its parentheses.
    ReadOut(Trimmed(caption).remove(u'(').remove(u')'));
    const QString code = QString::fromLatin1(ShapeCategory::kEntries[index].code);
    // A category that cannot be read empties both lists.
    const auto sizes = Init_Shape::ShapeSizeLists(code);
    ReplaceListItems(*zShapeSizeUS_, sizes ? sizes->us : QStringList{});
    ReplaceListItems(*zShapeSizeSI_, sizes ? sizes->si : QStringList{});
    const bool filled = sizes.has_value();
    if (filled) {
        const QString stored = Get(QStringLiteral("zShapeSize%1").arg(index), QStringLiteral("0"));
        if (VbFormat::IsNumeric(stored)) {
            // The stored index is rounded and floored at 0. An index past the end of the new list
            // is ignored, and the list's own selection stays.
            const int size = static_cast<int>(
                CalcFunctions::MaxOf(VbFormat::RoundHalfEven(VbFormat::LeadingValue(stored)), 0));
            if (size < zShapeSizeUS_->count())
                zShapeSizeUS_->setCurrentIndex(size);
        }
    }
    // The grid and results must not go on showing a section of the previous category, also when the
    // category could not be read and its lists stayed empty.
    if (zShapeSizeUS_->currentIndex() < 0)
        ClearSection();
    zShapeLab_->setText(caption + QStringLiteral(" Profile"));
}

void BeamLoadPage::ClearSection()
{
    Shape_Init_For_AllowableLoad::FillGrid(*zShapeFlex_, CategoryIndex(), QString());
    shapeLab_->clear();
    CalculateValues();
    if (host_.setStatusText)
        host_.setStatusText(StatusText::kNone);
}

void BeamLoadPage::zShapeSizeUS_Change()
{
    const int index = zShapeSizeUS_->currentIndex();
    if (index < 0) // only a refill of the list clears it
        return;
    // The SI list follows the US list by position, and is cleared if it is shorter. The SI handler
    // then sets the US index it already has, so the loop stops there.
    zShapeSizeSI_->setCurrentIndex(index < zShapeSizeSI_->count() ? index : -1);
    const int category = CategoryIndex();
    // Each category remembers its own size index.
    if (category >= 0)
        Save(QStringLiteral("zShapeSize%1").arg(category), QString::number(index));
    Shape_Init_For_AllowableLoad::FillGrid(*zShapeFlex_, category, zShapeSizeUS_->currentText());
    shapeLab_->setText(kBeamSize + Trimmed(zShapeSizeUS_->currentText()));
    CalculateValues();
    if (host_.setStatusText)
        host_.setStatusText(StatusText::kNone);
}

void BeamLoadPage::zShapeSizeSI_Change()
{
    const int index = zShapeSizeSI_->currentIndex();
    // An SI choice is applied as a US choice, so the grid, the results and the saving all go
    // through zShapeSizeUS_Change.
    if (index >= 0 && index < zShapeSizeUS_->count())
        zShapeSizeUS_->setCurrentIndex(index);
}

void BeamLoadPage::zShapeFlex_MouseDown(int button, int, double, double)
{
    // The main window marks the press as a grid selection for its copy menu.
    if (button == VbKey::kLeftButton)
        zShapeFlex_SelChange();
}

void BeamLoadPage::zShapeFlex_SelChange()
{
    if (!host_.setStatusText)
        return;
    const int r = zShapeFlex_->Row();
    // A row outside the grid, or a grid that has not been laid out with three columns, clears the
    // status instead.
    if (r < 0 || r >= zShapeFlex_->Rows() || zShapeFlex_->Cols() < 3) {
        host_.setStatusText(StatusText::kNone);
        return;
    }
    const QString symbol = Trimmed(zShapeFlex_->TextMatrix(r, 0));
    const QString value = Trimmed(zShapeFlex_->TextMatrix(r, 1));
    const QString unit = Trimmed(zShapeFlex_->TextMatrix(r, 2));
    host_.setStatusText(symbol.isEmpty() ? QStringLiteral(" SELECTION:")
                                         : StatusText::Selection(symbol + QStringLiteral(" = ") + value + u' ' + unit));
    // A numeric value is spoken as a number, while any other text is passed through SpokenSymbol.
    const QString spokenValue = VbFormat::IsNumeric(value) ? VbFormat::NumberText(VbFormat::LeadingValue(value))
                                                           : Assoc_Property::SpokenSymbol(value);
    ReadOut(Assoc_Property::SpokenSymbol(symbol) + QStringLiteral(" = ") + spokenValue + u' '
            + Assoc_Property::SpokenUnit(unit, value));
}
