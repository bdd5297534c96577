// The View All page in the main window: the start-up restores its choices, the close saves them, a
// page switch leaves its table alone, and the copy menu copies from its table.
#include "../platform/private_settings.h"

#include "../common/gui_helpers.h"
#include "../common/main_window_helpers.h"
#include "platform/flex_grid.h"
#include "platform/settings.h"
#include "shapedata/data_proc.h"
#include "shell/main_frm.h"
#include "viewall/view_all_page.h"
#include "viewall/view_all_tab.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <memory>

using GuiTest::Action;
using GuiTest::ClickCell;
using GuiTest::kApp;
using GuiTest::kSection;
using GuiTest::PanelText;
using GuiTest::Stored;

namespace {

const QString kPrefix = QStringLiteral(u"Copy -\u00BB    ");

// Reaches the View All page through the main window's tab; the static_cast assumes the page at
// TabViewAll is a ViewAllTab, and the returned page lives only as long as that window.
ViewAllPage *ViewAll(MainFrm &w) { return static_cast<ViewAllTab *>(w.Page(MainFrm::TabViewAll))->Page(); }

} // namespace

// Every slot gets fresh private settings from init(), and cleanup() tears down the window before
// the settings. A window started by Start() stays in window_ until the next Start() or cleanup().
class ViewAllTabTest : public QObject {
    Q_OBJECT

private:
    // Created per test in init() and reset in cleanup() only after window_, so the window is
    // always destroyed while these settings still exist.
    std::unique_ptr<PrivateSettings> settings_;
    // Receives what the window speaks; tests clear it before a step so that back() holds the last
    // utterance of that step, with its text and priority.
    RecordingVoice::Log log_;
    // Owning the window here lets a second Start() replace and destroy the first one, as
    // closeSavesTheChoicesForTheNextStart does.
    std::unique_ptr<MainFrm> window_;

    // The stored map holds setting names and their string values, handed to StartMainWindow; an
    // empty map starts as on a first run. The returned reference is valid until the next Start()
    // or cleanup().
    MainFrm &Start(const QMap<QString, QString> &stored = {})
    {
        window_ = GuiTest::StartMainWindow(log_, stored);
        return *window_;
    }

