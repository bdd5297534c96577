// The shape database: the CSV converter's mapping rules and errors, and the access layer's queries.
#include "../common/damaged_database.h"
#include "shapedata/data_proc.h"
#include "shapedata/shape_csv.h"
#include "shapedata/shape_import.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <cmath>
#include <optional>

namespace {

// GIRDERIX_TEST_DATA comes from the build and is joined to the fixture's relative path by
// string-literal concatenation.
const QString kFixture = QStringLiteral(GIRDERIX_TEST_DATA "/fixtures/shapes_small.csv");
// The same password goes into the password file and into the import, so reads that take the file's
// password open the imported database. Tests that open with any other password expect failure.
const QString kPassword = QStringLiteral("Test-Key-0001");

// A fixture database in a temporary folder, with its password file beside it.
class FixtureDatabase : public ::testing::Test {
protected:
    // Writes the password file first, then imports the fixture, then points the readers at the
    // result. The readers take the password from the file that ShapeDatabaseConfigFile names
    // beside the database, so without it every read below would fail. An ASSERT here stops the
    // test before its body runs.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        db = dir.filePath(QStringLiteral("ShapeDataBase.db"));
        QSettings ini(DataProc::ShapeDatabaseConfigFile(db), QSettings::IniFormat);
        ini.setValue(QStringLiteral("Database/ShapeDatabasePassword"), kPassword);
        // Flushes the password to disk now, before the import and the reads that follow.
        ini.sync();
        // ImportCsv is given the password directly. Its Result carries ok, a message for failures
        // and the count of sections written.
        const ShapeImport::Result r = ShapeImport::ImportCsv(kFixture, db, kPassword);
        ASSERT_TRUE(r.ok) << r.message.toStdString();
        EXPECT_EQ(r.sections, 17); // 15 real rows and 2 made-up ones; the blank trailing rows are skipped
        // Every DataProc reader now reads this file until it is cleared.
        DataProc::SetShapeDatabaseFile(db);
    }
    // Clears the file so tests after this one do not read a database whose temporary folder is
    // deleted with the fixture.
    void TearDown() override { DataProc::SetShapeDatabaseFile({}); }

    // Fetches the rows for one label. The return of ReadShapeTable is ignored, so a failed read
    // shows here only as a record set with no rows.
    Recordset Section(const QString &label)
    {
        Recordset rs;
        DataProc::ReadShapeTable(DataProc::ShapeQuery::BySection(label), rs);
        return rs;
    }

    // Holds the database and its password file; both are deleted with the fixture.
    QTemporaryDir dir;
    QString db;
};

// Rewinds to the first row before reading, so it gives the first record even after a loop has
// moved past it. A null cell comes back as no value.
std::optional<double> Field(Recordset &rs, const char *column)
{
    rs.MoveFirst();
    return rs.Number(QString::fromLatin1(column));
}

