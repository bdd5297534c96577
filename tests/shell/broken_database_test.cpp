// The whole program over a shape database that cannot be read, as a user meets it: a zero-byte file,
// and a file with damaged pages far past its first page. Every page blanks what it cannot read
// (never showing another section in its place) and the status bar says why, whichever page is shown.
#include "../platform/private_settings.h"

#include "../common/damaged_database.h"
#include "../common/gui_helpers.h"
#include "../common/main_window_helpers.h"
#include "beamload/beam_load_page.h"
#include "beamload/beam_load_tab.h"
#include "browse/browse_page.h"
#include "browse/browse_tab.h"
#include "find/find_page.h"
#include "find/find_tab.h"
#include "pagekit/page_host.h"
#include "platform/flex_grid.h"
#include "platform/status_panel.h"
#include "shapedata/data_proc.h"
#include "shapedata/shape_category.h"
#include "shell/main_frm.h"
#include "viewall/view_all_page.h"
#include "viewall/view_all_tab.h"
#include "weight/wt_calcs_frm.h"
#include "weight/wt_calcs_frm_a.h"

#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

using GuiTest::PanelText;
using GuiTest::Pick;
using TestDatabase::Broken;

namespace {

BrowsePage *Browse(MainFrm &w) { return static_cast<BrowseTab *>(w.Page(MainFrm::TabBrowse))->Page(); }
FindPage *Find(MainFrm &w) { return static_cast<FindTab *>(w.Page(MainFrm::TabFind))->Page(); }
ViewAllPage *ViewAll(MainFrm &w) { return static_cast<ViewAllTab *>(w.Page(MainFrm::TabViewAll))->Page(); }
BeamLoadPage *BeamLoad(MainFrm &w) { return static_cast<BeamLoadTab *>(w.Page(MainFrm::TabBeamLoad))->Page(); }

// No cell below the header holds a text (a designation or a value).
bool BlankBody(const FlexGrid &grid)
{
    for (int r = 1; r < grid.Rows(); ++r)
        for (int c = 0; c < grid.Cols(); ++c)
            if (!grid.TextMatrix(r, c).trimmed().isEmpty())
                return false;
    return true;
}

// The property sheet shows its symbols and meanings but no value.
bool NoValues(const FlexGrid &sheet)
{
    for (int r = 1; r < sheet.Rows(); ++r)
        if (!sheet.TextMatrix(r, 1).trimmed().isEmpty())
            return false;
    return !sheet.TextMatrix(1, 0).isEmpty();
}

QPushButton *TabButton(MainFrm &w, int tab)
{
    return w.findChild<QPushButton *>(QStringLiteral("OptButton%1").arg(tab));
}

} // namespace

class BrokenDatabaseTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QCoreApplication::setApplicationName(GuiTest::kApp); }
    void init();
    void cleanup();
    void zeroByteFileLeavesEveryPageBlankAndSaysSo();
    void damagedCategoryBlanksEachPageThatReadsIt();
    void damagedCategoryRestoredAtStartUp();
    void weightCalculatorsOfferNoSizeOfAnotherCategory();
    void messageShowsThePathShortenedInItsMiddle();

private:
    MainFrm &Start(const QString &database, const QMap<QString, QString> &stored = {});
    // The status bar carries the message on every page, also after the page's own resets.
    void ExpectMessageOnEveryPage(MainFrm &w, const QString &database);

    std::unique_ptr<PrivateSettings> settings_;
    RecordingVoice::Log log_;
    std::unique_ptr<MainFrm> window_;
};

void BrokenDatabaseTest::init()
{
    settings_ = std::make_unique<PrivateSettings>();
    log_.clear();
}

void BrokenDatabaseTest::cleanup()
{
    window_.reset();
    settings_.reset();
    DataProc::SetShapeDatabaseFile(TestDatabase::kBuilt);
}

MainFrm &BrokenDatabaseTest::Start(const QString &database, const QMap<QString, QString> &stored)
{
    DataProc::SetShapeDatabaseFile(database);
    window_ = GuiTest::StartMainWindow(log_, stored);
    return *window_;
}

void BrokenDatabaseTest::ExpectMessageOnEveryPage(MainFrm &w, const QString &database)
{
    const QString message = StatusText::DatabaseUnreadable(database);
    for (int tab :
         {MainFrm::TabFind, MainFrm::TabViewAll, MainFrm::TabBeamLoad, MainFrm::TabConnection, MainFrm::TabBrowse}) {
        QTest::mouseClick(TabButton(w, tab), Qt::LeftButton);
        QCOMPARE(w.ActiveTab(), tab);
        QCOMPARE(PanelText(w), message);
    }
}

