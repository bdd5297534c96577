#include "calculator/windows/calc_main_frm.h"

#include "calculator/engine/calc_settings.h"
#include "calculator/windows/calc_display_panel.h"
#include "calculator/windows/calc_keypad.h"
#include "calculator/windows/calc_metrics.h"
#include "calculator/windows/calc_mode_page.h"
#include "pagekit/page_widgets.h"
#include "pagekit/version_info.h"
#include "platform/twips.h"
#include "platform/window_functions.h"
#include "shapedata/value_list.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QWindow>

using namespace CalcMetrics;

namespace {

// The clock shows the time to the second: two refreshes a second keep it on time, and an idle
// calculator does no work at all.
constexpr int kClockIntervalMs = 500;
// The hidden box Copy passes the text through lies below the visible area.
constexpr double kDummyBoxLeft = 540, kDummyBoxTop = 7920;

QFrame *SunkenFrame(QWidget *parent, const char *name, const QRect &rect)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setGeometry(rect);
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Sunken);
    return frame;
}

} // namespace

CalcMainFrm::CalcMainFrm(const VoiceFactory &voiceFactory, bool alwaysOnTop, QWidget *parent, Calc::State &state)
    : QDialog(parent), engine_(state), voiceFactory_(voiceFactory), alwaysOnTop_(alwaysOnTop)
{
    SetUpFixedWindow(*this, "CalcMainFrm", QStringLiteral("Scientific CALCULATOR"), kClientWidth, kClientHeight);
    setWindowIcon(QIcon(QStringLiteral(":/calculator.svg")));

    auto *menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("CalcMenuBar"));
    CreateMenus(menuBar);
    const int menuHeight = menuBar->sizeHint().height();
    menuBar->setGeometry(0, 0, twips(kClientWidth), menuHeight);
    setFixedSize(twips(kClientWidth), menuHeight + twips(kClientHeight));

    auto *content = new QWidget(this);
    content->setObjectName(QStringLiteral("CalcContent"));
    content->setGeometry(0, menuHeight, twips(kClientWidth), twips(kClientHeight));

    QLabel *topBar = ColorStrip(content, TwipsRect(kTopBarLeft, kTopBarTop, kTopBarWidth, kTopBarHeight), kTopBarBlue,
                                QString::fromLatin1(VersionInfo::kLegalCopyright), Qt::AlignCenter);
    topBar->setObjectName(QStringLiteral("LegalBar"));
    FitToWidth(topBar);

    QFrame *displayFrame = SunkenFrame(
        content, "DisplayFrame",
        TwipsRect(kDisplayFrameLeft, kDisplayFrameTop, kDisplayFrameWidth, kDisplayFrameHeight));
    frame1_ = new CalcDisplayPanel(displayFrame);
    frame1_->setGeometry(TwipsRect(kPanelInset, kPanelInset, kPanelWidth, kPanelHeight));

    const CalcKeypad::KeyHandler pressed = [this](const Calc::KeyDef &key, CalcKeypad::Origin origin) {
        PressKey(key, origin);
    };
    selectTab_ = new QTabWidget(content);
    selectTab_->setObjectName(QStringLiteral("SelectTab"));
    selectTab_->setGeometry(TwipsRect(kTabLeft, kTabTop, kTabWidth, kTabHeight));
    selectTab_->setFocusPolicy(Qt::NoFocus);
    selectTab_->tabBar()->setFocusPolicy(Qt::NoFocus);
    // The four tabs share the width evenly, as one row.
    selectTab_->tabBar()->setUsesScrollButtons(false);
    selectTab_->tabBar()->setExpanding(true);
    selectTab_->setStyleSheet(
        QStringLiteral("QTabBar::tab { width: %1px; padding: 3px 0px; }").arg(selectTab_->width() / 4 - 2));
    struct Tab {
        const char *name;
        const char16_t *caption;
        Calc::KeyPanel panel;
    };
    QList<QWidget *> tabPanels;
    for (const Tab &t : {Tab{"FirstTab", u"1st Function ", Calc::KeyPanel::First},
                         Tab{"SecondTab", u" 2nd Function ", Calc::KeyPanel::Second},
                         Tab{"ThirdTab", u" 3rd Function ", Calc::KeyPanel::Third}}) {
        auto *page = new QWidget;
        tabPanels << CalcKeypad::KeyPanel(page, t.name, QRect(QPoint(0, 0), selectTab_->size()), kKeyTabBack, t.panel,
                                          pressed);
        selectTab_->addTab(page, QString::fromUtf16(t.caption));
    }
    modePage_ = new CalcModePage;
    selectTab_->addTab(modePage_, QStringLiteral(" Calc Mode"));
    connect(selectTab_, &QTabWidget::currentChanged, this, &CalcMainFrm::SelectTab_Click);

    QFrame *padFrame = SunkenFrame(content, "PadFrame",
                                   TwipsRect(kPadFrameLeft, kPadFrameTop, kPadFrameWidth, kPadFrameHeight));
    QWidget *keyPad = CalcKeypad::KeyPanel(padFrame, "KeyPad",
                                           TwipsRect(kPadPanelLeft, kPadPanelTop, kPadPanelWidth, kPadPanelHeight),
                                           kPadBack, Calc::KeyPanel::Pad, pressed);
    SetTabOrder(tabPanels, keyPad);

    dummyBox_ = new QLineEdit(content);
    dummyBox_->setObjectName(QStringLiteral("DummyBox"));
    dummyBox_->move(twips(kDummyBoxLeft), twips(kDummyBoxTop));
    dummyBox_->setFocusPolicy(Qt::NoFocus);

    clock_ = new QTimer(this);
    clock_->setObjectName(QStringLiteral("ClockTimer"));
    clock_->setInterval(kClockIntervalMs);
    connect(clock_, &QTimer::timeout, this, &CalcMainFrm::ClockTick);

    engine_.outlets().readOut = [this](const QString &text) { SpeakAsync(text); };
    ConnectModeOptions();
    ConnectDataServices();
    Form_Load();
}

