// The keys that work through a dialog, pressed on the engine with the real dialogs plugged in:
// each dialog opens modally, is answered as the user answers it, and its answer reaches the
// calculator.
#include "calculator/windows/calc_dialog_keys.h"

#include "../engine/calc_keys_run.h"
#include "calc_dialog_driver.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace Calc;
using namespace CalcTest;
using GuiTest::BoxAnswer;

namespace {

// Runs `user` on the dialog `name` as soon as it is the active modal window.
void WhenOpen(const char *name, std::function<void(QDialog &)> user, int triesLeft = 300)
{
    // Retries through a chain of 10 ms single-shot timers, each queueing the next, so the dialog
    // has at least about three seconds (300 tries) to appear; if it never does, `user` never runs
    // and nothing reports it here.
    QTimer::singleShot(10, [name, user, triesLeft] {
        // activeModalWidget may be null or not a QDialog; qobject_cast then gives null and the
        // retry branch is taken.
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        // Matching on object name and visibility means any other modal window that is active first
        // is waited past rather than answered.
        if (dialog && dialog->objectName() == QLatin1String(name) && dialog->isVisible())
            user(*dialog);
        else if (triesLeft > 0)
            WhenOpen(name, user, triesLeft - 1);
    });
}

// The hooks go in at construction, so every key that Run presses afterwards opens the real dialog.
struct DialogCalculator : Calculator {
    DialogCalculator() { CalcDialog::InstallDialogHooks(engine, nullptr); }
};

} // namespace

class CalcDialogKeysTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void kinSavesTheValueShownWithItsDescription()
    {
        DialogCalculator c;
        bool seen = false;
        // The timer is armed before Run, because Run blocks inside the dialog's modal loop; the
        // queued callback answers the dialog from within that loop.
        WhenOpen("CalcMemoryFrm", [&](QDialog &d) {
            seen = true;
            QCOMPARE(d.windowTitle(), QStringLiteral("Memory IN"));
            ClickRow(Child<QTreeWidget>(d, "ItemBox"), 1);
            // Row 1 shows the value on the display as the dialog formats it, with leading spaces.
            QCOMPARE(Cell(Child<QTreeWidget>(d, "ItemBox"), 1, 1), QStringLiteral("   12.5"));
            QTest::keyClicks(Child<QPlainTextEdit>(d, "DescBox"), QStringLiteral("span"));
            Press(d, "OKButton");
        });
        QCOMPARE(c.Run(QStringLiteral("12.5 Kin")).mantissa, QStringLiteral("12.5"));
        // Confirms the callback ran at all; otherwise the checks inside it would never have been
        // made.
        QVERIFY(seen);
        QCOMPARE(c.state.Registers[1], (MemoryRegister{12.5, "span"}));

        // Kout brings it back.
        WhenOpen("CalcMemoryFrm", [&](QDialog &d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("Memory RECALL"));
            ClickRow(Child<QTreeWidget>(d, "ItemBox"), 1);
            Press(d, "OKButton");
        });
        // AC clears the display first, so 13.5 can only come from the recalled 12.5 plus 1.
        QCOMPARE(c.Run(QStringLiteral("AC Kout + 1 =")).mantissa, QStringLiteral("13.5"));
    }

    void mPlusAsksBeforeChangingAHeldRegister()
    {
        DialogCalculator c;
        // A non-empty register, so storing into it asks for confirmation.
        c.state.Registers[2] = {5, {}};
        BoxAnswer answer;
        WhenOpen("CalcMemoryFrm", [&](QDialog &d) {
            ClickRow(Child<QTreeWidget>(d, "ItemBox"), 2);
            // The row already previews the sum: 5 held plus 2 on display gives 7.0.
            QCOMPARE(Cell(Child<QTreeWidget>(d, "ItemBox"), 2, 1), QStringLiteral("   7.0"));
            // Armed before OK is pressed, because the confirmation box comes from that press.
            answer.Expect(QMessageBox::Yes);
            Press(d, "OKButton");
        });
        QCOMPARE(c.Run(QStringLiteral("2 Mplus")).mantissa, QStringLiteral("2."));
        // Index 2 is named Reg-003.
        QCOMPARE(answer.text, QStringLiteral("Do you wish to OVERWRITE Reg-003 ?"));
        QCOMPARE(c.state.Registers[2].Value, 7.0);
        QCOMPARE(c.state.Registers[2].Description, QString());
    }

    void leavingTheDialogChangesNothing()
    {
        DialogCalculator c;
        c.state.Registers[0] = {4, QStringLiteral("four")};
        WhenOpen("CalcMemoryFrm", [](QDialog &d) {
            ClickRow(Child<QTreeWidget>(d, "ItemBox"), 0);
            // Escape rejects the dialog after a row was chosen, so register 0 keeps both value and
            // description.
            QTest::keyClick(&d, Qt::Key_Escape);
        });
        QCOMPARE(c.Run(QStringLiteral("9 XtoK")).mantissa, QStringLiteral("9."));
        QCOMPARE(c.state.Registers[0], (MemoryRegister{4, "four"}));
    }

    void kacClearsTheCheckedRegisters()
    {
        DialogCalculator c;
        c.state.Registers[0] = {4, QStringLiteral("four")};
        c.state.Registers[1] = {8, {}};
        BoxAnswer answer;
        WhenOpen("CalcMemoryFrm", [&](QDialog &d) {
            // Only row 0 is checked; register 1 must survive.
            ToggleCheck(Child<QTreeWidget>(d, "ItemBox"), 0);
            answer.Expect(QMessageBox::Yes);
            Press(d, "OKButton");
            // OK leaves this dialog open, so Exit is queued to run after the confirmation is
            // answered; it is tied to `d`, so it is dropped if the dialog is already gone.
            QTimer::singleShot(0, &d, [&d] { Press(d, "ExitButton"); });
        });
        c.Run(QStringLiteral("KAC"));
        // Exactly one confirmation for the whole clear.
        QCOMPARE(answer.shown, 1);
        QCOMPARE(c.state.Registers[0], MemoryRegister{});
        QCOMPARE(c.state.Registers[1].Value, 8.0);
    }

    void cnstEntersTheAppliedConstant()
    {
        DialogCalculator c;
        WhenOpen("CalcConstantFrm", [](QDialog &d) {
            ClickRow(Child<QTreeWidget>(d, "ItemBox"), 72);
            Press(d, "OKButton");
        });
        QCOMPARE(c.Run(QStringLiteral("Cnst")).mantissa, QStringLiteral("-17.7778"));
        WhenOpen("CalcConstantFrm", [](QDialog &d) {
            ClickRow(Child<QTreeWidget>(d, "ItemBox"), 3);
            // Choosing a row and then leaving by Exit applies nothing, so the display keeps the
            // previous constant.
            Press(d, "ExitButton");
        });
        QCOMPARE(c.Run(QStringLiteral("Cnst")).mantissa, QStringLiteral("-17.7778"));
    }

    void delDeletesTheCheckedValues()
    {
        DialogCalculator c;
        // Dtn after three Data entries gives their count, 3.
        QCOMPARE(c.Run(QStringLiteral("2 Data 4 Data 6 Data Dtn")).mantissa, QStringLiteral("3."));
        BoxAnswer answer;
        WhenOpen("CalcDataFrm", [&](QDialog &d) {
            // Row 1 holds the second value entered, 4.
            ToggleCheck(Child<QTreeWidget>(d, "ItemBox"), 1);
            answer.Expect(QMessageBox::Yes);
            Press(d, "DeleteButton");
            QTimer::singleShot(0, &d, [&d] { Press(d, "ExitButton"); });
        });
        c.Run(QStringLiteral("Del"));
        // With 4 deleted, the mean of 2 and 6 is 4, and Sqr2 gives 2² + 6² = 40.
        QCOMPARE(c.Run(QStringLiteral("Ave")).mantissa, QStringLiteral("4."));
        QCOMPARE(c.Run(QStringLiteral("Sqr2")).mantissa, QStringLiteral("40."));
    }
};

QTEST_MAIN(CalcDialogKeysTest)
#include "calc_dialog_keys_test.moc"
