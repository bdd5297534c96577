// A status bar panel never cuts its text off at its edge: a text too wide is shortened with an
// ellipsis (a path at its end in the middle of the path, so that the folder's start and the file
// name stay), and the whole text is the panel's tool tip.
#include "platform/status_panel.h"

#include <QFontMetrics>
#include <QTest>

namespace {

const QString kLead = QStringLiteral(" The file cannot be read: ");
const QString kPath = QStringLiteral("/home/someone/projects/steel/a rather long folder name/data/ShapeDataBase.db");

// The panel shows `shown` within the room its frame leaves.
bool Fits(const StatusPanel &panel, const QString &shown)
{
    return QFontMetrics(panel.font()).horizontalAdvance(shown) <= panel.contentsRect().width();
}

} // namespace

class StatusPanelTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void wholeTextWhereItFits()
    {
        StatusPanel panel;
        panel.setFrameShape(QFrame::Panel);
        panel.show();
        panel.resize(QFontMetrics(panel.font()).horizontalAdvance(kLead + kPath) + 40, 24);
        panel.SetText(kLead + kPath, kLead.size());
        QCOMPARE(panel.ShownText(), kLead + kPath);
        QCOMPARE(panel.toolTip(), QString());
        QCOMPARE(panel.text(), kLead + kPath);
    }

    // The database's path was cut at the panel's edge (".../db_zero/ShapeDat"): the user could not
    // read which file it was.
    void pathShortenedInItsMiddle()
    {
        StatusPanel panel;
        panel.setFrameShape(QFrame::Panel);
        panel.show();
        const QFontMetrics fm(panel.font());
        // Room for the lead and some 40 characters of the path: its middle goes.
        const int frame = panel.width() - panel.contentsRect().width() + fm.horizontalAdvance(u'x');
        panel.resize(frame + fm.horizontalAdvance(kLead)
                         + fm.horizontalAdvance(QStringLiteral("/home/someone/projects/steel/ShapeDataBase.db")),
                     24);
        panel.SetText(kLead + kPath, kLead.size());
        const QString shown = panel.ShownText();
        QVERIFY2(shown.startsWith(kLead + QStringLiteral("/home")), qPrintable(shown));
        QVERIFY2(shown.endsWith(QStringLiteral("ShapeDataBase.db")), qPrintable(shown));
        QVERIFY(shown.contains(QChar(0x2026)));
        QVERIFY(Fits(panel, shown));
        QCOMPARE(panel.toolTip(), kLead + kPath);
        QCOMPARE(panel.text(), kLead + kPath);
        // Widened, the panel shows it all again, without a tool tip.
        panel.resize(fm.horizontalAdvance(kLead + kPath) + 40, 24);
        QCOMPARE(panel.ShownText(), kLead + kPath);
        QCOMPARE(panel.toolTip(), QString());
    }

    void textWithoutAPathShortenedAtItsEnd()
    {
        StatusPanel panel;
        panel.show();
        const QString text = QStringLiteral(" SELECTION:   ") + QString(200, u'x');
        panel.resize(200, 24);
        panel.SetText(text);
        const QString shown = panel.ShownText();
        QVERIFY(shown.startsWith(QStringLiteral(" SELECTION:")));
        QVERIFY(shown.endsWith(QChar(0x2026)));
        QVERIFY(Fits(panel, shown));
        QCOMPARE(panel.toolTip(), text);
        // So is a text whose part before the path does not fit either.
        panel.SetText(kLead + kPath, kLead.size());
        panel.resize(QFontMetrics(panel.font()).horizontalAdvance(kLead) / 2, 24);
        QVERIFY(panel.ShownText().endsWith(QChar(0x2026)));
        QVERIFY(Fits(panel, panel.ShownText()));
    }

    // A long text never widens the status bar it lies in.
    void longTextAsksForNoWidth()
    {
        StatusPanel panel;
        panel.SetText(kLead + kPath + kPath, kLead.size());
        QVERIFY(panel.minimumSizeHint().width() < 10);
    }
};

QTEST_MAIN(StatusPanelTest)
#include "status_panel_test.moc"
