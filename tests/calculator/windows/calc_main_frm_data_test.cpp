// The calculator window's keys of the registers, the statistics data and the constants, clicked as
// the user clicks them: each dialog opens modally with the window out of the topmost band, and its
// answer reaches the display and the state.
#include "../../common/file_failures.h"
#include "../../common/gui_helpers.h"
#include "../../platform/private_settings.h"
#include "calc_dialog_driver.h"
#include "calc_window_driver.h"

#include "calculator/engine/calc_data_files.h"
#include "calculator/engine/calc_keys.h"
#include "calculator/windows/calc_main_frm.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTabWidget>
#include <QTest>

#include <memory>

using namespace CalcTest;
using GuiTest::BoxAnswer;

// Each test builds its own window on a local state and answers the dialogs through callbacks that
// run once the dialog is modal.
class CalcMainFrmDataTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        settings_ = std::make_unique<PrivateSettings>();
        // Data files of this test's own, apart from other test programs running at the same time.
        data_ = std::make_unique<PrivateDataFolder>();
        // This program's own application name, kept apart from those of the other test programs.
        QApplication::setApplicationName(QStringLiteral("calc_main_frm_data_test"));
    }

    void registerKeysOpenTheRegisterDialog()
    {
        Calc::State state;
        // Built with true, the window must be topmost again once the dialog has closed, as checked
        // after the click.
        CalcMainFrm w(RecordingVoice::Factory(&log_), true, nullptr, state);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // Starts true, so the check after the click fails unless the callback ran and saw the
        // window out of the topmost band.
        bool topmostMeanwhile = true;
        // Installed before the click, since the click does not return until the modal dialog it
        // opens has been answered.
        GuiTest::WhenModal([&](QWidget *modal) {
            topmostMeanwhile = GuiTest::TopMost(w);
            auto &d = *static_cast<QDialog *>(modal);
            QCOMPARE(d.windowTitle(), QStringLiteral("Memory IN"));
            ClickRow(Child<QTreeWidget>(d, "ItemBox"), 0);
            Press(d, "OKButton");
        });
        ClickKeys(w, {"key_4", "key_dot", "key_5", "key_Kin"});
        QVERIFY(!topmostMeanwhile);
        QVERIFY(GuiTest::TopMost(w));
        // Row 0 is register 0: it holds 4.5 and the display keeps 4.5.
        QCOMPARE(state.Registers[0].Value, 4.5);
        QCOMPARE(Shown(w, "DisplayBox"), QStringLiteral("4.5"));

        BoxAnswer yes;
        GuiTest::WhenModal([&](QWidget *modal) {
            auto &d = *static_cast<QDialog *>(modal);
            QCOMPARE(d.windowTitle(), QStringLiteral("Memory ADD"));
            ClickRow(Child<QTreeWidget>(d, "ItemBox"), 0);
            // The OK of "Memory ADD" asks for a confirmation; the answer Yes is armed before OK is
            // pressed.
            yes.Expect(QMessageBox::Yes);
            Press(d, "OKButton");
        });
        ClickKeys(w, {"key_AC", "key_2", "key_Mplus"});
        // 4.5 + 2 = 6.5 in register 0, while the display keeps the 2 that was added.
        QCOMPARE(state.Registers[0].Value, 6.5);
        QCOMPARE(Shown(w, "DisplayBox"), QStringLiteral("2."));

        GuiTest::WhenModal([&](QWidget *modal) {
            auto &d = *static_cast<QDialog *>(modal);
            QCOMPARE(d.windowTitle(), QStringLiteral("Memory RECALL"));
            ClickRow(Child<QTreeWidget>(d, "ItemBox"), 0);
            Press(d, "OKButton");
        });
        ClickKeys(w, {"key_Kout"});
        QCOMPARE(Shown(w, "DisplayBox"), QStringLiteral("6.5"));
    }

    void statisticsKeysAndTheDataDialog()
    {
        Calc::State state;
        CalcMainFrm w(RecordingVoice::Factory(&log_), false, nullptr, state);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // The data are 2, 4 and 6: mean 4, squared deviations 4 + 0 + 4 = 8, divided by 3 − 1
        // gives 4, whose root is the "2." shown.
        ClickKeys(w, {"key_2", "key_Data", "key_4", "key_Data", "key_6", "key_Data", "key_Strd1"});
        QCOMPARE(Shown(w, "DisplayBox"), QStringLiteral("2."));
        // The sum of squares: 4 + 16 + 36 = 56.
        ClickKeys(w, {"key_Sqr2"});
        QCOMPARE(Shown(w, "DisplayBox"), QStringLiteral("56."));

        BoxAnswer yes;
        GuiTest::WhenModal([&](QWidget *modal) {
            auto &d = *static_cast<QDialog *>(modal);
            QCOMPARE(Child<QTreeWidget>(d, "ItemBox")->topLevelItemCount(), 3);
            Press(d, "AllButton");
            // Delete asks for a confirmation, answered Yes; all three rows are selected first.
            yes.Expect(QMessageBox::Yes);
            Press(d, "DeleteButton");
            // Exit is pressed from the event loop after Delete's handling has returned, not from
            // inside it.
            QTimer::singleShot(0, &d, [&d] { Press(d, "ExitButton"); });
        });
        // Del opens the data dialog; once all data are deleted the count Dtn reports empty data.
        ClickKeys(w, {"key_Del", "key_Dtn"});
        QCOMPARE(Shown(w, "DisplayBox"), QStringLiteral("*Empty Data*"));
    }

    void cnstEntersAConstant()
    {
        Calc::State state;
        CalcMainFrm w(RecordingVoice::Factory(&log_), false, nullptr, state);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        GuiTest::WhenModal([&](QWidget *modal) {
            auto &d = *static_cast<QDialog *>(modal);
            // The ninth row of the constants dialog enters 1852.
            ClickRow(Child<QTreeWidget>(d, "ItemBox"), 8);
            Press(d, "OKButton");
        });
        ClickKeys(w, {"key_Cnst"});
        QCOMPARE(Shown(w, "DisplayBox"), QStringLiteral("1852."));
    }

    // The registers and the data are read when the window opens and written when it closes; a
    // damaged file is reported once, kept aside, and the calculator opens without its content.
    void filesAtOpeningAndClose()
    {
        // Both files are removed, so the first close writes them from nothing.
        QFile::remove(Calc::CalcMemPath());
        QFile::remove(Calc::SdfInputPath());
        {
            Calc::State state;
            CalcMainFrm w(RecordingVoice::Factory(&log_), false, nullptr, state);
            w.show();
            QVERIFY(QTest::qWaitForWindowActive(&w));
            ClickKeys(w, {"key_2", "key_Data", "key_4", "key_Data"});
            // Set on the state directly, before the close writes it.
            state.Registers[5] = {12.5, QStringLiteral("span")};
            w.close();
        }
        // The registers file is 1004 bytes and the data file 32 bytes for these two data values.
        QCOMPARE(QFileInfo(Calc::CalcMemPath()).size(), 1000 + 4);
        QCOMPARE(QFileInfo(Calc::SdfInputPath()).size(), 32);
        {
            Calc::State state;
            CalcMainFrm w(RecordingVoice::Factory(&log_), false, nullptr, state);
            w.show();
            // The second opening reads register 5 back, and the mean of 2 and 4 gives "3.".
            QCOMPARE(state.Registers[5], (Calc::MemoryRegister{12.5, "span"}));
            ClickKeys(w, {"key_Ave"});
            QCOMPARE(Shown(w, "DisplayBox"), QStringLiteral("3."));
            w.close();
        }
        // The data file is overwritten with content the reader rejects as a bad record layout.
        QFile sdf(Calc::SdfInputPath());
        QVERIFY(sdf.open(QIODevice::WriteOnly | QIODevice::Truncate));
        sdf.write(QByteArray::fromHex("0C2001000100000000000000"
                                      "0C2001000000000000000000"));
        sdf.close();
        {
            BoxAnswer told;
            // Armed before the window is built, since the warning appears while it opens.
            told.Expect();
            Calc::State state;
            CalcMainFrm w(RecordingVoice::Factory(&log_), false, nullptr, state);
            w.show();
            QCOMPARE(told.shown, 1);
            QCOMPARE(told.title, QStringLiteral("Warning:"));
            QVERIFY(told.text.startsWith(QStringLiteral("Error No. 63:  Bad record layout")));
            QVERIFY(QFile::exists(Calc::SdfInputPath() + QStringLiteral(".bad")));
            // The registers file is still read: only the damaged data file is refused.
            QCOMPARE(state.Registers[5].Value, 12.5);
            ClickKeys(w, {"key_Dtn"});
            QCOMPARE(Shown(w, "DisplayBox"), QStringLiteral("*Empty Data*"));
            w.close();
        }
        // The close writes the empty data anew, 2 bytes, in place of the damaged file; the file
        // kept aside is removed so a later run starts without it.
        QCOMPARE(QFileInfo(Calc::SdfInputPath()).size(), 2);
        QFile::remove(Calc::SdfInputPath() + QStringLiteral(".bad"));
    }

    // A close in a folder that takes no files is told, file by file; what it could not save stays
    // with the calculator, and opening it again there keeps it instead of reading the missing files
    // as empty ones.
    void aFolderThatTakesNoFiles()
    {
        // The folder both data files live in; it is replaced by a plain file of the same name, so
        // neither file can be made.
        const QString folder = QFileInfo(Calc::CalcMemPath()).absolutePath();
        QDir(folder).removeRecursively();
        // Only the parent is made, so that the blocker file can be written at the folder's path.
        QVERIFY(QDir().mkpath(QFileInfo(folder).absolutePath()));
        QFile blocker(folder); // a file where the folder should be
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();

        // Outside both windows, so the second opening receives whatever the first one left in it.
        Calc::State state;
        QStringList opened;
        {
            BoxAnswer told;
            // One message for each of the two files, each answered with Ok.
            told.Expect(QMessageBox::Ok, 2);
            CalcMainFrm w(RecordingVoice::Factory(&log_), false, nullptr, state);
            w.show();
            // The messages come after show through the event loop, so the count is polled.
            QTRY_COMPARE(told.shown, 2);
            // The opening names the folder and the reason, as the close does.
            const QString why = QStringLiteral("Error No. 75:  Cannot make the folder ")
                                + QDir::toNativeSeparators(folder) + QStringLiteral(" (File exists): ");
            QCOMPARE(told.texts, (QStringList{why + QDir::toNativeSeparators(Calc::CalcMemPath()),
                                              why + QDir::toNativeSeparators(Calc::SdfInputPath())}));
            opened = told.texts;
            GuiTest::WhenModal([&](QWidget *modal) {
                auto &d = *static_cast<QDialog *>(modal);
                ClickRow(Child<QTreeWidget>(d, "ItemBox"), 0);
                Press(d, "OKButton");
            });
            // 7 into register 0 and one data value of 3: neither can be saved at the close.
            ClickKeys(w, {"key_7", "key_Kin", "key_3", "key_Data"});
            QCOMPARE(state.Registers[0].Value, 7.0);
            BoxAnswer notSaved;
            notSaved.Expect(QMessageBox::Ok, 2);
            w.close();
            QTRY_COMPARE(notSaved.shown, 2);
            QCOMPARE(notSaved.title, QStringLiteral("Warning:"));
            // Each message names its file: the two were alike but for that.
            QCOMPARE(notSaved.texts, opened);
        }
        {
            BoxAnswer told;
            told.Expect(QMessageBox::Ok, 2);
            // The same state again: the files are still missing and reported, yet the register and
            // the data from before stay.
            CalcMainFrm w(RecordingVoice::Factory(&log_), false, nullptr, state);
            w.show();
            QTRY_COMPARE(told.shown, 2);
            QString shown;
            GuiTest::WhenModal([&](QWidget *modal) {
                auto &d = *static_cast<QDialog *>(modal);
                // Column 1 of row 0 is the register's value as the dialog writes it.
                shown = Cell(Child<QTreeWidget>(d, "ItemBox"), 0, 1);
                Press(d, "ExitButton");
            });
            ClickKeys(w, {"key_Kout"});
            QCOMPARE(shown, QStringLiteral("   7.0"));
            ClickKeys(w, {"key_Dtn"});
            // The one data value entered in the first window is still counted.
            QCOMPARE(Shown(w, "DisplayBox"), QStringLiteral("1."));
            BoxAnswer notSaved;
            notSaved.Expect(QMessageBox::Ok, 2);
            w.close();
            QTRY_COMPARE(notSaved.shown, 2);
        }
        // The blocker is a file, not a folder, so it is removed as one.
        QFile::remove(folder);
    }

    // A close on a full disk emptied the registers file and said nothing: now each file keeps every
    // byte, and each failed save is told with the system's reason.
    void aCloseThatFailsAtTheDiskKeepsTheFiles()
    {
        QFile::remove(Calc::CalcMemPath());
        QFile::remove(Calc::SdfInputPath());
        Calc::State state;
        {
            CalcMainFrm w(RecordingVoice::Factory(&log_), false, nullptr, state);
            w.show();
            ClickKeys(w, {"key_2", "key_Data"});
            state.Registers[5] = {12.5, QStringLiteral("span")};
            w.close();
        }
        // The bytes of a good close, to compare against after the failed one.
        const QByteArray mem = FileBytes(Calc::CalcMemPath()), sdf = FileBytes(Calc::SdfInputPath());
        QCOMPARE(mem.size(), 1000 + 4);
        {
            CalcMainFrm w(RecordingVoice::Factory(&log_), false, nullptr, state);
            w.show();
            ClickKeys(w, {"key_4", "key_Data"});
            // A longer description, so that the next save differs from the bytes kept and needs
            // more room.
            state.Registers[6] = {3, QStringLiteral("a longer description")};
            BoxAnswer notSaved;
            notSaved.Expect(QMessageBox::Ok, 2);
            {
                // The limit of 16 is in force only while the close runs.
                const FileSizeLimit limit(16);
                w.close();
            }
            QTRY_COMPARE(notSaved.shown, 2);
            QCOMPARE(notSaved.title, QStringLiteral("Warning:"));
            QCOMPARE(notSaved.texts, (QStringList{QStringLiteral("Error No. 75:  File too large: ")
                                                      + QDir::toNativeSeparators(Calc::CalcMemPath()),
                                                  QStringLiteral("Error No. 75:  File too large: ")
                                                      + QDir::toNativeSeparators(Calc::SdfInputPath())}));
        }
        // Both files match their earlier bytes exactly: the failed save left neither file
        // shortened nor changed.
        QCOMPARE(FileBytes(Calc::CalcMemPath()), mem);
        QCOMPARE(FileBytes(Calc::SdfInputPath()), sdf);
    }

private:
    // An empty array when the file cannot be opened.
    static QByteArray FileBytes(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    std::unique_ptr<PrivateSettings> settings_;
    std::unique_ptr<PrivateDataFolder> data_;
    RecordingVoice::Log log_;
};

QTEST_MAIN(CalcMainFrmDataTest)
#include "calc_main_frm_data_test.moc"
