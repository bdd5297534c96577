// The register dialog in its six modes, driven as the user drives it: rows clicked, the preview
// read from the list, descriptions typed, the questions answered, the answer handed back.
#include "calculator/windows/calc_memory_frm.h"

#include "../../common/gui_helpers.h"
#include "calc_dialog_driver.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

using namespace Calc;
using namespace CalcTest;
using GuiTest::BoxAnswer;
using Mode = RegisterDialogMode;

// Registering the mode enum with Qt's meta-type system lets the data tables carry it through
// addColumn<Mode> and QFETCH.
Q_DECLARE_METATYPE(RegisterDialogMode)

class CalcMemoryFrmTest : public QObject {
    Q_OBJECT

private:
    // Register 2 (row 3) holds 5 "five", register 4 (row 5) holds 1.5; the rest are free.
    static RegisterArray Registers()
    {
        // A default RegisterArray stands for all registers free: later tests compare cleared
        // registers with RegisterArray{} and MemoryRegister{}.
        RegisterArray regs;
        // The blanks around "five" check trimming: the dialog shows and returns "five" without
        // them.
        regs[2] = {5, QStringLiteral("  five  ")};
        // A value with no description, used for the placeholder case at index 4.
        regs[4] = {1.5, {}};
        return regs;
    }

    // Opens the dialog and clicks row `row` (0-based); the description box.
    static QPlainTextEdit *OpenOnRow(CalcMemoryFrm &dialog, int row)
    {
        // The dialog is opened before the click so that ClickRow acts on a shown list.
        Open(dialog);
        // A click chooses the register. That fills DescBox with its description and, in the
        // writing modes, puts the preview into the value cell.
        ClickRow(Child<QTreeWidget>(dialog, "ItemBox"), row);
        return Child<QPlainTextEdit>(dialog, "DescBox");
    }

private Q_SLOTS:
    // There is one row per mode. Only IN, SWAP, ADD and MINUS make the description editable, and
    // only DELETE shows the Select All and Clear buttons.
    void modes_data()
    {
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("instruction");
        QTest::addColumn<QString>("ok");
        QTest::addColumn<QString>("descTitle");
        QTest::addColumn<bool>("editable");
        QTest::addColumn<bool>("deleting");
        QTest::newRow("IN") << Mode::In << "Memory IN"
                            << "Choose memory address to SAVE to."
                            << "Save"
                            << "Specify Description" << true << false;
        QTest::newRow("RECALL") << Mode::Recall << "Memory RECALL"
                                << "Choose memory address to RECALL value."
                                << "Recall"
                                << "Description" << false << false;
        QTest::newRow("SWAP") << Mode::Swap << "Memory SWAP"
                              << "Choose memory address to SWAP value."
                              << "Swap"
                              << "Specify Description" << true << false;
        QTest::newRow("ADD") << Mode::Add << "Memory ADD"
                             << "Choose memory address to ADD value to."
                             << "Apply"
                             << "Specify Description" << true << false;
        QTest::newRow("MINUS") << Mode::Minus << "Memory MINUS"
                               << "Choose memory address to SUBTRACT value from."
                               << "Apply"
                               << "Specify Description" << true << false;
        QTest::newRow("DELETE") << Mode::Delete << "Memory DELETE"
                                << "Choose memory address to DELETE value."
                                << "Delete"
                                << "Description" << false << true;
    }
    void modes()
    {
        // Only the layout before any row is chosen is checked here, in each of the six modes.
        QFETCH(Mode, mode);
        QFETCH(QString, caption);
        QFETCH(QString, instruction);
        QFETCH(QString, ok);
        QFETCH(QString, descTitle);
        QFETCH(bool, editable);
        QFETCH(bool, deleting);
        RegisterArray regs = Registers();
        // These two large values test the value column: 1.23456789012345E+14 is shown in exponent
        // form, while the fourteen-digit 99999999999999.0 stays plain.
        regs[97] = {1.23456789012345E+14, {}};
        regs[98] = {99999999999999.0, {}};
        // The dialog takes the registers, the mode and the current x. In DELETE mode it clears
        // entries of regs itself (see deletingCheckedRegisters), so regs must outlive the dialog.
        CalcMemoryFrm dialog(regs, mode, Value(2.0));
        Open(dialog);
        QCOMPARE(dialog.windowTitle(), caption);
        QCOMPARE(Child<QLabel>(dialog, "Lab1")->text(), instruction);
        auto *okButton = Child<QPushButton>(dialog, "OKButton");
        QCOMPARE(okButton->text(), ok);
        // OK starts disabled in every mode, since nothing has been chosen yet.
        QVERIFY(!okButton->isEnabled());
        QCOMPARE(Child<QLabel>(dialog, "DecFrame")->text(), descTitle);
        QCOMPARE(Child<QPlainTextEdit>(dialog, "DescBox")->isReadOnly(), !editable);
        QCOMPARE(Child<QPushButton>(dialog, "SelectAllButton")->isVisible(), deleting);
        QCOMPARE(Child<QPushButton>(dialog, "CLRButton")->isVisible(), deleting);

        auto *list = Child<QTreeWidget>(dialog, "ItemBox");
        // The header texts carry leading blanks, and the comparison is exact.
        QCOMPARE(list->headerItem()->text(0), QStringLiteral("   Address"));
        QCOMPARE(list->headerItem()->text(1), QStringLiteral("              Value"));
        // The list always has 100 rows, labelled Reg-001 to Reg-100 from 1, whatever is stored.
        QCOMPARE(list->topLevelItemCount(), 100);
        QCOMPARE(Cell(list, 0, 0), QStringLiteral("Reg-001"));
        QCOMPARE(Cell(list, 99, 0), QStringLiteral("Reg-100"));
        // Value cells are padded with three blanks, and a whole number gets ".0", so a free
        // register reads "   0.0".
        QCOMPARE(Cell(list, 0, 1), QStringLiteral("   0.0"));
        QCOMPARE(Cell(list, 2, 1), QStringLiteral("   5.0"));
        QCOMPARE(Cell(list, 97, 1), QStringLiteral("   1.23456789012345E+14"));
        QCOMPARE(Cell(list, 98, 1), QStringLiteral("   99999999999999.0"));
        // Only DELETE gives the rows a check box; the other modes pick a single row by selection.
        const bool checkable = list->topLevelItem(0)->flags() & Qt::ItemIsUserCheckable;
        QCOMPARE(checkable, deleting);
    }