// For each label there must be exactly one row, and its stored type code and its US and SI names
// must match.
TEST_F(FixtureDatabase, MapsEachCategoryAndName)
{
    struct Case {
        const char *label;
        const char *type;
        const char *usName;
        const char *siName;
    } cases[] = {
        {"W44X408", "W", "W44X408", "W1100X607"},
        {"S24X121", "S", "S24X121", "S610X180"},
        {"C15X50", "C", "C15X50", "C380X74"},
        {"MC18X58", "MC", "MC18X58", "MC460X86"},
        {"WT22X167.5", "WT", "WT22X167.5", "WT550X249.5"},
        {"ST12X60.5", "ST", "ST12X60.5", "ST305X90"},
        // HSS: the EDI name (HSS34X10X.875) gives way to the label, by which sections are fetched.
        {"HSS34X10X7/8", "HSS-Rec", "HSS34X10X7/8", "HSS863.6X254X22.2"},
        {"HSS12X12X5/8", "HSS-Sqr", "HSS12X12X5/8", "HSS304.8X304.8X15.9"},
        {"HSS20.000X0.500", "HSS-Rnd", "HSS20.000X0.500", "HSS508X12.7"},
        // A pipe keeps its EDI name (Pipe24SCH20), unlike its label.
        {"Pipe24STD", "Pipe", "Pipe24SCH20", "Pipe600STD"},
        {"L8X8X1-1/8", "L-Eq", "L8X8X1-1/8", "L203X203X28.6"},
        {"L8X6X1", "L-UnEq", "L8X6X1", "L203X152X25.4"},
        {"2L8X8X1-1/8", "2L-Eq", "2L8X8X1-1/8", "2L203X203X28.6"},
        {"2L8X6X1LLBB", "2L-UnEq", "2L8X6X1LLBB", "2L203X152X25.4LLBB"},
    };
    for (const Case &c : cases) {
        // Tags any failure with the label, since all the cases share one test.
        SCOPED_TRACE(c.label);
        Recordset rs = Section(QString::fromLatin1(c.label));
        // An ASSERT inside the loop ends the whole test, not just this case.
        ASSERT_EQ(rs.RecordCount(), 1);
        EXPECT_EQ(rs.Text(QStringLiteral("TYPE")), QLatin1String(c.type));
        EXPECT_EQ(rs.Text(QStringLiteral("IDE_STD_Nomenclature")), QLatin1String(c.usName));
        EXPECT_EQ(rs.Text(QStringLiteral("xIDE_STD_Nomenclature")), QLatin1String(c.siName));
    }
}

// Checks converted numbers: fractions typed with blanks, cells read as null, SI values scaled by a
// power of ten, and columns whose source depends on the section type.
TEST_F(FixtureDatabase, ReadsFractionsNullsAndScaledSiValues)
{
    struct Case {
        const char *label;
        const char *column;
        std::optional<double> value;
    } cases[] = {
        {"W44X408", "KDET", 3.375},      // "3  3/8 "
        {"W44X408", "K1", 1.8125},       // "1 13/16"
        {"W44X408", "X", std::nullopt},  // "–"
        {"W44X408", "QS", std::nullopt}, // no source column at all
        {"W44X408", "xIX", 16100e6},     // mm^4 given in 10^6
        {"W44X408", "xJ", 55800e3},      // mm^4 given in 10^3
        {"W44X408", "xCW", 186000e9},    // mm^6 given in 10^9
        {"W44X408", "xZX", 32800e3},     // mm^3 given in 10^3
        {"W44X408", "xWNO", 111000},     // mm^2 stored as given
        {"W44X408", "xBF_2TF", 3.71},    // SI ratios are the US ones
        {"W27X114", "xSW", 64900000},    // 64.9 x 10^6; 64.9 * 1e6 in floating point is 64900000.00000001
        {"WT22X167.5", "H_TW", 21.4},    // a tee's d/tw is the CSV's D/t
        {"WT22X167.5", "K", 2.56},       // a tee's k is its kdes
        {"W44X408", "K", std::nullopt},
        {"C15X50", "B_T", 5.72},       // a channel's b/t: bf/tf = 3.72/0.650
        {"HSS34X10X7/8", "B", 10},     // HSS width
        {"HSS34X10X7/8", "B_T", 9.29}, // HSS b/tdes
        {"HSS34X10X7/8", "H_T", 38.8}, // HSS h/tdes
        {"L8X6X1", "B", 8},            // the angle's b, not an HSS width
        {"L8X6X1", "T", 1},            // angle thickness, not the T of W shapes
        {"HSS20.000X0.500", "D_T", 43},
        {"HSS20.000X0.500", "xD_T", 43},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.label) + " " + c.column);
        Recordset rs = Section(QString::fromLatin1(c.label));
        // Asks for at least one row because W27X114 is stored twice; Field reads the first.
        ASSERT_GE(rs.RecordCount(), 1);
        const std::optional<double> v = Field(rs, c.column);
        // Null-ness must match before any value is compared, and a value is read only when one is
        // expected.
        ASSERT_EQ(v.has_value(), c.value.has_value());
        if (c.value) {
            EXPECT_EQ(*v, *c.value); // exact: the SI values are scaled in decimal text
        }
    }
}

