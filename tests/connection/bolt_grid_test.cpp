// The bolt grid of the Connection Design page when the user does not wait: keys typed on while a
// group iterates, rows that cannot be computed, Tab in the cell editor and on the grid, a window
// closed mid-run.
#include "../common/file_failures.h"
#include "../common/gui_helpers.h"
#include "../common/main_window_helpers.h"
#include "connection/bolt_icr.h"
#include "connection_page_helpers.h"
#include "shapedata/data_proc.h"
#include "shapedata/vb_format.h"

#include <QDir>
#include <QFileInfo>
#include <QHelpEvent>
#include <QTemporaryDir>
#include <QToolTip>

using namespace ConnectionTest;

namespace {

QString CText(const BoltFunctions::BoltGroup &group)
{
    const BoltFunctions::BoltResult r = BoltFunctions::Bolt_Coefficients(group);
    return VbFormat::Format(r.c, VbFormat::kGrouped3);
}

QString CPrimeText(int m, int n)
{
    return VbFormat::Format(BoltFunctions::Bolt_Coefficient_CPrime(m, n, 3, 3), VbFormat::kGrouped3);
}

// Runs `meanwhile` once the calculation of the row has started and yields to the window.
void DuringCalculation(Page &p, int row, std::function<void()> meanwhile)
{
    AtFirstYield(p.Bolt(), std::move(meanwhile));
    p.Grid().setFocus();
    p.Grid().SetCurrentCell(row, 7);
    QTest::keyClick(&p.Grid(), Qt::Key_Delete); // calculates the row again
}

} // namespace

class BoltGridTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void resultOfChangedInputsIsDropped_data();
    void resultOfChangedInputsIsDropped();
    void rowWithoutCoefficientsSaysWhy_data();
    void rowWithoutCoefficientsSaysWhy();
    void saveStoresWhyARowHasNoCoefficients();
    void saveWhereTheDataFolderCannotBeMadeSaysWhy();
    void saveThatFailsAtTheDiskKeepsTheFile_data();
    void saveThatFailsAtTheDiskKeepsTheFile();
    void reasonIsTheCellsToolTip();
    void selectedInputsFollowTheCurrentRow();
    void tabCommitsAndMovesToTheNextCell();
    void tabWithoutAnEditorKeepsEveryKey();
    void tabOnACellNeverReachesClearEntries();
    void closingTheWindowEndsACalculation();
    void largeGroupShowsItsCoefficients();

private:
    std::unique_ptr<PrivateSettings> settings_;
    std::unique_ptr<PrivateDataFolder> data_;
};

void BoltGridTest::initTestCase()
{
    QCoreApplication::setApplicationName(GuiTest::kApp);
    DataProc::SetShapeDatabaseFile(QStringLiteral(GIRDERIX_BUILD_DIR "/ShapeDataBase.db"));
}

void BoltGridTest::init()
{
    settings_ = std::make_unique<PrivateSettings>();
    data_.reset();
    data_ = std::make_unique<PrivateDataFolder>();
    QSettings::setDefaultFormat(QSettings::IniFormat);
    RemoveBoltFiles();
}

void BoltGridTest::resultOfChangedInputsIsDropped_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("expectedC");
    // A group of 1600 bolts, changed while it iterates.
    QTest::newRow("m typed again: the new group's result") << "m" << CText({3, 40, 3, 3, 6, 30});
    QTest::newRow("entries cleared: nothing") << "clear" << QString();
}

// Once wrote the 40 x 40 group's C over a row that meanwhile held another group or none.
void BoltGridTest::resultOfChangedInputsIsDropped()
{
    QFETCH(QString, change);
    QFETCH(QString, expectedC);
    Page p;
    p.TypeRow(1, {"40", "40", "3", "3", "6", "30"});
    QVERIFY(!p.Grid().TextMatrix(1, 7).trimmed().isEmpty());
    bool changed = false;
    BoxAnswer answer;
    DuringCalculation(p, 1, [&] {
        if (change == QLatin1String("m")) {
            p.Type(1, 1, "3");
        } else {
            answer.Expect(QMessageBox::Yes);
            p.Bolt().ClearButton()->click();
        }
        changed = true;
    });
    QVERIFY(changed);
    QCOMPARE(p.Grid().TextMatrix(1, 7), expectedC);
    if (expectedC.isEmpty())
        QCOMPARE(p.Grid().TextMatrix(1, 8), QString());
}

