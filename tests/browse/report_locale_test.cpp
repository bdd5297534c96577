// The printed sheet's "Generated:" line names the day and the month, and says before or after noon,
// in the user's language; its digits stay those of every other number of the program. It was
// English whatever the language.
#include "browse/section_report.h"

#include "report_pdf.h"

#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// 13 December 2026, 16:23:38: a Sunday, in the afternoon.
const QDateTime kGenerated(QDate(2026, 12, 13), QTime(16, 23, 38));

// Set in the environment of the copy of this test that prints the sheet under another language.
constexpr char kChildPdf[] = "GIRDERIX_SHEET_PDF";

BrowseSnapshot OneRow()
{
    BrowseSnapshot snapshot;
    snapshot.sizeUS = QStringLiteral("W14X90");
    snapshot.shapeType = 0;
    snapshot.gridRows = {{QStringLiteral("W"), QStringLiteral("90.00  "), QStringLiteral("lb/ft"),
                          QStringLiteral("    Nominal Weight")}};
    return snapshot;
}

} // namespace

class ReportLocaleTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void dateLineNamesFollowTheLocale_data();
    void dateLineNamesFollowTheLocale();
    void sheetPrintedUnderTheUsersLanguage_data();
    void sheetPrintedUnderTheUsersLanguage();
};

void ReportLocaleTest::dateLineNamesFollowTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QDateTime>("generated");
    QTest::addColumn<QString>("line");
    QTest::newRow("English") << QStringLiteral("en_US") << kGenerated
                             << QStringLiteral("Generated:   Sunday, December 13, 2026 -  04:23:38 PM");
    QTest::newRow("German") << QStringLiteral("de_DE") << kGenerated
                            << QStringLiteral("Generated:   Sonntag, Dezember 13, 2026 -  04:23:38 PM");
    QTest::newRow("German, morning") << QStringLiteral("de_DE") << QDateTime(QDate(2027, 1, 4), QTime(9, 5, 7))
                                     << QStringLiteral("Generated:   Montag, Januar 4, 2027 -  09:05:07 AM");
    // The designator as the locale writes it, its no-break space and small letters kept.
    QTest::newRow("Spanish") << QStringLiteral("es_ES") << kGenerated
                             << QStringLiteral(u"Generated:   domingo, diciembre 13, 2026 -  04:23:38 p.\u00A0m.");
    // Names in Arabic, digits as everywhere else (the locale's own digits would be U+0660 and on).
    QTest::newRow("Arabic") << QStringLiteral("ar_EG") << kGenerated
                            << QStringLiteral(u"Generated:   \u0627\u0644\u0623\u062D\u062F, "
                                              u"\u062F\u064A\u0633\u0645\u0628\u0631 13, 2026 -  04:23:38 \u0645");
}

void ReportLocaleTest::dateLineNamesFollowTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(QDateTime, generated);
    QFETCH(QString, line);
    QCOMPARE(SectionReportDateLine(generated, QLocale(locale)), line);
}

void ReportLocaleTest::sheetPrintedUnderTheUsersLanguage_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("language");
    QTest::newRow("German") << QStringLiteral("de_DE.UTF-8") << QStringLiteral("de_DE");
    QTest::newRow("English") << QStringLiteral("en_US.UTF-8") << QStringLiteral("en_US");
}

// The Print command in a copy of this test started with LANG set, as a desktop in that language
// starts the program; the sheet it prints is read back with pdftotext.
void ReportLocaleTest::sheetPrintedUnderTheUsersLanguage()
{
    if (qEnvironmentVariableIsSet(kChildPdf)) {
        // The copy: prints the sheet through the preview, with the language of its environment.
        DoReport report;
        const ReportPdf::PreviewFacts preview = ReportPdf::PrintThroughPreview(report, OneRow(),
                                                                               qEnvironmentVariable(kChildPdf));
        QCOMPARE(preview.pages, 1);
        return;
    }
    QFETCH(QString, lang);
    QFETCH(QString, language);
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
             "poppler-utils (pdftotext) must be installed");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *over : {"LC_ALL", "LC_TIME", "LC_MESSAGES", "LANGUAGE"})
        env.remove(QString::fromLatin1(over));
    env.insert(QStringLiteral("LANG"), lang);
    env.insert(QString::fromLatin1(kChildPdf), pdf);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess copy;
    copy.setProcessEnvironment(env);
    const QDate before = QDate::currentDate();
    copy.start(QCoreApplication::applicationFilePath(),
               {QStringLiteral("sheetPrintedUnderTheUsersLanguage:") + QString::fromLatin1(QTest::currentDataTag())});
    QVERIFY(copy.waitForFinished(60000));
    const QDate after = QDate::currentDate();
    QVERIFY2(copy.exitStatus() == QProcess::NormalExit && copy.exitCode() == 0,
             copy.readAllStandardOutput().constData());

    const ReportPdf::DateLine line = ReportPdf::ReadDateLine(ReportPdf::ReadPdf(pdf).text);
    const QLocale names(language);
    QVERIFY2(line.date == ReportPdf::DatePart(names, before) || line.date == ReportPdf::DatePart(names, after),
             qPrintable(line.date));
    QVERIFY2(line.designator == names.amText() || line.designator == names.pmText(), qPrintable(line.designator));
    if (language.startsWith(QStringLiteral("de"))) {
        const QStringList days{"Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"};
        QVERIFY2(days.contains(line.date.section(QLatin1Char(','), 0, 0)), qPrintable(line.date));
    }
}

QTEST_MAIN(ReportLocaleTest)
#include "report_locale_test.moc"
