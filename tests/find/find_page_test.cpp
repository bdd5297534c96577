// The Find Sections page driven as a user drives it, over the real shape database: a category, a
// property, a criterion and a typed value list exactly the sections that meet it.
#include "../common/gui_helpers.h"
#include "../common/message_box_answer.h"
#include "../common/paste_drop.h"
#include "../platform/private_settings.h"
#include "find/find_page.h"
#include "pagekit/main_settings.h"
#include "platform/flex_grid.h"
#include "shapedata/data_proc.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {
// Drives a FindPage through its own widgets, as a user would, against the shape database in the
// build directory. It checks the table, the value box, the status text, the speech and the saved
// settings that result. For each test, init makes fresh settings, sets the database path and
// builds the page in the main window's start-up order; cleanup destroys the page before the
// settings. Search picks the category, property and criterion, types the value and clicks Go;
// ListedSections then reads back the first column. Speech is recorded only while readOutLoud_ is
// set, and the page's suspend and resume hooks flip that flag.
const QString kNone = QStringLiteral(" SELECTION:   None");
// GIRDERIX_BUILD_DIR is a string literal, so the path is joined to it by literal concatenation;
// the database file must already exist there when the tests run.
const QString kDatabase = QStringLiteral(GIRDERIX_BUILD_DIR "/ShapeDataBase.db");
} // namespace

class FindPageTest : public QObject {
    Q_OBJECT

private:
    // Lives for the whole life of the page: init makes it before the page, and cleanup drops it
    // after the page.
    std::unique_ptr<PrivateSettings> settings_;
    std::unique_ptr<FindPage> page_;
    // Every text the page sends to its status line, in order; aSelectedCellIsDescribed reads only
    // the last one.
    QStringList status_;
    QStringList spoken_;
    // The switch that the host's speech callbacks read and flip; a test sets it to true only where
    // it checks what is spoken.
    bool readOutLoud_ = false;

    // Dereferences the page's table, so it is valid only while page_ holds a page, between
    // MakePage and cleanup.
    FlexGrid &Grid() { return *page_->ShapeFlex(); }

    void MakePage()
    {
        // The host is the set of callbacks the page uses to report status and speech. Each lambda
        // captures this, so the page must not outlive the test object; cleanup resets it first.
        FindPage::Host host;
        host.setStatusText = [this](const QString &t) { status_ << t; };
        host.readOut = [this](const QString &t) {
            if (readOutLoud_)
                spoken_ << t;
        };
        // Returns the previous state and turns speech off. A caller can mute the page during bulk
        // work, then pass the returned flag to resumeReadOut to restore exactly the state it
        // found, on or off.
        host.suspendReadOut = [this] {
            const bool was = readOutLoud_;
            readOutLoud_ = false;
            return was;
        };
        host.resumeReadOut = [this](bool was) { readOutLoud_ = was; };
        page_ = std::make_unique<FindPage>(host);
        // The main window's start-up order.
        page_->RestoreOptions(0, 0);
        page_->Init_ShapeTypeList();
        page_->SelectCategory(0);
        page_->Init_CriterionList();
        // The saved criteria are applied only after the category is selected and both lists hold
        // their items.
        page_->RestoreCriteria();
        // Showing the page lets the simulated focus changes, key presses and clicks reach visible
        // widgets.
        page_->show();
    }

    // Replaces the whole text of the value box's editor with keystrokes: select all, one Backspace
    // to clear, then each character typed, so every character goes through the box's key handling.
    // An empty text only clears the box.
    void TypeValue(const QString &text)
    {
        QLineEdit *edit = page_->Value()->lineEdit();
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }

    // The category is picked first because the criterion, property and value are kept per
    // category, and a category change brings back that category's saved choices.
    void Search(const QString &category, const QString &property, const QString &criterion, const QString &value)
    {
        GuiTest::Pick(page_->ShapeType(), category);
        GuiTest::Pick(page_->Poperty(), property);
        GuiTest::Pick(page_->Criterion(), criterion);
        TypeValue(value);
        QTest::mouseClick(page_->FindButton(), Qt::LeftButton);
    }

