// The Connection Design page driven as a user drives it: the bolt grid with its saved entries, and
// the weld iteration run with its log, stop, resume and the pause of a tab switch.
#include "../common/gui_helpers.h"
#include "connection/weld_configs.h"
#include "connection_page_helpers.h"
#include "shapedata/vb_format.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>

using namespace ConnectionTest;

// Qt Test runs each private slot below as one test and calls init before each; every test builds
// its own Page, so the tests share no widgets.
class ConnectionPageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void boltRowComputedAsTheManualTabulates();
    void decimalInputsAreReformattedAndShownInInches();
    void savedEntriesSurviveARestart();
    void rowButtonsKeepSixteenRowsAndRefillSavedRows();
    void clearEntriesAsksAndRemovesTheFile();
    void damagedFileIsReportedAndKeptAside();
    void weldCentroidRowsFollowTheConfiguration();
    void arrowKeysInTheListChooseTheConfiguration();
    void weldRunShowsItsLogAndResult();
    void angleShapeShowsTheSenseThatGoverns();
    void incompleteParametersAreReported();
    void stopEndsARunAndResumeFinishesIt();
    void tabSwitchPausesARun();
    void closingStopsARun();

private:
    // A fresh one is made in init before any Page of that test is built.
    std::unique_ptr<PrivateSettings> settings_;
    std::unique_ptr<PrivateDataFolder> data_;
};

void ConnectionPageTest::init()
{
    settings_ = std::make_unique<PrivateSettings>();
    // The previous folder is destroyed before the next one is made; plain assignment would build
    // the new one while the old one still existed.
    data_.reset();
    data_ = std::make_unique<PrivateDataFolder>();
    QSettings::setDefaultFormat(QSettings::IniFormat);
    // Saved bolt entries and their .bad copies from an earlier test would be loaded or reported
    // during the next Page's startup, so they are removed first.
    RemoveBoltFiles();
}

void ConnectionPageTest::boltRowComputedAsTheManualTabulates()
{
    Page p;
    // A new grid has sixteen rows with their numbers in column 0, and "-" is disabled at that
    // minimum.
    QCOMPARE(p.Grid().Rows(), 16);
    QCOMPARE(p.Grid().TextMatrix(15, 0), QStringLiteral("15"));
    QVERIFY(!p.Bolt().RemRowButton()->isEnabled());
    // AISC Table 7-6: one vertical row of 6 bolts at 3 in., ex = 6 in., angle 0: C = 3.55.
    p.TypeRow(1, {"6", "1", "3", "3", "6"});
    // Five of the six inputs give no result; column 7 fills only once the angle in column 6 is
    // typed.
    QCOMPARE(p.Grid().TextMatrix(1, 7), QString());
    p.Type(1, 6, "0");
    const QString c = p.Grid().TextMatrix(1, 7);
    // Results are padded with two spaces to a width of seven characters.
    QVERIFY2(c.endsWith(QStringLiteral("  ")) && c.size() == 7, qPrintable(c));
    // The cell shows 3.545; the Manual's two decimals of it, rounded as the program rounds, are 3.55.
    QCOMPARE(c, QStringLiteral("3.545  "));
    // The two-decimal value is read back from the shown text, so 3.545 is the number being
    // rounded, and it gives 3.55.
    QCOMPARE(VbFormat::Format(VbFormat::LeadingValue(c), VbFormat::kFixed2), QStringLiteral("3.55"));
    QVERIFY(!p.Grid().TextMatrix(1, 8).trimmed().isEmpty());
    // Blanking an input blanks both results; Delete on a result column computes them again.
    p.Grid().setFocus();
    p.Grid().SetCurrentCell(1, 5);
    // Delete on an input cell empties it and both result columns; typing the same 6 back gives
    // exactly the earlier text.
    QTest::keyClick(&p.Grid(), Qt::Key_Delete);
    QCOMPARE(p.Grid().TextMatrix(1, 7), QString());
    QCOMPARE(p.Grid().TextMatrix(1, 8), QString());
    p.Type(1, 5, "6");
    QCOMPARE(p.Grid().TextMatrix(1, 7), c);
    // A count too large for a group shows why it has no results, never those of the count before.
    p.Type(1, 1, "99999");
    // 99999 is above 32,767, so column 7 holds the reason and column 8 is emptied.
    QCOMPARE(p.Grid().TextMatrix(1, 7), QStringLiteral("m > 32,767"));
    QCOMPARE(p.Grid().TextMatrix(1, 8), QString());
}

