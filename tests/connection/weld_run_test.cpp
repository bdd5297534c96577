// The weld tab of the Connection Design page when the user does not wait for a run: the page
// changed while a stopped run still ends, Tab in the parameter editor, groups that cannot be
// computed, and the log's last line.
#include "connection/weld_icr.h"
#include "connection_page_helpers.h"

#include <QLabel>
#include <QScrollBar>

using namespace ConnectionTest;

namespace {

// The whole of the log's last line is on show.
bool LogShowsItsEnd(QTextEdit &log)
{
    QTextCursor end = log.textCursor();
    end.movePosition(QTextCursor::End);
    return log.viewport()->rect().contains(log.cursorRect(end));
}

} // namespace

class WeldRunTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void pageChangedWhileARunEndsShowsNothingOfIt_data();
    void pageChangedWhileARunEndsShowsNothingOfIt();
    void tabCommitsMovesAndGivesUpAChangedResult();
    void groupWithoutCoefficientSaysWhy_data();
    void groupWithoutCoefficientSaysWhy();
    void logShowsItsLastLine();
    void keyboardStartKeepsTheFocusOnThePage_data();
    void keyboardStartKeepsTheFocusOnThePage();

private:
    std::unique_ptr<PrivateSettings> settings_;
    std::unique_ptr<PrivateDataFolder> data_;
};

void WeldRunTest::init()
{
    settings_ = std::make_unique<PrivateSettings>();
    data_.reset();
    data_ = std::make_unique<PrivateDataFolder>();
    QSettings::setDefaultFormat(QSettings::IniFormat);
}

void WeldRunTest::pageChangedWhileARunEndsShowsNothingOfIt_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("another configuration") << "configuration";
    QTest::newRow("Clear Display") << "clear";
    QTest::newRow("a changed parameter") << "parameter";
}

// Once the stopped run, returning after the change, wrote its log and "** C" under the new
// configuration and left "Resume Iteration" enabled for a run that no longer existed.
void WeldRunTest::pageChangedWhileARunEndsShowsNothingOfIt()
{
    QFETCH(QString, change);
    Page p;
    p.PrepareRun();
    bool changed = false;
    AtFirstYield(p.Weld(), [&] {
        p.Weld().StopIterationButton()->click(); // stopping: the run ends after its current step
        if (change == QLatin1String("configuration"))
            p.ChooseConfig(2);
        else if (change == QLatin1String("clear"))
            p.Weld().ClearDisplayButton()->click();
        else
            p.TypeWeld(2, "3");
        changed = true;
    });
    p.Weld().StartIterationButton()->click();
    QVERIFY(changed);
    QVERIFY(!p.Weld().Running());
    QCOMPARE(p.Weld().CBox()->text(), QString());
    QCOMPARE(p.Log(), QString());
    QCOMPARE(p.Weld().ElapsedIndicator()->text(), QString());
    QCOMPARE(p.Weld().StopIterationButton()->text(), QStringLiteral("Stop Iteration"));
    QVERIFY(!p.Weld().StopIterationButton()->isEnabled());
    QVERIFY(p.Weld().StartIterationButton()->isEnabled());
    QVERIFY(p.Weld().ClearDisplayButton()->isEnabled());
    QVERIFY(p.Weld().WeldView()->isEnabled());
}