// A quoted field may hold commas, and a doubled quote inside quotes yields one quote. An empty
// line yields one empty field and a lone comma yields two.
TEST(ShapeImportCsv, SplitsAtCommasOutsideQuotes)
{
    const struct {
        const char *line;
        QStringList fields;
    } cases[] = {
        {"W,W44X335,,1  3/4 ", {"W", "W44X335", "", "1  3/4 "}},
        {"\"1,5\",x", {"1,5", "x"}},
        {"\"say \"\"x\"\"\",\"\"", {"say \"x\"", ""}},
        {"", {""}},
        {",", {"", ""}},
        {"\"open,quote", {"open,quote"}}, // an unended quote runs to the line's end
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line);
        // SplitCsv returns a std::vector, which is turned into a QStringList to compare with the
        // expected fields.
        const std::vector<QString> fields = ShapeImport::SplitCsv(QString::fromUtf8(c.line));
        EXPECT_EQ(QStringList(fields.begin(), fields.end()), c.fields);
    }
}

// ParseCell returns whether the text is a number form it accepts and sets isNull for cells with no
// value. Otherwise it writes the number times ten to the power of scale, so 32.8 with scale 9
// gives 32800000000. A whole number and a fraction may be split by blanks. Two spaced whole
// numbers, a second whole number before the fraction, a zero denominator, two points and letters
// all fail.
TEST(ShapeImportCell, ParsesTheCsvNumberForms)
{
    struct Case {
        const char *text;
        int scale;
        bool ok;
        bool isNull;
        double value;
    } cases[] = {
        {"1  3/4 ", 0, true, false, 1.75},
        {"  5/8 ", 0, true, false, 0.625},
        {"38      ", 0, true, false, 38},
        {"\xe2\x80\x93", 0, true, true, 0},
        {"", 0, true, true, 0},
        {"32.8", 9, true, false, 32800000000.0},
        {"0.0123", 9, true, false, 12300000.0},
        {"-0.5", 0, true, false, -0.5},
        {"1.2.3", 0, false, false, 0},
        {"abc", 0, false, false, 0},
        {"1/0", 0, false, false, 0},
        {"1 2 3/4", 0, false, false, 0},
        {"2 3", 0, false, false, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        bool isNull = false;
        // Preset so that a value left unwritten shows up; it is checked only for accepted,
        // non-null cells.
        double v = -1;
        EXPECT_EQ(ShapeImport::ParseCell(QString::fromUtf8(c.text), c.scale, isNull, v), c.ok);
        if (c.ok) {
            EXPECT_EQ(isNull, c.isNull);
            if (!c.isNull) {
                EXPECT_EQ(v, c.value);
            }
        }
    }
}

// Bad input stops the converter with the file, line and column, and leaves no database behind.
TEST(ShapeImportErrors, NameFileLineAndColumnAndWriteNothing)
{
    // Each bad file is built from the fixture's header and first data row, changed in one place.
    QFile f(kFixture);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
    const QString header = lines[0];
    const QString row = lines[1];

    struct Case {
        const char *name;
        QString content;
        const char *expected; // part of the message
    } cases[] = {
        {"unknown header", QString(header).replace(QStringLiteral(",bf/2tf,"), QStringLiteral(",bf/2t,")) + u'\n' + row,
         "bad.csv:1: column 'bf/2t': unknown column"},
        {"missing column", header.section(u',', 0, 160) + u'\n' + row, "bad.csv:1: column 'PC': missing"},
        {"extra column", header + QStringLiteral(",Extra\n") + row, "bad.csv:1: column 'Extra': unknown column"},
        {"no header", QString(), "bad.csv:1: the header row is missing"},
        {"short row", header + u'\n' + row + u'\n' + row.section(u',', 0, 100), "bad.csv:3: 101 fields"},
        {"bad number", header + u'\n' + QString(row).replace(QStringLiteral(",408,"), QStringLiteral(",4o8,")),
         "bad.csv:2: column 'W': not a number: '4o8'"},
        {"bad SI number",
         header + u'\n' + QString(row).replace(QStringLiteral(",77400,"), QStringLiteral(",77 400 0,")),
         "bad.csv:2: column 'A (SI)': not a number"},
        {"unknown type", header + u'\n' + QStringLiteral("X") + row.mid(1),
         "bad.csv:2: column 'Type': unknown section type 'X'"},
    };
    // A fresh folder for each case, so the file check at the end sees only what this case left.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString csv = dir.filePath(QStringLiteral("bad.csv"));
        QFile out(csv);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(c.content.toUtf8());
        out.close();
        const QString db = dir.filePath(QStringLiteral("out.db"));
        const ShapeImport::Result r = ShapeImport::ImportCsv(csv, db, kPassword);
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.message.contains(QLatin1String(c.expected))) << r.message.toStdString();
        // Only bad.csv may remain: a failed import leaves no out.db, partial or whole.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("bad.csv")});
    }

    // A CSV that does not exist fails with its name in the message and writes nothing at all into
    // the folder.
    QTemporaryDir dir;
    const ShapeImport::Result missing = ShapeImport::ImportCsv(dir.filePath(QStringLiteral("none.csv")),
                                                               dir.filePath(QStringLiteral("out.db")), kPassword);
    EXPECT_FALSE(missing.ok);
    EXPECT_TRUE(missing.message.contains(QLatin1String("none.csv"))) << missing.message.toStdString();
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