    // Row 3 (register 5 "five") clicked with x = 2, then OK, and the overwrite question answered Yes.
    void choosingARegister_data()
    {
        // With x = 2 and register 5, IN and SWAP preview 2, ADD previews 5 + 2 = 7, MINUS 5 − 2 =
        // 3 and RECALL keeps 5. Only the modes that write into an occupied register ask first.
        // RECALL returns an empty description because its box is read-only.
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<QString>("preview");
        QTest::addColumn<bool>("asks");
        QTest::addColumn<QString>("description");
        QTest::newRow("IN previews x") << Mode::In << "   2.0" << true << "five";
        QTest::newRow("SWAP previews x") << Mode::Swap << "   2.0" << true << "five";
        QTest::newRow("ADD previews the sum") << Mode::Add << "   7.0" << true << "five";
        QTest::newRow("MINUS previews the difference") << Mode::Minus << "   3.0" << true << "five";
        QTest::newRow("RECALL previews nothing") << Mode::Recall << "   5.0" << false << "";
    }
    void choosingARegister()
    {
        QFETCH(Mode, mode);
        QFETCH(QString, preview);
        QFETCH(bool, asks);
        QFETCH(QString, description);
        RegisterArray regs = Registers();
        // This snapshot proves that the dialog leaves the registers untouched in these modes.
        const RegisterArray before = regs;
        CalcMemoryFrm dialog(regs, mode, Value(2.0));
        Open(dialog);
        auto *list = Child<QTreeWidget>(dialog, "ItemBox");
        ClickRow(list, 2);
        QCOMPARE(Cell(list, 2, 1), preview);
        QCOMPARE(Child<QPlainTextEdit>(dialog, "DescBox")->toPlainText(), QStringLiteral("five"));
        // The helper is armed with Expect before the press. Afterwards its count, text, title and
        // icon tell whether a box appeared and what it said.
        BoxAnswer answer;
        answer.Expect(QMessageBox::Yes);
        Press(dialog, "OKButton");
        QCOMPARE(answer.shown, asks ? 1 : 0);
        if (asks) {
            // The question names the register by its 1-based label, so index 2 reads Reg-003.
            QCOMPARE(answer.text, QStringLiteral("Do you wish to OVERWRITE Reg-003 ?"));
            QCOMPARE(answer.title, QStringLiteral("Warning"));
            QCOMPARE(answer.icon, QMessageBox::Critical);
        }
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // ChosenRegister is the 0-based index, and the returned description is the trimmed "five".
        QCOMPARE(dialog.ChosenRegister(), 2);
        QCOMPARE(dialog.ChosenDescription(), description);
        QCOMPARE(regs, before); // the caller applies the answer
    }

