// The size list filler over the real shape database.
#include "shapedata/data_proc.h"
#include "shapedata/size_list.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QTest>

namespace {
const QString kDatabase = QStringLiteral(GIRDERIX_BUILD_DIR "/ShapeDataBase.db");
}

class SizeListTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { DataProc::SetShapeDatabaseFile(kDatabase); }
    void usAndSiListsNameTheSameSectionsAtTheSameIndex();
    void codeIsTrimmed();
    void unknownCodeEmptiesTheList();
    void fillingReplacesAndSelectsNothing();
    void missingDatabaseEmptiesTheList();
    void bothListsFromOneRead();
};

void SizeListTest::usAndSiListsNameTheSameSectionsAtTheSameIndex()
{
    QComboBox us, si;
    QVERIFY(Init_Shape::Fill_ShapeSizeList(us, QStringLiteral("W"), 0));
    QVERIFY(Init_Shape::Fill_ShapeSizeList(si, QStringLiteral("W"), 1));
    QVERIFY(us.count() > 200);
    QCOMPARE(si.count(), us.count());
    // AISC Shapes Database v16.0: the first W section and its metric twin.
    QCOMPARE(us.itemText(0), QStringLiteral("W44X408"));
    QCOMPARE(si.itemText(0), QStringLiteral("W1100X607"));
    for (int i = 0; i < us.count(); i += 40) {
        Recordset rs;
        QVERIFY(DataProc::ReadShapeTable(DataProc::ShapeQuery::BySection(us.itemText(i)), rs));
        rs.MoveFirst();
        QCOMPARE(rs.Text(QStringLiteral("xIDE_STD_Nomenclature")).trimmed(), si.itemText(i));
    }
    QComboBox pipes;
    QVERIFY(Init_Shape::Fill_ShapeSizeList(pipes, QStringLiteral("Pipe"), 2)); // any profile but 0 is SI
    QVERIFY(pipes.count() > 0);
    QCOMPARE(pipes.itemText(0), Init_Shape::ShapeSizes(QStringLiteral("Pipe"), 1)->at(0));
}

void SizeListTest::codeIsTrimmed()
{
    QCOMPARE(Init_Shape::ShapeSizes(QStringLiteral("  HP "), 0), Init_Shape::ShapeSizes(QStringLiteral("HP"), 0));
    QVERIFY(!Init_Shape::ShapeSizes(QStringLiteral("HP"), 0)->isEmpty());
}

void SizeListTest::unknownCodeEmptiesTheList()
{
    QComboBox list;
    list.addItems({QStringLiteral("old"), QStringLiteral("entries")});
    QVERIFY(Init_Shape::Fill_ShapeSizeList(list, QStringLiteral("NOPE"), 0));
    QCOMPARE(list.count(), 0);
}

void SizeListTest::fillingReplacesAndSelectsNothing()
{
    QComboBox list;
    list.addItem(QStringLiteral("old"));
    list.setCurrentIndex(0);
    QSignalSpy changed(&list, &QComboBox::currentIndexChanged);
    QVERIFY(Init_Shape::Fill_ShapeSizeList(list, QStringLiteral("MC"), 0));
    const int count = list.count();
    QVERIFY(Init_Shape::Fill_ShapeSizeList(list, QStringLiteral("MC"), 0));
    QCOMPARE(list.count(), count); // replaced, not appended
    QCOMPARE(list.findText(QStringLiteral("old")), -1);
    QCOMPARE(list.currentIndex(), -1);
    QCOMPARE(changed.count(), 0); // no handler runs while the list is filled
}

void SizeListTest::missingDatabaseEmptiesTheList()
{
    DataProc::SetShapeDatabaseFile(QStringLiteral("/nonexistent/ShapeDataBase.db"));
    QComboBox list;
    list.addItem(QStringLiteral("W8X10"));
    list.setCurrentIndex(0);
    // The list once kept the W sizes, which then stood for sections of the next category picked.
    QSignalSpy changed(&list, &QComboBox::currentIndexChanged);
    QVERIFY(!Init_Shape::Fill_ShapeSizeList(list, QStringLiteral("W"), 0));
    QCOMPARE(list.count(), 0);
    QCOMPARE(list.currentIndex(), -1);
    QCOMPARE(changed.count(), 0);
    QVERIFY(!Init_Shape::ShapeSizes(QStringLiteral("W"), 0).has_value());
}

// The US and SI lists a window fills together are the two lists of ShapeSizes; nothing at all
// without the database.
void SizeListTest::bothListsFromOneRead()
{
    for (const QString &code : {QStringLiteral("W"), QStringLiteral("Pipe"), QStringLiteral("NOPE")}) {
        const auto both = Init_Shape::ShapeSizeLists(code);
        QVERIFY(both.has_value());
        QCOMPARE(both->us, *Init_Shape::ShapeSizes(code, 0));
        QCOMPARE(both->si, *Init_Shape::ShapeSizes(code, 1));
    }
    QVERIFY(!Init_Shape::ShapeSizeLists(QStringLiteral("W"))->us.isEmpty());
    DataProc::SetShapeDatabaseFile(QStringLiteral("/nonexistent/ShapeDataBase.db"));
    QVERIFY(!Init_Shape::ShapeSizeLists(QStringLiteral("W")).has_value());
}

QTEST_MAIN(SizeListTest)
#include "size_list_test.moc"