    // Row 0 is the header, so reading starts at row 1. Reading stops at the first empty name
    // because the table keeps at least 15 rows and leaves unused rows blank; a two-section result
    // fills rows 1 and 2 and returns two names.
    QStringList ListedSections()
    {
        QStringList listed;
        for (int r = 1; r < Grid().Rows() && !Grid().TextMatrix(r, 0).isEmpty(); ++r)
            listed << Grid().TextMatrix(r, 0);
        return listed;
    }

private Q_SLOTS:
    void init()
    {
        settings_ = std::make_unique<PrivateSettings>();
        // Set before MakePage, so the page's start-up and every search in the test read the built
        // database.
        DataProc::SetShapeDatabaseFile(kDatabase);
        status_.clear();
        spoken_.clear();
        readOutLoud_ = false;
        MakePage();
    }
    void cleanup()
    {
        // The page goes first, because its host lambdas point into this object and it was made
        // while these settings were in place.
        page_.reset();
        settings_.reset();
    }

    void searchListsExactlyTheSectionsThatMeetIt_data()
    {
        // profile selects which ProfileOption button is clicked before the search; 1 gives the SI
        // rows, whose values are in the SI caption units. sections must match the table's order
        // exactly.
        QTest::addColumn<int>("profile");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("criterion");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("sections");
        QTest::newRow("W weight = 100") << 0 << "W-Shape"
                                        << "Wt"
                                        << "="
                                        << "100" << QStringList{"W16X100", "W10X100"};
        // "At least" cuts each field to the decimals of the search value, so 44 matches any depth
        // from 44 up to but not including 45.
        QTest::newRow("W depth at least 44: 44 up to 45") << 0 << "W-Shape"
                                                          << "d"
                                                          << "At least"
                                                          << "44" << QStringList{"W44X408", "W44X368", "W44X335"};
        // T is the design depth, D minus 2 kdet as the row name says. It is a computed value, not
        // a stored field.
        QTest::newRow("W design depth D - 2 kdet > 38.02")
            << 0 << "W-Shape"
            << "T"
            << ">"
            << "38.02" << QStringList{"W44X408", "W44X368", "W44X262", "W44X230"};
        // In SI the Ix caption is mm^4/10^6, so 12900 here stands for 12,900,000,000 mm^4 as
        // stored, scaled as in the InCaptionUnits test.
        QTest::newRow("W SI Ix = 12900 mm^4/10^6") << 1 << "W-Shape"
                                                   << "Ix"
                                                   << "="
                                                   << "12900" << QStringList{"W44X335"};
        QTest::newRow("W SI Ix >= 30000 mm^4/10^6") << 1 << "W-Shape"
                                                    << "Ix"
                                                    << ">="
                                                    << "30000" << QStringList{"W36X925"};
        QTest::newRow("S k is the design k") << 0 << "S-Shape"
                                             << "k"
                                             << "="
                                             << "2" << QStringList{"S24X121", "S24X106"};
        QTest::newRow("square HSS b = 20")
            << 0 << "Square HSS"
            << "b"
            << "="
            << "20" << QStringList{"HSS20X20X1",   "HSS20X20X7/8", "HSS20X20X3/4", "HSS20X20X5/8",
                                   "HSS20X20X1/2", "HSS20X20X3/8", "HSS20X20X5/16"};
        QTest::newRow("pipes by their EDI names")
            << 0 << "Pipe"
            << "OD"
            << ">"
            << "20" << QStringList{"Pipe26STD", "Pipe24SCH20", "Pipe26SCH20", "Pipe24XS"};
        QTest::newRow("angle t is the stored thickness")
            << 0 << "Angle (Equal Legs)"
            << "t"
            << "="
            << "1" << QStringList{"L12X12X1", "L10X10X1", "L8X8X1", "L6X6X1"};
        // No section matches, yet the table still keeps its 15 rows, as the row-count check in the
        // test shows.
        QTest::newRow("nothing matches") << 0 << "W-Shape"
                                         << "Wt"
                                         << "<"
                                         << "1" << QStringList{};
        // Computed values compare as the value list shows them: 5.15 - 2 x 0.8125 is 3.5250000000000004
        // in binary and 76.2 - 2 x 15.9 is 44.400000000000006, which "=" used to miss.
        QTest::newRow("W design depth = 3.525 as listed") << 0 << "W-Shape"
                                                          << "T"
                                                          << "="
                                                          << "3.525" << QStringList{"W5X19"};
        // Two S sections share this design depth, and both are expected in table order.
        QTest::newRow("S SI design depth = 44.4 as listed") << 1 << "S-Shape"
                                                            << "T"
                                                            << "="
                                                            << "44.4" << QStringList{"S3X7.5", "S3X5.7"};
    }

