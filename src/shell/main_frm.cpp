#include "main_frm.h"

#include "beamload/beam_load_tab.h"
#include "browse/browse_tab.h"
#include "calculator/windows/calc_main_frm.h"
#include "connection/connection_tab.h"
#include "find/find_tab.h"
#include "pagekit/copy_menu.h"
#include "pagekit/main_settings.h"
#include "pagekit/version_info.h"
#include "platform/flex_grid.h"
#include "platform/settings.h"
#include "platform/status_panel.h"
#include "platform/twips.h"
#include "platform/vb_keys.h"
#include "platform/window_functions.h"
#include "shapedata/data_proc.h"
#include "shell/about_frm.h"
#include "viewall/view_all_tab.h"
#include "weight/wt_calcs_frm.h"
#include "weight/wt_calcs_frm_a.h"

#include <QAbstractSpinBox>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>

namespace {

// The shell's own steps of the start-up, placed among the pages' steps.
constexpr int kStatusBarStep = -1;
constexpr int kVoiceStep = -2;

struct StartupEntry {
    int tab;
    StartupStep step;
};

// The start-up order after the switches and the first tab switch. Each page's options are set before
// any category is restored, so the category handlers fill the pages with the restored options; the
// Find criterion list is filled before the saved criteria are set; nothing after the voice speaks.
constexpr StartupEntry kStartupOrder[] = {
    {MainFrm::TabBrowse, StartupStep::Options},
    {MainFrm::TabBrowse, StartupStep::GridLayout},
    {MainFrm::TabViewAll, StartupStep::Options},
    {MainFrm::TabFind, StartupStep::Options},
    {MainFrm::TabBrowse, StartupStep::Category},
    {MainFrm::TabFind, StartupStep::Category},
    {MainFrm::TabFind, StartupStep::FixedLists},
    {MainFrm::TabViewAll, StartupStep::Category},
    {MainFrm::TabBeamLoad, StartupStep::Category},
    {MainFrm::TabBeamLoad, StartupStep::FixedLists},
    {MainFrm::TabBeamLoad, StartupStep::BeamSpan},
    {MainFrm::TabBeamLoad, StartupStep::Edition},
    {MainFrm::TabFind, StartupStep::FindCriteria},
    {MainFrm::TabConnection, StartupStep::BoltGrid},
    {kStatusBarStep, StartupStep::Options},
    {kVoiceStep, StartupStep::Options},
    {MainFrm::TabConnection, StartupStep::WeldRoutines},
};

struct CloseEntry {
    int tab;
    CloseStep step;
};

// The close order: a running iteration is stopped first, then every choice is saved.
constexpr CloseEntry kCloseOrder[] = {
    {MainFrm::TabConnection, CloseStep::StopIteration},
    {MainFrm::TabBrowse, CloseStep::Category},
    {MainFrm::TabFind, CloseStep::Category},
    {MainFrm::TabViewAll, CloseStep::Category},
    {MainFrm::TabBeamLoad, CloseStep::Category},
    {MainFrm::TabBrowse, CloseStep::Size},
    {MainFrm::TabBeamLoad, CloseStep::Size},
    {MainFrm::TabFind, CloseStep::FindCriteria},
    {MainFrm::TabBrowse, CloseStep::Options},
    {MainFrm::TabViewAll, CloseStep::Options},
    {MainFrm::TabFind, CloseStep::Options},
    {MainFrm::TabBeamLoad, CloseStep::BeamSpan},
    {MainFrm::TabConnection, CloseStep::BoltRows},
    {MainFrm::TabConnection, CloseStep::WeldChoices},
};

// Window metrics, in twips.
constexpr double kStripLeft = 60, kStripTop = 50, kStripWidth = 10930, kStripHeight = 495;
constexpr double kButtonWidth = 2175, kButtonHeight = 435;
constexpr double kPagesTop = kStripTop + kStripHeight + 30;
constexpr double kClientWidth = 11055;
constexpr double kPagesLeft = 45;

// A box the user types into, whose Cut takes the selected text out.
bool TakesCut(const QWidget *widget)
{
    if (const auto *combo = qobject_cast<const QComboBox *>(widget))
        widget = combo->isEditable() ? combo->lineEdit() : nullptr;
    if (const auto *line = qobject_cast<const QLineEdit *>(widget))
        return !line->isReadOnly();
    if (const auto *text = qobject_cast<const QTextEdit *>(widget))
        return !text->isReadOnly();
    if (const auto *plain = qobject_cast<const QPlainTextEdit *>(widget))
        return !plain->isReadOnly();
    if (const auto *spin = qobject_cast<const QAbstractSpinBox *>(widget))
        return !spin->isReadOnly();
    return false;
}

const QString kSwitchOn = QStringLiteral("1");
const QString kSwitchOff = QStringLiteral("0");

} // namespace