// Covers each query form: by category in file order, by pipe SI name, by SI label, by category
// ordered by a column, with a rejected order column, and with an empty category.
TEST_F(FixtureDatabase, AnswersEachQueryShape)
{
    Recordset rs;
    ASSERT_TRUE(DataProc::ReadShapeTable(DataProc::ShapeQuery::ByCategory(QStringLiteral("W")), rs));
    // Four W rows, with W27X114 among them twice.
    ASSERT_EQ(rs.RecordCount(), 4);
    QStringList names;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        names << rs.Text(QStringLiteral("IDE_STD_Nomenclature"));
    EXPECT_EQ(names, (QStringList{"W44X408", "W27X114", "W27X114", "W8X10'Q"})); // file order

    // Pipe600STD is the SI name; the row found carries the US label Pipe24STD.
    ASSERT_TRUE(DataProc::ReadShapeTable(DataProc::ShapeQuery::ByPipeSiName(QStringLiteral("Pipe600STD")), rs));
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Text(QStringLiteral("AISC_Manual_Label")), QLatin1String("Pipe24STD"));

    ASSERT_TRUE(DataProc::ReadShapeTable(DataProc::ShapeQuery::BySiLabel(QStringLiteral("W1100X607")), rs));
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Text(QStringLiteral("AISC_Manual_Label")), QLatin1String("W44X408"));

    // Ordered by a property, ties in table order.
    ASSERT_TRUE(DataProc::ReadShapeTable(
        DataProc::ShapeQuery::ByCategoryOrdered(QStringLiteral("W"), QStringLiteral("w")), rs));
    // The order column is given as w, and the rows come back ascending in W, with the two 408 rows
    // in table order.
    QList<double> weights;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        weights << *rs.Number(QStringLiteral("W"));
    EXPECT_EQ(weights, (QList<double>{114, 408, 408, 999}));

    // An ORDER BY that is not a column of the table is never sent.
    EXPECT_FALSE(DataProc::ReadShapeTable(
        DataProc::ShapeQuery::ByCategoryOrdered(QStringLiteral("W"), QStringLiteral("SEQ; DROP TABLE ShapeTable")),
        rs));
    // The rejected order text leaves the record set closed and empty, the same as a failed read.
    EXPECT_FALSE(rs.IsOpen());
    EXPECT_EQ(rs.RecordCount(), 0);

    // A category with no rows opens with no rows.
    ASSERT_TRUE(DataProc::ReadShapeTable(DataProc::ShapeQuery::ByCategory(QStringLiteral("M")), rs));
    // An empty category still reads successfully. The set is at its end at once, and Number gives
    // no value because there is no current row.
    EXPECT_EQ(rs.RecordCount(), 0);
    EXPECT_TRUE(rs.Eof());
    EXPECT_FALSE(rs.Number(QStringLiteral("W")).has_value());
}