    // A section whose computed value equals the search value, as the list shows both, falls on the
    // side of "<=" and ">=" and never on the side of "<" and ">".
    void computedValuesCompareAtFifteenDigits()
    {
        // listed says whether W5X19, whose design depth is listed as exactly 3.525, should appear.
        // W5X16 is expected only for criteria that begin with '<', so its design depth lies below
        // 3.525.
        const struct {
            const char *criterion;
            bool listed;
        } cases[] = {{">", false}, {"<=", true}, {">=", true}, {"<", false}};
        // Each pass re-runs the whole Search on the same page, picking the same category, property
        // and value again; only the criterion changes.
        for (const auto &c : cases) {
            Search(QStringLiteral("W-Shape"), QStringLiteral("T"), QString::fromLatin1(c.criterion),
                   QStringLiteral("3.525"));
            // QVERIFY2 reports the criterion on failure, which names the failing case.
            QVERIFY2(ListedSections().contains(QStringLiteral("W5X19")) == c.listed, c.criterion);
            QVERIFY2(ListedSections().contains(QStringLiteral("W5X16")) == (c.criterion[0] == '<'), c.criterion);
        }
    }
    void searchListsExactlyTheSectionsThatMeetIt()
    {
        QFETCH(int, profile);
        QFETCH(QString, category);
        QFETCH(QString, property);
        QFETCH(QString, criterion);
        QFETCH(QString, value);
        QFETCH(QStringList, sections);
        // The profile is clicked before the search, so the typed value is read in that profile's
        // units.
        QTest::mouseClick(page_->ProfileOption(profile), Qt::LeftButton);
        Search(category, property, criterion, value);
        QCOMPARE(ListedSections(), sections);
        // One header row plus one row per section, but never fewer than 15 rows: two sections give
        // max(3, 15) = 15, and longer results grow the table.
        QCOMPARE(Grid().Rows(), std::max<int>(sections.size() + 1, 15));
        // FindDone says the last thing the page did was a completed search; other tests rely on it
        // to tell whether an option change re-runs the search.
        QVERIFY(page_->FindDone());
    }

    // A new search kept the sideways scroll of the table before it.
    void aRefilledTableShowsItsFirstColumn()
    {
        Search(QStringLiteral("W-Shape"), QStringLiteral("Wt"), QStringLiteral(">"), QStringLiteral("100"));
        // Scrolling to the last column moves the left column past 2; a new search must bring it
        // back to 2, where a fresh table starts.
        Grid().SetLeftCol(Grid().Cols() - 1);
        QVERIFY(Grid().LeftCol() > 2);
        QTest::mouseClick(page_->FindButton(), Qt::LeftButton);
        QCOMPARE(Grid().LeftCol(), 2);
        Grid().SetLeftCol(Grid().Cols() - 1);
        // A category change re-lays the table, and that also brings the scroll back to 2.
        GuiTest::Pick(page_->ShapeType(), QStringLiteral("Pipe"));
        QCOMPARE(Grid().LeftCol(), 2);
    }

    void resetModeLaysOutTheHeader()
    {
        // Picking a category alone, with no search, lays out the empty table: 15 rows, the
        // category's columns, header cells with the unit in brackets after a line break, and blank
        // data rows.
        GuiTest::Pick(page_->ShapeType(), QStringLiteral("W-Shape"));
        QCOMPARE(Grid().Rows(), 15);
        QCOMPARE(Grid().Cols(), 28);
        QCOMPARE(Grid().TextMatrix(0, 0), QStringLiteral("Standard US\nProfile"));
        QCOMPARE(Grid().TextMatrix(0, 2), QStringLiteral("Wt\n[lb/ft]"));
        QCOMPARE(Grid().TextMatrix(0, 12), QStringLiteral("bf / 2tf"));
        QCOMPARE(Grid().TextMatrix(1, 0), QString());
        // A profile option before any search re-lays the header in the new units, silently.
        readOutLoud_ = true;
        // The SI profile clicked before any search only rewrites the header units. Nothing is
        // spoken even though readOutLoud_ was on, and the flag is still on afterwards.
        QTest::mouseClick(page_->ProfileOption(1), Qt::LeftButton);
        QCOMPARE(Grid().TextMatrix(0, 2), QStringLiteral("Wt\n[Kg/m]"));
        QVERIFY(spoken_.isEmpty());
        QVERIFY(readOutLoud_);
        // While the SI profile is chosen, the first dimension option is disabled.
        QVERIFY(!page_->DimOption(0)->isEnabled());
    }

