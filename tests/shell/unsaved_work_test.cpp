// Typed work is never lost on the way out: closing the main window with bolt rows that differ from the
// saved entries asks Save / Don't Save / Cancel, whichever way the window is closed; Ctrl+X in a cell
// editor cuts instead of ending the program.
#include "../common/gui_helpers.h"
#include "../common/main_window_helpers.h"
#include "../common/message_box_answer.h"
#include "../platform/private_settings.h"
#include "connection/bolt_entries.h"
#include "connection/bolt_page.h"
#include "connection/connection_tab.h"
#include "connection/weld_page.h"
#include "platform/edit_controls.h"
#include "platform/flex_grid.h"
#include "shapedata/data_proc.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QWindow>

#include <memory>

using GuiTest::BoxAnswer;
using GuiTest::KeysToFocus;
using GuiTest::KeyToFocus;
using GuiTest::Stored;

namespace {

// The ways a user closes the window.
enum class CloseBy { CloseBox, ExitMenu, CtrlX };

// What row 1 holds after `4 Tab 2 Tab 3 Tab 3 Tab 5 Tab 30 Enter`.
const QStringList kTypedRow = {"4", "2", "3.000  ", "3.000  ", "5.000  ", "30.000  "};

} // namespace

Q_DECLARE_METATYPE(CloseBy)

class UnsavedWorkTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void closeAsksAboutUnsavedBoltRows_data();
    void closeAsksAboutUnsavedBoltRows();
    void closeQuestionWording();
    void unchangedRowsCloseAtOnce_data();
    void unchangedRowsCloseAtOnce();
    void editInProgressIsPartOfTheRows();
    void failedSaveKeepsTheWindowOpen();
    void ctrlXCutsInACellEditor_data();
    void ctrlXCutsInACellEditor();

private:
    MainFrm &Start();
    BoltPage &Bolt() { return *window_->findChild<ConnectionTab *>()->Bolt(); }
    FlexGrid &Grid() { return *Bolt().CFlex(); }
    void ShowConnectionPage();
    void TypeRowOne();
    void Close(CloseBy way);
    QStringList Inputs(int row);

    std::unique_ptr<PrivateSettings> settings_;
    std::unique_ptr<PrivateDataFolder> data_;
    RecordingVoice::Log log_;
    std::unique_ptr<MainFrm> window_;
};

void UnsavedWorkTest::initTestCase()
{
    QCoreApplication::setApplicationName(GuiTest::kApp);
    DataProc::SetShapeDatabaseFile(QStringLiteral(GIRDERIX_BUILD_DIR "/ShapeDataBase.db"));
}

void UnsavedWorkTest::init()
{
    settings_ = std::make_unique<PrivateSettings>();
    data_.reset();
    data_ = std::make_unique<PrivateDataFolder>();
    QFile::remove(BoltFunctions::BoltInputDataPath());
}

void UnsavedWorkTest::cleanup()
{
    window_.reset();
    data_.reset();
    settings_.reset();
}

MainFrm &UnsavedWorkTest::Start()
{
    window_.reset();
    window_ = GuiTest::StartMainWindow(log_);
    return *window_;
}

void UnsavedWorkTest::ShowConnectionPage()
{
    QTest::mouseClick(window_->findChild<QPushButton *>(QStringLiteral("OptButton4")), Qt::LeftButton);
    QVERIFY(Grid().isVisible());
}

// Row 1 typed as a user types it: 4 Tab 2 Tab 3 Tab 3 Tab 5 Tab 30 Enter.
void UnsavedWorkTest::TypeRowOne()
{
    GuiTest::ClickCell(Grid(), 1, 1);
    for (const char *value : {"4", "2", "3", "3", "5"}) {
        KeysToFocus(QString::fromLatin1(value));
        KeyToFocus(Qt::Key_Tab);
    }
    KeysToFocus(QStringLiteral("30"));
    KeyToFocus(Qt::Key_Return);
    QCOMPARE(Inputs(1), kTypedRow);
    QVERIFY(!Grid().TextMatrix(1, 7).trimmed().isEmpty());
}

