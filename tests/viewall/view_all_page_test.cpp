// The View All page driven as a user drives it, over the real shape database: the category and the
// two options refill the table, and a click on a cell names it on the status bar and reads it out.
#include "platform/flex_grid.h"
#include "shapedata/data_proc.h"
#include "shapedata/spoken_words.h"
#include "viewall/view_all_page.h"

#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The status text for "nothing selected", compared exactly, leading blanks included.
const QString kNone = QStringLiteral(" SELECTION:   None");
const QString kDatabase = QStringLiteral(GIRDERIX_BUILD_DIR "/ShapeDataBase.db");

} // namespace

// The page is driven through its widgets, and its host callbacks are recorded in the fields below.
class ViewAllPageTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ViewAllPage> page_;
    // Every status text the page sends, in order, so that tests can compare the last one or count
    // them.
    QStringList status_;
    // Read-out texts, recorded only while readOutLoud_ is set, just as a muted host would drop
    // them.
    QStringList spoken_;
    // The host's read-out switch: the page can turn it off and back on through suspendReadOut and
    // resumeReadOut.
    bool readOutLoud_ = false;

    FlexGrid &Grid() { return *page_->ShapeFlex(); }

    // Picks an entry of the category list as the user does: the list has the focus, arrows move.
    void Pick(const QString &caption)
    {
        QComboBox *list = page_->ShapeType();
        // The caption must be in the list; a missing one fails here instead of leaving the loops
        // below stepping without end.
        const int index = list->findText(caption);
        QVERIFY2(index >= 0, qPrintable(caption));
        list->setFocus();
        // With no entry current, a first Down gives the list one before the loops step toward the
        // target.
        if (list->currentIndex() < 0)
            QTest::keyClick(list, Qt::Key_Down);
        // Each key press selects the entries in between one by one, as a user's arrows would, so
        // the page handles each of them.
        while (list->currentIndex() < index)
            QTest::keyClick(list, Qt::Key_Down);
        while (list->currentIndex() > index)
            QTest::keyClick(list, Qt::Key_Up);
        QCOMPARE(list->currentIndex(), index);
    }

    void Click(int row, int col, Qt::MouseButton button = Qt::LeftButton)
    {
        FlexGrid &g = Grid();
        // The cell is scrolled into view first; otherwise its rectangle could lie outside the
        // visible grid.
        g.ShowCell(row, col);
        const QPoint p = g.CellRect(row, col).center();
        // The click goes to the child widget under the cell's centre, in that widget's own
        // coordinates, as a real click would.
        QWidget *target = g.childAt(p);
        QVERIFY(target);
        QTest::mouseClick(target, button, Qt::NoModifier, target->mapFrom(&g, p));
    }