// A label is trimmed of blanks before matching and passed as a value. The quote in W8X10'Q matches
// literally, and a label holding a quoted OR clause matches no row while the set stays open.
TEST_F(FixtureDatabase, BindsValuesTrimsBlanksAndTakesTheFirstOfTwoRows)
{
    Recordset quoted = Section(QStringLiteral("  W8X10'Q  "));
    ASSERT_EQ(quoted.RecordCount(), 1);
    EXPECT_EQ(quoted.Text(QStringLiteral("xAISC_Manual_Label")), QLatin1String("W200X15'Q"));

    Recordset injected = Section(QStringLiteral("x' OR '1'='1"));
    EXPECT_TRUE(injected.IsOpen());
    EXPECT_EQ(injected.RecordCount(), 0);

    // Trailing blanks are trimmed here too, and both rows of the duplicated label come back.
    Recordset twice = Section(QStringLiteral("W27X114   "));
    ASSERT_EQ(twice.RecordCount(), 2);
    EXPECT_EQ(Field(twice, "W"), 114.0); // the smaller SEQ comes first
}

// Each failing open returns false: a wrong password, a missing file, and a copy with bytes
// overwritten. The error text must not hold the rejected password, and the attempt must not create
// the missing file.
TEST_F(FixtureDatabase, WrongPasswordMissingFileAndDamagedFileFailToOpen)
{
    Connection c;
    EXPECT_TRUE(DataProc::OpenShapeDatabase(c, db, kPassword));
    EXPECT_FALSE(DataProc::OpenShapeDatabase(c, db, QStringLiteral("QXR00000000000")));
    EXPECT_FALSE(c.LastError().contains(QLatin1String("QXR00000000000")));
    const QString missing = dir.filePath(QStringLiteral("gone.db"));
    EXPECT_FALSE(DataProc::OpenShapeDatabase(c, missing, kPassword));
    EXPECT_FALSE(QFile::exists(missing)); // never created

    const QString damaged = dir.filePath(QStringLiteral("damaged.db"));
    QFile::copy(db, damaged);
    QFile f(damaged);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // Overwrites 64 bytes from offset 16 of the copy and keeps its length, so the open must notice
    // the content and not just the file size.
    f.seek(16);
    f.write(QByteArray(64, '\x5a'));
    f.close();
    EXPECT_FALSE(DataProc::OpenShapeDatabase(c, damaged, kPassword));

    // The readers then behave as with no database: a closed record set with no rows.
    QSettings(DataProc::ShapeDatabaseConfigFile(db), QSettings::IniFormat)
        .setValue(QStringLiteral("Database/ShapeDatabasePassword"), QStringLiteral("wrong"));
    // The readers take the password from the password file, not from the database they were given,
    // so changing it there is enough to make this read fail.
    Recordset rs;
    EXPECT_FALSE(DataProc::ReadShapeTable(DataProc::ShapeQuery::BySection(QStringLiteral("W44X408")), rs));
    EXPECT_FALSE(rs.IsOpen());
    EXPECT_EQ(rs.RecordCount(), 0);
    EXPECT_TRUE(rs.Text(QStringLiteral("IDE_STD_Nomenclature")).isEmpty());
}