void ConnectionPageTest::decimalInputsAreReformattedAndShownInInches()
{
    Page p;
    p.Type(2, 3, "2.5");
    // A spacing is reformatted to three decimals plus two spaces of padding.
    QCOMPARE(p.Grid().TextMatrix(2, 3), QStringLiteral("2.500  "));
    // A point in the m column is refused; letters everywhere.
    p.Grid().SetCurrentCell(2, 1);
    // Neither key opens the editor in the m column, so the 7 below starts a fresh edit.
    QTest::keyClick(&p.Grid(), '.');
    QTest::keyClick(&p.Grid(), 'a');
    QVERIFY(!p.Bolt().EdiTxt()->isVisible());
    p.Type(2, 1, "7");
    QCOMPARE(p.Grid().TextMatrix(2, 1), QStringLiteral("7"));
    QCOMPARE(p.Grid().Row(), 3); // Enter moves one row down
    // Clicking a row fills the summary grid from it: m as a whole number, the spacing as a
    // fraction with an inch mark, and row 1 empty because column 2 of row 2 was never typed.
    GuiTest::ClickCell(p.Grid(), 2, 3);
    QCOMPARE(p.Bolt().CcFlex()->TextMatrix(0, 1), QStringLiteral("7    "));
    QCOMPARE(p.Bolt().CcFlex()->TextMatrix(2, 1), QStringLiteral("2 1/2\"   "));
    QCOMPARE(p.Bolt().CcFlex()->TextMatrix(1, 1), QString());
    // Esc leaves the cell as it was.
    p.Grid().SetCurrentCell(2, 3);
    // The 9 opens the editor; Esc closes it without committing.
    QTest::keyClick(&p.Grid(), '9');
    QTest::keyClick(p.Bolt().EdiTxt(), Qt::Key_Escape);
    QVERIFY(!p.Bolt().EdiTxt()->isVisible());
    QCOMPARE(p.Grid().TextMatrix(2, 3), QStringLiteral("2.500  "));
}

void ConnectionPageTest::savedEntriesSurviveARestart()
{
    QStringList row3, row7;
    {
        // This Page is scoped so that it is destroyed before the second one starts and reads the
        // saved file.
        Page p;
        BoxAnswer answer;
        answer.Expect();
        p.Bolt().SaveButton()->click();
        // Texts are compared exactly, trailing space included.
        QCOMPARE(answer.text, QStringLiteral("No Entries to Save ! "));
        QCOMPARE(answer.title, QStringLiteral("For Your Info:"));
        QVERIFY(!QFile::exists(BoltFunctions::BoltInputDataPath()));

        p.TypeRow(3, {"3", "2", "3", "3", "6", "0"});
        // Row 7 gets only its angle and still counts as an entry row below.
        p.Type(7, 6, "15");
        for (int c = 1; c <= 8; ++c) {
            row3 << p.Grid().TextMatrix(3, c);
            row7 << p.Grid().TextMatrix(7, c);
        }
        answer.Expect();
        p.Bolt().SaveButton()->click();
        QCOMPARE(answer.text, QStringLiteral("Entries succesfully Saved ! "));
        QCOMPARE(answer.title, QStringLiteral("Warning:"));
        // Entries are kept in row order, one for each row that holds anything, and each is
        // numbered by its grid row.
        QCOMPARE(p.Bolt().BoltEntries().size(), size_t(2));
        QCOMPARE(p.Bolt().BoltEntries()[0].No, 3);
        QCOMPARE(p.Bolt().BoltEntries()[1].No, 7);
    }
    Page again;
    for (int c = 1; c <= 8; ++c) {
        QCOMPARE(again.Grid().TextMatrix(3, c), row3[c - 1]);
        QCOMPARE(again.Grid().TextMatrix(7, c), row7[c - 1]);
        // Row 4 was never typed and stays empty after the reload.
        QCOMPARE(again.Grid().TextMatrix(4, c), QString());
    }
    QVERIFY(!row3[6].trimmed().isEmpty()); // results are saved as shown
}