    void eachCategoryHasItsTable()
    {
        // Expected column counts for the 17 categories, in the order of the category list, so
        // array index i is combo index i.
        const int cols[] = {28, 28, 28, 26, 27, 27, 23, 23, 23, 21, 16, 14, 14, 28, 28, 16, 17};
        for (int i = 0; i < 17; ++i) {
            // setCurrentIndex still emits the change signal, so each category re-lays its table
            // just as a pick would.
            page_->ShapeType()->setCurrentIndex(i);
            QCOMPARE(Grid().Cols(), cols[i]);
            QCOMPARE(Grid().Rows(), 15);
            // The expected width is compared with a tolerance of 15 because the width is stored in
            // whole pixels; the first nine categories have the narrower first column.
            QVERIFY(qAbs(Grid().ColWidth(0) - (i <= 8 ? 1500.0 : 2134.0)) < 15); // whole pixels
        }
        // Category 8's column 12 holds d / tw, where the W table has bf / 2tf.
        page_->ShapeType()->setCurrentIndex(8);
        QCOMPARE(Grid().TextMatrix(0, 12), QStringLiteral("d / tw"));
    }

    void teesShowTheirDesignK()
    {
        // A WT search on k shows the design k column. Cell values carry two trailing blanks, as
        // every data cell in these tests does.
        Search(QStringLiteral("WT-Shape"), QStringLiteral("k"), QStringLiteral(">"), QStringLiteral("2.9"));
        QCOMPARE(Grid().Cols(), 23);
        QCOMPARE(Grid().TextMatrix(0, 8), QStringLiteral("k\n[in.]"));
        QCOMPARE(Grid().TextMatrix(1, 0), QStringLiteral("WT22X204"));
        QCOMPARE(Grid().TextMatrix(1, 8), QStringLiteral("2.96  "));
    }

    void optionsAfterASearchRunItAgain()
    {
        Search(QStringLiteral("W-Shape"), QStringLiteral("Wt"), QStringLiteral("="), QStringLiteral("100"));
        QCOMPARE(Grid().TextMatrix(1, 4), QStringLiteral("17.00  "));
        // The dimension option re-formats the same result: 17.00 becomes 1'-5", and row 1 is still
        // W16X100, so the search ran again on the same choices.
        QTest::mouseClick(page_->DimOption(1), Qt::LeftButton);
        QCOMPARE(Grid().TextMatrix(1, 0), QStringLiteral("W16X100"));
        QCOMPARE(Grid().TextMatrix(1, 4), QStringLiteral("1'-5\"  "));
        // The SI profile searches again on the category's saved value, now in SI columns.
        QTest::mouseClick(page_->ProfileOption(1), Qt::LeftButton);
        // The value box keeps 100 but reads it in the new unit, Kg/m, so the SI run is a different
        // search.
        QCOMPARE(page_->Value()->currentText(), QStringLiteral("100"));
        QCOMPARE(page_->UnitLabel()->text(), QStringLiteral("Kg/m"));
        QVERIFY(page_->FindDone());
        QCOMPARE(Grid().TextMatrix(0, 2), QStringLiteral("Wt\n[Kg/m]"));
        // A criterion change ends the search: an option then leaves the table alone.
        GuiTest::Pick(page_->Criterion(), QStringLiteral(">"));
        QVERIFY(!page_->FindDone());
        // The first name is read before the option click, so the check shows the table did not
        // change.
        const QString before = Grid().TextMatrix(1, 0);
        QTest::mouseClick(page_->DimOption(0), Qt::LeftButton);
        QCOMPARE(Grid().TextMatrix(1, 0), before);
    }