QStringList UnsavedWorkTest::Inputs(int row)
{
    QStringList texts;
    for (int c = 1; c <= 6; ++c)
        texts << Grid().TextMatrix(row, c);
    return texts;
}

void UnsavedWorkTest::Close(CloseBy way)
{
    switch (way) {
    case CloseBy::CloseBox: // as the window manager closes it
        window_->windowHandle()->close();
        break;
    case CloseBy::ExitMenu:
        GuiTest::Action(*window_, "mnuTerminate")->trigger();
        break;
    case CloseBy::CtrlX:        // on the grid, away from any text box
        GuiTest::FocusWidget(); // the window has the focus back after an earlier question
        Grid().setFocus();
        QTRY_VERIFY(Grid().hasFocus());
        QTest::keyClick(&Grid(), Qt::Key_X, Qt::ControlModifier);
        break;
    }
}

void UnsavedWorkTest::closeAsksAboutUnsavedBoltRows_data()
{
    QTest::addColumn<CloseBy>("way");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    const struct {
        const char *name;
        CloseBy way;
    } ways[] = {{"close box", CloseBy::CloseBox}, {"File > Exit", CloseBy::ExitMenu}, {"Ctrl+X", CloseBy::CtrlX}};
    const struct {
        const char *name;
        QMessageBox::StandardButton button;
    } answers[] = {{"Cancel", QMessageBox::Cancel}, {"Don't Save", QMessageBox::Discard}, {"Save", QMessageBox::Save}};
    for (const auto &w : ways)
        for (const auto &a : answers)
            QTest::addRow("%s, %s", w.name, a.name) << w.way << a.button;
}

// Row 1 typed, then the window closed: the program once ended without a word, and after a restart
// row 1 was empty.
void UnsavedWorkTest::closeAsksAboutUnsavedBoltRows()
{
    QFETCH(CloseBy, way);
    QFETCH(QMessageBox::StandardButton, answer);
    Start();
    ShowConnectionPage();
    TypeRowOne();
    const QString c = Grid().TextMatrix(1, 7);

    BoxAnswer box;
    box.Expect(answer);
    Close(way);
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(box.shown, 1);
    QCOMPARE(box.text, QStringLiteral("Do you want to save the changes to the bolt entries (Connection Design) "
                                      "before closing?"));
    const QString path = BoltFunctions::BoltInputDataPath();

    if (answer == QMessageBox::Cancel) {
        // The window stays, with the rows as they were; no close step ran.
        QVERIFY(window_->isVisible());
        QCOMPARE(Inputs(1), kTypedRow);
        QCOMPARE(Grid().TextMatrix(1, 7), c);
        QVERIFY(!QFile::exists(path));
        QCOMPARE(Stored("cFlexRows"), GuiTest::kNotStored);
        // The next close asks again.
        box.Expect(QMessageBox::Discard);
        Close(way);
        QCOMPARE(box.shown, 2);
    }
    QVERIFY(!window_->isVisible());
    QCOMPARE(Stored("cFlexRows"), QStringLiteral("16")); // the close steps ran
    QCOMPARE(QFile::exists(path), answer == QMessageBox::Save);

    // After a restart, row 1 shows what was saved, its C included; or nothing.
    Start();
    if (answer == QMessageBox::Save) {
        QCOMPARE(Inputs(1), kTypedRow);
        QCOMPARE(Grid().TextMatrix(1, 7), c);
    } else {
        QCOMPARE(Inputs(1), QStringList(6, QString()));
    }
    // Nothing changed since: the window closes at once.
    box.Expect(QMessageBox::Cancel);
    window_->close();
    QVERIFY(!window_->isVisible());
    QCOMPARE(box.shown, answer == QMessageBox::Cancel ? 2 : 1);
}

