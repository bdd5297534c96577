// The printed sheet printed into a file, as the user prints it: the preview's Print (Ctrl+P), the file
// name typed into the Print dialog, Enter. With the disk full the print left an empty print.pdf and
// said nothing, and over an earlier file of that name it had emptied that file: the PDF engine writes
// the file in place and checks none of its writes.
#include "../common/file_failures.h"
#include "../common/message_box_answer.h"

#include "browse/section_report.h"

#include "report_pdf.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <optional>

namespace {

enum class Failure { SizeLimit, FullDisk, FolderTakesNoFile };

// Far less than the sheet's PDF.
constexpr rlim_t kSizeLimit = 4096;

const QByteArray kEarlier("an earlier print of the user's");

// The names in a folder, without "." and "..".
QStringList Entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

// Runs `act` on the Print dialog once it is open, from the dialog's own event loop.
void WhenPrintDialog(const std::function<void(QPrintDialog &)> &act)
{
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, act] {
        if (auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            act(*dialog);
        }
    });
    timer->start();
}

// The Print command over a shown window; in its preview Ctrl+P, `path` typed as the file to print
// into, and Enter. True when the Print dialog took the name.
bool PrintIntoFile(const QString &path)
{
    bool typed = false;
    ReportPdf::WithPreview([&](QPrintPreviewDialog &) {
        WhenPrintDialog([&](QPrintDialog &dialog) {
            auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("filename"));
            if (!name || !name->isEnabled()) {
                dialog.reject();
                return;
            }
            name->setFocus(Qt::TabFocusReason);
            QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(name, path);
            QTest::keyClick(name, Qt::Key_Return);
            typed = !dialog.isVisible();
            if (!typed)
                dialog.reject();
        });
        // A print closes the preview by itself.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
    });
    return typed;
}

} // namespace

Q_DECLARE_METATYPE(Failure)

class PrintFileTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aPrintThatCannotBeWrittenSaysWhy_data();
    void aPrintThatCannotBeWrittenSaysWhy();
    void aPrintWithRoomIsTheSheet_data();
    void aPrintWithRoomIsTheSheet();
};

void PrintFileTest::aPrintThatCannotBeWrittenSaysWhy_data()
{
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<bool>("earlier");
    QTest::newRow("file too large") << Failure::SizeLimit << false;
    QTest::newRow("file too large, over an earlier print") << Failure::SizeLimit << true;
    QTest::newRow("full disk") << Failure::FullDisk << false;
    QTest::newRow("full disk, over an earlier print") << Failure::FullDisk << true;
    // Without an earlier file the Print dialog itself refuses a folder that takes no new file.
    QTest::newRow("folder that takes no new file, over an earlier print") << Failure::FolderTakesNoFile << true;
}

// The message gives the system's reason, and the folder holds what it held before: the earlier
// print as it was, and no empty or cut-off file.
void PrintFileTest::aPrintThatCannotBeWrittenSaysWhy()
{
    QFETCH(Failure, failure);
    QFETCH(bool, earlier);
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("prints"));
    QVERIFY(QDir().mkdir(folder));
    std::optional<FullDisk> disk;
    if (failure == Failure::FullDisk) {
        disk.emplace(folder, "256k");
        if (!disk->Mounted())
            QSKIP(disk->Why());
    }
    const QString path = folder + QStringLiteral("/print.pdf");
    if (earlier)
        QVERIFY(WriteBytes(path, kEarlier));
    if (disk)
        disk->Fill();
    if (failure == Failure::FolderTakesNoFile) {
        for (const QString &p : {dir.path(), folder, path})
            Unprivileged::GiveAway(p);
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    }
    const QStringList before = Entries(folder);

    GuiTest::BoxAnswer answer;
    // The Print dialog asks before it lets a file be replaced.
    answer.Expect(earlier ? QList{QMessageBox::Yes, QMessageBox::Ok} : QList{QMessageBox::Ok});
    bool typed = false;
    {
        std::optional<FileSizeLimit> limit;
        std::optional<Unprivileged> user;
        if (failure == Failure::SizeLimit)
            limit.emplace(kSizeLimit);
        if (failure == Failure::FolderTakesNoFile)
            user.emplace();
        typed = PrintIntoFile(path);
    }
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(typed);

    QCOMPARE(answer.shown, earlier ? 2 : 1);
    QString reason;
    switch (failure) {
    case Failure::SizeLimit:
        reason = QStringLiteral("File too large");
        break;
    case Failure::FullDisk:
        reason = QStringLiteral("No space left on device");
        break;
    case Failure::FolderTakesNoFile:
        reason = QStringLiteral("Cannot make a file in the folder ") + folder + QStringLiteral(" (Permission denied)");
        break;
    }
    QCOMPARE(answer.text, QStringLiteral("Error No. 75:  ") + reason + QStringLiteral(": ") + path);
    QCOMPARE(answer.title, QStringLiteral("Warning:"));
    QCOMPARE(answer.icon, QMessageBox::Critical);
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(Entries(folder), before);
    if (earlier)
        QCOMPARE(ReadBytes(path), kEarlier);
}

void PrintFileTest::aPrintWithRoomIsTheSheet_data()
{
    QTest::addColumn<bool>("earlier");
    QTest::newRow("a new file") << false;
    QTest::newRow("over an earlier print") << true;
}

// Nothing is said, and the file is the sheet, beside nothing else.
void PrintFileTest::aPrintWithRoomIsTheSheet()
{
    QFETCH(bool, earlier);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("print.pdf"));
    if (earlier)
        QVERIFY(WriteBytes(path, kEarlier));
    GuiTest::BoxAnswer answer;
    answer.Expect(QMessageBox::Yes);
    QVERIFY(PrintIntoFile(path));
    QCOMPARE(answer.shown, earlier ? 1 : 0);
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(Entries(dir.path()), QStringList{QStringLiteral("print.pdf")});
    const ReportPdf::PdfFacts pdf = ReportPdf::ReadPdf(path);
    QCOMPARE(pdf.pages, 2);
    for (const char *text : {"Dimensions and Properties:", "W14X90", "W360X134", "Property 0", "Property 39",
                             "Data generated by Girderix"})
        QVERIFY2(pdf.text.contains(QLatin1String(text)), text);
}

QTEST_MAIN(PrintFileTest)
#include "print_file_test.moc"
