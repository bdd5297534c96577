// The Find Sections page in the main window: the start-up restores its choices without searching,
// the close saves them, and a category is read out.
#include "../common/gui_helpers.h"
#include "../common/main_window_helpers.h"
#include "../platform/private_settings.h"

#include "find/find_page.h"
#include "find/find_tab.h"
#include "platform/flex_grid.h"
#include "platform/settings.h"
#include "shapedata/data_proc.h"
#include "shell/main_frm.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

using GuiTest::Action;
using GuiTest::kApp;
using GuiTest::kSection;
using GuiTest::PanelText;
using GuiTest::Stored;

namespace {

// Starts the whole main window with chosen stored settings and checks the Find page inside it:
// what start-up restores without searching, what closing saves, what is spoken, and how a search
// behaves without the database. Find reaches the page through the window's Find tab. initTestCase
// sets the database path once for the whole run, init gives each test fresh settings and an empty
// voice log, and cleanup closes the window before the settings. Per-category keys end in the
// category index, as fCriterion3 for S-Shape.
FindPage *Find(MainFrm &w) { return static_cast<FindTab *>(w.Page(MainFrm::TabFind))->Page(); }

} // namespace

class FindTabTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<PrivateSettings> settings_;
    // The voice log the window speaks into, cleared before each test so every check sees only that
    // test's speech.
    RecordingVoice::Log log_;
    std::unique_ptr<MainFrm> window_;

    // Assigning to window_ destroys any window already held, so a test can start a second window
    // that reads what the first one saved.
    MainFrm &Start(const QMap<QString, QString> &stored = {})
    {
        window_ = GuiTest::StartMainWindow(log_, stored);
        return *window_;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Set before any window is made, so every window in the run reads and writes its settings
        // under the same application name.
        QCoreApplication::setApplicationName(kApp);
        DataProc::SetShapeDatabaseFile(QStringLiteral(GIRDERIX_BUILD_DIR "/ShapeDataBase.db"));
    }
    void init()
    {
        settings_ = std::make_unique<PrivateSettings>();
        log_.clear();
    }
    void cleanup()
    {
        window_.reset();
        settings_.reset();
    }

    // With nothing stored, the page opens on W-Shape, At least, Wt and an empty value, and shows
    // only the header.
    void firstStartShowsTheWHeaderWithoutASearch()
    {
        MainFrm &w = Start();
        FindPage *page = Find(w);
        QCOMPARE(page->ShapeType()->currentText(), QStringLiteral("W-Shape"));
        QCOMPARE(page->Criterion()->currentText(), QStringLiteral("At least"));
        QCOMPARE(page->Poperty()->currentText(), QStringLiteral("Wt"));
        QCOMPARE(page->Value()->currentText(), QString());
        QCOMPARE(page->UnitLabel()->text(), QStringLiteral("lb/ft"));
        QCOMPARE(page->ShapeFlex()->Rows(), 15);
        QCOMPARE(page->ShapeFlex()->TextMatrix(0, 2), QStringLiteral("Wt\n[lb/ft]"));
        QCOMPARE(page->ShapeFlex()->TextMatrix(1, 0), QString());
        QVERIFY(!page->FindDone());
    }

    void storedChoicesComeBack()
    {
        // fShapeType 3 selects S-Shape, and fCriterion3, fPoperty3 and fValue3 are that category's
        // choices. The profile and dimension options are not tied to a category.
        MainFrm &w = Start({{"fShapeType", "3"},
                            {"fCriterion3", "2"},
                            {"fPoperty3", "4"},
                            {"fValue3", "0.5"},
                            {"fProfileOption", "1"},
                            {"fDimOption", "1"}});
        FindPage *page = Find(w);
        QCOMPARE(page->ShapeType()->currentText(), QStringLiteral("S-Shape"));
        QCOMPARE(page->Criterion()->currentText(), QStringLiteral(">"));
        QCOMPARE(page->Poperty()->currentText(), QStringLiteral("tw"));
        QCOMPARE(page->Value()->currentText(), QStringLiteral("0.5"));
        QVERIFY(page->ProfileOption(1)->isChecked());
        QVERIFY(page->DimOption(1)->isChecked());
        // The dimension option comes back checked, but disabled because the SI profile is on.
        QVERIFY(!page->DimOption(1)->isEnabled());
        QCOMPARE(page->UnitLabel()->text(), QStringLiteral("mm"));
        // 26 columns, the S-Shape count from the page test's table of categories.
        QCOMPARE(page->ShapeFlex()->Cols(), 26);
        QCOMPARE(page->ShapeFlex()->TextMatrix(0, 2), QStringLiteral("Wt\n[Kg/m]"));
        QCOMPARE(page->ShapeFlex()->TextMatrix(1, 0), QString());
        QVERIFY(log_.empty()); // nothing is spoken during the start-up
    }

    void aStoredIndexOfMinusOneSelectsNothingAtStartUp()
    {
        MainFrm &w = Start({{"fCriterion0", "-1"}, {"fPoperty0", "-1"}});
        // fPoperty0 is already 0 once the window is up, even though -1 was stored.
        QCOMPARE(Stored("fPoperty0"), QStringLiteral("0"));
        FindPage *page = Find(w);
        QCOMPARE(page->Criterion()->currentIndex(), -1);
        // The category's restore already selected and saved the first property before this step.
        QCOMPARE(page->Poperty()->currentIndex(), 0);
        // A category change floors it at the first item.
        page->ShapeType()->setCurrentIndex(1);
        page->ShapeType()->setCurrentIndex(0);
        QCOMPARE(page->Criterion()->currentIndex(), 0);
        QCOMPARE(page->Poperty()->currentIndex(), 0);
    }

    void closeSavesTheChoicesForTheNextStart()
    {
        {
            MainFrm &w = Start();
            FindPage *page = Find(w);
            // Category 16 is Double Angle (UnEqual Legs). Criterion 4 and property 6 are >= and
            // yp, as the second start shows.
            page->ShapeType()->setCurrentIndex(16);
            page->Criterion()->setCurrentIndex(4);
            page->Poperty()->setCurrentIndex(6);
            page->Value()->setEditText(QStringLiteral("2.50"));
            QTest::mouseClick(page->DimOption(1), Qt::LeftButton);
            // The window's terminate action runs the close, which writes the stored values checked
            // below.
            Action(w, "mnuTerminate")->trigger();
        }
        QCOMPARE(Stored("fShapeType"), QStringLiteral("16"));
        QCOMPARE(Stored("fCriterion16"), QStringLiteral("4"));
        QCOMPARE(Stored("fPoperty16"), QStringLiteral("6"));
        // Typed as 2.50, saved as 2.5, without the trailing zero.
        QCOMPARE(Stored("fValue16"), QStringLiteral("2.5"));
        // Still 0, since only the dimension option was clicked.
        QCOMPARE(Stored("fProfileOption"), QStringLiteral("0"));
        QCOMPARE(Stored("fDimOption"), QStringLiteral("1"));

        MainFrm &again = Start();
        FindPage *page = Find(again);
        QCOMPARE(page->ShapeType()->currentText(), QStringLiteral("Double Angle (UnEqual Legs)"));
        QCOMPARE(page->Poperty()->currentText(), QStringLiteral("yp"));
        QCOMPARE(page->Criterion()->currentText(), QStringLiteral(">="));
        QCOMPARE(page->Value()->currentText(), QStringLiteral("2.5"));
    }

    void aCategoryIsReadOutWithoutItsBrackets()
    {
        MainFrm &w = Start({{"ReadOutLoud", "1"}});
        FindPage *page = Find(w);
        QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("OptButton1")), Qt::LeftButton);
        // Cleared after the button click, so only the speech from the category change is checked.
        log_.clear();
        page->ShapeType()->setCurrentIndex(16);
        QVERIFY(!log_.empty());
        // The category text is read out without its parentheses.
        QCOMPARE(log_.front().text, QStringLiteral("Double Angle UnEqual Legs"));
    }

    void aSearchWithoutTheDatabaseLeavesTheHeader()
    {
        MainFrm &w = Start();
        FindPage *page = Find(w);
        // Pointed at a missing file only for this click. initTestCase sets the path once for the
        // whole run, so it is restored straight after for the tests that follow.
        DataProc::SetShapeDatabaseFile(QStringLiteral(GIRDERIX_BUILD_DIR "/NoSuchDataBase.db"));
        page->Value()->setEditText(QStringLiteral("100"));
        QTest::mouseClick(page->FindButton(), Qt::LeftButton);
        DataProc::SetShapeDatabaseFile(QStringLiteral(GIRDERIX_BUILD_DIR "/ShapeDataBase.db"));
        // The search still counts as done, yet the table keeps its header and 15 blank rows.
        QVERIFY(page->FindDone());
        QCOMPARE(page->ShapeFlex()->Rows(), 15);
        QCOMPARE(page->ShapeFlex()->TextMatrix(0, 2), QStringLiteral("Wt\n[lb/ft]"));
        QCOMPARE(page->ShapeFlex()->TextMatrix(1, 0), QString());
    }
};

QTEST_MAIN(FindTabTest)
#include "find_tab_test.moc"