void UnsavedWorkTest::closeQuestionWording()
{
    Start();
    ShowConnectionPage();
    TypeRowOne();
    QString title, informative;
    QStringList buttons;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QAbstractButton *defaultButton = nullptr;
    GuiTest::WhenModal([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        title = box->windowTitle();
        informative = box->informativeText();
        icon = box->icon();
        for (QMessageBox::StandardButton b : {QMessageBox::Save, QMessageBox::Discard, QMessageBox::Cancel})
            buttons << (box->button(b) ? box->button(b)->text() : QString());
        defaultButton = box->defaultButton();
        QCOMPARE(defaultButton, box->button(QMessageBox::Save));
        QTest::keyClick(box, Qt::Key_Escape); // Esc is Cancel
    });
    window_->close();
    QCOMPARE(title, QStringLiteral("Girderix"));
    QCOMPARE(informative, QStringLiteral("Your changes will be lost if you don't save them."));
    QCOMPARE(icon, QMessageBox::Warning);
    QCOMPARE(buttons, (QStringList{"Save", "Don't Save", "Cancel"}));
    QVERIFY(window_->isVisible());
    QCOMPARE(Inputs(1), kTypedRow);
}

void UnsavedWorkTest::unchangedRowsCloseAtOnce_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("asks");
    QTest::newRow("nothing typed") << "" << false;
    QTest::newRow("saved rows untouched") << "none" << false;
    QTest::newRow("a saved value typed again") << "same" << false;
    QTest::newRow("an edit abandoned with Esc") << "esc" << false;
    QTest::newRow("a saved value deleted") << "delete" << true;
    QTest::newRow("a saved row removed with -, then added back") << "row" << false;
}

void UnsavedWorkTest::unchangedRowsCloseAtOnce()
{
    QFETCH(QString, change);
    QFETCH(bool, asks);
    if (!change.isEmpty()) { // a saved row 1 and row 16
        BoltFunctions::BoltEntryList saved(2);
        saved[0].No = 1;
        saved[0].Texts = {"4", "2", "3.000  ", "3.000  ", "5.000  ", "30.000  ", "", ""};
        saved[1].No = 16;
        saved[1].Texts = {"2", "2", "3.000  ", "3.000  ", "5.000  ", "0.000  ", "", ""};
        const QString path = BoltFunctions::BoltInputDataPath();
        QDir().mkpath(QFileInfo(path).absolutePath());
        QVERIFY(BoltFunctions::Write_BoltInputData(saved, path).written);
    }
    Start();
    ShowConnectionPage();
    BoxAnswer box;
    if (change == "same") {
        GuiTest::ClickCell(Grid(), 1, 5);
        KeysToFocus(QStringLiteral("5"));
        KeyToFocus(Qt::Key_Return);
        QCOMPARE(Grid().TextMatrix(1, 5), QStringLiteral("5.000  "));
    } else if (change == "esc") {
        GuiTest::ClickCell(Grid(), 1, 5);
        KeysToFocus(QStringLiteral("7"));
        KeyToFocus(Qt::Key_Escape);
    } else if (change == "delete") {
        GuiTest::ClickCell(Grid(), 1, 5);
        KeyToFocus(Qt::Key_Delete);
    } else if (change == "row") {
        Bolt().AddRowButton()->click();
        QCOMPARE(Grid().TextMatrix(16, 1), QStringLiteral("2"));
        box.Expect(QMessageBox::Yes);
        Bolt().RemRowButton()->click();
        QCOMPARE(box.shown, 1);
        Bolt().AddRowButton()->click();
    }
    const int before = box.shown;
    box.Expect(QMessageBox::Discard);
    Close(CloseBy::CloseBox);
    QVERIFY(!window_->isVisible());
    QCOMPARE(box.shown - before, asks ? 1 : 0);
}