private Q_SLOTS:
    void initTestCase() { DataProc::SetShapeDatabaseFile(kDatabase); }

    void init()
    {
        DataProc::SetShapeDatabaseFile(kDatabase);
        status_.clear();
        spoken_.clear();
        readOutLoud_ = false;
        ViewAllPage::Host host;
        host.setStatusText = [this](const QString &t) { status_ << t; };
        host.readOut = [this](const QString &t) {
            if (readOutLoud_)
                spoken_ << t;
        };
        // Mutes the read-out and returns whether it was on, so that resumeReadOut can restore
        // exactly that state.
        host.suspendReadOut = [this] {
            const bool was = readOutLoud_;
            readOutLoud_ = false;
            return was;
        };
        host.resumeReadOut = [this](bool was) { readOutLoud_ = was; };
        page_ = std::make_unique<ViewAllPage>(host);
        // Options are restored before the category list is filled, so their start-up refreshes
        // find no category yet.
        page_->RestoreOptions(0, 0);
        page_->Init_ShapeTypeList();
        page_->show();
        // Clicks and key presses need the page on screen, so each test waits until it is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(page_.get()));
    }

    void cleanup() { page_.reset(); }

    void theControlsOfThePage()
    {
        // 17 categories, and no category is selected at start-up.
        QCOMPARE(page_->ShapeType()->count(), 17);
        QCOMPARE(page_->CategoryIndex(), -1);
        QCOMPARE(page_->ProfileOption(0)->text(), QStringLiteral("US Standard Profile"));
        QCOMPARE(page_->ProfileOption(1)->text(), QStringLiteral("SI Equivalent Profile"));
        QCOMPARE(page_->DimOption(0)->text(), QStringLiteral("Decimal"));
        QCOMPARE(page_->DimOption(1)->text(), QStringLiteral("Imperial"));
        QVERIFY(page_->ProfileOption(0)->isChecked());
        QVERIFY(page_->DimOption(0)->isChecked());
        // The options' start-up refreshes find no category: the status is reset and nothing is filled.
        QVERIFY(!status_.isEmpty());
        QCOMPARE(status_.last(), kNone);
        QCOMPARE(Grid().TextMatrix(1, 0), QString());
    }

    void pickingACategoryFillsTheTableAndSpeaksItsCaption()
    {
        readOutLoud_ = true;
        Pick(QStringLiteral("W-Shape"));
        // 289 W sections plus the header.
        QCOMPARE(Grid().Rows(), 290);
        QCOMPARE(Grid().TextMatrix(1, 0), QStringLiteral("W44X408"));
        QCOMPARE(status_.last(), kNone);
        QCOMPARE(spoken_.last(), QStringLiteral("W-Shape"));

        Pick(QStringLiteral("Double Angle (UnEqual Legs)"));
        QCOMPARE(Grid().Cols(), 17);
        QCOMPARE(Grid().TextMatrix(1, 0), QStringLiteral("2L8X6X1LLBB"));
        QCOMPARE(spoken_.last(), QStringLiteral("Double Angle UnEqual Legs"));
        // After a refill the table is back at its first section row.
        QCOMPARE(Grid().TopRow(), 1);

        Pick(QStringLiteral("Angle (UnEqual Legs)"));
        QCOMPARE(Grid().Cols(), 28);
        // 76 unequal-leg angles plus the header.
        QCOMPARE(Grid().Rows(), 77);
        QCOMPARE(spoken_.last(), QStringLiteral("Angle UnEqual Legs"));
    }

    void theProfileRefillsQuietlyAndLocksTheStyle()
    {
        Pick(QStringLiteral("W-Shape"));
        // Imperial is dimension style 1, the feet-inch form.
        QTest::mouseClick(page_->DimOption(1), Qt::LeftButton);
        QCOMPARE(page_->DimMode(), 1);
        QCOMPARE(Grid().TextMatrix(1, 4), QStringLiteral("3'-8 13/16\"  "));

        readOutLoud_ = true;
        spoken_.clear();
        // A profile change speaks nothing: the page mutes the read-out and then restores it, which
        // the next check confirms.
        QTest::mouseClick(page_->ProfileOption(1), Qt::LeftButton);
        QCOMPARE(page_->ProfileMode(), 1);
        QVERIFY(spoken_.isEmpty());
        QVERIFY(readOutLoud_); // put back as it was
        // Under SI both style options are disabled, but Imperial stays checked and DimMode keeps
        // 1.
        QVERIFY(!page_->DimOption(0)->isEnabled());
        QVERIFY(!page_->DimOption(1)->isEnabled());
        QVERIFY(page_->DimOption(1)->isChecked());
        QCOMPARE(page_->DimMode(), 1);
        QCOMPARE(Grid().TextMatrix(0, 4), QStringLiteral("d\n[mm]"));
        QCOMPARE(Grid().TextMatrix(1, 4), QStringLiteral("1140.00  "));
        QCOMPARE(status_.last(), kNone);

        // Back to US: feet-inch at once, since Imperial stayed set.
        QTest::mouseClick(page_->ProfileOption(0), Qt::LeftButton);
        QVERIFY(spoken_.isEmpty());
        QVERIFY(page_->DimOption(0)->isEnabled());
        QVERIFY(page_->DimOption(1)->isEnabled());
        QCOMPARE(Grid().TextMatrix(1, 4), QStringLiteral("3'-8 13/16\"  "));

        // A click on the option that is set already changes nothing.
        const int statusCount = status_.size();
        QTest::mouseClick(page_->ProfileOption(0), Qt::LeftButton);
        // Re-clicking the checked option sends no new status, so no refill happened.
        QCOMPARE(status_.size(), statusCount);
    }

    void theDimensionStyleRefillsAndSpeaksTheCaption()
    {
        Pick(QStringLiteral("Angle (Equal Legs)"));
        readOutLoud_ = true;
        // Scrolled away from the top so that the check after the refill shows the table returned
        // to row 1.
        Grid().SetTopRow(40);
        QTest::mouseClick(page_->DimOption(1), Qt::LeftButton);
        QCOMPARE(spoken_, QStringList{QStringLiteral("Angle Equal Legs")});
        QCOMPARE(Grid().TextMatrix(1, 4), QStringLiteral("1'-0\"  "));
        QCOMPARE(Grid().TopRow(), 1);
        QTest::mouseClick(page_->DimOption(0), Qt::LeftButton);
        QCOMPARE(Grid().TextMatrix(1, 4), QStringLiteral("12.00  "));
        // The switch back to decimal speaks the caption a second time.
        QCOMPARE(spoken_.size(), 2);
    }

    void aClickOnAValueNamesTheSectionAndTheProperty()
    {
        Pick(QStringLiteral("W-Shape"));
        readOutLoud_ = true;
        spoken_.clear();
        Click(1, 2);
        // The status names the US and SI designations, the column symbol, the value without its
        // margin, and the unit.
        QCOMPARE(status_.last(), QStringLiteral(" SELECTION:   W44X408  [W1100X607]    -->   Wt = 408.00 lb/ft"));
        QCOMPARE(spoken_.last(), QStringLiteral("WEIGHT = 408 POUNDS PER FOOT"));

        // A column without a unit ends with the value.
        Click(1, 12);
        QCOMPARE(status_.last(), QStringLiteral(" SELECTION:   W44X408  [W1100X607]    -->   bf / 2tf = 3.71"));
        QCOMPARE(spoken_.last(), QStringLiteral("BF OVER 2 TF = 3.71"));

        // A value of 1 or less is spoken with the unit in the singular.
        Pick(QStringLiteral("Rectangular HSS"));
        // Column 6 of the first rectangular tube holds 1.00, so the spoken unit is singular.
        Click(1, 6);
        QCOMPARE(status_.last(),
                 QStringLiteral(" SELECTION:   HSS34X10X1  [HSS863.6X254X25.4]    -->   tnom = 1.00 in."));
        QVERIFY2(spoken_.last().endsWith(QLatin1String("= 1 INCH")), qPrintable(spoken_.last()));
    }

    void feetInchAndPowerOfTenValuesAreShownAsTheGridShowsThem()
    {
        Pick(QStringLiteral("W-Shape"));
        QTest::mouseClick(page_->DimOption(1), Qt::LeftButton);
        readOutLoud_ = true;
        Click(1, 4);
        QCOMPARE(status_.last(), QStringLiteral(" SELECTION:   W44X408  [W1100X607]    -->   d = 3'-8 13/16\" in."));
        // Spoken as a length in words, with no unit words after it.
        const QString words = Assoc_Property::SpokenSymbol(QStringLiteral("3'-8 13/16\""));
        QVERIFY(!words.contains(u'\''));
        QCOMPARE(spoken_.last(),
                 Assoc_Property::SpokenSymbol(QStringLiteral("d")) + QStringLiteral(" = ") + words + u' ');

        QTest::mouseClick(page_->ProfileOption(1), Qt::LeftButton);
        Click(1, 14);
        QCOMPARE(status_.last(), QStringLiteral(" SELECTION:   W44X408  [W1100X607]    -->   Ix = 16100x10^6 mm^4"));
        // Under SI the power-of-ten value is spoken with its exponent in words.
        QCOMPARE(spoken_.last(), QStringLiteral("I X = 16100 :: TIMES 10 TO THE POWER 6 "));
    }

    void aClickOnTheCurrentCellReportsItAgain()
    {
        Pick(QStringLiteral("MT-Shape"));
        readOutLoud_ = true;
        Click(14, 3);
        const QString report = status_.last();
        QVERIFY(report.startsWith(QLatin1String(" SELECTION:   MT2X3  [")));
        const int spokenBefore = spoken_.size();
        // A second click on the same cell repeats the same status and speaks again.
        Click(14, 3);
        QCOMPARE(status_.last(), report);
        QVERIFY(spoken_.size() > spokenBefore);

        // The right button opens the copy menu only: no report of its own.
        const int statusBefore = status_.size();
        spoken_.clear();
        // Right button on another cell: neither the status nor the read-out changes.
        Click(2, 3, Qt::RightButton);
        QCOMPARE(status_.size(), statusBefore);
        QVERIFY(spoken_.isEmpty());
    }

    void aClickOnARowWithoutASectionReportsNone()
    {
        Pick(QStringLiteral("W-Shape"));
        // The table of another category over the rows of the W table, without the database.
        QTemporaryDir dir;
        // With no database the M table writes only its header over the 290 W rows, which are
        // emptied.
        DataProc::SetShapeDatabaseFile(dir.filePath(QStringLiteral("ShapeDataBase.db")));
        Pick(QStringLiteral("M-Shape"));
        DataProc::SetShapeDatabaseFile(kDatabase);
        QCOMPARE(Grid().Rows(), 290);
        QCOMPARE(Grid().TextMatrix(0, 2), QStringLiteral("Wt\n[lb/ft]"));
        readOutLoud_ = true;
        spoken_.clear();
        // Row 3 has no section now, so the click reports no selection and speaks nothing.
        Click(3, 5);
        QCOMPARE(status_.last(), kNone);
        QVERIFY(spoken_.isEmpty());
    }

    // A refill kept the sideways scroll of the table before: a new category opened on its last columns.
    void aRefilledTableShowsItsFirstColumn()
    {
        Pick(QStringLiteral("W-Shape"));
        // Scrolled to the last column, so the refill has to scroll the table back.
        Grid().SetLeftCol(Grid().Cols() - 1);
        QVERIFY(Grid().LeftCol() > 2);
        Pick(QStringLiteral("Round HSS"));
        // Column 2 is the first column past the two fixed designation columns.
        QCOMPARE(Grid().LeftCol(), 2);
        Grid().SetLeftCol(Grid().Cols() - 1);
        // A profile refill also brings the table back to its first column.
        QTest::mouseClick(page_->ProfileOption(1), Qt::LeftButton);
        QCOMPARE(Grid().LeftCol(), 2);
    }

    void withNoCategoryTheTableStaysAsItIs()
    {
        Pick(QStringLiteral("Pipe"));
        // Clearing the category sends the "none" status but keeps the pipe table.
        page_->ShapeType()->setCurrentIndex(-1);
        QCOMPARE(status_.last(), kNone);
        QCOMPARE(Grid().TextMatrix(1, 0), QStringLiteral("Pipe26STD"));
        // With no category, a style click refills nothing: the decimal text and the top row stay.
        QTest::mouseClick(page_->DimOption(1), Qt::LeftButton);
        QCOMPARE(Grid().TextMatrix(1, 4), QStringLiteral("26.00  "));
        QCOMPARE(Grid().TopRow(), 1);
    }

    void theStartUpOptionsRunTheirHandlers()
    {
        // A page with no host callbacks at all; the list is filled before the options are
        // restored, the reverse of init's order.
        page_ = std::make_unique<ViewAllPage>(ViewAllPage::Host{});
        page_->Init_ShapeTypeList();
        page_->RestoreOptions(1, 1);
        QCOMPARE(page_->ProfileMode(), 1);
        QCOMPARE(page_->DimMode(), 1);
        QVERIFY(page_->ProfileOption(1)->isChecked());
        QVERIFY(page_->DimOption(1)->isChecked());
        // Restoring the SI profile disables the style options just as a click on it does.
        QVERIFY(!page_->DimOption(1)->isEnabled());
        // Index 9 selects the rectangular HSS table, filled under the SI profile.
        page_->SelectCategory(9);
        QCOMPARE(Grid().TextMatrix(0, 2), QStringLiteral("Wt\n[Kg/m]"));
        QCOMPARE(Grid().TextMatrix(1, 4), QStringLiteral("864.00  "));
        // Index 17 is past the 17 entries, so the current category stays at 9.
        page_->SelectCategory(17); // no such entry: ignored
        QCOMPARE(page_->CategoryIndex(), 9);
    }
};

QTEST_MAIN(ViewAllPageTest)
#include "view_all_page_test.moc"