const std::array<QString, MainFrm::TabCount> MainFrm::kTabCaptions = {
    QStringLiteral("Browse Sections"),     QStringLiteral("Find Sections"),     QStringLiteral("View All"),
    QStringLiteral("Allowable Beam Load"), QStringLiteral("Connection Design"),
};

MainFrm::MainFrm(VoiceFactory voiceFactory, QWidget *parent)
    : QMainWindow(parent), voiceFactory_(std::move(voiceFactory))
{
    setObjectName(QStringLiteral("MainFrm"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPointSizeF(8.25);
    setFont(tahoma);

    CreatePages();
    CreateMenus();
    CreateStatusBar();
    for (TabPage *page : pages_)
        WireCopyGrid(page);
    // A read that fails on any page, at start-up or later, is told on the page the user is on.
    connect(&DataProc::ShapeDatabaseWatch::Instance(), &DataProc::ShapeDatabaseWatch::ReadFailed, this,
            [this] { SetSelectionText(StatusText::kNone); });
    QCoreApplication::instance()->installEventFilter(this);
    setFixedSize(sizeHint());
    CentreOnScreen(*this);
}

MainFrm::~MainFrm() = default;

void MainFrm::CreatePages()
{
    auto *central = new QWidget(this);
    central->setFixedSize(twips(kClientWidth), twips(kPagesTop + kPageHeightTwips + 40));
    setCentralWidget(central);

    auto *strip = new QWidget(central);
    strip->setObjectName(QStringLiteral("SelectionPic"));
    strip->setGeometry(twips(kStripLeft), twips(kStripTop), twips(kStripWidth), twips(kStripHeight));
    optGroup_ = new QButtonGroup(this);
    optGroup_->setExclusive(true);
    for (int i = 0; i < TabCount; ++i) {
        auto *button = new QPushButton(kTabCaptions[i], strip);
        button->setObjectName(QStringLiteral("OptButton%1").arg(i));
        button->setCheckable(true);
        button->setFocusPolicy(Qt::TabFocus);
        button->setGeometry(twips(i * kButtonWidth), twips((kStripHeight - kButtonHeight) / 2), twips(kButtonWidth),
                            twips(kButtonHeight));
        button->setMouseTracking(true);
        optGroup_->addButton(button, i);
        optButtons_[i] = button;
    }
    // An option button runs its handler when it is switched on, not when it is clicked while on.
    connect(optGroup_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            OptButton_Click(id);
    });

    selectionTab_ = new QTabWidget(central);
    selectionTab_->setObjectName(QStringLiteral("SelectionTab"));
    selectionTab_->setDocumentMode(true);
    selectionTab_->tabBar()->hide();
    // The option buttons switch the pages: the hidden tab bar is no stop for Tab (the focus sent to
    // it went nowhere, and Tab from the buttons never reached the page).
    selectionTab_->tabBar()->setFocusPolicy(Qt::NoFocus);
    selectionTab_->setGeometry(twips(kPagesLeft), twips(kPagesTop), twips(kPageWidthTwips), twips(kPageHeightTwips));
    // One page per tab; a tab whose subsystem is not built yet shows an empty page.
    pages_[TabBrowse] = new BrowseTab(*this);
    pages_[TabFind] = new FindTab(*this);
    pages_[TabViewAll] = new ViewAllTab(*this);
    pages_[TabBeamLoad] = new BeamLoadTab(*this);
    pages_[TabConnection] = new ConnectionTab(*this);
    for (int i = 0; i < TabCount; ++i) {
        pages_[i]->setObjectName(QStringLiteral("Page%1").arg(i));
        selectionTab_->addTab(pages_[i], kTabCaptions[i]);
    }
}

void MainFrm::CreateMenus()
{
    auto addItem = [this](QMenu *menu, const char *name, const QString &caption, const QKeySequence &shortcut,
                          void (MainFrm::*handler)()) {
        QAction *action = menu->addAction(caption, this, handler);
        action->setObjectName(QString::fromLatin1(name));
        if (!shortcut.isEmpty()) {
            action->setShortcut(shortcut);
            shortcutActions_ << action;
        }
        return action;
    };

    QMenu *file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    addItem(file, "mnuCalc", QStringLiteral("Scientific Calculator        "), QKeySequence(Qt::SHIFT | Qt::Key_F1),
            &MainFrm::mnuCalc_Click);
    file->addSeparator();
    QMenu *weight = file->addMenu(QStringLiteral("Weight Calculator"));
    weight->setObjectName(QStringLiteral("xxx"));
    addItem(weight, "mnuWtCalc", QStringLiteral("Type 1          "), QKeySequence(Qt::CTRL | Qt::Key_W),
            &MainFrm::mnuWtCalc_Click);
    addItem(weight, "mnuWtCalcA", QStringLiteral("Type 2"), QKeySequence(Qt::CTRL | Qt::Key_Y),
            &MainFrm::mnuWtCalcA_Click);
    file->addSeparator();
    mnuPrint_ = addItem(file, "mnuPrint", QStringLiteral("Print"), QKeySequence(Qt::CTRL | Qt::Key_P),
                        &MainFrm::mnuPrint_Click);
    file->addSeparator();
    addItem(file, "mnuTerminate", QStringLiteral("Exit"), QKeySequence(Qt::CTRL | Qt::Key_X),
            &MainFrm::mnuTerminate_Click);

    QMenu *option = menuBar()->addMenu(QStringLiteral("&Option"));
    option->setObjectName(QStringLiteral("mnuOption"));
    mnuOnTop_ = addItem(option, "mnuOnTop", QStringLiteral("Always On Top             "),
                        QKeySequence(Qt::CTRL | Qt::Key_T), &MainFrm::mnuOnTop_Click);
    mnuOnTop_->setCheckable(true);
    option->addSeparator();
    mnuReadOut_ = addItem(option, "mnuReadOut", QStringLiteral("Read Out Loud          "),
                          QKeySequence(Qt::CTRL | Qt::Key_R), &MainFrm::mnuReadOut_Click);
    mnuReadOut_->setCheckable(true);

    QMenu *help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    addItem(help, "mnuAbout", QStringLiteral("About        "), QKeySequence(), &MainFrm::mnuAbout_Click);

    copyMenu_ = new CopyMenu([this] { return selectionTab_->currentIndex(); },
                             [this](int tab) { return tab >= 0 && tab < TabCount ? pages_[tab]->CopyGrid() : nullptr; },
                             [this] { return gridMouseSelect_; }, this);
}

void MainFrm::CreateStatusBar()
{
    QStatusBar *bar = statusBar();
    bar->setObjectName(QStringLiteral("StatBar"));
    bar->setSizeGripEnabled(false);
    bar->setMouseTracking(true);
    statPanel1_ = new StatusPanel(bar);
    statPanel1_->setObjectName(QStringLiteral("StatBarPanel1"));
    statDate_ = new QLabel(bar);
    statDate_->setObjectName(QStringLiteral("StatBarDate"));
    statTime_ = new QLabel(bar);
    statTime_->setObjectName(QStringLiteral("StatBarTime"));
    for (QLabel *panel : std::initializer_list<QLabel *>{statPanel1_, statDate_, statTime_}) {
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        panel->setMouseTracking(true);
    }
    statDate_->setAlignment(Qt::AlignCenter);
    statTime_->setAlignment(Qt::AlignCenter);
    statDate_->setFixedWidth(twips(1300));
    statTime_->setFixedWidth(twips(1100));
    bar->addWidget(statPanel1_, 1);
    bar->addPermanentWidget(statDate_);
    bar->addPermanentWidget(statTime_);

    // The date and time panels keep themselves current, as the status bar's own panels do.
    auto tick = [this] {
        const QDateTime now = QDateTime::currentDateTime();
        statDate_->setText(now.date().toString(QStringLiteral("M/d/yyyy")));
        statTime_->setText(now.time().toString(QStringLiteral("h:mm AP")));
    };
    tick();
    auto *clock = new QTimer(this);
    connect(clock, &QTimer::timeout, this, tick);
    clock->start(1000);
}

void MainFrm::WireCopyGrid(TabPage *page)
{
    FlexGrid *grid = page->CopyGrid();
    if (!grid)
        return;
    connect(grid, &FlexGrid::MouseDown, this, [this](int button, int, double, double) {
        if (button == VbKey::kLeftButton)
            gridMouseSelect_ = true;
    });
    // A key that moves the current cell or the selection picks cells as the left button does.
    connect(grid, &FlexGrid::KeyMove, this, [this] { gridMouseSelect_ = true; });
    connect(grid, &FlexGrid::MouseUp, this, [this, grid](int button, int, double x, double y) {
        if (button == VbKey::kRightButton)
            copyMenu_->popup(grid->mapToGlobal(QPoint(twips(x), twips(y))));
    });
}

void MainFrm::Init_MainForm()
{
    setWindowTitle(MainSettings::AppTitle() + QStringLiteral(" v") + VersionInfo::VersionText()
                   + QStringLiteral("  -  ") + QString::fromLatin1(VersionInfo::kLegalCopyright));
    readOutLoud_ = MainSettings::SwitchRule(MainSettings::Get(QStringLiteral("ReadOutLoud"), kSwitchOff)) == 1;
    alwaysOnTop_ = MainSettings::SwitchRule(MainSettings::Get(QStringLiteral("AlwaysOnTop"), kSwitchOff)) == 1;
    APIModule::SetTopMost(this, alwaysOnTop_);
    mnuReadOut_->setChecked(readOutLoud_);
    mnuOnTop_->setChecked(alwaysOnTop_);
    if (optButtons_[TabBrowse]->isChecked())
        OptButton_Click(TabBrowse);
    else
        optButtons_[TabBrowse]->setChecked(true);
    for (const StartupEntry &entry : kStartupOrder)
        RunStartupStep(entry.tab, entry.step);
}

void MainFrm::RunStartupStep(int tab, StartupStep step)
{
    switch (tab) {
    case kStatusBarStep:
        // Without the shape database every list stays empty; say why instead of leaving the user guessing.
        DataProc::ProbeShapeDatabase();
        SetSelectionText(StatusText::kNone);
        return;
    case kVoiceStep:
        voice_ = voiceFactory_ ? voiceFactory_() : nullptr;
        return;
    default:
        pages_[tab]->Startup(step);
    }
}

bool MainFrm::PagesAgreeToClose()
{
    // A second close while a page asks (another Ctrl+X, the window's close box) waits for the answer.
    if (askingToClose_)
        return false;
    askingToClose_ = true;
    bool agreed = true;
    for (int tab = 0; tab < TabCount && agreed; ++tab)
        agreed = pages_[tab]->QueryClose();
    askingToClose_ = false;
    return agreed;
}

void MainFrm::Form_QueryUnload()
{
    for (const CloseEntry &entry : kCloseOrder)
        pages_[entry.tab]->Close(entry.step);
    // The next copy reads what this one leaves: nothing may still wait in memory.
    Settings::Flush();
}

void MainFrm::closeEvent(QCloseEvent *event)
{
    if (!closed_) {
        // The window's close box, File > Exit and its shortcut, a session ending: all come here.
        if (!PagesAgreeToClose()) {
            event->ignore();
            return;
        }
        closed_ = true;
        Form_QueryUnload();
    }
    event->accept();
    voice_.reset();
}

void MainFrm::Form_Resize() { APIModule::SetTopMost(this, alwaysOnTop_); }

void MainFrm::Form_Activate()
{
    APIModule::SetTopMost(this, alwaysOnTop_);
    ReadOut(QString());
}

void MainFrm::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    Form_Resize();
}