    // Clicking OptButton2 is how the user reaches View All; the tests that click cells, open menus
    // or expect speech call this first.
    void ShowViewAll(MainFrm &w)
    {
        QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("OptButton2")), Qt::LeftButton);
        QCOMPARE(w.ActiveTab(), int(MainFrm::TabViewAll));
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The application name is set before any window starts.
        QCoreApplication::setApplicationName(kApp);
        // Points the shape data at the database file in the build directory; the row counts and
        // cell texts checked below come from it.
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

    // With nothing stored, the page opens on category 0 with the first profile and dimension
    // options, loads 290 rows, and is scrolled to row 1. The weight cell "408.00  " shows the two
    // trailing blanks that every number cell carries.
    void firstStartShowsTheWShapesInUsDecimals()
    {
        MainFrm &w = Start();
        ViewAllPage *page = ViewAll(w);
        QCOMPARE(page->CategoryIndex(), 0);
        QCOMPARE(page->ShapeType()->currentText(), QStringLiteral("W-Shape"));
        QVERIFY(page->ProfileOption(0)->isChecked());
        QVERIFY(page->DimOption(0)->isChecked());
        QVERIFY(page->DimOption(1)->isEnabled());
        QCOMPARE(page->ShapeFlex()->Rows(), 290);
        QCOMPARE(page->ShapeFlex()->TextMatrix(1, 0), QStringLiteral("W44X408"));
        QCOMPARE(page->ShapeFlex()->TextMatrix(1, 2), QStringLiteral("408.00  "));
        QCOMPARE(page->ShapeFlex()->TopRow(), 1);
    }

    // Each row gives the stored strings and the expected state. "1"/"1"/"9" checks both SI and
    // imperial while the imperial option is disabled. "x" and an empty dim fall back to US decimal
    // yet still load category 12. A category of -1, 17 or "x" leaves no category selected and the
    // table empty. The row with profile "-1" expects SI checked.
    void storedChoices_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QString>("dim");
        QTest::addColumn<QString>("category");
        QTest::addColumn<bool>("si");
        QTest::addColumn<bool>("imperial");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("firstCell"); // row 1, column 4
        QTest::newRow("SI, imperial, rectangular HSS") << "1"
                                                       << "1"
                                                       << "9" << true << true << 9 << "864.00  ";
        QTest::newRow("US, imperial, channels") << "0"
                                                << "2"
                                                << "4" << false << true << 4 << "1'-3\"  ";
        QTest::newRow("no numbers, pipes") << "x"
                                           << ""
                                           << "12" << false << false << 12 << "26.00  ";
        QTest::newRow("no category") << "0"
                                     << "0"
                                     << "-1" << false << false << -1 << "";
        QTest::newRow("category 17") << "-1"
                                     << "0"
                                     << "17" << true << false << -1 << "";
        QTest::newRow("category x") << "0"
                                    << "0"
                                    << "x" << false << false << -1 << "";
    }

    // The two profile options and the two dimension options each behave as a pair, so every check
    // compares one against the flag and the other against its negation. The imperial option is
    // enabled only under the US profile.
    void storedChoices()
    {
        QFETCH(QString, profile);
        QFETCH(QString, dim);
        QFETCH(QString, category);
        QFETCH(bool, si);
        QFETCH(bool, imperial);
        QFETCH(int, index);
        QFETCH(QString, firstCell);
        MainFrm &w = Start({{"xProfileOption", profile}, {"xDimOption", dim}, {"xShapeType", category}});
        ViewAllPage *page = ViewAll(w);
        QCOMPARE(page->ProfileOption(1)->isChecked(), si);
        QCOMPARE(page->ProfileOption(0)->isChecked(), !si);
        QCOMPARE(page->DimOption(1)->isChecked(), imperial);
        QCOMPARE(page->DimOption(0)->isChecked(), !imperial);
        QCOMPARE(page->DimOption(1)->isEnabled(), !si);
        QCOMPARE(page->CategoryIndex(), index);
        QCOMPARE(page->ShapeFlex()->TextMatrix(1, 4), firstCell);
    }

    // The inner block keeps w and page from outliving the first window, which the second Start()
    // destroys.
    void closeSavesTheChoicesForTheNextStart()
    {
        {
            MainFrm &w = Start();
            ViewAllPage *page = ViewAll(w);
            ShowViewAll(w);
            page->ShapeType()->setCurrentIndex(15);
            QTest::mouseClick(page->DimOption(1), Qt::LeftButton);
            QTest::mouseClick(page->ProfileOption(1), Qt::LeftButton);
            // Nothing is saved before the close.
            QCOMPARE(Stored("xShapeType"), GuiTest::kNotStored);
            // Quitting from the menu is the point where the three choices are written, as the
            // before and after comparisons show.
            Action(w, "mnuTerminate")->trigger();
        }
        QCOMPARE(Stored("xShapeType"), QStringLiteral("15"));
        QCOMPARE(Stored("xProfileOption"), QStringLiteral("1"));
        QCOMPARE(Stored("xDimOption"), QStringLiteral("1"));

        // Replaces window_, so this run can only see the choices through the stored settings.
        MainFrm &again = Start();
        ViewAllPage *page = ViewAll(again);
        QCOMPARE(page->CategoryIndex(), 15);
        QVERIFY(page->ProfileOption(1)->isChecked());
        QVERIFY(page->DimOption(1)->isChecked());
        // Header row 0, column 2, shows the SI weight unit, which confirms that the SI profile was
        // restored and not just its option button.
        QCOMPARE(page->ShapeFlex()->TextMatrix(0, 2), QStringLiteral("Wt\n[Kg/m]"));
    }

    // A plain close() also writes all three keys. A stored category of -1 comes back as "-1", and
    // the options nobody touched are saved as "0".
    void closeWithoutACategorySavesMinusOne()
    {
        MainFrm &w = Start({{"xShapeType", "-1"}});
        w.close();
        QCOMPARE(Stored("xShapeType"), QStringLiteral("-1"));
        QCOMPARE(Stored("xProfileOption"), QStringLiteral("0"));
        QCOMPARE(Stored("xDimOption"), QStringLiteral("0"));
    }

    // Category 7 fills 15 rows. A left click on row 2 sets the selection panel and
    // GridMouseSelect. Switching to OptButton0 clears both. Coming back keeps the current row at
    // 2, which shows the grid was not refilled, and the panel stays at None.
    void aPageSwitchLeavesTheTableAndResetsTheSelection()
    {
        MainFrm &w = Start({{"xShapeType", "7"}});
        ViewAllPage *page = ViewAll(w);
        ShowViewAll(w);
        ClickCell(*page->ShapeFlex(), 2, 3, Qt::LeftButton);
        QVERIFY(PanelText(w).startsWith(QLatin1String(" SELECTION:   MT")));
        QVERIFY(w.GridMouseSelect());
        QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("OptButton0")), Qt::LeftButton);
        QCOMPARE(PanelText(w), QStringLiteral(" SELECTION:   None"));
        QVERIFY(!w.GridMouseSelect());
        ShowViewAll(w);
        QCOMPARE(page->ShapeFlex()->Rows(), 15);
        QCOMPARE(page->ShapeFlex()->Row(), 2); // not refilled
        QCOMPARE(PanelText(w), QStringLiteral(" SELECTION:   None"));
    }

    // With ReadOutLoud stored as "1", a category change speaks the category's name at priority 2,
    // a profile change speaks nothing, and a cell click speaks the weight in words. Under SI, the
    // panel shows both designations and the weight in Kg/m.
    void readOutOfTheCategoryAndOfACell()
    {
        MainFrm &w = Start({{"ReadOutLoud", "1"}});
        ViewAllPage *page = ViewAll(w);
        ShowViewAll(w);
        // Drops whatever was spoken during start-up and the tab switch.
        log_.clear();
        page->ShapeType()->setCurrentIndex(13);
        QCOMPARE(log_.back().text, QStringLiteral("Angle Equal Legs"));
        QCOMPARE(log_.back().priority, 2);
        log_.clear();
        QTest::mouseClick(page->ProfileOption(1), Qt::LeftButton);
        QVERIFY(log_.empty());
        QVERIFY(w.ReadOutLoud());
        ClickCell(*page->ShapeFlex(), 1, 2, Qt::LeftButton);
        QCOMPARE(PanelText(w), QStringLiteral(" SELECTION:   L12X12X1-3/8  [L305X305X34.9]    -->   Wt = 156.00 Kg/m"));
        QCOMPARE(log_.back().text, QStringLiteral("WEIGHT = 156 KILOGRAMS PER METER"));
    }

    // Category 12 is the pipe table. A left click selects row 3, column 4, and a right click on
    // the same cell opens mnuEdit1. QTRY_VERIFY polls because the menu may show only after events
    // run.
    void copyMenuOnTheViewAllTable()
    {
        MainFrm &w = Start({{"xShapeType", "12"}});
        ViewAllPage *page = ViewAll(w);
        ShowViewAll(w);
        FlexGrid *grid = page->ShapeFlex();
        auto *menu = w.findChild<QMenu *>(QStringLiteral("mnuEdit1"));

        ClickCell(*grid, 3, 4, Qt::LeftButton);
        ClickCell(*grid, 3, 4, Qt::RightButton);
        QTRY_VERIFY(menu->isVisible());
        // Item 1a copies the selected cell. Items 1b and 1c are captioned with the prefix plus the
        // row's US and SI designations (columns 0 and 1), and copy that designation.
        QVERIFY(Action(*menu, "mnuCopySelection1a")->isEnabled());
        QCOMPARE(Action(*menu, "mnuCopySelection1b")->text(), kPrefix + grid->TextMatrix(3, 0));
        QCOMPARE(Action(*menu, "mnuCopySelection1c")->text(), kPrefix + grid->TextMatrix(3, 1));
        QVERIFY(Action(*menu, "mnuCopySelection1c")->isEnabled());
        Action(*menu, "mnuCopySelection1c")->trigger();
        // The menu is hidden before the following triggers, so the copy actions work without the
        // menu showing.
        menu->hide();
        QCOMPARE(QGuiApplication::clipboard()->text(), grid->TextMatrix(3, 1));
        Action(*menu, "mnuCopySelection1a")->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), grid->TextMatrix(3, 4));

        // Item 1d copies the whole table as tab-separated text: the header line first, with the US
        // units of the default profile, then the rows starting with Pipe26STD.
        Action(*menu, "mnuCopySelection1d")->trigger();
        const QStringList lines = QGuiApplication::clipboard()->text().split(u'\n');
        QCOMPARE(lines.size(), 52);
        QCOMPARE(lines.first(),
                 QStringLiteral("Standard US Profile\tSI Equivalent Profile\tWt [lb/ft]\tA [in^2]\tOD [in.]\t"
                                "ID [in.]\ttnom [in.]\ttdes [in.]\tD / t\tI [in^4]\tZ [in^3]\tS [in^3]\t"
                                "r [in.]\tJ [in^4]"));
        QVERIFY(lines.at(1).startsWith(QLatin1String("Pipe26STD\tPipe650STD\t")));
    }
};

QTEST_MAIN(ViewAllTabTest)
#include "view_all_tab_test.moc"