void BoltGridTest::rowWithoutCoefficientsSaysWhy_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("why");
    QTest::newRow("no vertical row") << 1 << "0"
                                     << "m below 1";
    QTest::newRow("no horizontal row") << 2 << "0"
                                       << "n below 1";
    QTest::newRow("more bolts a line than a count holds") << 1 << "99999"
                                                          << "m > 32,767";
    QTest::newRow("two bolts on one spot vertically") << 3 << "0"
                                                      << "sv is 0";
    QTest::newRow("two bolts on one spot horizontally") << 4 << "0"
                                                        << "sh is 0";
}

// Once kept the pair of the inputs before, which Save then stored with the new inputs; then showed
// blank results without a word of why.
void BoltGridTest::rowWithoutCoefficientsSaysWhy()
{
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, why);
    Page p;
    p.TypeRow(2, {"3", "2", "3", "3", "6", "0"});
    QVERIFY(!p.Grid().TextMatrix(2, 7).trimmed().isEmpty());
    p.Type(2, column, typed);
    QCOMPARE(p.Grid().TextMatrix(2, 7), why);
    QCOMPARE(p.Grid().TextMatrix(2, 8), QString());
    GuiTest::ClickCell(p.Grid(), 2, 1);
    QCOMPARE(p.Bolt().XxFlex()->TextMatrix(2, 1), why + QStringLiteral("   "));
}

void BoltGridTest::saveStoresWhyARowHasNoCoefficients()
{
    // A file of an earlier run: row 1 with a count of 0 and a pair, row 2 sound.
    BoltFunctions::BoltEntryList stored(2);
    stored[0].No = 1;
    stored[0].Texts = {"0", "2", "3.000  ", "3.000  ", "6.000  ", "0.000  ", "9.999  ", "9.999  "};
    stored[1].No = 2;
    stored[1].Texts = {"3", "2", "3.000  ", "3.000  ", "6.000  ", "0.000  ", "3.000  ", "4.000  "};
    const QString path = BoltFunctions::BoltInputDataPath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QVERIFY(BoltFunctions::Write_BoltInputData(stored, path).written);

    Page p;
    QCOMPARE(p.Grid().TextMatrix(1, 7), QStringLiteral("m below 1")); // why, not the pair stored
    QCOMPARE(p.Grid().TextMatrix(1, 8), QString());
    QCOMPARE(p.Grid().TextMatrix(2, 7), QStringLiteral("3.000  ")); // shown as stored
    p.Type(3, 1, "4");                                              // an incomplete row
    BoxAnswer answer;
    answer.Expect();
    p.Bolt().SaveButton()->click();
    QCOMPARE(answer.text, QStringLiteral("Entries succesfully Saved ! "));
    BoltFunctions::BoltEntryList saved;
    QCOMPARE(BoltFunctions::Read_BoltInputData(saved, path).status, BoltFunctions::ReadStatus::Loaded);
    QCOMPARE(saved.size(), size_t(3));
    QCOMPARE(saved[0].Texts[6], QStringLiteral("m below 1"));
    QCOMPARE(saved[0].Texts[7], QString());
    QCOMPARE(saved[1].Texts[6], QStringLiteral("3.000  "));
    QCOMPARE(saved[2].Texts[6], QString());
}

// Save Entries said of the file only "No such file or directory" when its folder could not be made:
// here a file stands where the home folder should be, which stops the superuser too.
void BoltGridTest::saveWhereTheDataFolderCannotBeMadeSaysWhy()
{
    QTemporaryDir dir;
    const QString home = dir.filePath(QStringLiteral("home"));
    QFile file(home);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const QByteArray homeBefore = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(home));
    const QString path = BoltFunctions::BoltInputDataPath();
    QVERIFY(path.startsWith(home + u'/'));

    Page p;
    p.Type(1, 1, "3");
    BoxAnswer answer;
    answer.Expect();
    p.Bolt().SaveButton()->click();
    qputenv("HOME", homeBefore);
    QCOMPARE(answer.shown, 1);
    QCOMPARE(answer.text, QStringLiteral("Error No. 75:  Cannot make the folder ") + home
                              + QStringLiteral("/.qttest (Not a directory): ") + path);
    QCOMPARE(answer.title, QStringLiteral("Warning:"));
    QCOMPARE(answer.icon, QMessageBox::Critical);
}

void BoltGridTest::saveThatFailsAtTheDiskKeepsTheFile_data()
{
    QTest::addColumn<bool>("folderReadOnly");
    QTest::newRow("a full disk") << false;
    QTest::newRow("a folder that takes no new file") << true;
}

