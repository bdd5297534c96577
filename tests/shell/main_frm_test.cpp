// The main window driven as a user drives it, over the real shape database and a private settings
// store: start-up, close, menus and shortcuts, tab switch, read-out, topmost, about box, copy menu.
#include "../platform/private_settings.h"

#include "../common/gui_helpers.h"
#include "../common/main_window_helpers.h"
#include "browse/browse_page.h"
#include "browse/browse_tab.h"
#include "find/find_page.h"
#include "find/find_tab.h"
#include "platform/flex_grid.h"
#include "platform/settings.h"
#include "shapedata/data_proc.h"
#include "shapedata/spoken_words.h"
#include "shell/about_frm.h"
#include "shell/main_frm.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using GuiTest::Action;
using GuiTest::ClickCell;
using GuiTest::kApp;
using GuiTest::kSection;
using GuiTest::PanelText;
using GuiTest::Stored;

namespace {

// The text the copy menu's label entries carry before the label they copy: an entry with nothing
// to copy shows it alone, and after a left click on a sheet row it is followed by that row's
// column 0 text.
const QString kPrefix = QStringLiteral(u"Copy -\u00BB    ");

// The static_cast rests on the page at TabBrowse being a BrowseTab; the result is the page that
// holds the sheet, the category and size lists and the option buttons.
BrowsePage *Browse(MainFrm &w) { return static_cast<BrowseTab *>(w.Page(MainFrm::TabBrowse))->Page(); }

using GuiTest::TopMost;
using GuiTest::WhenModal;

// A QObject with no slots. It is registered as the mailto handler under a method name it lacks, so
// opening the about box's mail link fails and the box's error path runs. Being a Q_OBJECT in this
// .cpp, it needs the moc include at the end.
class MailCatcher : public QObject {
    Q_OBJECT
};

} // namespace

// Each test starts at most one window through Start, over a fresh private settings store made in
// init. Stored reads back what the window wrote, and log_ holds every utterance of the voices the
// window and the about box create.
class MainFrmTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void startWithAnEmptyStoreGivesTheDefaults();
    void storedSwitches_data();
    void storedSwitches();
    void storedBrowseChoices_data();
    void storedBrowseChoices();
    void nothingIsSpokenDuringTheStartUp();
    void closeWritesTheChoices();
    void closeWithoutACategoryWritesMinusOne();
    void menuCaptionsAndShortcuts();
    void alwaysOnTopTogglesAndIsStoredAtOnce();
    void readOutToggleAndTheTabSwitch();
    void tabSwitchShowsThePageAndResets();
    void shortcutsWinOverATextBoxButCut();
    void ctrlXInABoxThatTakesNoTypingExits();
    void printOnTheBrowsePageShowsThePreview();
    void topmostDropsWhileAModalWindowIsOpen();
    void aboutBoxTextsAndReadOut();
    void aboutBoxClosesOnEscAndReportsAFailedMailLink();
    void copyMenuOnTheBrowseSheet();
    void startWithoutTheDatabaseSaysSo();

private:
    // The window is owned by window_, so the returned reference stays valid until the next Start
    // or cleanup; a second Start replaces the first window and reads the same store.
    MainFrm &Start(const QMap<QString, QString> &stored = {});

    std::unique_ptr<PrivateSettings> settings_;
    RecordingVoice::Log log_;
    std::unique_ptr<MainFrm> window_;
};

// The application name is set before any window reads settings. The database path points at the
// built database; startWithoutTheDatabaseSaysSo changes it and sets it back.
void MainFrmTest::initTestCase()
{
    QCoreApplication::setApplicationName(kApp);
    DataProc::SetShapeDatabaseFile(QStringLiteral(GIRDERIX_BUILD_DIR "/ShapeDataBase.db"));
}

// A new store each test means a key absent here reads as GuiTest::kNotStored; clearing the log
// lets each test compare log_ from empty.
void MainFrmTest::init()
{
    settings_ = std::make_unique<PrivateSettings>();
    log_.clear();
}