void ConnectionPageTest::rowButtonsKeepSixteenRowsAndRefillSavedRows()
{
    {
        Page p;
        for (int i = 0; i < 4; ++i)
            p.Bolt().AddRowButton()->click();
        QCOMPARE(p.Grid().Rows(), 20);
        QCOMPARE(p.Grid().TextMatrix(19, 0), QStringLiteral("19"));
        QVERIFY(p.Bolt().RemRowButton()->isEnabled());
        p.Type(19, 2, "4");
        BoxAnswer answer;
        answer.Expect();
        // This save stores row 19's entry; its message box is the first of the three counted in
        // answer.shown below.
        p.Bolt().SaveButton()->click();
        // Row 19 holds entries: "-" asks first, as Clear Entries does.
        answer.Expect(QMessageBox::No);
        p.Bolt().RemRowButton()->click();
        QCOMPARE(answer.text, QStringLiteral("Are you sure you really want to remove Row 19 and its Entries?"));
        QCOMPARE(answer.title, QStringLiteral("Warning:"));
        QCOMPARE(answer.icon, QMessageBox::Critical);
        QCOMPARE(p.Grid().Rows(), 20);
        QCOMPARE(p.Grid().TextMatrix(19, 2), QStringLiteral("4"));
        answer.Expect(QMessageBox::Yes);
        p.Bolt().RemRowButton()->click();
        QCOMPARE(answer.shown, 3);  // the save's, then the two questions
        for (int i = 0; i < 3; ++i) // rows without entries go without a question
            p.Bolt().RemRowButton()->click();
        QCOMPARE(answer.shown, 3);
        // Back at sixteen rows, "-" is disabled and a click on it changes nothing.
        QCOMPARE(p.Grid().Rows(), 16);
        QVERIFY(!p.Bolt().RemRowButton()->isEnabled());
        p.Bolt().RemRowButton()->click();
        QCOMPARE(p.Grid().Rows(), 16);
        // Only the BoltRows close step runs before the Page is destroyed; the next Page still
        // starts with sixteen rows.
        p.tab->Close(CloseStep::BoltRows);
    }
    Page again;
    QCOMPARE(again.Grid().Rows(), 16);
    for (int i = 0; i < 4; ++i)
        again.Bolt().AddRowButton()->click();
    // Row 19 was removed after the save, yet adding rows back restores its saved 4.
    QCOMPARE(again.Grid().TextMatrix(19, 2), QStringLiteral("4"));
}

void ConnectionPageTest::clearEntriesAsksAndRemovesTheFile()
{
    Page p;
    BoxAnswer answer;
    answer.Expect();
    p.Bolt().ClearButton()->click();
    QCOMPARE(answer.text, QStringLiteral("No Entries to Clear ! "));
    p.Type(2, 1, "5");
    answer.Expect();
    p.Bolt().SaveButton()->click();
    // The save writes the file that Yes on Clear Entries must remove.
    QVERIFY(QFile::exists(BoltFunctions::BoltInputDataPath()));
    answer.Expect(QMessageBox::No);
    p.Bolt().ClearButton()->click();
    QCOMPARE(answer.text, QStringLiteral("Are you sure you really want to clear Entries?"));
    QCOMPARE(p.Grid().TextMatrix(2, 1), QStringLiteral("5"));
    answer.Expect(QMessageBox::Yes);
    p.Bolt().ClearButton()->click();
    QCOMPARE(p.Grid().TextMatrix(2, 1), QString());
    // Clearing empties the entries but keeps the row numbers in column 0.
    QCOMPARE(p.Grid().TextMatrix(2, 0), QStringLiteral("2"));
    QVERIFY(!QFile::exists(BoltFunctions::BoltInputDataPath()));
}

void ConnectionPageTest::damagedFileIsReportedAndKeptAside()
{
    const QString path = BoltFunctions::BoltInputDataPath();
    // The file is written before any Page exists, so its folder may not exist yet in the fresh
    // private folder.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Two different damaged contents; the second is found while the first one's .bad copy exists,
    // so it goes to .2.bad.
    const QByteArray damaged[] = {QByteArray::fromHex("0100050000000000"), QByteArray::fromHex("0200")};
    const QString copies[] = {path + QStringLiteral(".bad"), path + QStringLiteral(".2.bad")};
    // A second damaged file once deleted the first one's copy.
    for (int i = 0; i < 2; ++i) {
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(damaged[i]);
        }
        BoxAnswer answer;
        // The answer is armed before the Page is built, because the report appears during its
        // startup.
        answer.Expect();
        Page p;
        QVERIFY(answer.text.startsWith(QStringLiteral("Error No. 62:  ")));
        QVERIFY2(answer.text.contains(QFileInfo(copies[i]).fileName()), qPrintable(answer.text));
        QCOMPARE(answer.title, QStringLiteral("Warning:"));
        // The damaged file is moved aside rather than left for the next start, and the grid loads
        // nothing from it.
        QVERIFY(!QFile::exists(path));
        QCOMPARE(p.Grid().TextMatrix(1, 1), QString());
    }
    for (int i = 0; i < 2; ++i) {
        QFile copy(copies[i]);
        QVERIFY(copy.open(QIODevice::ReadOnly));
        // Each copy holds its damaged bytes unchanged.
        QCOMPARE(copy.readAll(), damaged[i]);
    }
}