// On a full disk Save Entries said "Entries succesfully Saved !" and left an empty file; in a folder
// that takes no new file it blamed the file. Now the file keeps every byte, and the one message
// gives the system's reason, naming the folder where the folder refused.
void BoltGridTest::saveThatFailsAtTheDiskKeepsTheFile()
{
    QFETCH(bool, folderReadOnly);
    const QString path = BoltFunctions::BoltInputDataPath();
    const QString folder = QFileInfo(path).absolutePath();
    {
        Page p;
        p.TypeRow(1, {"3", "2", "3", "3", "6", "0"});
        BoxAnswer saved;
        saved.Expect();
        p.Bolt().SaveButton()->click();
        QCOMPARE(saved.text, QStringLiteral("Entries succesfully Saved ! "));
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    Page p;
    p.TypeRow(2, {"4", "2", "3", "3", "6", "0"});
    BoxAnswer answer;
    answer.Expect();
    if (folderReadOnly) {
        // Up to the folder, everything is the user's who runs the save.
        for (QString up = folder; up != QDir(qgetenv("HOME")).absolutePath(); up = QFileInfo(up).absolutePath())
            Unprivileged::GiveAway(up);
        Unprivileged::GiveAway(QString::fromLocal8Bit(qgetenv("HOME")));
        Unprivileged::GiveAway(path);
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        const Unprivileged user;
        p.Bolt().SaveButton()->click();
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    } else {
        const FileSizeLimit limit(before.size());
        p.Bolt().SaveButton()->click();
    }
    QCOMPARE(answer.shown, 1);
    QCOMPARE(answer.text, folderReadOnly ? QStringLiteral("Error No. 75:  Cannot make a file in the folder ") + folder
                                               + QStringLiteral(" (Permission denied): ") + path
                                         : QStringLiteral("Error No. 75:  File too large: ") + path);
    QCOMPARE(answer.icon, QMessageBox::Critical);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
}

void BoltGridTest::reasonIsTheCellsToolTip()
{
    Page p;
    p.TypeRow(2, {"3", "2", "0", "3", "6", "0"});
    p.TypeRow(3, {"3", "2", "3", "3", "6", "0"});
    GuiTest::ClickCell(p.Grid(), 2, 1);
    const QString why = QStringLiteral("No bolt group for these inputs (sv must be above 0 where m is above 1)");
    const auto hover = [](FlexGrid &grid, int row, int col) {
        QWidget *viewport = grid.viewport();
        const QPoint at = viewport->mapFrom(&grid, grid.CellRect(row, col).center());
        QHelpEvent help(QEvent::ToolTip, at, viewport->mapToGlobal(at));
        QApplication::sendEvent(viewport, &help);
    };
    hover(p.Grid(), 2, 7);
    QTRY_COMPARE(QToolTip::text(), why);
    hover(*p.Bolt().XxFlex(), 2, 1); // C of the Selected Inputs
    QTRY_COMPARE(QToolTip::text(), why);
    hover(p.Grid(), 3, 7); // a row with coefficients has no reason to give
    QTRY_VERIFY(QToolTip::text().isEmpty());
}

// The Selected Inputs once showed the angle just committed beside the C of the angle before, until
// the row was clicked again.
void BoltGridTest::selectedInputsFollowTheCurrentRow()
{
    Page p;
    p.TypeRow(15, {"2", "2", "3", "3", "5", "1400"});
    FlexGrid &values = *p.Bolt().XxFlex();
    p.Grid().ShowCell(15, 1);
    GuiTest::ClickCell(p.Grid(), 15, 6);
    const QString c1400 = p.Grid().TextMatrix(15, 7);
    QCOMPARE(values.TextMatrix(1, 1), QStringLiteral(u"1400.000\u00B0  "));
    QCOMPARE(values.TextMatrix(2, 1), c1400.trimmed() + QStringLiteral("   "));

    // On its angle: F2, Ctrl+A, 30, Enter (the last row: Enter stays on it).
    KeyToFocus(Qt::Key_F2);
    QVERIFY(p.Bolt().EdiTxt()->isVisible());
    KeyToFocus(Qt::Key_A, Qt::ControlModifier);
    KeysToFocus(QStringLiteral("30"));
    KeyToFocus(Qt::Key_Return);
    const QString c30 = p.Grid().TextMatrix(15, 7);
    QVERIFY(c30 != c1400);
    QCOMPARE(c30, CText({2, 2, 3, 3, 5, 30}));
    QCOMPARE(values.TextMatrix(1, 1), QStringLiteral(u"30.000\u00B0  "));
    QCOMPARE(values.TextMatrix(2, 1), c30.trimmed() + QStringLiteral("   "));
    QCOMPARE(values.TextMatrix(3, 1), p.Grid().TextMatrix(15, 8).trimmed() + QStringLiteral("   "));

    // A count of 0: the panel says why at once, as the row does.
    GuiTest::ClickCell(p.Grid(), 15, 1);
    KeysToFocus(QStringLiteral("0"));
    KeyToFocus(Qt::Key_Return);
    QCOMPARE(p.Grid().TextMatrix(15, 7), QStringLiteral("m below 1"));
    QCOMPARE(p.Bolt().CcFlex()->TextMatrix(0, 1), QStringLiteral("0    "));
    QCOMPARE(values.TextMatrix(2, 1), QStringLiteral("m below 1   "));
    QCOMPARE(values.TextMatrix(3, 1), QString());

    // Delete empties an input: the panel empties it too, and C with it.
    GuiTest::ClickCell(p.Grid(), 15, 6);
    KeyToFocus(Qt::Key_Delete);
    QCOMPARE(values.TextMatrix(1, 1), QString());
    QCOMPARE(values.TextMatrix(2, 1), QString());
}

// Tab once moved the focus to a button, so that the keys typed after it were lost.
void BoltGridTest::tabCommitsAndMovesToTheNextCell()
{
    Page p;
    p.Grid().setFocus();
    p.Grid().SetCurrentCell(1, 1);
    for (const char *value : {"3", "2", "3", "3", "6", "0", "2"}) {
        KeysToFocus(QString::fromLatin1(value));
        QVERIFY(p.Bolt().EdiTxt()->isVisible());
        KeyToFocus(Qt::Key_Tab);
        QVERIFY2(QApplication::focusWidget() == &p.Grid() || p.Grid().isAncestorOf(QApplication::focusWidget()),
                 qPrintable(QApplication::focusWidget()->objectName()));
        QVERIFY(!p.Bolt().EdiTxt()->isVisible());
    }
    const QStringList row1 = {"3", "2", "3.000  ", "3.000  ", "6.000  ", "0.000  "};
    for (int c = 1; c <= 6; ++c)
        QCOMPARE(p.Grid().TextMatrix(1, c), row1[c - 1]);
    QCOMPARE(p.Grid().TextMatrix(1, 7), CText({3, 2, 3, 3, 6, 0}));
    QCOMPARE(p.Grid().TextMatrix(2, 1), QStringLiteral("2")); // the last input went on to the next row
    QCOMPARE(p.Grid().Row(), 2);
    QCOMPARE(p.Grid().Col(), 2);
    // Shift+Tab goes back, over the row's start to the row before.
    KeysToFocus(QStringLiteral("5"));
    KeyToFocus(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(p.Grid().TextMatrix(2, 2), QStringLiteral("5"));
    QCOMPARE(p.Grid().Col(), 1);
    KeysToFocus(QStringLiteral("7"));
    KeyToFocus(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(p.Grid().TextMatrix(2, 1), QStringLiteral("7"));
    QCOMPARE(p.Grid().Row(), 1);
    QCOMPARE(p.Grid().Col(), 6);
}

// 6 Tab 1 Tab 3 Tab 3 Tab 7.5 Tab 45 Shift+Tab Shift+Tab 9.25 Enter: the second Shift+Tab, with no
// editor open, left the grid, and 9.25 was lost. It opens the editor on the cell's text, taken whole
// as a cell reached by Tab is, so that 9.25 replaces 7.500.
void BoltGridTest::tabWithoutAnEditorKeepsEveryKey()
{
    Page p;
    FlexGrid &grid = p.Grid();
    GuiTest::FocusLog focus;
    GuiTest::ClickCell(grid, 1, 1);
    for (const char *value : {"6", "1", "3", "3", "7.5"}) {
        KeysToFocus(QString::fromLatin1(value));
        KeyToFocus(Qt::Key_Tab);
    }
    KeysToFocus(QStringLiteral("45"));
    KeyToFocus(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(grid.Col(), 5);
    QCOMPARE(QApplication::focusWidget(), &grid);
    KeyToFocus(Qt::Key_Backtab, Qt::ShiftModifier);
    TextBox &editor = *p.Bolt().EdiTxt();
    QCOMPARE(QApplication::focusWidget(), &editor);
    QCOMPARE(editor.text(), QStringLiteral("7.500"));
    QCOMPARE(editor.selectedText(), QStringLiteral("7.500"));
    QCOMPARE(editor.cursorPosition(), 5);
    KeysToFocus(QStringLiteral("9.25"));
    QCOMPARE(editor.text(), QStringLiteral("9.25"));
    KeyToFocus(Qt::Key_Return);
    const QStringList row1 = {"6", "1", "3.000  ", "3.000  ", "9.250  ", "45.000  "};
    for (int c = 1; c <= 6; ++c)
        QCOMPARE(grid.TextMatrix(1, c), row1[c - 1]);
    QCOMPARE(grid.TextMatrix(1, 7), CText({6, 1, 3, 3, 9.25, 45}));
    QCOMPARE(grid.Row(), 2);
    QCOMPARE(grid.Col(), 5);
    QWidget *stray = focus.Stray({&grid, &editor});
    QVERIFY2(!stray, stray ? qPrintable(stray->objectName()) : "");
}

// Tab on a bolt cell put the focus on "Clear Entries", and Space then asked to clear every row.
void BoltGridTest::tabOnACellNeverReachesClearEntries()
{
    Page p;
    p.TypeRow(3, {"3", "2", "3", "3", "6", "0"});
    FlexGrid &grid = p.Grid();
    const QString c = grid.TextMatrix(3, 7);
    GuiTest::FocusLog focus;
    for (const int col : {2, 4, 7, 8}) {
        const bool input = col >= 1 && col <= 6;
        grid.ShowCell(3, col);
        GuiTest::ClickCell(grid, 3, col);
        for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
            KeyToFocus(key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            KeysToFocus(QStringLiteral(" ")); // a blank is no digit: dropped
            QCOMPARE(p.Bolt().EdiTxt()->isVisible(), input);
            if (input) {
                QCOMPARE(QApplication::focusWidget(), p.Bolt().EdiTxt());
                QCOMPARE(p.Bolt().EdiTxt()->text(), grid.TextMatrix(3, col).trimmed());
                KeyToFocus(Qt::Key_Escape);
            }
            QCOMPARE(QApplication::focusWidget(), &grid);
        }
    }
    QCOMPARE(grid.TextMatrix(3, 7), c);
    QCOMPARE(grid.TextMatrix(3, 1), QStringLiteral("3"));
    QWidget *stray = focus.Stray({&grid, p.Bolt().EdiTxt()});
    QVERIFY2(!stray, stray ? qPrintable(stray->objectName()) : "");
}

// Once the window closed, a group of a million bolts went on iterating for minutes in a process
// without a window, and wrote its result at the end.
void BoltGridTest::closingTheWindowEndsACalculation()
{
    RecordingVoice::Log log;
    std::unique_ptr<MainFrm> window = GuiTest::StartMainWindow(log);
    auto *tab = window->findChild<ConnectionTab *>();
    QVERIFY(tab);
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("OptButton4")), Qt::LeftButton);
    QVERIFY(tab->isVisible());
    FlexGrid &grid = *tab->Bolt()->CFlex();
    const QStringList group = {"1000", "1000", "3", "3", "6"};
    for (int c = 0; c < group.size(); ++c) {
        grid.setFocus();
        grid.SetCurrentCell(1, c + 1);
        KeysToFocus(group[c]);
        KeyToFocus(Qt::Key_Return);
    }
    bool closed = false;
    // The rows were never saved: the close asks first, and is answered Don't Save.
    BoxAnswer answer;
    AtFirstYield(*tab->Bolt(), [&] {
        answer.Expect(QMessageBox::Discard);
        closed = window->close();
    });
    grid.setFocus();
    grid.SetCurrentCell(1, 6);
    KeysToFocus(QStringLiteral("30"));
    KeyToFocus(Qt::Key_Return);
    QVERIFY(closed);
    QVERIFY(!window->isVisible());
    QCOMPARE(grid.TextMatrix(1, 7), QString());
    QCOMPARE(grid.TextMatrix(1, 8), QString());
}

// Groups of 200 x 200 bolts and more showed "not converged" once their search had used up its cycles.
void BoltGridTest::largeGroupShowsItsCoefficients()
{
    Page p;
    p.TypeRow(1, {"300", "300", "3", "3", "6", "0"});
    QCOMPARE(p.Grid().TextMatrix(1, 7), QStringLiteral("88,089.751  "));
    QCOMPARE(p.Grid().TextMatrix(1, 8), CPrimeText(300, 300));
}

QTEST_MAIN(BoltGridTest)
#include "bolt_grid_test.moc"