// The window is released before the store it reads and writes.
void MainFrmTest::cleanup()
{
    window_.reset();
    settings_.reset();
}

MainFrm &MainFrmTest::Start(const QMap<QString, QString> &stored)
{
    window_ = GuiTest::StartMainWindow(log_, stored);
    return *window_;
}

// Nothing in the store: read-out and topmost off, the first page button on, category 0 of 17 with
// size 0 shown in the sheet, and no utterance at all during the start-up.
void MainFrmTest::startWithAnEmptyStoreGivesTheDefaults()
{
    MainFrm &w = Start();
    QCOMPARE(w.windowTitle(), QStringLiteral("Girderix v1.1  -  Copyright (C) the Girderix project"));
    QVERIFY(!w.ReadOutLoud());
    QVERIFY(!Action(w, "mnuReadOut")->isChecked());
    QVERIFY(!w.AlwaysOnTop());
    QVERIFY(!Action(w, "mnuOnTop")->isChecked());
    QVERIFY(!TopMost(w));
    QVERIFY(w.findChild<QPushButton *>(QStringLiteral("OptButton0"))->isChecked());
    QCOMPARE(w.findChild<QTabWidget *>(QStringLiteral("SelectionTab"))->currentIndex(), 0);
    QCOMPARE(w.ActiveTab(), 0);
    QVERIFY(Action(w, "mnuPrint")->isEnabled());
    QCOMPARE(PanelText(w), QStringLiteral(" SELECTION:   None"));
    QVERIFY(w.Voice());

    BrowsePage *browse = Browse(w);
    QVERIFY(browse->ProfileOption(0)->isChecked());
    QVERIFY(browse->DimOption(0)->isChecked());
    QCOMPARE(browse->CategoryIndex(), 0);
    QCOMPARE(browse->ShapeType()->currentText(), QStringLiteral("W-Shape"));
    QCOMPARE(browse->ShapeType()->count(), 17);
    QCOMPARE(browse->SizeIndex(), 0);
    QCOMPARE(browse->ShapeFlex()->TextMatrix(1, 1).trimmed(), QStringLiteral("408.00")); // W44X408, AISC v16.0
    QVERIFY(log_.empty());
}

// Stored text to switch state: the nonzero integers 1, 2 and -1 switch on; 0, a text that is no
// number, and the empty text switch off.
void MainFrmTest::storedSwitches_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("on");
    QTest::newRow("1") << "1" << true;
    QTest::newRow("2") << "2" << true;
    QTest::newRow("-1") << "-1" << true;
    QTest::newRow("0") << "0" << false;
    QTest::newRow("x") << "x" << false;
    QTest::newRow("empty") << "" << false;
}

void MainFrmTest::storedSwitches()
{
    QFETCH(QString, stored);
    QFETCH(bool, on);
    // Both switches get the same text, so one row checks the menu tick, the property and the real
    // topmost state of each.
    MainFrm &w = Start({{"ReadOutLoud", stored}, {"AlwaysOnTop", stored}});
    QCOMPARE(w.ReadOutLoud(), on);
    QCOMPARE(Action(w, "mnuReadOut")->isChecked(), on);
    QCOMPARE(w.AlwaysOnTop(), on);
    QCOMPARE(Action(w, "mnuOnTop")->isChecked(), on);
    QCOMPARE(TopMost(w), on);
}

// The profile follows the switch rule (2 and -1 give SI, 0 and x do not). Categories 0 to 16 are
// kept; 17 is past the last of the 17 and, like -1 and x, leaves no category picked (-1).
void MainFrmTest::storedBrowseChoices_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<QString>("category");
    QTest::addColumn<bool>("siProfile");
    QTest::addColumn<int>("categoryIndex");
    QTest::newRow("profile 2, category 3") << "2"
                                           << "3" << true << 3;
    QTest::newRow("profile -1, category 16") << "-1"
                                             << "16" << true << 16;
    QTest::newRow("profile x, category -1") << "x"
                                            << "-1" << false << -1;
    QTest::newRow("profile 0, category 17") << "0"
                                            << "17" << false << -1;
    QTest::newRow("category x") << "0"
                                << "x" << false << -1;
}