// Reads the database the build produces from the full CSV. The ten single categories total 809,
// and 809 + 714 HSS + 137 angle + 639 double-angle rows = 2299, so every row falls in one listed
// category.
TEST(BuiltShapeDatabase, HoldsEverySectionOfTheCsv)
{
    DataProc::SetShapeDatabaseFile(QStringLiteral(GIRDERIX_BUILD_DIR "/ShapeDataBase.db"));
    Recordset all;
    ASSERT_TRUE(DataProc::ReadShapeTable(DataProc::ShapeQuery::AllRows(), all));
    EXPECT_EQ(all.RecordCount(), 2299);
    // The table has exactly as many columns as ShapeTableColumns lists.
    EXPECT_EQ(all.Columns().size(), DataProc::ShapeTableColumns().size());
    const struct {
        const char *code;
        int count;
    } categories[] = {{"W", 289}, {"M", 16},   {"HP", 22}, {"S", 28},  {"C", 32},
                      {"MC", 40}, {"WT", 289}, {"MT", 14}, {"ST", 28}, {"Pipe", 51}};
    for (const auto &c : categories) {
        Recordset rs;
        ASSERT_TRUE(DataProc::ReadShapeTable(DataProc::ShapeQuery::ByCategory(QString::fromLatin1(c.code)), rs));
        EXPECT_EQ(rs.RecordCount(), c.count) << c.code;
    }
    int hss = 0, angles = 0, doubles = 0;
    for (const char *code : {"HSS-Rec", "HSS-Sqr", "HSS-Rnd"}) {
        Recordset rs;
        // The return is not asserted here; a failed read still shows as zero rows and fails the
        // check below.
        DataProc::ReadShapeTable(DataProc::ShapeQuery::ByCategory(QString::fromLatin1(code)), rs);
        EXPECT_GT(rs.RecordCount(), 0) << code;
        hss += rs.RecordCount();
    }
    for (const char *code : {"L-Eq", "L-UnEq"}) {
        Recordset rs;
        DataProc::ReadShapeTable(DataProc::ShapeQuery::ByCategory(QString::fromLatin1(code)), rs);
        EXPECT_GT(rs.RecordCount(), 0) << code;
        angles += rs.RecordCount();
    }
    for (const char *code : {"2L-Eq", "2L-UnEq"}) {
        Recordset rs;
        DataProc::ReadShapeTable(DataProc::ShapeQuery::ByCategory(QString::fromLatin1(code)), rs);
        EXPECT_GT(rs.RecordCount(), 0) << code;
        doubles += rs.RecordCount();
    }
    EXPECT_EQ(hss, 714);
    EXPECT_EQ(angles, 137);
    EXPECT_EQ(doubles, 639);
    // Clears the file so later tests start with no database set.
    DataProc::SetShapeDatabaseFile({});
}

// A zero-byte file used to open as a database without rows: every list then looked merely empty.
TEST(BrokenShapeDatabase, ZeroByteFileFailsToOpenAndToRead)
{
    TestDatabase::Broken zero(TestDatabase::Broken::ZeroBytes);
    ASSERT_TRUE(zero.Ok());
    DataProc::SetShapeDatabaseFile(zero.File());
    Connection c;
    EXPECT_FALSE(DataProc::OpenShapeDatabase(c, zero.File(), DataProc::ShapeDatabasePassword()));
    EXPECT_TRUE(c.LastError().contains(QLatin1String("ShapeTable"))) << c.LastError().toStdString();
    EXPECT_FALSE(DataProc::ShapeDatabaseUnreadable()); // a bare open marks nothing
    int failed = 0;
    // The lambda holds failed by reference, so it must be disconnected before failed goes out of
    // scope, while the watch singleton lives on.
    const QMetaObject::Connection counting = QObject::connect(
        &DataProc::ShapeDatabaseWatch::Instance(), &DataProc::ShapeDatabaseWatch::ReadFailed, [&failed] { ++failed; });
    Recordset rs;
    QString why;
    EXPECT_FALSE(DataProc::ReadShapeTable(DataProc::ShapeQuery::ByCategory(QStringLiteral("W")), rs, &why));
    EXPECT_FALSE(rs.IsOpen());
    EXPECT_FALSE(why.isEmpty());
    EXPECT_TRUE(DataProc::ShapeDatabaseUnreadable());
    EXPECT_EQ(failed, 1);
    QObject::disconnect(counting);
    // The probe fails on this file just as the read did.
    EXPECT_FALSE(DataProc::ProbeShapeDatabase());
    // Another file is judged afresh.
    DataProc::SetShapeDatabaseFile(TestDatabase::kBuilt);
    EXPECT_FALSE(DataProc::ShapeDatabaseUnreadable());
    EXPECT_TRUE(DataProc::ProbeShapeDatabase());
    EXPECT_FALSE(DataProc::ShapeDatabaseUnreadable());
    DataProc::SetShapeDatabaseFile({});
}