void ConnectionPageTest::weldCentroidRowsFollowTheConfiguration()
{
    Page p;
    p.ShowWeldTab();
    // Showing the tab alone sets the status to configuration 1, whose row 4 shows the Midpoint
    // text.
    QCOMPARE(p.shell.status, QStringLiteral(" SELECTION:   Weld Configuration 1"));
    QCOMPARE(p.Weld().WeldFlex()->TextMatrix(4, 1), QStringLiteral("             Midpoint"));
    p.ChooseConfig(6);
    QCOMPARE(p.Weld().WeldConfig(), 6);
    QCOMPARE(p.shell.status, QStringLiteral(" SELECTION:   Weld Configuration 6"));
    p.TypeWeldParams({"10", "5"});
    QCOMPARE(p.Weld().WeldFlex()->TextMatrix(0, 1), QStringLiteral("10.000     "));
    // Configuration 6 with 10 and 5 computes 1.250 into row 4, and the Midpoint text moves down to
    // row 5.
    QCOMPARE(p.Weld().WeldFlex()->TextMatrix(4, 1), QStringLiteral("1.250     "));
    QCOMPARE(p.Weld().WeldFlex()->TextMatrix(5, 1), QStringLiteral("             Midpoint"));
    p.ChooseConfig(8);
    // Entries belong to a configuration: 8 starts empty, and going back to 6 shows its 5.000
    // again.
    QCOMPARE(p.Weld().WeldFlex()->TextMatrix(0, 1), QString()); // not shown before
    p.TypeWeldParams({"10", "5"});
    QCOMPARE(p.Weld().WeldFlex()->TextMatrix(4, 1), QStringLiteral("0.833     "));
    // These are 5/6 and 10/3, the values the coefficients tool test gives for configuration 8 with
    // 10 and 5.
    QCOMPARE(p.Weld().WeldFlex()->TextMatrix(5, 1), QStringLiteral("3.333     "));
    p.ChooseConfig(6);
    QCOMPARE(p.Weld().WeldFlex()->TextMatrix(1, 1), QStringLiteral("5.000     "));
    // After the WeldChoices close step, a new Page opens on configuration 6 again.
    p.tab->Close(CloseStep::WeldChoices);
    Page again;
    QCOMPARE(again.Weld().WeldConfig(), 6);
}

// The highlight moved by the keyboard is the configuration the page computes: End once left the
// page on configuration 1 with configuration 9 highlighted.
void ConnectionPageTest::arrowKeysInTheListChooseTheConfiguration()
{
    Page p;
    p.ShowWeldTab();
    p.ChooseConfig(2);
    p.TypeWeldParams({"10", "5", "1", "0"});
    QListWidget *list = p.Weld().WeldView();
    list->setFocus();
    QTest::keyClick(list, Qt::Key_End);
    // End moves to the ninth and last item, index 8, and the computed configuration follows it.
    QCOMPARE(list->currentRow(), 8);
    QCOMPARE(p.Weld().WeldConfig(), 9);
    QCOMPARE(p.shell.status, QStringLiteral(" SELECTION:   Weld Configuration 9"));
    // Configuration 9 was never given entries and has no Midpoint text in row 4.
    QCOMPARE(p.Weld().WeldFlex()->TextMatrix(0, 1), QString());
    QCOMPARE(p.Weld().WeldFlex()->TextMatrix(4, 1), QString());
    QTest::keyClick(list, Qt::Key_Home);
    QCOMPARE(p.Weld().WeldConfig(), 1);
    QCOMPARE(p.Weld().WeldFlex()->TextMatrix(4, 1), QStringLiteral("             Midpoint"));
    // Right moves one item on in the list, here from index 0 to 1.
    QTest::keyClick(list, Qt::Key_Right);
    QCOMPARE(list->currentRow(), 1);
    QCOMPARE(p.Weld().WeldConfig(), 2);
    QCOMPARE(p.Weld().WeldFlex()->TextMatrix(1, 1), QStringLiteral("5.000     ")); // its entries kept
    p.ChooseConfig(4);                                                             // a click still chooses
    QCOMPARE(p.Weld().WeldConfig(), 4);
}