void MainFrmTest::storedBrowseChoices()
{
    QFETCH(QString, profile);
    QFETCH(QString, category);
    QFETCH(bool, siProfile);
    QFETCH(int, categoryIndex);
    MainFrm &w = Start({{"ProfileOption", profile}, {"ShapeType", category}});
    BrowsePage *browse = Browse(w);
    QCOMPARE(browse->ProfileOption(1)->isChecked(), siProfile);
    QCOMPARE(browse->ProfileOption(0)->isChecked(), !siProfile);
    QCOMPARE(browse->CategoryIndex(), categoryIndex);
    if (categoryIndex < 0) // the page stays empty until a category is picked
        QCOMPARE(browse->ShapeSizeUS()->count(), 0);
}

void MainFrmTest::nothingIsSpokenDuringTheStartUp()
{
    // Read-out and a stored category are both on, so the start-up has a category and a tab caption
    // it could speak.
    MainFrm &w = Start({{"ReadOutLoud", "1"}, {"ShapeType", "2"}});
    QVERIFY(w.ReadOutLoud());
    // The category and tab read-outs of the start-up come before the voice exists; what follows is
    // only the empty text of the activation.
    for (const RecordingVoice::Utterance &u : log_)
        QCOMPARE(u.text, QString());
}

// Exit writes the Browse choices; the size goes under a key named after the category, ShapeSize3
// for category 3. A second Start on the same store then shows them again.
void MainFrmTest::closeWritesTheChoices()
{
    {
        MainFrm &w = Start();
        BrowsePage *browse = Browse(w);
        // The category is set before the size: size 7 is checked under the key of category 3.
        browse->ShapeType()->setCurrentIndex(3);
        browse->ShapeSizeUS()->setCurrentIndex(7);
        QTest::mouseClick(browse->DimOption(1), Qt::LeftButton);
        QTest::mouseClick(browse->ProfileOption(1), Qt::LeftButton);
        Action(w, "mnuTerminate")->trigger();
        QVERIFY(!w.isVisible());
    }
    QCOMPARE(Stored("ShapeType"), QStringLiteral("3"));
    QCOMPARE(Stored("ShapeSize3"), QStringLiteral("7"));
    QCOMPARE(Stored("ProfileOption"), QStringLiteral("1"));
    QCOMPARE(Stored("DimOption"), QStringLiteral("1"));
    // Saved when toggled, never at close.
    QCOMPARE(Stored("ReadOutLoud"), GuiTest::kNotStored);
    QCOMPARE(Stored("AlwaysOnTop"), GuiTest::kNotStored);

    // The next start restores them.
    MainFrm &again = Start();
    BrowsePage *browse = Browse(again);
    QCOMPARE(browse->CategoryIndex(), 3);
    QCOMPARE(browse->SizeIndex(), 7);
    QVERIFY(browse->ProfileOption(1)->isChecked());
    QVERIFY(browse->DimOption(1)->isChecked());
    QVERIFY(!browse->DimOption(1)->isEnabled()); // no feet-inch texts under the SI profile
}

// With no category there is no size to write, so no ShapeSize-1 key appears; the profile and
// dimension choices are written as their defaults, 0.
void MainFrmTest::closeWithoutACategoryWritesMinusOne()
{
    MainFrm &w = Start({{"ShapeType", "-1"}});
    w.close();
    QCOMPARE(Stored("ShapeType"), QStringLiteral("-1"));
    QCOMPARE(Stored("ShapeSize-1"), GuiTest::kNotStored);
    QCOMPARE(Stored("ProfileOption"), QStringLiteral("0"));
    QCOMPARE(Stored("DimOption"), QStringLiteral("0"));
}

