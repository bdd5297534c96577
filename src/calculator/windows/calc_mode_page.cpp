#include "calculator/windows/calc_mode_page.h"

#include "calculator/windows/calc_metrics.h"
#include "pagekit/page_widgets.h"
#include "platform/twips.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>

using namespace CalcMetrics;

namespace {

// Places on the tab, in twips: two groups side by side, the precision bar under them.
constexpr double kGroupTop = 60, kGroupWidth = 2185, kGroupHeight = 1695;
constexpr double kLeftGroup = 60, kRightGroup = 2365;
constexpr double kHeaderHeight = 300;
constexpr double kOptionLeft = 240, kOptionTop = 480, kOptionStep = 420, kOptionWidth = 1850, kOptionHeight = 300;
constexpr double kBarTop = 1845, kBarWidth = 4490, kBarHeight = 420;
constexpr double kPrecBoxWidth = 870, kPrecBoxHeight = 315;

// An option of a mode group. Tab reaches every option, not only the selected one of its group as
// for other radio buttons: each is a stop of its own, selected by the space bar.
class ModeOption : public QRadioButton {
public:
    ModeOption(const QString &caption, QWidget *parent) : QRadioButton(caption, parent)
    {
        setFocusPolicy(Qt::TabFocus);
    }

protected:
    void focusInEvent(QFocusEvent *event) override
    {
        QRadioButton::focusInEvent(event); // takes Tab from the group's other options
        if (const QButtonGroup *options = group())
            for (QAbstractButton *option : options->buttons())
                option->setFocusPolicy(Qt::TabFocus);
    }
};

// The precision list changes by its own keys (the arrows, Home, End, Page Up and Page Down, the open
// list) and the mouse only. A character typed on it searches no entry: the calculator's keyboard
// sees every key first, and a digit, the point, an operator typed there is the calculator's alone
// (53+1= would otherwise leave precision 10 behind).
class PrecisionList : public QComboBox {
public:
    using QComboBox::QComboBox;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        const QString typed = event->text();
        if (!typed.isEmpty() && typed.front().isPrint() && event->key() != Qt::Key_Space) {
            event->ignore();
            return;
        }
        QComboBox::keyPressEvent(event);
    }
};

// A group panel in the window colour with its header bar and three options from top to bottom.
QWidget *Group(QWidget *parent, const char *name, double left, const QString &header, QRadioButton *(&options)[3],
               const char *const (&names)[3], const char16_t *const (&captions)[3])
{
    auto *group = new QWidget(parent);
    group->setObjectName(QString::fromLatin1(name));
    group->setGeometry(TwipsRect(left, kGroupTop, kGroupWidth, kGroupHeight));
    group->setAutoFillBackground(true);
    QPalette p = group->palette();
    p.setColor(QPalette::Window, p.color(QPalette::Base));
    group->setPalette(p);
    ColorStrip(group, TwipsRect(0, 0, kGroupWidth, kHeaderHeight), kHeaderBlue, header);
    auto *exclusive = new QButtonGroup(group);
    for (int i = 0; i < 3; ++i) {
        options[i] = new ModeOption(QString::fromUtf16(captions[i]), group);
        options[i]->setObjectName(QString::fromLatin1(names[i]));
        options[i]->setGeometry(TwipsRect(kOptionLeft, kOptionTop + i * kOptionStep, kOptionWidth, kOptionHeight));
        exclusive->addButton(options[i]);
    }
    return group;
}

} // namespace

CalcModePage::CalcModePage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ModeTab"));
    QRadioButton *display[3];
    Group(this, "DisplayModes", kLeftGroup, QStringLiteral("Display Modes"), display,
          {"FxnButton", "ScnButton", "StdButton"}, {u" Fixed Mode", u" Scientific Mode", u" Normal Mode"});
    QRadioButton *angle[3];
    Group(this, "AngularModes", kRightGroup, QStringLiteral("Angular Modes"), angle,
          {"DegButton", "RadButton", "GradButton"}, {u" Degree Mode", u" Radian Mode", u" Gradian Mode"});
    FxnButton = display[0];
    ScnButton = display[1];
    StdButton = display[2];
    DegButton = angle[0];
    RadButton = angle[1];
    GradButton = angle[2];
    // When the window is made, no option is selected.
    for (QRadioButton *b : {FxnButton, ScnButton, StdButton, DegButton, RadButton, GradButton}) {
        b->group()->setExclusive(false);
        b->setChecked(false);
        b->group()->setExclusive(true);
    }

    auto *bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("PrecisionBar"));
    bar->setGeometry(TwipsRect(kLeftGroup, kBarTop, kBarWidth, kBarHeight));
    bar->setAutoFillBackground(true);
    QPalette p = bar->palette();
    p.setColor(QPalette::Window, kPrecisionBar);
    bar->setPalette(p);
    PrecLab = new QLabel(QStringLiteral("Display Precision [for Fixed & Scientific Modes]"), bar);
    PrecLab->setObjectName(QStringLiteral("PrecLab"));
    PrecLab->setGeometry(TwipsRect(120, 0, kBarWidth - kPrecBoxWidth - 240, kBarHeight));
    QPalette white = PrecLab->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    PrecLab->setPalette(white);
    FitToWidth(PrecLab);
    PrecBox = new PrecisionList(bar);
    PrecBox->setObjectName(QStringLiteral("PrecBox"));
    PrecBox->setEditable(false);
    PrecBox->setGeometry(
        TwipsRect(kBarWidth - kPrecBoxWidth - 60, (kBarHeight - kPrecBoxHeight) / 2, kPrecBoxWidth, kPrecBoxHeight));
}

QList<QWidget *> CalcModePage::TabStops() const
{
    return {FxnButton, ScnButton, StdButton, DegButton, RadButton, GradButton, PrecBox};
}