void ConnectionPageTest::weldRunShowsItsLogAndResult()
{
    Page p;
    p.ShowWeldTab();
    p.ChooseConfig(2);
    p.TypeWeldParams({"10", "5", "2.5", "0"});
    // The click returns only when the run has ended, so its result is read straight after.
    p.Weld().StartIterationButton()->click();
    WeldFunctions::WeldIcrOptions options;
    // The page result must match this call with eight segments per unit; its arguments repeat
    // configuration 2 and its four entries.
    options.segmentsPerUnit = 8;
    const WeldFunctions::WeldGroupResult expected = WeldFunctions::WeldGroup_Coefficient(2, 10, 5, 2.5, 0, options);
    // Converged is checked first so that the page is never compared with a failed result.
    QCOMPARE(expected.status, Icr::Status::Converged);
    QCOMPARE(p.Weld().CBox()->text(), VbFormat::Format(expected.c, VbFormat::kFixed5));
    QVERIFY(p.Weld().CBox()->text().endsWith(QStringLiteral("  ")));
    QVERIFY(p.Log().startsWith(QStringLiteral("Iterating Instantaneous Center:\n : xRo  = ")));
    QVERIFY2(p.Log().endsWith(
                 QStringLiteral("\n\n ** Instantaneous Center LOCATED !\n\n Reference: AISC Steel Construction\n"
                                "            Manual, 13th Edition")),
             qPrintable(p.Log().right(200)));
    // Only the hours and minutes are checked: the run must end within a minute, and its seconds
    // vary.
    QVERIFY(p.Weld().ElapsedIndicator()->text().startsWith(QStringLiteral("Iteration Time \u00BB  00h:00m:")));
    QVERIFY(!p.Weld().StopIterationButton()->isEnabled());
    QVERIFY(p.Weld().StartIterationButton()->isEnabled());
    QVERIFY(p.Weld().ClearDisplayButton()->isEnabled());
    // A changed value committed with Enter gives up the result.
    p.TypeWeld(2, "3");
    QCOMPARE(p.Weld().CBox()->text(), QString());
    QCOMPARE(p.Log(), QString());
}

// The angle loaded at 60 degrees carries 4.221 with P inclined toward the group and 3.508 inclined
// away from it: the page shows the smaller and its log says which sense it is.
void ConnectionPageTest::angleShapeShowsTheSenseThatGoverns()
{
    Page p;
    p.ShowWeldTab();
    p.ChooseConfig(8);
    p.Weld().WeldStripBox()->setCurrentIndex(1);
    p.TypeWeldParams({"10", "10", "5", "60"});
    p.Weld().StartIterationButton()->click();
    // 3.507 is checked as a prefix of the five-decimal text.
    QVERIFY2(p.Weld().CBox()->text().startsWith(QStringLiteral("3.507")), qPrintable(p.Weld().CBox()->text()));
    QVERIFY2(p.Log().endsWith(QStringLiteral("\n\n ** Governing: P inclined away\n            from the weld group"
                                             "\n\n ** Instantaneous Center LOCATED !\n\n Reference: AISC Steel "
                                             "Construction\n            Manual, 13th Edition")),
             qPrintable(p.Log().right(300)));
    // A group symmetric about the horizontal has one sense: nothing is said of it.
    p.ChooseConfig(5);
    // Entries belong to each configuration, so configuration 5 needs all four typed again.
    p.TypeWeldParams({"10", "10", "5", "60"});
    p.Weld().StartIterationButton()->click();
    QVERIFY(p.Log().endsWith(QStringLiteral("Manual, 13th Edition")));
    QVERIFY(!p.Log().contains(QStringLiteral("Governing")));
}