// Captions are compared with their trailing spaces; About has no shortcut, an empty QKeySequence.
void MainFrmTest::menuCaptionsAndShortcuts()
{
    MainFrm &w = Start();
    struct Item {
        const char *name;
        QString caption;
        QKeySequence shortcut;
    };
    const Item items[] = {
        {"mnuCalc", "Scientific Calculator        ", QKeySequence(Qt::SHIFT | Qt::Key_F1)},
        {"mnuWtCalc", "Type 1          ", QKeySequence(Qt::CTRL | Qt::Key_W)},
        {"mnuWtCalcA", "Type 2", QKeySequence(Qt::CTRL | Qt::Key_Y)},
        {"mnuPrint", "Print", QKeySequence(Qt::CTRL | Qt::Key_P)},
        {"mnuTerminate", "Exit", QKeySequence(Qt::CTRL | Qt::Key_X)},
        {"mnuOnTop", "Always On Top             ", QKeySequence(Qt::CTRL | Qt::Key_T)},
        {"mnuReadOut", "Read Out Loud          ", QKeySequence(Qt::CTRL | Qt::Key_R)},
        {"mnuAbout", "About        ", QKeySequence()},
    };
    for (const Item &item : items) {
        QAction *action = Action(w, item.name);
        QVERIFY2(action, item.name);
        QCOMPARE(action->text(), item.caption);
        QCOMPARE(action->shortcut(), item.shortcut);
    }
    QCOMPARE(w.findChild<QMenu *>(QStringLiteral("mnuFile"))->title(), QStringLiteral("&File"));
    // The Weight Calculator menu is found under its object name as it stands.
    QCOMPARE(w.findChild<QMenu *>(QStringLiteral("xxx"))->title(), QStringLiteral("Weight Calculator"));
    QCOMPARE(w.findChild<QMenu *>(QStringLiteral("mnuOption"))->title(), QStringLiteral("&Option"));
    QCOMPARE(w.findChild<QMenu *>(QStringLiteral("mnuHelp"))->title(), QStringLiteral("&Help"));
    // Each page button's text is its caption from kTabCaptions, by index.
    for (int i = 0; i < MainFrm::TabCount; ++i)
        QCOMPARE(w.findChild<QPushButton *>(QStringLiteral("OptButton%1").arg(i))->text(), MainFrm::kTabCaptions[i]);
}

// Ctrl+T and the menu entry toggle the same state, write it at once as 1 or 0 with no close, and
// leave the window in place and shown; place is taken before the first toggle.
void MainFrmTest::alwaysOnTopTogglesAndIsStoredAtOnce()
{
    MainFrm &w = Start();
    const QRect place = w.geometry();
    QTest::keyClick(&w, Qt::Key_T, Qt::ControlModifier);
    QVERIFY(w.AlwaysOnTop());
    QVERIFY(Action(w, "mnuOnTop")->isChecked());
    QVERIFY(TopMost(w));
    QCOMPARE(Stored("AlwaysOnTop"), QStringLiteral("1"));
    QCOMPARE(w.geometry(), place);
    QVERIFY(w.isVisible());
    Action(w, "mnuOnTop")->trigger();
    QVERIFY(!w.AlwaysOnTop());
    QVERIFY(!Action(w, "mnuOnTop")->isChecked());
    QVERIFY(!TopMost(w));
    QCOMPARE(Stored("AlwaysOnTop"), QStringLiteral("0"));
    QCOMPARE(w.geometry(), place);
}

// Switching read-out on speaks the empty text through the first voice at priority 2, and a page
// switch then speaks the page's caption. Switched off, the toggle still speaks the empty text, and
// the next page switch adds nothing: the log stays at one entry.
void MainFrmTest::readOutToggleAndTheTabSwitch()
{
    MainFrm &w = Start();
    QTest::keyClick(&w, Qt::Key_R, Qt::ControlModifier);
    QVERIFY(w.ReadOutLoud());
    QVERIFY(Action(w, "mnuReadOut")->isChecked());
    QCOMPARE(Stored("ReadOutLoud"), QStringLiteral("1"));
    QCOMPARE(log_, (RecordingVoice::Log{{"voice 1", QString(), 2}})); // nothing audible

    QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("OptButton1")), Qt::LeftButton);
    QCOMPARE(log_.back(), (RecordingVoice::Utterance{"voice 1", "Find Sections", 2}));

    log_.clear();
    Action(w, "mnuReadOut")->trigger(); // off: the empty text is spoken in this state too
    QCOMPARE(Stored("ReadOutLoud"), QStringLiteral("0"));
    QCOMPARE(log_, (RecordingVoice::Log{{"voice 1", QString(), 2}}));
    QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("OptButton2")), Qt::LeftButton);
    QCOMPARE(log_.size(), size_t(1));
}