    // Answering No to the overwrite question keeps the dialog open with nothing chosen. −1 marks
    // "no choice", and it stays so after Exit.
    void overwriteAnsweredNoKeepsTheDialogOpen()
    {
        RegisterArray regs = Registers();
        CalcMemoryFrm dialog(regs, Mode::In, Value(2.0));
        Open(dialog);
        ClickRow(Child<QTreeWidget>(dialog, "ItemBox"), 2);
        BoxAnswer answer;
        answer.Expect(QMessageBox::No);
        Press(dialog, "OKButton");
        QCOMPARE(answer.shown, 1);
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.ChosenRegister(), -1);
        Press(dialog, "ExitButton");
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.ChosenRegister(), -1);
        QCOMPARE(dialog.ChosenDescription(), QString());
    }

    void aFreeRegisterAsksNothingAndTakesTheTypedDescription()
    {
        RegisterArray regs = Registers();
        // The register gets a description while its value stays zero. No question follows, so a
        // description alone does not count as something to overwrite.
        regs[0].Description = QStringLiteral("old text");
        CalcMemoryFrm dialog(regs, Mode::In, Value(2.0));
        auto *desc = OpenOnRow(dialog, 0);
        QCOMPARE(desc->toPlainText(), QStringLiteral("old text"));
        // Select-all before typing replaces the old text. Return inserts a line break.
        desc->selectAll();
        QTest::keyClicks(desc, QStringLiteral("  span "));
        QTest::keyClick(desc, Qt::Key_Return);
        QTest::keyClicks(desc, QStringLiteral("of beam B3  "));
        BoxAnswer answer;
        answer.Expect(QMessageBox::Yes);
        Press(dialog, "OKButton");
        QCOMPARE(answer.shown, 0);
        QCOMPARE(dialog.ChosenRegister(), 0);
        // Only the outer blanks are trimmed: "  span \nof beam B3  " becomes "span \nof beam B3",
        // and the blank ending the first line stays.
        QCOMPARE(dialog.ChosenDescription(), QStringLiteral("span \nof beam B3"));
    }

    // The box shows "No specified description" greyed while empty; it is not stored.
    void anUntouchedEmptyDescriptionStaysEmpty()
    {
        RegisterArray regs = Registers();
        CalcMemoryFrm dialog(regs, Mode::Add, Value(2.0));
        // In ADD mode register index 4 holds 1.5, so the overwrite question comes and is answered
        // Yes.
        auto *desc = OpenOnRow(dialog, 4);
        QCOMPARE(desc->toPlainText(), QString());
        // The placeholder is only shown; it is not part of the text.
        QCOMPARE(desc->placeholderText(), QStringLiteral("No specified description"));
        BoxAnswer answer;
        answer.Expect(QMessageBox::Yes);
        Press(dialog, "OKButton");
        QCOMPARE(dialog.ChosenRegister(), 4);
        // An empty box yields an empty description, never the placeholder.
        QCOMPARE(dialog.ChosenDescription(), QString());
    }

    void previewMovesWithTheClickedRow()
    {
        RegisterArray regs = Registers();
        CalcMemoryFrm dialog(regs, Mode::Add, Value(2.0));
        Open(dialog);
        auto *list = Child<QTreeWidget>(dialog, "ItemBox");
        // With x = 2 in ADD mode, row 2 shows 5 + 2 = 7.0.
        ClickRow(list, 2);
        QCOMPARE(Cell(list, 2, 1), QStringLiteral("   7.0"));
        // Moving to row 4 restores row 2 to its stored 5.0 and shows 1.5 + 2 = 3.5 on row 4.
        ClickRow(list, 4);
        QCOMPARE(Cell(list, 2, 1), QStringLiteral("   5.0"));
        QCOMPARE(Cell(list, 4, 1), QStringLiteral("   3.5"));
        ClickRow(list, 4);
        // Computed from the register, not added twice.
        QCOMPARE(Cell(list, 4, 1), QStringLiteral("   3.5"));
        // The keyboard picks rows too.
        QTest::keyClick(list, Qt::Key_Down);
        // Down moves to row 5, a free register that previews 0 + 2 = 2.0, and row 4 returns to
        // 1.5.
        QCOMPARE(Cell(list, 4, 1), QStringLiteral("   1.5"));
        QCOMPARE(Cell(list, 5, 1), QStringLiteral("   2.0"));
        // Previews only repaint cells; the registers stay as built.
        QCOMPARE(regs, Registers());
    }

    // Enter did nothing: it is the main button's key, once a row is chosen with the arrow keys.
    void enterActsAsTheMainButton_data()
    {
        // DELETE is left out here because Enter there deletes rather than accepts; the next test
        // covers it. Rows are named by each mode's caption.
        QTest::addColumn<Mode>("mode");
        for (const Mode mode : {Mode::Recall, Mode::In, Mode::Swap, Mode::Add, Mode::Minus})
            QTest::newRow(qPrintable(ModeTexts(mode).caption.toString())) << mode;
    }
    void enterActsAsTheMainButton()
    {
        QFETCH(Mode, mode);
        RegisterArray regs = Registers();
        CalcMemoryFrm dialog(regs, mode, Value(2.0));
        Open(dialog);
        auto *list = Child<QTreeWidget>(dialog, "ItemBox");
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Return); // no row chosen: the button is disabled
        QVERIFY(dialog.isVisible());
        // The driver helper chooses index 1, a free register, with the arrow keys and then presses
        // Enter.
        ChooseSecondRowAndEnter(list);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.ChosenRegister(), 1); // free: no question
    }

    // In DELETE mode Enter is Delete, which asks first; in the description box it starts a line.
    void enterDeletesAfterAskingAndBreaksADescription()
    {
        RegisterArray regs = Registers();
        CalcMemoryFrm deleting(regs, Mode::Delete, Value(2.0));
        Open(deleting);
        auto *list = Child<QTreeWidget>(deleting, "ItemBox");
        // Checking index 2 enables Delete. The keypad Enter on the list then presses it.
        ToggleCheck(list, 2);
        BoxAnswer answer;
        answer.Expect(QMessageBox::Yes);
        QTest::keyClick(list, Qt::Key_Enter);
        QCOMPARE(answer.shown, 1);
        // The register is reset to its default, and the dialog stays open for more deletions.
        QCOMPARE(regs[2], MemoryRegister{});
        QVERIFY(deleting.isVisible());

        // The second dialog works on the same regs, where index 2 is now cleared.
        CalcMemoryFrm saving(regs, Mode::In, Value(2.0));
        Open(saving);
        ClickRow(Child<QTreeWidget>(saving, "ItemBox"), 0);
        auto *desc = Child<QPlainTextEdit>(saving, "DescBox");
        QTest::keyClicks(desc, QStringLiteral("a"));
        // Return in the description inserts a line break and does not press Save.
        QTest::keyClick(desc, Qt::Key_Return);
        QTest::keyClicks(desc, QStringLiteral("b"));
        QVERIFY(saving.isVisible());
        QCOMPARE(desc->toPlainText(), QStringLiteral("a\nb"));
    }

    // Tab typed no tab into the description (unseen, it stayed in the text) and never reached
    // Save or Exit forward: it moves on to the next control, Shift+Tab back; Enter breaks a line.
    void tabLeavesTheDescriptionForTheButtons()
    {
        RegisterArray regs = Registers();
        CalcMemoryFrm dialog(regs, Mode::In, Value(2.0));
        auto *desc = OpenOnRow(dialog, 0);
        // Focus is set on the description so that the helpers send keys to it.
        desc->setFocus(Qt::TabFocusReason);
        GuiTest::KeysToFocus(QStringLiteral("span"));
        GuiTest::KeyToFocus(Qt::Key_Tab);
        // Tab leaves the box for OK, which is enabled because a row is chosen, and then for Exit.
        QCOMPARE(QApplication::focusWidget(), Child(dialog, "OKButton"));
        GuiTest::KeyToFocus(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Child(dialog, "ExitButton"));
        // Two Shift+Tab presses step back over OK to the description.
        GuiTest::KeyToFocus(Qt::Key_Backtab, Qt::ShiftModifier);
        GuiTest::KeyToFocus(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), desc);
        GuiTest::KeyToFocus(Qt::Key_Return);
        GuiTest::KeysToFocus(QStringLiteral("B3"));
        QCOMPARE(desc->toPlainText(), QStringLiteral("span\nB3"));
        GuiTest::KeyToFocus(Qt::Key_Tab);
        // Space activates the focused OK button, which closes the dialog with register 0.
        GuiTest::KeyToFocus(Qt::Key_Space); // Save
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.ChosenRegister(), 0);
        QCOMPARE(dialog.ChosenDescription(), QStringLiteral("span\nB3"));
    }

    // The driver's rows list the ways of leaving a dialog without a choice.
    void leavingWithoutAChoice_data() { AddLeaveRows(); }
    void leavingWithoutAChoice()
    {
        QFETCH(Leave, how);
        RegisterArray regs = Registers();
        CalcMemoryFrm dialog(regs, Mode::Swap, Value(2.0));
        Open(dialog);
        // The row is clicked but never confirmed, so however the dialog is left, it returns −1 and
        // an empty description.
        ClickRow(Child<QTreeWidget>(dialog, "ItemBox"), 0);
        LeaveDialog(dialog, how);
        QCOMPARE(dialog.ChosenRegister(), -1);
        QCOMPARE(dialog.ChosenDescription(), QString());
    }

    void deletingCheckedRegisters()
    {
        RegisterArray regs = Registers();
        regs[9] = {10, QStringLiteral("ten")};
        CalcMemoryFrm dialog(regs, Mode::Delete, Value(2.0));
        Open(dialog);
        auto *list = Child<QTreeWidget>(dialog, "ItemBox");
        auto *ok = Child<QPushButton>(dialog, "OKButton");
        // OK is enabled exactly while at least one row is checked. After the toggles below, rows 2
        // and 9 are checked.
        ToggleCheck(list, 2);
        QVERIFY(ok->isEnabled());
        ToggleCheck(list, 9);
        ToggleCheck(list, 9);
        QVERIFY(ok->isEnabled());
        ToggleCheck(list, 2);
        QVERIFY2(!ok->isEnabled(), "enabled exactly while a row is checked");
        ToggleCheck(list, 2);
        ToggleCheck(list, 9);

        BoxAnswer no;
        no.Expect(QMessageBox::No);
        // No keeps every value.
        Press(dialog, "OKButton");
        QCOMPARE(no.text, QStringLiteral("Are you sure you want to delete Selected Data?"));
        QCOMPARE(regs[2].Value, 5.0);

        BoxAnswer yes;
        yes.Expect(QMessageBox::Yes);
        // Yes clears the checked registers 2 and 9 only, keeps the dialog open, refreshes their
        // cells, unchecks every row and disables OK again.
        Press(dialog, "OKButton");
        QCOMPARE(yes.shown, 1);
        QVERIFY(dialog.isVisible());
        QCOMPARE(regs[2], MemoryRegister{});
        QCOMPARE(regs[9], MemoryRegister{});
        QCOMPARE(regs[4].Value, 1.5);
        QCOMPARE(Cell(list, 2, 1), QStringLiteral("   0.0"));
        QCOMPARE(Cell(list, 4, 1), QStringLiteral("   1.5"));
        QVERIFY(!ok->isEnabled());
        for (int i = 0; i < 100; ++i)
            QCOMPARE(list->topLevelItem(i)->checkState(0), Qt::Unchecked);
    }

    void selectAllClearsEveryRegisterAndClearUnchecks()
    {
        RegisterArray regs = Registers();
        CalcMemoryFrm dialog(regs, Mode::Delete, Value(2.0));
        Open(dialog);
        auto *list = Child<QTreeWidget>(dialog, "ItemBox");
        auto *ok = Child<QPushButton>(dialog, "OKButton");
        // In DELETE mode a click still shows the register's description.
        ClickRow(list, 2);
        QCOMPARE(Child<QPlainTextEdit>(dialog, "DescBox")->toPlainText(), QStringLiteral("five"));
        // Select All checks every row and empties DescBox. Clear unchecks them all and disables
        // OK.
        Press(dialog, "SelectAllButton");
        QVERIFY(ok->isEnabled());
        QCOMPARE(Child<QPlainTextEdit>(dialog, "DescBox")->toPlainText(), QString());
        Press(dialog, "CLRButton");
        QVERIFY(!ok->isEnabled());
        QCOMPARE(list->topLevelItem(2)->checkState(0), Qt::Unchecked);
        Press(dialog, "SelectAllButton");
        BoxAnswer yes;
        yes.Expect(QMessageBox::Yes);
        Press(dialog, "OKButton");
        // Select All followed by Yes leaves every register at its default.
        QCOMPARE(regs, RegisterArray{});
        QVERIFY(dialog.isVisible());
        Press(dialog, "ExitButton");
        // Deleting is not a choice, so leaving by Exit still returns −1.
        QCOMPARE(dialog.ChosenRegister(), -1);
    }
};

QTEST_MAIN(CalcMemoryFrmTest)
#include "calc_memory_frm_test.moc"