CalcMainFrm::~CalcMainFrm()
{
    engine_.StopClock();
    if (QWindow *w = windowHandle())
        w->removeEventFilter(this);
}

// A second copy of the program never gets this far: it hands over to the running copy at start.
void CalcMainFrm::Form_Load() { InitCalculator(); }

void CalcMainFrm::InitCalculator()
{
    Calc::State &s = engine_.state();
    // Each step on its own: none of them can keep the window from opening.
    LoadCalcSettings();
    engine_.StartUp();
    if (s.RadianMode)
        SelectOption(modePage_->RadButton, &CalcMainFrm::RadButton_Click);
    else if (s.GradianMode)
        SelectOption(modePage_->GradButton, &CalcMainFrm::GradButton_Click);
    else
        SelectOption(modePage_->DegButton, &CalcMainFrm::DegButton_Click);
    if (const std::optional<double> memory = CalcSettings::StoredMemory())
        s.Memory = *memory;
    engine_.ShowMemoryIndicator();
    QComboBox *prec = modePage_->PrecBox;
    {
        // Restoring the selection runs no change handling: the two precisions stay for the options.
        const QSignalBlocker quiet(prec);
        prec->clear();
        prec->setEnabled(false);
        for (int i = 0; i <= 14; ++i)
            prec->addItem(QString::number(i));
        prec->setCurrentIndex(-1);
        if (!s.FixPrecision.isBlank())
            prec->setCurrentIndex(static_cast<int>(CalcFunctions::MinOf(s.FixPrecision.toNumber(), 14)));
        else if (!s.SciPrecision.isBlank())
            prec->setCurrentIndex(static_cast<int>(CalcFunctions::MinOf(s.SciPrecision.toNumber(), 14)));
    }
    modePage_->PrecLab->setEnabled(prec->isEnabled());
    if (!s.FixPrecision.isBlank())
        SelectOption(modePage_->FxnButton, &CalcMainFrm::FxnButton_Click);
    else if (!s.SciPrecision.isBlank())
        SelectOption(modePage_->ScnButton, &CalcMainFrm::ScnButton_Click);
    else
        SelectOption(modePage_->StdButton, &CalcMainFrm::StdButton_Click);
    LoadFiles();
    ShowDisplay();
    frame1_->setFocus();
}

