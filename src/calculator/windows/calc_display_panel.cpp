/*
 * Builds the black display panel and keeps it current. White labels are placed in twips from
 * CalcMetrics and filled by Show and the two indicator setters. The panel takes the keyboard focus
 * itself. Its focus events record whether the focus came by Tab, and paintEvent draws the edge
 * mark only then, and only while the focus stays. TakeFocusAfterClick takes the focus back without
 * a mark.
 */
#include "calculator/windows/calc_display_panel.h"

#include "calculator/engine/calc_engine.h"
#include "calculator/windows/calc_metrics.h"
#include "pagekit/page_widgets.h"
#include "platform/twips.h"

#include <QFocusEvent>
#include <QLabel>

using namespace CalcMetrics;

namespace {

// Courier New gets the monospace hint, so a substitute font still gives aligned digits; every
// other family falls back to sans serif.
QFont Font(const char *family, double points, bool bold)
{
    QFont f(QString::fromLatin1(family));
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setStyleHint(QString::fromLatin1(family) == u"Courier New" ? QFont::Monospace : QFont::SansSerif);
    return f;
}

// `design` is the text the label shows until Show or a setter replaces it; white text is set
// because the panel behind is black.
QLabel *PanelLabel(QWidget *panel, const char *name, const QString &design, const QRect &rect, Qt::Alignment align,
                   const QFont &font)
{
    auto *label = new QLabel(design, panel);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(rect);
    label->setAlignment(align | Qt::AlignVCenter);
    label->setFont(font);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(p);
    return label;
}

} // namespace

CalcDisplayPanel::CalcDisplayPanel(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("Frame1"));
    // Without auto-fill, the palette's black Window colour would not be painted behind the labels.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
    // StrongFocus lets both Tab and a click give the panel the focus, which TakeFocusAfterClick
    // relies on.
    setFocusPolicy(Qt::StrongFocus);

    const QFont small = Font("Tahoma", 8.25, true);
    // The four indicators share top, height, a width of 1000 twips and the small bold font; only
    // name, starting text and left edge differ.
    auto indicator = [&](const char *name, const char *design, double left) {
        return PanelLabel(this, name, QString::fromLatin1(design),
                          TwipsRect(left, kIndicatorTop, 1000, kIndicatorHeight), Qt::AlignLeft, small);
    };
    memIndicator_ = indicator("Mem_Indicator", "MEM", kMemLeft);
    constantIndicator_ = indicator("CCalc_Indicator", "K", kConstantLeft);
    modeIndicator_ = indicator("Mode_Indicator", "DEG", kModeLeft);
    dispModeIndicator_ = indicator("DispMode_Indicator", "NORM", kDispModeLeft);
    // The fixed width overrides the 1000 twips from TwipsRect and runs the display-mode indicator
    // to the panel's right edge.
    dispModeIndicator_->setFixedWidth(twips(kPanelWidth - kDispModeLeft));

    auto *rule = new QFrame(this);
    rule->setObjectName(QStringLiteral("Line1"));
    // The line is one pixel high, so only its filled grey background is seen.
    rule->setGeometry(0, twips(kRuleTop), twips(kRuleWidth), 1);
    rule->setAutoFillBackground(true);
    QPalette grey = rule->palette();
    grey.setColor(QPalette::Window, kRuleGrey);
    rule->setPalette(grey);

    operatorIndicator_ = PanelLabel(this, "OperatorIndicator", QString(),
                                    TwipsRect(kOperatorLeft, kOperatorTop, kOperatorWidth, kOperatorHeight),
                                    Qt::AlignRight, Font("Tahoma", 9.75, true));
    dateBox_ = PanelLabel(this, "DateBox", QString(), TwipsRect(0, kDateTop, kPanelWidth, kDateHeight),
                          Qt::AlignHCenter, small);
    displayBox_ = PanelLabel(this, "DisplayBox", QStringLiteral("123456789.0"),
                             TwipsRect(kMantissaLeft, kMantissaTop, kMantissaWidth, kMantissaHeight), Qt::AlignRight,
                             Font("Courier New", 18, true));
    expoBox_ = PanelLabel(this, "ExpoBox", QStringLiteral("00"),
                          TwipsRect(kExponentLeft, kExponentTop, kExponentWidth, kExponentHeight), Qt::AlignRight,
                          Font("Courier New", 14.25, true));
    // The texts keep their blanks: " 07" is a positive exponent.
    expoBox_->setTextFormat(Qt::PlainText);
    displayBox_->setTextFormat(Qt::PlainText);
}

void CalcDisplayPanel::Show(const Calc::DisplayFields &fields)
{
    displayBox_->setText(fields.DisplayBox);
    expoBox_->setText(fields.ExpoBox);
    dateBox_->setText(fields.DateBox);
    memIndicator_->setText(fields.Mem_Indicator);
    constantIndicator_->setText(fields.CCalc_Indicator);
    operatorIndicator_->setText(fields.OperatorIndicator);
}

void CalcDisplayPanel::SetModeIndicator(const QString &text) { modeIndicator_->setText(text); }

void CalcDisplayPanel::SetDispModeIndicator(const QString &text) { dispModeIndicator_->setText(text); }

QString CalcDisplayPanel::DisplayText() const { return displayBox_->text(); }

void CalcDisplayPanel::TakeFocusAfterClick()
{
    // The flag is cleared here as well, because if the panel already holds the focus, setFocus
    // sends no focus-in event and the mark would stay.
    keyboardFocus_ = false;
    update();
    setFocus(Qt::MouseFocusReason);
}

void CalcDisplayPanel::focusInEvent(QFocusEvent *event)
{
    // Only a keyboard user needs to find the focus here: a click gives it back to the panel after
    // every key, where a mark would stand all the time.
    keyboardFocus_ = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    // The repaint that follows lets paintEvent add or remove the mark at once.
    QFrame::focusInEvent(event);
    update();
}

void CalcDisplayPanel::focusOutEvent(QFocusEvent *event)
{
    // Losing the focus always clears the flag, so a later focus by a click cannot bring back an
    // old mark.
    keyboardFocus_ = false;
    QFrame::focusOutEvent(event);
    update();
}

void CalcDisplayPanel::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    // ShowsFocusMark also checks hasFocus, so a paint that arrives after the focus has left draws
    // no mark.
    if (!ShowsFocusMark())
        return;
    PaintFocusMark(*this, 1);
}
