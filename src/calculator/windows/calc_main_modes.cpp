// The calculator window's display modes (Normal, Fixed, Scientific with the precision list) and
// angle modes (Degree, Radian, Gradian), and the check marks of the Modes menu.

#include "calculator/windows/calc_display_panel.h"
#include "calculator/windows/calc_main_frm.h"
#include "calculator/windows/calc_mode_page.h"
#include "shapedata/value_list.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

// Click signals are used rather than toggled: a user's click runs the handler, while setChecked
// from code runs nothing, which is why code goes through SelectOption. Any change of the precision
// list's index, by the user or by code, runs PrecBox_Change.
void CalcMainFrm::ConnectModeOptions()
{
    struct Option {
        QRadioButton *button;
        void (CalcMainFrm::*handler)();
    };
    const CalcModePage &m = *modePage_;
    for (const Option &o :
         {Option{m.FxnButton, &CalcMainFrm::FxnButton_Click}, Option{m.ScnButton, &CalcMainFrm::ScnButton_Click},
          Option{m.StdButton, &CalcMainFrm::StdButton_Click}, Option{m.DegButton, &CalcMainFrm::DegButton_Click},
          Option{m.RadButton, &CalcMainFrm::RadButton_Click}, Option{m.GradButton, &CalcMainFrm::GradButton_Click}}) {
        // A click of the user selects the option, and its handling runs.
        connect(o.button, &QRadioButton::clicked, this, [this, o] { (this->*o.handler)(); });
    }
    connect(m.PrecBox, &QComboBox::currentIndexChanged, this, &CalcMainFrm::PrecBox_Click);
}

void CalcMainFrm::SelectOption(QRadioButton *option, void (CalcMainFrm::*handler)())
{
    // The option is checked before the handler runs because PrecBox_Change reads which option is
    // checked to decide where the precision goes.
    option->setChecked(true);
    (this->*handler)();
}

namespace {

// The list's selection of a mode: its last precision, or 0 the first time in a run.
int LastPrecision(const Calc::Value &last)
{
    // A blank value gives 0; otherwise the number is capped at the list's last entry, e.g. 20
    // gives index 14 and 3 gives index 3.
    return last.isBlank() ? 0 : static_cast<int>(CalcFunctions::MinOf(last.toNumber(), 14));
}

} // namespace

void CalcMainFrm::FxnButton_Click() { PrecisionMode(engine_.state().LastFixPrecision, QStringLiteral("FIX")); }

void CalcMainFrm::ScnButton_Click() { PrecisionMode(engine_.state().LastSciPrecision, QStringLiteral("SCI")); }

// Fixed or Scientific: the list enabled on the mode's last precision.
void CalcMainFrm::PrecisionMode(const Calc::Value &last, const QString &indicator)
{
    QComboBox *prec = modePage_->PrecBox;
    prec->setEnabled(true);
    // Setting the index may already run PrecBox_Change through the list's signal; the explicit
    // call below runs it once more, so the state is stored even when the index did not change.
    prec->setCurrentIndex(LastPrecision(last));
    modePage_->PrecLab->setEnabled(prec->isEnabled());
    frame1_->SetDispModeIndicator(indicator);
    PrecBox_Change();
}

void CalcMainFrm::StdButton_Click()
{
    QComboBox *prec = modePage_->PrecBox;
    prec->setEnabled(false);
    prec->setCurrentIndex(-1);
    modePage_->PrecLab->setEnabled(false);
    frame1_->SetDispModeIndicator(QStringLiteral("NORM"));
    PrecBox_Change();
}

void CalcMainFrm::PrecBox_Click() { PrecBox_Change(); }

void CalcMainFrm::PrecBox_Change()
{
    Calc::State &s = engine_.state();
    const int index = modePage_->PrecBox->currentIndex();
    // Index -1, no selection as in Normal, becomes a blank value.
    const Calc::Value precision = index >= 0 ? Calc::Value(index) : Calc::Value(QString());
    // The mode's Last value outlives a switch, e.g. Fixed at 4, then Scientific, then Fixed again
    // selects 4 through LastPrecision; the other mode's current precision is cleared, so at most
    // one of the two is set.
    if (modePage_->FxnButton->isChecked()) {
        s.FixPrecision = precision;
        s.LastFixPrecision = precision;
        s.SciPrecision = QString();
    } else if (modePage_->ScnButton->isChecked()) {
        s.SciPrecision = precision;
        s.LastSciPrecision = precision;
        s.FixPrecision = QString();
    } else {
        s.FixPrecision = QString();
        s.SciPrecision = QString();
    }
    engine_.RefreshDisplay();
    ShowDisplay();
}

void CalcMainFrm::DegButton_Click() { SetAngleMode(QStringLiteral("DEGREE"), true, false, false); }

void CalcMainFrm::RadButton_Click() { SetAngleMode(QStringLiteral("RADIAN"), false, true, false); }

void CalcMainFrm::GradButton_Click() { SetAngleMode(QStringLiteral("GRADIAN"), false, false, true); }

// The display is not redrawn: the number shown stays as it is.
void CalcMainFrm::SetAngleMode(const QString &indicator, bool degree, bool radian, bool gradian)
{
    Calc::State &s = engine_.state();
    frame1_->SetModeIndicator(indicator);
    s.DegreeMode = degree;
    s.RadianMode = radian;
    s.GradianMode = gradian;
}

void CalcMainFrm::RefreshModeMenus()
{
    const Calc::State &s = engine_.state();
    mnuDegree_->setChecked(s.DegreeMode);
    // Exactly one angle entry is checked even if several flags were set, in the order Degree,
    // Radian, and Gradian when neither of those is.
    mnuRadian_->setChecked(!s.DegreeMode && s.RadianMode);
    mnuGradian_->setChecked(!s.DegreeMode && !s.RadianMode);
    // Without the mode page every display entry but Normal is unchecked.
    mnuFixed_->setChecked(modePage_ && modePage_->FxnButton->isChecked());
    mnuScientific_->setChecked(!mnuFixed_->isChecked() && modePage_ && modePage_->ScnButton->isChecked());
    mnuNormal_->setChecked(!mnuFixed_->isChecked() && !mnuScientific_->isChecked());
}