void ConnectionPageTest::incompleteParametersAreReported()
{
    Page p;
    p.ShowWeldTab();
    // Only three of the four parameters are typed, so no run starts and the buttons stay as they
    // were.
    p.TypeWeldParams({"10", "5", "2.5"});
    BoxAnswer answer;
    answer.Expect();
    p.Weld().StartIterationButton()->click();
    QCOMPARE(answer.text, QStringLiteral("Incomplete Parameter Input ! "));
    QCOMPARE(answer.title, QStringLiteral("Warning:"));
    QVERIFY(p.Weld().StartIterationButton()->isEnabled());
    QVERIFY(p.Weld().ClearDisplayButton()->isEnabled());
    QVERIFY(!p.Weld().StopIterationButton()->isEnabled());
}

void ConnectionPageTest::stopEndsARunAndResumeFinishesIt()
{
    Page p;
    p.PrepareRun();
    // The state is checked after the click, because a failing check inside the slot would only
    // return from the slot.
    bool sawRunning = false;
    // This runs at the run's first yield: Start and Clear must be disabled while the run goes on,
    // and Stop is clicked from within it.
    AtFirstYield(p.Weld(), [&] {
        sawRunning = !p.Weld().StartIterationButton()->isEnabled() && !p.Weld().ClearDisplayButton()->isEnabled();
        p.Weld().StopIterationButton()->click();
        QCOMPARE(p.Weld().StopIterationButton()->text(), QStringLiteral("Resume Iteration"));
    });
    p.Weld().StartIterationButton()->click();
    QVERIFY(sawRunning);
    // A stopped run marks the C box with ** and ends its log with the ABORTED text and a shorter
    // reference.
    QVERIFY2(p.Weld().CBox()->text().startsWith(QStringLiteral("** ")), qPrintable(p.Weld().CBox()->text()));
    QVERIFY(p.Log().endsWith(QStringLiteral(" ** Iteration ABORTED !\n\n Reference: AISC Construction Manual\n"
                                            "            13th Edition")));
    QCOMPARE(p.Weld().StopIterationButton()->text(), QStringLiteral("Resume Iteration"));
    QVERIFY(p.Weld().StopIterationButton()->isEnabled());
    QVERIFY(p.Weld().StartIterationButton()->isEnabled());
    // Resume goes on from the kept centre to the end.
    p.Weld().StopIterationButton()->click();
    QVERIFY(p.Log().endsWith(QStringLiteral("Manual, 13th Edition")));
    QVERIFY(!p.Weld().CBox()->text().startsWith(QStringLiteral("**")));
    QCOMPARE(p.Weld().StopIterationButton()->text(), QStringLiteral("Stop Iteration"));
    QVERIFY(!p.Weld().StopIterationButton()->isEnabled());
}

void ConnectionPageTest::tabSwitchPausesARun()
{
    Page p;
    p.PrepareRun();
    // Switching to the first tab pauses the run as Stop does, and the status shows no selection.
    AtFirstYield(p.Weld(), [&] { p.tab->DesignSSTab()->setCurrentIndex(0); });
    p.Weld().StartIterationButton()->click();
    QCOMPARE(p.shell.status, QStringLiteral(" SELECTION:   None"));
    QVERIFY(p.Weld().CBox()->text().startsWith(QStringLiteral("** ")));
    p.ShowWeldTab();
    QCOMPARE(p.Weld().StopIterationButton()->text(), QStringLiteral("Resume Iteration"));
    // Leaving the page does the same.
    AtFirstYield(p.Weld(), [&] { p.tab->OtherPageSelected(); });
    p.Weld().StopIterationButton()->click();
    QVERIFY(p.Weld().CBox()->text().startsWith(QStringLiteral("** ")));
    QCOMPARE(p.Weld().StopIterationButton()->text(), QStringLiteral("Resume Iteration"));
}

void ConnectionPageTest::closingStopsARun()
{
    Page p;
    p.PrepareRun();
    // Closing from within the run's first yield stops it.
    AtFirstYield(p.Weld(), [&] { p.tab->Close(CloseStep::StopIteration); });
    p.Weld().StartIterationButton()->click();
    // From the close on, nothing of the run is written to the page.
    QCOMPARE(p.Weld().CBox()->text(), QString());
    QVERIFY(!p.Log().contains(QStringLiteral("ABORTED")));
    // Once the click returns, the run is no longer marked as running.
    QVERIFY(!p.Weld().Running());
}

// This builds the application object and runs every private slot; the .moc include is needed
// because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(ConnectionPageTest)
#include "connection_page_test.moc"