void CalcMainFrm::LoadCalcSettings()
{
    Calc::State &s = engine_.state();
    s.CalcReadOut = CalcSettings::StoredReadOut();
    APIModule::SetTopMost(this, alwaysOnTop_);
    mnuReadOut_->setChecked(s.CalcReadOut);
    mnuOnTop_->setChecked(alwaysOnTop_);
    RefreshModeMenus();
    voice_ = voiceFactory_ ? voiceFactory_() : nullptr;
}

void CalcMainFrm::SetTabOrder(const QList<QWidget *> &tabPanels, QWidget *keyPad)
{
    // Keys of hidden tabs are passed over by Tab, so one chain serves every tab shown.
    QList<QWidget *> chain{frame1_};
    for (QWidget *panel : tabPanels)
        for (QPushButton *key : CalcKeypad::Keys(panel))
            chain << key;
    chain << modePage_->TabStops();
    for (QPushButton *key : CalcKeypad::Keys(keyPad))
        chain << key;
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void CalcMainFrm::PressKey(const Calc::KeyDef &key, CalcKeypad::Origin origin)
{
    if (key.dropsTopmost)
        APIModule::SetTopMost(this, false);
    Calc::PressKey(engine_, key);
    if (key.dropsTopmost)
        APIModule::SetTopMost(this, alwaysOnTop_);
    ShowDisplay();
    // From the keyboard the focus stays where it is; a dialog the key opened gives it back there.
    if (origin == CalcKeypad::Origin::Click)
        frame1_->TakeFocusAfterClick();
}

void CalcMainFrm::SelectTab_Click(int tab)
{
    engine_.TabChanged(tab);
    ShowDisplay();
}

void CalcMainFrm::ShowDialog(QDialog &dialog)
{
    APIModule::SetTopMost(this, false);
    dialog.exec();
    APIModule::SetTopMost(this, alwaysOnTop_);
}

void CalcMainFrm::ShowDisplay()
{
    frame1_->Show(engine_.display());
    const bool running = engine_.ClockRunning();
    if (running && !clock_->isActive())
        clock_->start();
    else if (!running)
        clock_->stop();
    // No copy of the clock's time: Copy waits until the clock stops.
    mnuCopy_->setEnabled(!running);
}

void CalcMainFrm::ClockTick()
{
    engine_.ShowClock(engine_.outlets().now ? engine_.outlets().now() : QDateTime::currentDateTime());
    ShowDisplay();
}

void CalcMainFrm::SpeakAsync(const QString &text) { ReadOut(voice_.get(), text); }

void CalcMainFrm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The keyboard map sees every key the window gets, before the widget with the focus.
    if (QWindow *w = windowHandle()) {
        w->removeEventFilter(this);
        w->installEventFilter(this);
    }
}

bool CalcMainFrm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == windowHandle() && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const Calc::KeyboardAction a = Calc::KeyboardKey(key->key(), key->modifiers());
        // The map looks at every key first and neither takes nor changes it: the control with the
        // focus gets the key afterwards (Up moves on the precision list and the mode options as
        // Down does). A key button takes no arrow, the precision list no typed character, and
        // Enter presses no button of the window.
        if (a.key)
            PressKey(*a.key, CalcKeypad::Origin::Keyboard);
        else if (a.tab >= 0)
            selectTab_->setCurrentIndex(a.tab);
    }
    return QDialog::eventFilter(watched, event);
}

void CalcMainFrm::keyPressEvent(QKeyEvent *event)
{
    // Escape and Enter are calculator keys here: they neither close the window nor press a button.
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void CalcMainFrm::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
}

void CalcMainFrm::Form_Activate()
{
    APIModule::SetTopMost(this, alwaysOnTop_);
    if (engine_.state().CalcReadOut)
        ReadOut(voice_.get(), QString());
}

void CalcMainFrm::closeEvent(QCloseEvent *event)
{
    Form_QueryUnload(); // never cancels
    QDialog::closeEvent(event);
}

void CalcMainFrm::Form_QueryUnload()
{
    if (unloaded_)
        return;
    unloaded_ = true;
    engine_.StopClock();
    clock_->stop();
    CalcSettings::SaveMemory(engine_.state().Memory);
    SaveFiles();
}