// A left click on sheet cell (3,1) sets the pick and fills the panel. The buttons are then pressed
// in the order 2, 1, 3, 4, 0, so every page is shown once and the last switch leaves another page
// for Browse. Each switch clears the pick and the panel, enables Print only on page 0, and leaves
// exactly one button checked.
void MainFrmTest::tabSwitchShowsThePageAndResets()
{
    MainFrm &w = Start();
    auto *tabs = w.findChild<QTabWidget *>(QStringLiteral("SelectionTab"));
    ClickCell(*Browse(w)->ShapeFlex(), 3, 1, Qt::LeftButton);
    QVERIFY(w.GridMouseSelect());
    QVERIFY(PanelText(w).startsWith(QStringLiteral(" SELECTION:   d = ")));
    for (int i : {2, 1, 3, 4, 0}) {
        QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("OptButton%1").arg(i)), Qt::LeftButton);
        QCOMPARE(tabs->currentIndex(), i);
        QCOMPARE(w.ActiveTab(), i);
        QVERIFY(!w.GridMouseSelect());
        QCOMPARE(PanelText(w), QStringLiteral(" SELECTION:   None"));
        QCOMPARE(Action(w, "mnuPrint")->isEnabled(), i == 0);
        for (int b = 0; b < MainFrm::TabCount; ++b) // exactly one button is on
            QCOMPARE(w.findChild<QPushButton *>(QStringLiteral("OptButton%1").arg(b))->isChecked(), b == i);
    }
    // Ctrl+P away from the Browse page does nothing (no preview opens and blocks).
    QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("OptButton2")), Qt::LeftButton);
    QTest::keyClick(&w, Qt::Key_P, Qt::ControlModifier);
    QVERIFY(!QApplication::activeModalWidget());
}

// Ctrl+X in a text box once ended the program, cutting nothing.
void MainFrmTest::shortcutsWinOverATextBoxButCut()
{
    MainFrm &w = Start();
    QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("OptButton1")), Qt::LeftButton);
    // The Find page's value box is an editable list; its text is read with currentText.
    QComboBox *box = static_cast<FindTab *>(w.Page(MainFrm::TabFind))->Page()->Value();
    box->setFocus();
    QTRY_VERIFY(box->hasFocus());
    // Ctrl+A selects all, so the typed 50 replaces any text already in the box.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, QStringLiteral("50"));
    QCOMPARE(box->currentText(), QStringLiteral("50"));
    // Ctrl+T and Ctrl+R still reach the window while the box has the focus.
    QTest::keyClick(box, Qt::Key_T, Qt::ControlModifier);
    QVERIFY(w.AlwaysOnTop());
    QTest::keyClick(box, Qt::Key_R, Qt::ControlModifier);
    QVERIFY(w.ReadOutLoud());

    // Cut, Copy and Paste are the box's own.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    // The box cuts its selection: the window stays shown and the clipboard holds 50.
    QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
    QVERIFY(w.isVisible());
    QCOMPARE(box->currentText(), QString());
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("50"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box->currentText(), QStringLiteral("50"));
    // The clipboard is emptied so that the 50 found after Ctrl+C comes from the copy, not from the
    // earlier cut.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("50"));
    QCOMPARE(box->currentText(), QStringLiteral("50"));
    QCOMPARE(Stored("ShapeType"), GuiTest::kNotStored); // no close ran

    // Away from a box being typed in, Ctrl+X is Exit.
    FlexGrid *grid = static_cast<FindTab *>(w.Page(MainFrm::TabFind))->Page()->ShapeFlex();
    grid->setFocus();
    QTRY_VERIFY(grid->hasFocus());
    // With the grid focused, Ctrl+X is Exit: the window hides and the close writes category 0.
    QTest::keyClick(grid, Qt::Key_X, Qt::ControlModifier);
    QVERIFY(!w.isVisible());
    QCOMPARE(Stored("ShapeType"), QStringLiteral("0")); // the close ran
}