// Tab once moved the focus to a button: the keys typed after it were lost, and a changed value
// kept the result of the value before.
void WeldRunTest::tabCommitsMovesAndGivesUpAChangedResult()
{
    Page p;
    p.ShowWeldTab();
    p.ChooseConfig(2);
    FlexGrid &grid = *p.Weld().WeldFlex();
    grid.setFocus();
    grid.SetCurrentCell(0, 1);
    for (const char *value : {"10", "5", "2.5", "0"}) {
        KeysToFocus(QString::fromLatin1(value));
        QVERIFY(p.Weld().EdiTxtA()->isVisible());
        KeyToFocus(Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() == &grid || grid.isAncestorOf(QApplication::focusWidget()));
    }
    const QStringList values = {"10.000     ", "5.000     ", "2.500     ", "0.000     "};
    for (int r = 0; r < 4; ++r)
        QCOMPARE(grid.TextMatrix(r, 1), values[r]);
    QCOMPARE(grid.Row(), 3); // the last parameter row is as far as Tab goes
    p.Weld().StartIterationButton()->click();
    const QString c = p.Weld().CBox()->text();
    QVERIFY(!c.isEmpty());

    // Shift+Tab back to aL: the same value keeps the result, another gives it up.
    grid.setFocus();
    KeysToFocus(QStringLiteral("0"));
    KeyToFocus(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(grid.Row(), 2);
    QCOMPARE(p.Weld().CBox()->text(), c);
    KeysToFocus(QStringLiteral("3"));
    KeyToFocus(Qt::Key_Tab);
    QCOMPARE(grid.TextMatrix(2, 1), QStringLiteral("3.000     "));
    QCOMPARE(p.Weld().CBox()->text(), QString());
    QCOMPARE(p.Log(), QString());
    QVERIFY(!p.Weld().StopIterationButton()->isEnabled());
}

void WeldRunTest::groupWithoutCoefficientSaysWhy_data()
{
    QTest::addColumn<int>("config");
    QTest::addColumn<int>("segmentLength"); // index of the segment-length list
    QTest::addColumn<QStringList>("parameters");
    QTest::addColumn<QString>("message");
    QTest::newRow("L of 0") << 2 << 1 << QStringList{"0", "5", "2.5", "0"}
                            << " ** No weld group for these parameters (L must be above 0) !";
    // kL is brought to 100, L to 100,000: two lines of 800,000 segments each at 1/8".
    QTest::newRow("over the segment limit")
        << 2 << 1 << QStringList{"1000", "1", "2.5", "30"}
        << " ** Weld group over the segment limit (1,000,000 segments) !\n\n The group is scaled so that kL is 100 "
           "units: 1,600,000 segments of 1/8\". For fewer, choose a coarser segment length (1/4\" is within the "
           "limit), or a larger kL relative to L.";
    // A box 161 in. round, refused once without a word of why or what to change.
    QTest::newRow("a small box of a short kL")
        << 4 << 3 << QStringList{"80", "0.5", "3", "45"}
        << " ** Weld group over the segment limit (1,000,000 segments) !\n\n The group is scaled so that kL is 100 "
           "units: 1,030,400 segments of 1/32\". For fewer, choose a coarser segment length (1/16\" is within the "
           "limit), or a larger kL relative to L.";
}

// A group over the segment limit was once reported as "L must be above 0".
void WeldRunTest::groupWithoutCoefficientSaysWhy()
{
    QFETCH(int, config);
    QFETCH(int, segmentLength);
    QFETCH(QStringList, parameters);
    QFETCH(QString, message);
    Page p;
    p.ShowWeldTab();
    p.ChooseConfig(config);
    GuiTest::Pick(p.Weld().WeldStripBox(), p.Weld().WeldStripBox()->itemText(segmentLength));
    p.TypeWeldParams(parameters);
    p.Weld().StartIterationButton()->click();
    QVERIFY2(p.Log().endsWith(message), qPrintable(p.Log()));
    QCOMPARE(p.Weld().CBox()->text(), QString());
    QVERIFY(p.Weld().StartIterationButton()->isEnabled());
    QVERIFY(!p.Weld().StopIterationButton()->isEnabled());

    // The way out taken: the next coarser segment length computes the group.
    if (segmentLength == 3) {
        GuiTest::Pick(p.Weld().WeldStripBox(), p.Weld().WeldStripBox()->itemText(2));
        p.Weld().StartIterationButton()->click();
        QVERIFY2(p.Log().endsWith(QStringLiteral("Manual, 13th Edition")), qPrintable(p.Log()));
        QVERIFY(!p.Weld().CBox()->text().isEmpty());
    }
}

// The log once stayed scrolled to the entry before the closing text. The box is made a few lines
// high: the log of any run, one entry and its closing text at the least, is then longer than it,
// however few cycles the run takes.
void WeldRunTest::logShowsItsLastLine()
{
    Page p;
    QTextEdit &box = *p.Weld().IterationDisplayBox();
    box.resize(box.width(), 5 * box.fontMetrics().lineSpacing());
    p.ShowWeldTab();
    p.ChooseConfig(1);
    p.TypeWeldParams({"10", "5", "2.5", "30"});
    p.Weld().StartIterationButton()->click();
    QVERIFY(p.Log().endsWith(QStringLiteral("Manual, 13th Edition")));
    QVERIFY(box.verticalScrollBar()->maximum() > 0);
    QVERIFY(LogShowsItsEnd(box));

    // Stopped while it goes on.
    p.PrepareRun();
    AtFirstYield(p.Weld(), [&] { p.Weld().StopIterationButton()->click(); });
    p.Weld().StartIterationButton()->click();
    QCOMPARE(p.Weld().StopIterationButton()->text(), QStringLiteral("Resume Iteration"));
    QVERIFY(box.verticalScrollBar()->maximum() > 0);
    QVERIFY(p.Log().endsWith(QStringLiteral("            13th Edition")));
    QVERIFY(LogShowsItsEnd(box));
}

void WeldRunTest::keyboardStartKeepsTheFocusOnThePage_data()
{
    QTest::addColumn<bool>("stopped");
    QTest::newRow("a run stopped by Space") << true;
    QTest::newRow("a run that converges") << false;
}

// Start pressed with Space once disabled itself with the focus on it, which went on to the first
// tab button: the next Space left the page in the middle of the run.
void WeldRunTest::keyboardStartKeepsTheFocusOnThePage()
{
    QFETCH(bool, stopped);
    Page p;
    if (stopped) {
        p.PrepareRun();
    } else {
        p.ShowWeldTab();
        p.ChooseConfig(2);
        p.TypeWeldParams({"10", "5", "2.5", "0"});
    }
    QPushButton *start = p.Weld().StartIterationButton();
    QPushButton *stop = p.Weld().StopIterationButton();
    start->setFocus();
    QWidget *focusDuringRun = nullptr;
    if (stopped) {
        AtFirstYield(p.Weld(), [&] {
            focusDuringRun = QApplication::focusWidget();
            KeyToFocus(Qt::Key_Space);
        });
    }
    KeyToFocus(Qt::Key_Space);
    QVERIFY(!p.Weld().Running());
    if (stopped) {
        QCOMPARE(focusDuringRun, stop);
        QCOMPARE(stop->text(), QStringLiteral("Resume Iteration"));
    } else {
        QVERIFY(!p.Weld().CBox()->text().isEmpty());
    }
    QVERIFY(p.Weld().isAncestorOf(QApplication::focusWidget()));
}

QTEST_MAIN(WeldRunTest)
#include "weld_run_test.moc"
