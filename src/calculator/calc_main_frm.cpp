#include "calculator/calc_main_frm.h"

#include "calculator/calc_display_panel.h"
#include "calculator/calc_keypad.h"
#include "calculator/calc_metrics.h"
#include "platform/page_widgets.h"
#include "platform/twips.h"
#include "platform/window_functions.h"
#include "shell/version_info.h"

#include <QKeyEvent>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

using namespace CalcMetrics;

namespace {

// The clock shows the time to the second: two refreshes a second keep it on time.
constexpr int kClockIntervalMs = 500;

// Makes a boxed, sunken frame at the given geometry. The display panel or key panel that the
// caller places inside it is positioned relative to the frame's own corner.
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
    // The content widget below covers the same kClientWidth by kClientHeight area, converted with
    // twips, so the layout fills the client area that is set here.
    SetUpFixedWindow(*this, "CalcMainFrm", QStringLiteral("Scientific CALCULATOR"), kClientWidth, kClientHeight);

    auto *content = new QWidget(this);
    content->setObjectName(QStringLiteral("CalcContent"));
    content->setGeometry(0, 0, twips(kClientWidth), twips(kClientHeight));

    QLabel *topBar = ColorStrip(content, TwipsRect(kTopBarLeft, kTopBarTop, kTopBarWidth, kTopBarHeight), kTopBarBlue,
                                QString::fromLatin1(VersionInfo::kLegalCopyright), Qt::AlignCenter);
    topBar->setObjectName(QStringLiteral("LegalBar"));
    FitToWidth(topBar);

    QFrame *displayFrame = SunkenFrame(
        content, "DisplayFrame", TwipsRect(kDisplayFrameLeft, kDisplayFrameTop, kDisplayFrameWidth, kDisplayFrameHeight));
    frame1_ = new CalcDisplayPanel(displayFrame);
    frame1_->setGeometry(TwipsRect(kPanelInset, kPanelInset, kPanelWidth, kPanelHeight));

    // One handler is shared by all four key panels, so tab keys and pad keys alike reach PressKey
    // and the redraw that follows it.
    const CalcKeypad::KeyHandler pressed = [this](const Calc::KeyDef &key) { PressKey(key); };
    selectTab_ = new QTabWidget(content);
    selectTab_->setObjectName(QStringLiteral("SelectTab"));
    selectTab_->setGeometry(TwipsRect(kTabLeft, kTabTop, kTabWidth, kTabHeight));
    // Neither the tab widget nor its bar takes focus, so keyboard focus stays on the display
    // panel, which PressKey and InitCalculator give it back to.
    selectTab_->setFocusPolicy(Qt::NoFocus);
    selectTab_->tabBar()->setFocusPolicy(Qt::NoFocus);
    struct Tab {
        const char *name;
        const char16_t *caption;
        Calc::KeyPanel panel;
    };
    for (const Tab &t : {Tab{"FirstTab", u"1st Function ", Calc::KeyPanel::First},
                         Tab{"SecondTab", u" 2nd Function ", Calc::KeyPanel::Second},
                         Tab{"ThirdTab", u" 3rd Function ", Calc::KeyPanel::Third}}) {
        auto *page = new QWidget;
        // Each page's key panel spans the tab widget's size as set just above. The loop order
        // First, Second, Third fixes the tab indices 0, 1 and 2 that SelectTab_Click passes to the
        // engine.
        CalcKeypad::KeyPanel(page, t.name, QRect(QPoint(0, 0), selectTab_->size()), kKeyTabBack, t.panel, pressed);
        selectTab_->addTab(page, QString::fromUtf16(t.caption));
    }
    // This is connected only after the pages exist, so the currentChanged signal that adding the
    // first page emits never reaches the engine before start-up.
    connect(selectTab_, &QTabWidget::currentChanged, this, &CalcMainFrm::SelectTab_Click);

    QFrame *padFrame =
        SunkenFrame(content, "PadFrame", TwipsRect(kPadFrameLeft, kPadFrameTop, kPadFrameWidth, kPadFrameHeight));
    CalcKeypad::KeyPanel(padFrame, "KeyPad", TwipsRect(kPadPanelLeft, kPadPanelTop, kPadPanelWidth, kPadPanelHeight),
                         kPadBack, Calc::KeyPanel::Pad, pressed);

    // The timer is created stopped; only ShowDisplay starts it, once the engine reports a running
    // clock.
    clock_ = new QTimer(this);
    clock_->setInterval(kClockIntervalMs);
    connect(clock_, &QTimer::timeout, this, &CalcMainFrm::ClockTick);

    // This is bound before Form_Load, so anything the engine reads out during start-up already has
    // a target. voice_ stays empty until InitCalculator runs, and it also stays empty when no
    // factory was given.
    engine_.outlets().readOut = [this](const QString &text) { SpeakAsync(text); };
    Form_Load();
}

// The engine's clock is stopped before the window and its timer are destroyed.
CalcMainFrm::~CalcMainFrm() { engine_.StopClock(); }

void CalcMainFrm::Form_Load() { InitCalculator(); }

void CalcMainFrm::InitCalculator()
{
    // An empty factory leaves the calculator without a voice.
    voice_ = voiceFactory_ ? voiceFactory_() : nullptr;
    APIModule::SetTopMost(this, alwaysOnTop_);
    engine_.StartUp();
    Calc::State &s = engine_.state();
    // With neither radian nor gradian set, degree mode is switched on. The label below checks
    // RADIAN first, then GRADIAN, and otherwise shows DEGREE.
    if (!s.RadianMode && !s.GradianMode)
        s.DegreeMode = true;
    frame1_->SetModeIndicator(s.RadianMode ? QStringLiteral("RADIAN")
                                           : (s.GradianMode ? QStringLiteral("GRADIAN") : QStringLiteral("DEGREE")));
    // FIX takes precedence over SCI. When neither precision is set, the display mode shows NORM.
    frame1_->SetDispModeIndicator(!s.FixPrecision.isBlank()
                                      ? QStringLiteral("FIX")
                                      : (!s.SciPrecision.isBlank() ? QStringLiteral("SCI") : QStringLiteral("NORM")));
    engine_.ShowMemoryIndicator();
    ShowDisplay();
    frame1_->setFocus();
}

void CalcMainFrm::PressKey(const Calc::KeyDef &key)
{
    // Keys flagged dropsTopmost take the window off always-on-top while the engine handles them.
    // Afterwards the main window's setting is applied again, whether that setting is on or off.
    if (key.dropsTopmost)
        APIModule::SetTopMost(this, false);
    Calc::PressKey(engine_, key);
    if (key.dropsTopmost)
        APIModule::SetTopMost(this, alwaysOnTop_);
    ShowDisplay();
    frame1_->setFocus();
}

void CalcMainFrm::SelectTab_Click(int tab)
{
    engine_.TabChanged(tab);
    ShowDisplay();
}

void CalcMainFrm::ShowDisplay()
{
    frame1_->Show(engine_.display());
    // The timer is started only when it is not already active, so a running timer keeps its phase
    // instead of restarting on every key. When the engine's clock is off, the timer is stopped.
    if (engine_.ClockRunning() && !clock_->isActive())
        clock_->start();
    else if (!engine_.ClockRunning())
        clock_->stop();
}

void CalcMainFrm::ClockTick()
{
    // An injected now outlet, when set, replaces the system time as the source of the clock text.
    engine_.ShowClock(engine_.outlets().now ? engine_.outlets().now() : QDateTime::currentDateTime());
    ShowDisplay();
}

void CalcMainFrm::SpeakAsync(const QString &text) { ReadOut(voice_.get(), text); }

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