// A box that takes no typing has nothing to cut: Ctrl+X there is Exit.
void MainFrmTest::ctrlXInABoxThatTakesNoTypingExits()
{
    MainFrm &w = Start();
    // A read-only box parented to the Find page, with text selected, stands for a box that takes
    // no typing; text still abc after Ctrl+X shows nothing was cut.
    auto *box = new QLineEdit(w.Page(MainFrm::TabFind));
    box->setText(QStringLiteral("abc"));
    box->setReadOnly(true);
    box->show();
    QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("OptButton1")), Qt::LeftButton);
    // The focus is set after the page is shown, and QTRY_VERIFY waits until the box holds it.
    box->setFocus();
    box->selectAll();
    QTRY_VERIFY(box->hasFocus());
    QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(box->text(), QStringLiteral("abc"));
    QVERIFY(!w.isVisible());
}

// The stored topmost state is on. WhenModal's callback runs while the preview is open: it records
// the dialog's class and the topmost state, then rejects the dialog. topmostWhileOpen starts true,
// so a callback that never ran fails the check.
void MainFrmTest::printOnTheBrowsePageShowsThePreview()
{
    MainFrm &w = Start({{"AlwaysOnTop", "1"}});
    QString modalClass;
    bool topmostWhileOpen = true;
    WhenModal([&](QWidget *modal) {
        modalClass = QString::fromLatin1(modal->metaObject()->className());
        topmostWhileOpen = TopMost(w);
        static_cast<QDialog *>(modal)->reject();
    });
    QTest::keyClick(&w, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(modalClass, QStringLiteral("QPrintPreviewDialog"));
    QVERIFY(!topmostWhileOpen);
    QVERIFY(TopMost(w));
}

void MainFrmTest::topmostDropsWhileAModalWindowIsOpen()
{
    MainFrm &w = Start({{"AlwaysOnTop", "1"}, {"ReadOutLoud", "1"}});
    QVERIFY(TopMost(w));
    // The start-up's utterances are dropped, so log_[0] is the window's empty text before the box
    // opens.
    log_.clear();
    QString modalName;
    bool topmostWhileOpen = true;
    WhenModal([&](QWidget *modal) {
        modalName = modal->objectName();
        topmostWhileOpen = TopMost(w);
        // Esc closes the about box, and the modal call returns.
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    Action(w, "mnuAbout")->trigger();
    QCOMPARE(modalName, QStringLiteral("AboutFrm"));
    QVERIFY(!topmostWhileOpen);
    QVERIFY(TopMost(w));
    // Before the box opens the main window speaks the empty text; the box reads its four texts
    // with its own voice and an empty text when it closes.
    QVERIFY(log_.size() >= 6);
    // Indexes 1 to 4 are the box's four texts (index 2 is not compared), and index 5 is the box's
    // empty text as it closes.
    QCOMPARE(log_[0], (RecordingVoice::Utterance{"voice 1", QString(), 2}));
    QCOMPARE(log_[1].voice, QStringLiteral("voice 2"));
    QCOMPARE(log_[1].text, QStringLiteral("Girderix"));
    QCOMPARE(log_[3].text, QStringLiteral("Copyright (C) the Girderix project"));
    QVERIFY(log_[4].text.startsWith(QStringLiteral("Warning:")));
    QCOMPARE(log_[5], (RecordingVoice::Utterance{"voice 2", QString(), 2}));

    // The weight calculator opens modally with the topmost state dropped, and gives it back.
    WhenModal([&](QWidget *modal) {
        modalName = modal->objectName();
        topmostWhileOpen = TopMost(w);
        // Once the calculator closes, the topmost state is given back.
        modal->close();
    });
    Action(w, "mnuWtCalc")->trigger();
    QCOMPARE(modalName, QStringLiteral("WtCalcsFrm"));
    QVERIFY(!topmostWhileOpen);
    QVERIFY(TopMost(w));
}

// With read-out off the box speaks nothing. The disclaimer is checked only by its length, above
// 200 and below 320 characters, and the box has a fixed size of 442 by 337. The OK button hides
// it.
void MainFrmTest::aboutBoxTextsAndReadOut()
{
    {
        AboutFrm about(RecordingVoice::Factory(&log_), false);
        QCOMPARE(about.windowTitle(), QStringLiteral("About  "));
        QCOMPARE(about.findChild<QLabel *>(QStringLiteral("lblTitle"))->text(), kApp);
        QCOMPARE(about.findChild<QLabel *>(QStringLiteral("lblVersion"))->text(), QStringLiteral("Version 1.1"));
        QCOMPARE(about.findChild<QLabel *>(QStringLiteral("lblDescription"))->text(),
                 QStringLiteral("Copyright (C) the Girderix project"));
        QCOMPARE(about.findChild<QLabel *>(QStringLiteral("Label1"))->text(),
                 QStringLiteral("Please send your comments to:"));
        const QString warning = about.findChild<QLabel *>(QStringLiteral("lblDisclaimer"))->text();
        QVERIFY(warning.size() > 200 && warning.size() < 320);
        QCOMPARE(about.size(), QSize(442, 337));
        about.show();
        QTest::mouseClick(about.findChild<QPushButton *>(QStringLiteral("cmdOK")), Qt::LeftButton);
        QVERIFY(!about.isVisible());
    }
    QVERIFY(log_.empty()); // read-out off: nothing at all

    // With read-out on, the box speaks its four texts while it is being built, before it is shown.
    // The version is spoken in the form SpokenText gives it, and the third text has priority 2.
    AboutFrm about(RecordingVoice::Factory(&log_), true);
    QCOMPARE(log_.size(), size_t(4));
    QCOMPARE(log_[0].text, kApp);
    QCOMPARE(log_[1].text, Assoc_Property::SpokenText(QStringLiteral("Version 1.1")));
    QCOMPARE(log_[3].text, about.findChild<QLabel *>(QStringLiteral("lblDisclaimer"))->text());
    QCOMPARE(log_[2].priority, 2);
}

void MainFrmTest::aboutBoxClosesOnEscAndReportsAFailedMailLink()
{
    AboutFrm about(RecordingVoice::Factory(&log_), false);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    // A desktop that cannot open the link.
    MailCatcher nobody;
    // The handler object has no method by that name, so the link cannot be opened. The warning Qt
    // gives for the missing method is expected, so it does not fail the test.
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &nobody, "noSuchMethod");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("No such method")));
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // The error box is read while it is modal and accepted, so mouseClick returns.
    WhenModal([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        box->accept();
    });
    QWidget *link = about.findChild<QLabel *>(QStringLiteral("MyEmailAdd"));
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(link, Qt::LeftButton);
    // The handler is removed before any check that could end the test, so no later test inherits
    // it.
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
    QCOMPARE(title, QStringLiteral("E-Mail the Author..."));
    QCOMPARE(text, QStringLiteral("Error contacting mailto:girderix@example.org please try again later."));
    QCOMPARE(icon, QMessageBox::Information);
    // After the error the about box itself stays open, and Esc closes it.
    QVERIFY(about.isVisible()); // the box stays open
    QTest::keyClick(&about, Qt::Key_Escape);
    QVERIFY(!about.isVisible());
}