// A damaged page read back as the end of the rows: the category looked empty instead of unreadable.
TEST(BrokenShapeDatabase, DamagedPagesFailTheReadsThatReachThem)
{
    // First counts every category in the whole database, then reads the damaged copy. Each read
    // must either return every row the whole file gives or fail with a closed, empty set and a
    // reason, never a shorter list.
    TestDatabase::Broken damaged(TestDatabase::Broken::DamagedPages);
    ASSERT_TRUE(damaged.Ok());
    DataProc::SetShapeDatabaseFile(TestDatabase::kBuilt);
    std::vector<int> counts;
    // counts is indexed by category number and read back by the second loop.
    for (int i = 0; i < ShapeCategory::kCount; ++i) {
        Recordset rs;
        ASSERT_TRUE(DataProc::ReadShapeTable(DataProc::ShapeQuery::ByCategory(ShapeCategory::Code(i)), rs));
        counts.push_back(rs.RecordCount());
    }

    DataProc::SetShapeDatabaseFile(damaged.File());
    EXPECT_TRUE(DataProc::ProbeShapeDatabase()); // the first pages are whole
    int failures = 0;
    for (int i = 0; i < ShapeCategory::kCount; ++i) {
        SCOPED_TRACE(ShapeCategory::Code(i).toStdString());
        Recordset rs;
        QString why;
        if (DataProc::ReadShapeTable(DataProc::ShapeQuery::ByCategory(ShapeCategory::Code(i)), rs, &why)) {
            EXPECT_EQ(rs.RecordCount(), counts[static_cast<size_t>(i)]); // whole, or not at all
        } else {
            ++failures;
            EXPECT_FALSE(rs.IsOpen());
            EXPECT_EQ(rs.RecordCount(), 0);
            EXPECT_FALSE(why.isEmpty());
        }
    }
    // At least one category reaches a damaged page, and that failure sets the unreadable flag;
    // reading all rows must reach one too.
    EXPECT_GE(failures, 1);
    EXPECT_TRUE(DataProc::ShapeDatabaseUnreadable());
    Recordset all;
    EXPECT_FALSE(DataProc::ReadShapeTable(DataProc::ShapeQuery::AllRows(), all));
    DataProc::SetShapeDatabaseFile({});
}

// The dump of a broken file said nothing useful and could pass an empty table for a whole one.
TEST(BrokenShapeDatabase, DumpExitsNonZeroWithTheReason)
{
    // Runs the shapedb tool's dump on each broken kind. It must end normally with exit code 1,
    // print nothing to standard output, and name the file on standard error, followed by a
    // non-empty reason after password): .
    for (const auto kind : {TestDatabase::Broken::ZeroBytes, TestDatabase::Broken::DamagedPages}) {
        TestDatabase::Broken broken(kind);
        ASSERT_TRUE(broken.Ok());
        QProcess tool;
        tool.start(QStringLiteral(GIRDERIX_BUILD_DIR "/tools/shapedb"), {QStringLiteral("dump"), broken.File()});
        // Waits at most 60000 ms; the ASSERT fails the test if the tool has not ended by then.
        ASSERT_TRUE(tool.waitForFinished(60000));
        EXPECT_EQ(tool.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(tool.exitCode(), 1);
        EXPECT_TRUE(tool.readAllStandardOutput().isEmpty());
        const QString err = QString::fromLocal8Bit(tool.readAllStandardError());
        EXPECT_TRUE(err.startsWith(QStringLiteral("shapedb: cannot read ") + broken.File())) << err.toStdString();
        // section(..., 1) takes what follows the first password): , and that text must not be
        // blank.
        EXPECT_GT(err.section(QStringLiteral("password): "), 1).trimmed().size(), 0) << err.toStdString();
    }
    QProcess tool;
    tool.start(QStringLiteral(GIRDERIX_BUILD_DIR "/tools/shapedb"), {QStringLiteral("dump"), TestDatabase::kBuilt});
    ASSERT_TRUE(tool.waitForFinished(60000));
    EXPECT_EQ(tool.exitCode(), 0);
    // 2300 = 1 + 2299, the total counted in HoldsEverySectionOfTheCsv.
    EXPECT_EQ(tool.readAllStandardOutput().count('\n'), 2300); // the header and every section
}

} // namespace

// Makes the Qt application object before GoogleTest runs, so it exists for every test.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