    void goWithAnEmptyValueWarnsAndEnterSearches()
    {
        GuiTest::Pick(page_->ShapeType(), QStringLiteral("W-Shape"));
        TypeValue(QString());
        QString shown;
        // Queued with zero delay before the click. The warning box runs its own event loop, where
        // the timer fires, records the title and text, and accepts the box so the click can
        // return.
        QTimer::singleShot(0, this, [&shown] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (box) {
                shown = box->windowTitle() + u'|' + box->text();
                box->accept();
            }
        });
        QTest::mouseClick(page_->FindButton(), Qt::LeftButton);
        QCOMPARE(shown, QStringLiteral("Warning:|Incomplete search parameter!  \n\n"));
        QVERIFY(!page_->FindDone());
        // Enter searches without the check: the value 0.
        GuiTest::Pick(page_->Criterion(), QStringLiteral(">"));
        // Return skips the empty-value check and searches with 0. With ">" 0 every W section
        // matches, giving 289 sections plus the header, 290 rows.
        QTest::keyClick(page_->Value()->lineEdit(), Qt::Key_Return);
        QVERIFY(page_->FindDone());
        QCOMPARE(Grid().TextMatrix(1, 0), QStringLiteral("W44X408"));
        QCOMPARE(Grid().Rows(), 290);
    }

    // 1 followed by 310 zeros searched as 0 (every section is "At least" 0); it is refused as an
    // incomplete search, by Go and by Enter. The box then took back 1E+308, a part of the number
    // typed on the way, and saved it for the next start: it takes back the value it held before the
    // edit began, which stays saved.
    void aValueTooLargeForADoubleIsRefused()
    {
        Search(QStringLiteral("W-Shape"), QStringLiteral("Wt"), QStringLiteral("="), QStringLiteral("100"));
        QCOMPARE(ListedSections(), (QStringList{"W16X100", "W10X100"}));
        // 311 characters, a 1 followed by 310 zeros, which is above the largest double, about
        // 1.8E+308.
        const QString huge = u'1' + QString(310, u'0');
        // The same refusal is checked twice, first through Go and then through Return, since
        // Return skips the empty-value check.
        for (const bool enter : {false, true}) {
            TypeValue(huge);
            QCOMPARE(page_->Value()->currentText(), huge);
            // fValue0 is the saved value of category 0, W-Shape; it stays at 100 while the
            // oversized text is in the box.
            QCOMPARE(MainSettings::Get(QStringLiteral("fValue0"), QString()), QStringLiteral("100"));
            QString shown;
            QTimer::singleShot(0, this, [&shown] {
                if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                    shown = box->windowTitle() + u'|' + box->text();
                    box->accept();
                }
            });
            if (enter)
                QTest::keyClick(page_->Value()->lineEdit(), Qt::Key_Return);
            else
                QTest::mouseClick(page_->FindButton(), Qt::LeftButton);
            QCOMPARE(shown, QStringLiteral("Warning:|Incomplete search parameter!  \n\n"));
            QVERIFY(!page_->FindDone());
            // After the warning, the box again shows the value it held before the edit.
            QCOMPARE(page_->Value()->currentText(), QStringLiteral("100"));
            QCOMPARE(MainSettings::Get(QStringLiteral("fValue0"), QString()), QStringLiteral("100"));
            QCOMPARE(ListedSections(), (QStringList{"W16X100", "W10X100"})); // the table is untouched
        }
        // Closing while the box holds it saves the value before the edit too.
        TypeValue(huge);
        // Saving while the box still shows the oversized text stores 100, not that text.
        page_->SaveCriteria();
        QCOMPARE(MainSettings::Get(QStringLiteral("fValue0"), QString()), QStringLiteral("100"));
        // Blanks inside a number are ignored: a saved "1 00" searches as 100.
        page_->Value()->setEditText(QStringLiteral("1 00"));
        QTest::mouseClick(page_->FindButton(), Qt::LeftButton);
        QCOMPARE(ListedSections(), (QStringList{"W16X100", "W10X100"}));
    }

    // A paste went through the key filter a character at a time: 1E+309 was searched as 1309 and -5 as
    // 5, without a word. A paste is taken whole, an exponent form as its value, or refused with a
    // warning while the box keeps the value it held, searched and saved as before.
    void aPastedValueIsTakenWholeOrRefused()
    {
        Search(QStringLiteral("W-Shape"), QStringLiteral("Wt"), QStringLiteral("="), QStringLiteral("100"));
        QLineEdit *edit = page_->Value()->lineEdit();
        // Four refused pastes: an exponent beyond a double, a negative number, 400 nines, and two
        // lines. Each must raise exactly one warning and leave the box, the search and the saved
        // value as they were.
        for (const QString &pasted :
             {QStringLiteral("1E+309"), QStringLiteral("-5"), QString(400, u'9'), QStringLiteral("1\n2")}) {
            edit->setFocus();
            edit->selectAll();
            QApplication::clipboard()->setText(pasted);
            // Armed before the key press, so the warning box raised during the paste can be
            // checked once the press returns.
            GuiTest::BoxAnswer answer;
            answer.Expect();
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(answer.shown, 1);
            QCOMPARE(answer.title + u'|' + answer.text, QStringLiteral("Warning:|Invalid Number Input! "));
            QCOMPARE(page_->Value()->currentText(), QStringLiteral("100"));
            QVERIFY(page_->FindDone()); // nothing changed
            QCOMPARE(MainSettings::Get(QStringLiteral("fValue0"), QString()), QStringLiteral("100"));
        }
        TypeValue(QStringLiteral("5"));
        edit->selectAll();
        // A single trailing line end is accepted, unlike the "1\n2" above, and the exponent form
        // is shown as its value, 100.
        QApplication::clipboard()->setText(QStringLiteral("1.0E+2\n"));
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(page_->Value()->currentText(), QStringLiteral("100"));
        // The accepted paste is saved too, replacing the 5 that was typed and saved just before
        // it.
        QCOMPARE(MainSettings::Get(QStringLiteral("fValue0"), QString()), QStringLiteral("100"));
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(ListedSections(), (QStringList{"W16X100", "W10X100"}));
    }

    // 77, Ctrl+A, a paste of 1E+2 shown as 100: Ctrl+Z left 100, the box's history emptied. A text
    // dropped from another program was taken as a move although the box refused it.
    void aPasteIsUndoneInOneStepAndARefusedDropReportsNoMove()
    {
        QLineEdit *edit = page_->Value()->lineEdit();
        // Sets the text to 77, pastes 1E+2, then undoes and redoes it, reporting the text after
        // each step. The paste shows as 100, and one Ctrl+Z returns to 77.
        const GuiTest::PasteUndo rewritten = GuiTest::PasteThenUndo(edit, QStringLiteral("77"), QStringLiteral("1E+2"));
        QCOMPARE(rewritten.pasted, QStringLiteral("100"));
        QCOMPARE(rewritten.undone, QStringLiteral("77"));
        QCOMPARE(rewritten.redone, QStringLiteral("100"));
        // A refused paste leaves 45 in the box and gives redo nothing to restore.
        const GuiTest::PasteUndo refused = GuiTest::PasteThenUndo(edit, QStringLiteral("45"), QStringLiteral("-5"));
        QCOMPARE(refused.warnings, QStringList{"Warning:|Invalid Number Input! "});
        QCOMPARE(refused.pasted, QStringLiteral("45"));
        QCOMPARE(refused.redone, QStringLiteral("45"));

        // A refused drop reports IgnoreAction, so the source program keeps its text; the box keeps
        // 45 and warns once.
        const GuiTest::DropReport no = GuiTest::DropAsMove(edit, QStringLiteral("x1"));
        QVERIFY(!no.accepted);
        QCOMPARE(no.action, Qt::IgnoreAction);
        QCOMPARE(no.text, QStringLiteral("45"));
        QCOMPARE(no.warnings, QStringList{"Warning:|Invalid Number Input! "});
        // An accepted drop of .5 reports a move and makes 45.5 without a warning.
        const GuiTest::DropReport yes = GuiTest::DropAsMove(edit, QStringLiteral(".5"));
        QVERIFY(yes.accepted);
        QCOMPARE(yes.action, Qt::MoveAction);
        QCOMPARE(yes.text, QStringLiteral("45.5"));
        QVERIFY(yes.warnings.isEmpty());
        // One Ctrl+Z undoes the whole drop, back to 45.
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(edit->text(), QStringLiteral("45"));
    }

    void valueBoxTakesUnsignedDecimalsAndIsKeptPerCategory()
    {
        GuiTest::Pick(page_->ShapeType(), QStringLiteral("S-Shape"));
        // The key filter drops the minus sign, the letter and the second point, leaving 12.50. The
        // saved fValue3 (S-Shape is category 3) drops the trailing zero: 12.5.
        TypeValue(QStringLiteral("-1a2.5.0"));
        QCOMPARE(page_->Value()->currentText(), QStringLiteral("12.50"));
        QCOMPARE(MainSettings::Get(QStringLiteral("fValue3"), QString()), QStringLiteral("12.5"));
        GuiTest::Pick(page_->Criterion(), QStringLiteral("<="));
        GuiTest::Pick(page_->Poperty(), QStringLiteral("tw"));
        // C-Shape shows its own empty value. Switching back brings S-Shape's saved value,
        // criterion and property, and its unit.
        GuiTest::Pick(page_->ShapeType(), QStringLiteral("C-Shape"));
        QCOMPARE(page_->Value()->currentText(), QString());
        GuiTest::Pick(page_->ShapeType(), QStringLiteral("S-Shape"));
        QCOMPARE(page_->Value()->currentText(), QStringLiteral("12.5"));
        QCOMPARE(page_->Criterion()->currentText(), QStringLiteral("<="));
        QCOMPARE(page_->Poperty()->currentText(), QStringLiteral("tw"));
        QCOMPARE(page_->UnitLabel()->text(), QStringLiteral("in"));
    }

    void valueListOffersEachValueOnceInTheCaptionsUnit()
    {
        GuiTest::Pick(page_->ShapeType(), QStringLiteral("W-Shape"));
        GuiTest::Pick(page_->Poperty(), QStringLiteral("Wt"));
        QComboBox *list = page_->Value();
        // The list is built from the database, so only a lower bound on its size is checked, along
        // with its first item.
        QVERIFY(list->count() > 100);
        QCOMPARE(list->itemText(0), QStringLiteral("8.5"));
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->itemText(i);
        // removeDuplicates returns the number it removed, so 0 means every item appears once.
        QCOMPARE(items.removeDuplicates(), 0);
        // A typed prefix of a listed value is not completed to it.
        QVERIFY(list->findText(QStringLiteral("100")) >= 0);
        // 100 is in the list, yet typing 10 stays 10, so the box does no auto-completion.
        TypeValue(QStringLiteral("10"));
        QCOMPARE(list->currentText(), QStringLiteral("10"));
        QTest::mouseClick(page_->ProfileOption(1), Qt::LeftButton);
        GuiTest::Pick(page_->Poperty(), QStringLiteral("Ix"));
        QCOMPARE(page_->UnitLabel()->text(), QStringLiteral("mm^4/10^6"));
        QVERIFY(list->findText(QStringLiteral("12900")) >= 0);
        // Picking a listed value finds it.
        GuiTest::Pick(page_->Criterion(), QStringLiteral("="));
        // Selecting the item by index, without typing, is enough for the next Go to search on it.
        list->setCurrentIndex(list->findText(QStringLiteral("12900")));
        QTest::mouseClick(page_->FindButton(), Qt::LeftButton);
        QCOMPARE(ListedSections(), QStringList{QStringLiteral("W44X335")});
        // The cell shows the caption value with its x10^6 factor and the usual two trailing
        // blanks.
        QCOMPARE(Grid().TextMatrix(1, 14), QStringLiteral("12900x10^6  "));
    }

    void anglesThicknessIsListedInTheOrderOfTheirDepth()
    {
        GuiTest::Pick(page_->ShapeType(), QStringLiteral("Angle (Equal Legs)"));
        GuiTest::Pick(page_->Poperty(), QStringLiteral("t"));
        QStringList first;
        for (int i = 0; i < 5; ++i)
            first << page_->Value()->itemText(i);
        // Sorted, because only the set of the first five items is checked, not their order.
        first.sort();
        // The 2-inch angles come first, whatever their thickness.
        QCOMPARE(first, (QStringList{"0.125", "0.188", "0.25", "0.313", "0.375"}));
        QCOMPARE(page_->Value()->itemText(5), QStringLiteral("0.5"));
    }

    void aSelectedCellIsDescribed()
    {
        Search(QStringLiteral("W-Shape"), QStringLiteral("Wt"), QStringLiteral("="), QStringLiteral("100"));
        readOutLoud_ = true;
        status_.clear();
        // Clicking row 1's weight cell writes the section's name, the bracketed name after it and
        // the property with its unit to the status line, and speaks the property in words.
        GuiTest::ClickCell(Grid(), 1, 2);
        QCOMPARE(status_.last(), QStringLiteral(" SELECTION:   W16X100  [W410X149]    -->   Wt = 100.00 lb/ft"));
        QCOMPARE(spoken_.last(), QStringLiteral("WEIGHT = 100 POUNDS PER FOOT"));
        // Row 5 lies past the two listed sections, so the selection is reported as none.
        GuiTest::ClickCell(Grid(), 5, 2);
        QCOMPARE(status_.last(), kNone);
    }
};

QTEST_MAIN(FindPageTest)
#include "find_page_test.moc"