void BrokenDatabaseTest::zeroByteFileLeavesEveryPageBlankAndSaysSo()
{
    // A zero-byte file used to open as a readable database without rows: the status bar said
    // " SELECTION:   None" and the empty lists looked like a category without sections.
    Broken zero(Broken::ZeroBytes);
    QVERIFY(zero.Ok());
    MainFrm &w = Start(zero.File());
    const QString message = StatusText::DatabaseUnreadable(zero.File());
    QCOMPARE(PanelText(w), message);

    BrowsePage *browse = Browse(w);
    QCOMPARE(browse->ShapeType()->currentText(), QStringLiteral("W-Shape"));
    QCOMPARE(browse->ShapeSizeUS()->count(), 0);
    QCOMPARE(browse->ShapeSizeSI()->count(), 0);
    QVERIFY(NoValues(*browse->ShapeFlex()));
    // A refresh of the page resets the status bar: the message stays.
    QTest::mouseClick(browse->ProfileOption(1), Qt::LeftButton);
    QCOMPARE(PanelText(w), message);
    Pick(browse->ShapeType(), QStringLiteral("Round HSS"));
    QCOMPARE(browse->ShapeSizeUS()->count(), 0);
    QVERIFY(NoValues(*browse->ShapeFlex()));
    QCOMPARE(PanelText(w), message);

    QCOMPARE(Find(w)->Value()->count(), 0);
    QVERIFY(BlankBody(*Find(w)->ShapeFlex()));
    QVERIFY(BlankBody(*ViewAll(w)->ShapeFlex()));
    QCOMPARE(BeamLoad(w)->ZShapeSizeUS()->count(), 0);
    ExpectMessageOnEveryPage(w, zero.File());

    // The Find page's own resets (a property change) keep the message too.
    QTest::mouseClick(TabButton(w, MainFrm::TabFind), Qt::LeftButton);
    Find(w)->Poperty()->setCurrentIndex(2);
    QCOMPARE(PanelText(w), message);
}

void BrokenDatabaseTest::damagedCategoryBlanksEachPageThatReadsIt()
{
    Broken damaged(Broken::DamagedPages);
    QVERIFY(damaged.Ok());
    const std::vector<int> unreadable = damaged.UnreadableCategories();
    QVERIFY(!unreadable.empty());
    const QString caption = ShapeCategory::Captions().at(unreadable.front());
    // The pages start on a category that can be read (W-Shape, unless the damage lies there).
    int readable = 0;
    while (std::find(unreadable.begin(), unreadable.end(), readable) != unreadable.end())
        ++readable;
    const QString start = QString::number(readable);
    MainFrm &w = Start(damaged.File(), {{QStringLiteral("ShapeType"), start},
                                        {QStringLiteral("fShapeType"), start},
                                        {QStringLiteral("xShapeType"), start}});
    QCOMPARE(PanelText(w), StatusText::kNone); // nothing unreadable has been read yet

    // The size lists used to keep the W sizes, and W44X368 then filled this category's sheet.
    BrowsePage *browse = Browse(w);
    browse->ShapeSizeUS()->setCurrentIndex(browse->ShapeSizeUS()->count() - 1);
    QVERIFY(!browse->ShapeFlex()->TextMatrix(1, 1).trimmed().isEmpty());
    Pick(browse->ShapeType(), caption);
    QCOMPARE(browse->ShapeSizeUS()->count(), 0);
    QCOMPARE(browse->ShapeSizeSI()->count(), 0);
    QCOMPARE(browse->ShapeLabel()->text(), QString());
    QVERIFY(NoValues(*browse->ShapeFlex()));
    QCOMPARE(PanelText(w), StatusText::DatabaseUnreadable(damaged.File()));

    // The other pages of the category: the Find value list and the tables stay empty.
    QTest::mouseClick(TabButton(w, MainFrm::TabFind), Qt::LeftButton);
    QVERIFY(Find(w)->Value()->count() > 0); // the values of the category before
    Pick(Find(w)->ShapeType(), caption);
    QCOMPARE(Find(w)->Value()->count(), 0);
    Find(w)->Value()->setEditText(QStringLiteral("1"));
    QTest::mouseClick(Find(w)->FindButton(), Qt::LeftButton);
    QVERIFY(BlankBody(*Find(w)->ShapeFlex()));
    QTest::mouseClick(TabButton(w, MainFrm::TabViewAll), Qt::LeftButton);
    QVERIFY(!BlankBody(*ViewAll(w)->ShapeFlex()));
    Pick(ViewAll(w)->ShapeType(), caption);
    QVERIFY(BlankBody(*ViewAll(w)->ShapeFlex()));
    ExpectMessageOnEveryPage(w, damaged.File());

    // A readable category still shows its sections; the file stays suspect.
    browse->ShapeType()->setCurrentIndex(readable);
    QVERIFY(browse->ShapeSizeUS()->count() > 0);
    QCOMPARE(PanelText(w), StatusText::DatabaseUnreadable(damaged.File()));
}