// The right-click menu changes with the pick. With no prior left click, Copy Selection and the
// label entries are disabled, and the label entries show only the prefix. After a left click on
// (3,1), Copy Selection is enabled, entry b offers row 3's label, and entry c stays disabled.
void MainFrmTest::copyMenuOnTheBrowseSheet()
{
    MainFrm &w = Start();
    FlexGrid *sheet = Browse(w)->ShapeFlex();
    auto *menu = w.findChild<QMenu *>(QStringLiteral("mnuEdit1"));
    // Right after the start-up nothing was picked with the left button.
    ClickCell(*sheet, 3, 1, Qt::RightButton);
    QTRY_VERIFY(menu->isVisible());
    QVERIFY(!Action(*menu, "mnuCopySelection1a")->isEnabled());
    QCOMPARE(Action(*menu, "mnuCopySelection1a")->text(), QStringLiteral("Copy Selection       "));
    QCOMPARE(Action(*menu, "mnuCopySelection1b")->text(), kPrefix);
    QCOMPARE(Action(*menu, "mnuCopySelection1c")->text(), kPrefix);
    QVERIFY(!Action(*menu, "mnuCopySelection1b")->isEnabled());
    menu->hide();

    ClickCell(*sheet, 3, 1, Qt::LeftButton);
    ClickCell(*sheet, 3, 1, Qt::RightButton);
    QTRY_VERIFY(menu->isVisible());
    QVERIFY(Action(*menu, "mnuCopySelection1a")->isEnabled());
    QCOMPARE(Action(*menu, "mnuCopySelection1b")->text(), kPrefix + sheet->TextMatrix(3, 0));
    QVERIFY(Action(*menu, "mnuCopySelection1b")->isEnabled());
    QVERIFY(!Action(*menu, "mnuCopySelection1c")->isEnabled());
    // Entry b copies the row's column 0 text, and entry a copies the picked cell (3,1).
    Action(*menu, "mnuCopySelection1b")->trigger();
    menu->hide();
    QCOMPARE(QGuiApplication::clipboard()->text(), sheet->TextMatrix(3, 0));
    Action(*menu, "mnuCopySelection1a")->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), sheet->TextMatrix(3, 1));

    // Entry d copies the whole sheet as TextBlock gives it, header row first, with no newline
    // after the last row; the current cell stays at (3,1).
    Action(*menu, "mnuCopySelection1d")->trigger();
    const QString all = QGuiApplication::clipboard()->text();
    QVERIFY(all.startsWith(QStringLiteral("Property\tValue\tUnit\t    Meaning\n")));
    QCOMPARE(all, sheet->TextBlock(0, 0, sheet->Rows() - 1, sheet->Cols() - 1));
    QVERIFY(!all.endsWith(u'\n'));
    QCOMPARE(sheet->Row(), 3);
    QCOMPARE(sheet->Col(), 1);
}

void MainFrmTest::startWithoutTheDatabaseSaysSo()
{
    // The path names a file that is never created, inside an empty temporary folder.
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("ShapeDataBase.db"));
    DataProc::SetShapeDatabaseFile(missing);
    MainFrm &w = Start();
    // The built database is set back right after the start-up, so later tests open it again even
    // if a check below fails.
    DataProc::SetShapeDatabaseFile(QStringLiteral(GIRDERIX_BUILD_DIR "/ShapeDataBase.db"));
    QCOMPARE(PanelText(w),
             QStringLiteral(" The shape database cannot be read (missing, damaged or a wrong password): ") + missing);
    // Without data the size list is empty and the value cells are blank, but the sheet's row
    // labels are still filled.
    BrowsePage *browse = Browse(w);
    QCOMPARE(browse->ShapeSizeUS()->count(), 0);
    QCOMPARE(browse->ShapeFlex()->TextMatrix(1, 0), QStringLiteral("W")); // the labels are there
    QCOMPARE(browse->ShapeFlex()->TextMatrix(1, 1), QString());
}

// QTEST_MAIN builds the application and runs the slots in declared order, with init and cleanup
// around each test.
QTEST_MAIN(MainFrmTest)
#include "main_frm_test.moc"