void MainFrm::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    Form_Resize();
}

void MainFrm::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        Form_Resize();
    else if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
}

bool MainFrm::IsMenuShortcut(const QKeyEvent &event) const
{
    const QKeySequence pressed(event.keyCombination());
    for (const QAction *action : shortcutActions_)
        if (action->shortcut() == pressed)
            return true;
    return false;
}

bool MainFrm::eventFilter(QObject *watched, QEvent *event)
{
    if (!watched->isWidgetType())
        return QMainWindow::eventFilter(watched, event);
    auto *widget = static_cast<QWidget *>(watched);
    switch (event->type()) {
    case QEvent::ShortcutOverride: {
        // The menu shortcuts win over a text box's own keys, all but Cut: in a box being typed in,
        // Ctrl+X cuts, as everywhere else on the desktop; Exit has it only away from such boxes.
        auto *key = static_cast<QKeyEvent *>(event);
        if (widget->window() != this || !IsMenuShortcut(*key))
            break;
        if (key->matches(QKeySequence::Cut) && TakesCut(widget))
            event->accept(); // the box has the key
        return true;
    }
    case QEvent::ContextMenu:
        // The Menu key or Shift+F10 on the grid of the page shown: the copy menu at its current cell.
        // The mouse opens it on the right button's release instead (WireCopyGrid).
        if (static_cast<QContextMenuEvent *>(event)->reason() == QContextMenuEvent::Keyboard
            && widget == pages_[activeTab_]->CopyGrid()) {
            copyMenu_->PopupAtCurrentCell(*pages_[activeTab_]->CopyGrid());
            return true;
        }
        break;
    case QEvent::MouseMove:
        if (widget->window() == this
            && (widget->parentWidget() == optButtons_[0]->parentWidget() || statusBar()->isAncestorOf(widget)
                || widget == statusBar())) {
            for (TabPage *page : pages_)
                page->ShellPointerMoved();
        }
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainFrm::RestoreAndRaise() { BringToFront(this); }

void MainFrm::ReadOut(const QString &text)
{
    if (readOutLoud_)
        ::ReadOut(voice_.get(), text);
}

void MainFrm::SetSelectionText(const QString &text)
{
    // While the shape database cannot be read, a reset of the panel keeps saying so: the pages it
    // left blank would otherwise look merely empty.
    const bool unreadable = text == StatusText::kNone && DataProc::ShapeDatabaseUnreadable();
    if (!unreadable) {
        statPanel1_->SetText(text);
        return;
    }
    // The database's path is what the user needs to mend it: where the panel is too narrow, the path
    // is shortened in its middle, and the whole message is the panel's tool tip.
    const QString file = DataProc::ShapeDatabaseFile();
    const QString message = StatusText::DatabaseUnreadable(file);
    statPanel1_->SetText(message, message.size() - file.size());
}

QString MainFrm::SelectionText() const { return statPanel1_->text(); }

bool MainFrm::SuspendReadOut()
{
    const bool wasOn = readOutLoud_;
    readOutLoud_ = false;
    return wasOn;
}

void MainFrm::ResumeReadOut(bool wasOn) { readOutLoud_ = wasOn; }

void MainFrm::ShowModal(const std::function<void()> &show)
{
    ReadOut(QString());
    APIModule::SetTopMost(this, false);
    if (show)
        show();
    Settings::Flush(); // what the window saved as it closed
    APIModule::SetTopMost(this, alwaysOnTop_);
}

void MainFrm::mnuCalc_Click()
{
    ShowModal([this] {
        CalcMainFrm calculator(voiceFactory_, alwaysOnTop_, this);
        calculator.exec();
    });
}

void MainFrm::mnuWtCalc_Click()
{
    ShowModal([this] {
        WtCalcsFrm window(this);
        window.exec();
    });
}

void MainFrm::mnuWtCalcA_Click()
{
    ShowModal([this] {
        WtCalcsFrmA window(this);
        window.exec();
    });
}

void MainFrm::mnuAbout_Click()
{
    ShowModal([this] {
        AboutFrm about(voiceFactory_, readOutLoud_, this);
        about.exec();
    });
}

void MainFrm::mnuPrint_Click()
{
    APIModule::SetTopMost(this, false);
    pages_[activeTab_]->Print();
    APIModule::SetTopMost(this, alwaysOnTop_);
}

void MainFrm::mnuTerminate_Click() { close(); }

void MainFrm::mnuOnTop_Click()
{
    alwaysOnTop_ = !alwaysOnTop_;
    mnuOnTop_->setChecked(alwaysOnTop_);
    MainSettings::Save(QStringLiteral("AlwaysOnTop"), alwaysOnTop_ ? kSwitchOn : kSwitchOff);
    APIModule::SetTopMost(this, alwaysOnTop_);
}

void MainFrm::mnuReadOut_Click()
{
    readOutLoud_ = !readOutLoud_;
    mnuReadOut_->setChecked(readOutLoud_);
    MainSettings::Save(QStringLiteral("ReadOutLoud"), readOutLoud_ ? kSwitchOn : kSwitchOff);
    // Spoken in either state; it queues nothing audible and drops nothing.
    ::ReadOut(voice_.get(), QString());
}

void MainFrm::OptButton_Click(int index)
{
    if (index < 0 || index >= TabCount)
        return;
    mnuPrint_->setEnabled(pages_[index]->CanPrint());
    activeTab_ = index;
    ReadOut(optButtons_[index]->text());
    gridMouseSelect_ = false;
    SetSelectionText(StatusText::kNone);
    pages_[index]->Selecting();
    for (int i = 0; i < TabCount; ++i)
        if (i != index)
            pages_[i]->OtherPageSelected();
    selectionTab_->setCurrentIndex(index);
    pages_[index]->Shown();
    // The choices of the page left, and of the one opened, go to the file together.
    Settings::Flush();
}