void BrokenDatabaseTest::damagedCategoryRestoredAtStartUp()
{
    Broken damaged(Broken::DamagedPages);
    QVERIFY(damaged.Ok());
    const int category = damaged.UnreadableCategories().front();
    const QString index = QString::number(category);
    MainFrm &w = Start(damaged.File(), {{QStringLiteral("ShapeType"), index},
                                        {QStringLiteral("fShapeType"), index},
                                        {QStringLiteral("xShapeType"), index}});
    QCOMPARE(Browse(w)->ShapeType()->currentIndex(), category);
    QCOMPARE(PanelText(w), StatusText::DatabaseUnreadable(damaged.File()));
    QCOMPARE(Browse(w)->ShapeSizeUS()->count(), 0);
    QVERIFY(NoValues(*Browse(w)->ShapeFlex()));
    QCOMPARE(Find(w)->Value()->count(), 0);
    QVERIFY(BlankBody(*ViewAll(w)->ShapeFlex()));
    ExpectMessageOnEveryPage(w, damaged.File());
}

void BrokenDatabaseTest::weightCalculatorsOfferNoSizeOfAnotherCategory()
{
    Broken damaged(Broken::DamagedPages);
    QVERIFY(damaged.Ok());
    const std::vector<int> unreadable = damaged.UnreadableCategories();
    const QString caption = ShapeCategory::Captions().at(unreadable.front());
    DataProc::SetShapeDatabaseFile(damaged.File());

    WtCalcsFrm type1;
    type1.show();
    if (std::find(unreadable.begin(), unreadable.end(), ShapeCategory::W) != unreadable.end())
        QSKIP("the damage lies in the W sections the calculator opens on");
    QCOMPARE(type1.ShapeType()->currentText(), QStringLiteral("W-Shape"));
    QVERIFY(type1.ShapeSizeUS()->count() > 0);
    type1.ImperialFlex()->SetTextMatrix(1, 1, QStringLiteral("10'-0\"     "));
    type1.ImperialFlex()->SetCurrentCell(1, 1);
    type1.ShapeSizeUS()->setCurrentIndex(1);
    QVERIFY(!type1.ImperialFlex()->TextMatrix(1, 2).isEmpty());
    Pick(type1.ShapeType(), caption);
    QCOMPARE(type1.ShapeSizeUS()->count(), 0);
    QCOMPARE(type1.ShapeSizeSI()->count(), 0);
    QCOMPARE(type1.ImperialFlex()->TextMatrix(1, 2), QString()); // no weight of the W size
    type1.close();

    WtCalcsFrmA type2;
    type2.show();
    Pick(type2.ShapeType(), caption);
    QCOMPARE(type2.findChild<QComboBox *>(QStringLiteral("ShapeSizeUS"))->count(), 0);
    type2.close();
}

// The message was cut at the panel's edge, and with it the database's path (".../db_zero/ShapeDat"):
// it shows whole, the path shortened in its middle where the panel is too narrow, and the whole
// message is the panel's tool tip.
void BrokenDatabaseTest::messageShowsThePathShortenedInItsMiddle()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("steel_projects/girderix_installation_folder/db_zero"));
    QVERIFY(QDir().mkpath(folder));
    const QString file = QDir(folder).filePath(QStringLiteral("ShapeDataBase.db"));
    QVERIFY(
        QFile::copy(DataProc::ShapeDatabaseConfigFile(TestDatabase::kBuilt), DataProc::ShapeDatabaseConfigFile(file)));
    QFile zero(file);
    QVERIFY(zero.open(QIODevice::WriteOnly));
    zero.close();
    MainFrm &w = Start(file);
    auto *panel = w.findChild<StatusPanel *>(QStringLiteral("StatBarPanel1"));
    QVERIFY(panel);
    const QString message = StatusText::DatabaseUnreadable(file);
    const QString lead = StatusText::DatabaseUnreadable(QString());
    QCOMPARE(panel->text(), message);
    const QFontMetrics fm(panel->font());
    QVERIFY2(fm.horizontalAdvance(message) > panel->contentsRect().width(), "the window is wide enough for the path");
    const QString shown = panel->ShownText();
    QVERIFY2(shown.startsWith(lead + dir.path().left(4)), qPrintable(shown));
    QVERIFY2(shown.contains(QChar(0x2026)), qPrintable(shown));
    QVERIFY2(shown.endsWith(QStringLiteral("Base.db")), qPrintable(shown));
    QVERIFY(fm.horizontalAdvance(shown) <= panel->contentsRect().width());
    QCOMPARE(panel->toolTip(), message);
    // Every page keeps saying so, in the same way.
    QTest::mouseClick(TabButton(w, MainFrm::TabFind), Qt::LeftButton);
    QCOMPARE(panel->ShownText(), shown);
    QCOMPARE(panel->toolTip(), message);
}

QTEST_MAIN(BrokenDatabaseTest)
#include "broken_database_test.moc"
