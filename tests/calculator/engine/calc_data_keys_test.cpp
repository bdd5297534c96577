// The keys of the statistics data, the registers and the constants on the engine, pressed as the
// user presses them (the dialogs' answers set as a dialog leaves them).
#include "calculator/engine/calc_constants.h"
#include "calculator/engine/calc_data_files.h"
#include "calculator/engine/calc_registers.h"
#include "calculator/engine/calc_statistics.h"

#include "../../shapedata/qstring_print.h"
#include "calc_keys_run.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

using namespace Calc;
using CalcTest::Calculator;

// A fresh calculator with the data keys plugged in.
struct DataCalculator : Calculator {
    DataCalculator() { InstallDataHooks(engine.hooks()); }
};

QString Shown(const QString &keys)
{
    DataCalculator c;
    return c.Run(keys).mantissa;
}

TEST(CalcDataKeys, SevenFiguresOfTwoFourSix)
{
    struct Case {
        const char *keys;
        const char *shown;
    } cases[] = {
        {"2 Data 4 Data 6 Data Dtn", "3."},
        {"2 Data 4 Data 6 Data Dts", "12."},
        {"2 Data 4 Data 6 Data Ave", "4."},
        {"2 Data 4 Data 6 Data Sqr1", "144."},
        {"2 Data 4 Data 6 Data Sqr2", "56."},
        {"2 Data 4 Data 6 Data Strd0", "1.63299316185545"},
        {"2 Data 4 Data 6 Data Strd1", "2."},
        {"1.1 Data 1.1 Data 1.1 Data Strd0", "0."},
        {"1.1 Data 1.1 Data 1.1 Data Strd1", "0."},
        {"2 +/- Data 2 Data Strd0", "2."},
        {"2 Data Strd0", "0."},
        // The display stays after Data, and an operator takes the value shown.
        {"5 Data", "5."},
        {"5 Data + 1 =", "6."},
        // Data during a fraction enters the fraction; a figure key drops a fraction being typed.
        {"3 Frc 4 Data Dts", "0.75"},
        {"2 Data 3 Frc 4 Dts", "2."},
        // A figure, or a computed value after Data, was cut to 15 digits as the next operand.
        {"0 Data 2 Data Strd1", "1.4142135623731"},
        {"0 Data 2 Data Strd1 x Strd1 =", "2."},
        {"2 Sqrt Data x 2 Sqrt =", "2."},
        {"3 Data 2 +/- Sqr1 EXP 5 =", "5."}, // was 900000: the sign typed before the figure let EXP go onto it
        // A fraction's value is its exact quotient; Back past its mark leaves the number shown.
        {"4 Frc 3 Data x 3 =", "4."},
        {"3 Frc +/- Back Data Dts", "-3."},
        // A fraction without a denominator is its error, and no datum.
        {"3 Frc Data", "*Divide by Zero*"},
        {"3 Frc Data AC Dtn", "*Empty Data*"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Shown(QString::fromLatin1(c.keys)), QString::fromLatin1(c.shown)) << c.keys;
}

TEST(CalcDataKeys, FiguresWithoutDataAreErrors)
{
    struct Case {
        const char *keys;
        const char *shown;
    } cases[] = {
        {"Dtn", "*Empty Data*"},
        {"7 Ave", "*Empty Data*"},
        {"2 Data Strd1", "*Error*"},
    };
    for (const Case &c : cases) {
        DataCalculator calc;
        const CalcTest::Shown shown = calc.Run(QString::fromLatin1(c.keys));
        EXPECT_EQ(shown.mantissa, QString::fromLatin1(c.shown)) << c.keys;
        EXPECT_TRUE(shown.locked) << c.keys;
        // Only AC goes on; the data stays.
        EXPECT_EQ(calc.Run(QStringLiteral("Data AC Dtn")).mantissa,
                  QString::fromLatin1(c.keys)[0] == u'2' ? QStringLiteral("1.") : QStringLiteral("*Empty Data*"))
            << c.keys;
    }
}

TEST(CalcDataKeys, MemoryKeys)
{
    DataCalculator c;
    EXPECT_EQ(c.Run(QStringLiteral("12.5 Min")).mantissa, QStringLiteral("12.5"));
    EXPECT_EQ(c.engine.display().Mem_Indicator, QStringLiteral("MEM"));
    EXPECT_EQ(c.Run(QStringLiteral("AC 3 + Mr =")).mantissa, QStringLiteral("15.5"));
    EXPECT_EQ(c.state.Memory, 12.5);
    EXPECT_EQ(c.Run(QStringLiteral("0 Min")).mantissa, QStringLiteral("0."));
    EXPECT_EQ(c.engine.display().Mem_Indicator, QString());
}

// Stands in for the register dialog: it chooses register `index` with the description "new".
void AnswerRegisterDialogs(Calculator &c, int index)
{
    InstallRegisterHooks(c.engine.hooks(), [index](Engine &e, RegisterDialogMode mode) {
        e.state().ChosenRegister = index;
        e.state().ChosenDescription = QStringLiteral("new");
        ApplyRegisterAnswer(e, mode);
    });
}

// Each register key with register 4 (5 "five") chosen.
TEST(CalcDataKeys, RegisterKeys)
{
    struct Case {
        const char *keys;
        MemoryRegister after;
        const char *shown;
    } cases[] = {
        {"1 / 3 = Kin", {1.0 / 3.0, "new"}, "0.33333333333333"},
        {"1 / 3 = Kout", {5, "five"}, "5."},
        {"1 / 3 = XtoK", {0.333333333333333, "new"}, "5."},
        {"2 Mplus", {7, "new"}, "2."},
        {"2 Mminus", {3, "new"}, "2."},
        {"2 KAC", {5, "five"}, "2."},
        // Kin, Kout and X>K do nothing while an error is shown; M+ still works.
        {"1 / 0 = Kin", {5, "five"}, "*Divide by Zero*"},
        {"1 / 0 = Kout", {5, "five"}, "*Divide by Zero*"},
        {"1 / 0 = XtoK", {5, "five"}, "*Divide by Zero*"},
    };
    for (const Case &c : cases) {
        DataCalculator calc;
        AnswerRegisterDialogs(calc, 4);
        calc.state.Registers[4] = {5, QStringLiteral("five")};
        EXPECT_EQ(calc.Run(QString::fromLatin1(c.keys)).mantissa, QString::fromLatin1(c.shown)) << c.keys;
        EXPECT_EQ(calc.state.Registers[4], c.after) << c.keys;
    }
    // After M+ an operator takes the value shown.
    DataCalculator calc;
    AnswerRegisterDialogs(calc, 0);
    EXPECT_EQ(calc.Run(QStringLiteral("2 Mplus + 3 =")).mantissa, QStringLiteral("5."));
    EXPECT_EQ(calc.state.Registers[0].Value, 2.0);
    // ... a fraction's whole value, not its 15 digits (4/3 x 3 gave 3.99999999999999).
    EXPECT_EQ(calc.Run(QStringLiteral("AC 4 Frc 3 Mplus x 3 =")).mantissa, QStringLiteral("4."));
    EXPECT_EQ(calc.Run(QStringLiteral("AC 1 Frc 2 Frc 3 Mminus x 3 =")).mantissa, QStringLiteral("5."));
    // A mixed number ended by a register key is a computed value: the next digit starts a number.
    EXPECT_EQ(calc.Run(QStringLiteral("AC 1 Frc 2 Frc 3 Mplus 4")).mantissa, QStringLiteral("4."));
    calc.Run(QStringLiteral("AC"));
    // No register chosen: nothing changes.
    AnswerRegisterDialogs(calc, -1);
    EXPECT_EQ(calc.Run(QStringLiteral("7 Kout")).mantissa, QStringLiteral("7."));
    calc.Run(QStringLiteral("Kin"));
    EXPECT_EQ(calc.state.Registers[1], MemoryRegister{});
}

TEST(CalcDataKeys, APickedConstantIsEntered)
{
    DataCalculator c;
    QString picked = QStringLiteral("-17.7778  ");
    c.engine.hooks().PickConstant = [&picked](Engine &e) {
        e.state().PickedConstantText = picked;
        EnterPickedConstant(e);
    };
    EXPECT_EQ(c.Run(QStringLiteral("2 + Cnst")).mantissa, QStringLiteral("-17.7778"));
    EXPECT_EQ(c.Run(QStringLiteral("=")).mantissa, QStringLiteral("-15.7778"));
    // Nothing picked: nothing changes.
    picked.clear();
    EXPECT_EQ(c.Run(QStringLiteral("Cnst")).mantissa, QStringLiteral("-15.7778"));
}

TEST(CalcDataKeys, FilesAtOpeningAndClose)
{
    QStandardPaths::setTestModeEnabled(true);
    // Data files of this test's own, apart from other tests running at the same time.
    QCoreApplication::setApplicationName(QStringLiteral("calc_data_keys_test"));
    QFile::remove(CalcMemPath());
    QFile::remove(SdfInputPath());
    DataCalculator first;
    first.state.Registers[7] = {1.5, QStringLiteral("stale")};
    EXPECT_TRUE(LoadCalculatorFiles(first.state).isEmpty());
    EXPECT_EQ(first.state.Registers, RegisterArray{});
    first.Run(QStringLiteral("2 Data 4 Data"));
    first.state.Registers[0] = {9, QStringLiteral("nine")};
    EXPECT_TRUE(SaveCalculatorFiles(first.state).isEmpty());

    DataCalculator second;
    EXPECT_TRUE(LoadCalculatorFiles(second.state).isEmpty());
    EXPECT_EQ(second.state.Registers[0], (MemoryRegister{9, "nine"}));
    EXPECT_EQ(second.Run(QStringLiteral("Dtn")).mantissa, QStringLiteral("2."));

    // A damaged file: told once, kept aside, and the calculator starts without data.
    QFile sdf(SdfInputPath());
    ASSERT_TRUE(sdf.open(QIODevice::WriteOnly | QIODevice::Truncate));
    sdf.write(QByteArray::fromHex("0C2001000100"));
    sdf.close();
    DataCalculator third;
    const QStringList messages = LoadCalculatorFiles(third.state);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Error No. 62:  Input past end of file")));
    EXPECT_TRUE(QFile::exists(SdfInputPath() + QStringLiteral(".bad")));
    EXPECT_TRUE(LoadCalculatorFiles(third.state).isEmpty()) << "told once";
    EXPECT_EQ(third.Run(QStringLiteral("Dtn")).mantissa, QStringLiteral("*Empty Data*"));
    QFile::remove(CalcMemPath());
    QFile::remove(SdfInputPath() + QStringLiteral(".bad"));
}

} // namespace