// A value being typed when the window closes is part of the rows: it is committed and counts.
void UnsavedWorkTest::editInProgressIsPartOfTheRows()
{
    Start();
    ShowConnectionPage();
    GuiTest::ClickCell(Grid(), 2, 1);
    KeysToFocus(QStringLiteral("7"));
    QVERIFY(Bolt().EdiTxt()->isVisible());
    BoxAnswer box;
    box.Expect(QMessageBox::Cancel);
    Close(CloseBy::ExitMenu);
    QCOMPARE(box.shown, 1);
    QVERIFY(window_->isVisible());
    QCOMPARE(Grid().TextMatrix(2, 1), QStringLiteral("7"));

    box.Expect(QMessageBox::Save);
    Close(CloseBy::ExitMenu);
    QVERIFY(!window_->isVisible());
    Start();
    QCOMPARE(Grid().TextMatrix(2, 1), QStringLiteral("7"));
}

// Closing once went on whatever happened to the save: the rows were lost with a message.
void UnsavedWorkTest::failedSaveKeepsTheWindowOpen()
{
    Start();
    ShowConnectionPage();
    TypeRowOne();
    const QString path = BoltFunctions::BoltInputDataPath();
    QVERIFY(QDir().mkpath(path)); // a folder where the file should be: it cannot be written
    BoxAnswer box;
    box.Expect(QMessageBox::Save, 2); // the question, then the failure (closed)
    Close(CloseBy::CloseBox);
    QCOMPARE(box.shown, 2);
    QVERIFY2(box.texts[1].startsWith(QStringLiteral("Error No. ")), qPrintable(box.texts[1]));
    QCOMPARE(box.title, QStringLiteral("Warning:"));
    QVERIFY(window_->isVisible());
    QCOMPARE(Inputs(1), kTypedRow);
    QCOMPARE(Stored("cFlexRows"), GuiTest::kNotStored);

    QVERIFY(QDir(path).removeRecursively());
    box.Expect(QMessageBox::Save);
    Close(CloseBy::CloseBox);
    QVERIFY(!window_->isVisible());
    QVERIFY(QFileInfo(path).isFile());
}

void UnsavedWorkTest::ctrlXCutsInACellEditor_data()
{
    QTest::addColumn<bool>("weld");
    QTest::newRow("bolt grid") << false;
    QTest::newRow("weld parameters") << true;
}

// Ctrl+X in a cell editor once ended the program, and with it every unsaved bolt row.
void UnsavedWorkTest::ctrlXCutsInACellEditor()
{
    QFETCH(bool, weld);
    Start();
    ShowConnectionPage();
    auto *tab = window_->findChild<ConnectionTab *>();
    FlexGrid *grid = &Grid();
    TextBox *editor = Bolt().EdiTxt();
    if (weld) {
        tab->DesignSSTab()->setCurrentIndex(1);
        grid = tab->Weld()->WeldFlex();
        editor = tab->Weld()->EdiTxtA();
    }
    GuiTest::ClickCell(*grid, 1, 1);
    KeysToFocus(QStringLiteral("12"));
    QVERIFY(editor->hasFocus());
    KeyToFocus(Qt::Key_A, Qt::ControlModifier);
    KeyToFocus(Qt::Key_X, Qt::ControlModifier);
    QVERIFY(window_->isVisible());
    QCOMPARE(editor->text(), QString());
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("12"));
    KeyToFocus(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(editor->text(), QStringLiteral("12"));
    KeyToFocus(Qt::Key_A, Qt::ControlModifier);
    QGuiApplication::clipboard()->clear();
    KeyToFocus(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("12"));
    KeyToFocus(Qt::Key_Return);
    QCOMPARE(grid->TextMatrix(1, 1).trimmed(), weld ? QStringLiteral("12.000") : QStringLiteral("12"));
    QCOMPARE(Stored("cFlexRows"), GuiTest::kNotStored); // no close ran

    // On the grid, Ctrl+X is Exit.
    BoxAnswer box;
    box.Expect(QMessageBox::Discard);
    grid->setFocus();
    QTRY_VERIFY(grid->hasFocus());
    QTest::keyClick(grid, Qt::Key_X, Qt::ControlModifier);
    QVERIFY(!window_->isVisible());
    QCOMPARE(box.shown, weld ? 0 : 1); // bolt rows typed: asked first
}

QTEST_MAIN(UnsavedWorkTest)
#include "unsaved_work_test.moc"
