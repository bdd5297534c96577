// The Allowable Beam Load page driven as a user drives it, over the real shape database.
#include "../common/fake_shell.h"
#include "../common/gui_helpers.h"
#include "../common/paste_drop.h"
#include "../platform/private_settings.h"
#include "beamload/beam_load_page.h"
#include "beamload/beam_load_tab.h"
#include "pagekit/main_settings.h"
#include "platform/edit_controls.h"
#include "platform/flex_grid.h"
#include "platform/settings.h"
#include "shapedata/data_proc.h"
#include "shapedata/vb_format.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include <memory>

using GuiTest::Pick;

namespace {

const QString kApp = QStringLiteral("GirderixBeamLoadTest");
const QString kSection = QStringLiteral("GirderixSetting");
const QString kBraced = QStringLiteral("Compression flange continuously braced");

struct Cells {
    int row;
    const char *symbol;
    const char *value;
    const char *unit;
};

struct Results {
    const char *w;  // the caption of the uniform load
    const char *lb; // the boundary span
    const char *r;  // the end reaction
};

} // namespace

class BeamLoadPageTest : public QObject {
    Q_OBJECT

private:
    PrivateSettings settings_;
    std::unique_ptr<BeamLoadPage> page_;
    QStringList status_;
    QStringList spoken_;
    QStringList messages_;

    QString Stored(const QString &key) const { return GetSetting(kApp, kSection, key, QStringLiteral("<none>")); }

    // The main window's start-up steps of this page, then the page opened.
    void StartPage()
    {
        BeamLoadPage::Host host;
        host.setStatusText = [this](const QString &t) { status_ << t; };
        host.readOut = [this](const QString &t) { spoken_ << t; };
        host.settingsApp = kApp;
        page_ = std::make_unique<BeamLoadPage>(host);
        page_->Init_zShapeTypeList();
        page_->SelectCategory(Stored(QStringLiteral("zShapeType")) == QLatin1String("<none>")
                                  ? 0
                                  : Stored(QStringLiteral("zShapeType")).toInt());
        page_->Init_FyBox();
        page_->RestoreBeamSpan(GetSetting(kApp, kSection, QStringLiteral("BeamSpan"), QStringLiteral("25")));
        page_->RestoreEdition(GetSetting(kApp, kSection, QStringLiteral("AppliedCode"), QStringLiteral("1")));
        page_->show();
        page_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(page_.get()));
        page_->AppliedCode_Click();
    }

    void ClickTab(int index)
    {
        QTabBar *bar = page_->AppliedCode();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
        QCOMPARE(bar->currentIndex(), index);
    }

    // A message box takes the activation with it; focus changes need the page active again.
    void Activate()
    {
        if (QApplication::activeWindow() != page_.get()) {
            page_->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(page_.get()));
        }
    }

    void TypeSpan(const QString &text)
    {
        Activate();
        TextBox *box = page_->BeamSpanBox();
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, text);
    }

    void TypeFactor(const QString &text)
    {
        TextBox *box = page_->CFactor();
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, text);
    }

    void Leave()
    {
        Activate();
        page_->ZShapeFlex()->setFocus();
    }

    // All of a box's text replaced by a paste of `text`.
    void PasteInto(TextBox *box, const QString &text)
    {
        box->setFocus();
        box->selectAll();
        QApplication::clipboard()->setText(text);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    }

    // The three results as the page shows them.
    QString ShownResults() const
    {
        return page_->UniWTLab()->text() + page_->LimSpanLab()->text() + page_->BeamReactionLab()->text();
    }

    // Answers the next message box and keeps its title and text.
    void AnswerMessage()
    {
        QTimer::singleShot(0, this, [this] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                messages_ << box->windowTitle() + u'|' + box->text();
                box->accept();
            } else {
                AnswerMessage();
            }
        });
    }

    // The uniform load's read-out names the bracing it assumes on a line of its own.
    void ExpectResults(const Results &r, const char *source)
    {
        QVERIFY2(page_->UniWTLab()->text() == QString::fromUtf8(r.w) + u'\n' + kBraced,
                 qPrintable(QString::fromUtf8(source) + QStringLiteral(": ") + page_->UniWTLab()->text()));
        QVERIFY2(page_->LimSpanLab()->text() == QString::fromUtf8(r.lb),
                 qPrintable(QString::fromUtf8(source) + QStringLiteral(": ") + page_->LimSpanLab()->text()));
        QVERIFY2(page_->BeamReactionLab()->text() == QString::fromUtf8(r.r),
                 qPrintable(QString::fromUtf8(source) + QStringLiteral(": ") + page_->BeamReactionLab()->text()));
    }

    void ExpectRows(std::initializer_list<Cells> rows)
    {
        FlexGrid *g = page_->ZShapeFlex();
        for (const Cells &c : rows) {
            QCOMPARE(g->TextMatrix(c.row, 0), QString::fromUtf8(c.symbol));
            QCOMPARE(g->TextMatrix(c.row, 1), QString::fromUtf8(c.value));
            QCOMPARE(g->TextMatrix(c.row, 2), QString::fromUtf8(c.unit));
        }
    }

private Q_SLOTS:
    void initTestCase() { DataProc::SetShapeDatabaseFile(QStringLiteral(GIRDERIX_BUILD_DIR "/ShapeDataBase.db")); }

    void init()
    {
        RemoveSettingsFile(kApp);
        status_.clear();
        spoken_.clear();
        messages_.clear();
        StartPage();
    }

    void cleanup() { page_.reset(); }

    void firstStart()
    {
        QCOMPARE(page_->ZShapeType()->currentText(), QStringLiteral("W-Shape"));
        QCOMPARE(page_->ZShapeLab()->text(), QStringLiteral("W-Shape Profile"));
        QCOMPARE(page_->AppliedCode()->currentIndex(), 0);
        QVERIFY(!page_->CodeFrame()->isEnabled());
        QVERIFY(page_->CodeOpt(0)->isChecked());
        QCOMPARE(page_->FyBox()->currentText(), QStringLiteral("  50 Ksi"));
        QCOMPARE(page_->BeamSpanBox()->text(), QStringLiteral("25'-0\""));
        QCOMPARE(page_->CFactor()->text(), QStringLiteral("0.00"));
        // The start-up span is kept for the 9th edition with ASD.
        QCOMPARE(Stored(QStringLiteral("BeamSpan10")), QStringLiteral("25"));
        QCOMPARE(page_->ShapeLab()->text(), QStringLiteral("Beam Size:    ") + page_->ZShapeSizeUS()->itemText(0));
    }

    // AISC Manual, W18X50, Fy = 50 ksi, span 25 ft: 13th ed. Table 3-2 Mp/Omega = 252 kip-ft,
    // Vn/Omega = 128 kips, phi Mp = 379 kip-ft, phi Vn = 192 kips; 9th ed. Fb = 0.66 Fy, Fv = 0.40 Fy.
    void manualNumbersOfW18X50()
    {
        Pick(page_->ZShapeSizeUS(), QStringLiteral("W18X50"));
        QCOMPARE(page_->ZShapeSizeSI()->currentText(), QStringLiteral("W460X74"));
        QCOMPARE(page_->ShapeLab()->text(), QStringLiteral("Beam Size:    W18X50"));
        QCOMPARE(status_.last(), QStringLiteral(" SELECTION:   None"));
        ExpectRows({{0, "Property", "Value", "Unit"},
                    {1, "W", "50.00  ", "lb/ft"},
                    {3, "d", "18.00  ", "in"},
                    {5, "tw", "0.355  ", "in"},
                    {10, "T", "15.50  ", "in"},
                    {11, "bf / 2tf", "6.57  ", ""},
                    {12, "h / tw", "45.20  ", ""},
                    {14, "Zx", "101.00  ", "in^3"},
                    {15, "Sx", "88.90  ", "in^3"}});
        QCOMPARE(page_->ZShapeFlex()->Rows(), 27);
        QCOMPARE(page_->ZShapeFlex()->TextMatrix(26, 0), QStringLiteral("Qw"));

        struct Case {
            const char *source;
            int tab;
            int method;
            Results expected;
        };
        const Case cases[] = {
            {"9th edition ASD: Ma = 244.5 kip-ft, Va = 127.8 kips",
             0,
             0,
             {"Maximum Allowable Uniform Load,  w = 3.13 Kip/ft", "7'-7 13/16\"", "39.12 Kips"}},
            {"13th edition ASD: Ma = 252.0 kip-ft, Va = 127.8 kips",
             1,
             0,
             {"Maximum Allowable Uniform Load,  w = 3.23 Kip/ft", "7'-10 5/8\"", "40.32 Kips"}},
            {"13th edition LRFD: Ma = 378.8 kip-ft, Va = 191.7 kips",
             1,
             1,
             {"Maximum Allowable Uniform Load,  w = 4.85 Kip/ft", "7'-10 13/16\"", "60.60 Kips"}},
        };
        for (const Case &c : cases) {
            ClickTab(c.tab);
            if (c.tab == 1)
                QTest::mouseClick(page_->CodeOpt(c.method), Qt::LeftButton);
            QCOMPARE(page_->DesignMethod(), c.method);
            TypeSpan(QStringLiteral("25'"));
            Leave();
            QCOMPARE(page_->BeamSpanBox()->text(), QStringLiteral("25'-0\""));
            ExpectResults(c.expected, c.source);
        }
        // 36 ksi: Mn scales with Fy, so Lb stays and w goes to 36/50 of it.
        ClickTab(1);
        QTest::mouseClick(page_->CodeOpt(0), Qt::LeftButton);
        Pick(page_->FyBox(), QStringLiteral("  36 Ksi"));
        ExpectResults({"Maximum Allowable Uniform Load,  w = 2.32 Kip/ft", "7'-10 5/8\"", "29.03 Kips"},
                      "13th edition ASD, 36 ksi");
        QCOMPARE(Stored(QStringLiteral("YieldIndex2")), QStringLiteral("1"));
    }

    // C15X50, Fy = 50 ksi, 13th ASD: compact flange (bf/tf = 5.72), Mp/Omega = 170.9 kip-ft;
    // AISC 360-05 G2.1(b) for channels: Cv = 1, Omega_v = 1.67, Va = 192.9 kips.
    void channel()
    {
        Pick(page_->ZShapeType(), QStringLiteral("C-Shape"));
        QCOMPARE(page_->ZShapeLab()->text(), QStringLiteral("C-Shape Profile"));
        Pick(page_->ZShapeSizeUS(), QStringLiteral("C15X50"));
        QCOMPARE(Stored(QStringLiteral("zShapeSize4")), QString::number(page_->ZShapeSizeUS()->currentIndex()));
        FlexGrid *g = page_->ZShapeFlex();
        QCOMPARE(g->Rows(), 26);
        ExpectRows({{1, "W", "50.00  ", "lb/ft"},
                    {5, "tw", "0.716  ", "in"},
                    {10, "T", "12.125  ", "in"},
                    {15, "Zx", "68.50  ", "in^3"}});
        QCOMPARE(g->TextMatrix(11, 0), QStringLiteral("x"));
        QCOMPARE(g->TextMatrix(12, 0), QStringLiteral("e0"));
        QCOMPARE(g->TextMatrix(13, 0), QStringLiteral("xp"));
        QCOMPARE(g->TextMatrix(24, 0), QStringLiteral("ro"));
        QCOMPARE(g->TextMatrix(24, 2), QStringLiteral("in"));
        QCOMPARE(g->TextMatrix(25, 0), QStringLiteral("H"));
        QCOMPARE(g->TextMatrix(25, 2), QString());

        ClickTab(1);
        TypeSpan(QStringLiteral("25'"));
        ExpectResults({"Maximum Allowable Uniform Load,  w = 2.19 Kip/ft", "3'-6 1/2\"", "27.35 Kips"},
                      "C15X50, 13th ASD");

        // 9th edition: a channel takes 0.60 Fy (0.66 Fy, F1.1, showed 1.89 Kip/ft): Ma = 0.60 x 50 x 53.8
        // / 12 = 134.5 kip-ft, Va = 0.40 x 50 x 15 x 0.716 = 214.8 kips, Lb = 2.5047 ft, R = 4 Ma / 25.
        ClickTab(0);
        Pick(page_->FyBox(), QStringLiteral("  50 Ksi"));
        TypeSpan(QStringLiteral("25'"));
        Leave();
        ExpectResults({"Maximum Allowable Uniform Load,  w = 1.72 Kip/ft", "2'-6 1/16\"", "21.52 Kips"},
                      "C15X50, 9th, 50 ksi");
        Pick(page_->FyBox(), QStringLiteral("  36 Ksi"));
        ExpectResults({"Maximum Allowable Uniform Load,  w = 1.24 Kip/ft", "2'-6 1/16\"", "15.49 Kips"},
                      "C15X50, 9th, 36 ksi");

        // An S size after it: 25 rows, "k" reads KDES.
        Pick(page_->ZShapeType(), QStringLiteral("S-Shape"));
        QCOMPARE(g->Rows(), 25);
        QCOMPARE(g->TextMatrix(7, 0), QStringLiteral("k"));
        QCOMPARE(g->TextMatrix(24, 0), QStringLiteral("Qw"));

        // Choosing the 5th SI designation selects the 5th US one.
        Pick(page_->ZShapeSizeSI(), page_->ZShapeSizeSI()->itemText(4));
        QCOMPARE(page_->ZShapeSizeUS()->currentIndex(), 4);
        QCOMPARE(Stored(QStringLiteral("zShapeSize3")), QStringLiteral("4"));
    }

    void gridSelection()
    {
        Pick(page_->ZShapeSizeUS(), QStringLiteral("W18X50"));
        FlexGrid *g = page_->ZShapeFlex();
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->viewport()->mapFrom(g, g->CellRect(14, 1).center()));
        QCOMPARE(status_.last(), QStringLiteral(" SELECTION:   Zx = 101.00 in^3"));
    }

    void spanBoxRules()
    {
        Pick(page_->ZShapeSizeUS(), QStringLiteral("W18X50"));
        // A bare number is inches: 30" is below Lb, so the end shear governs: R = Va = 0.40 x 50 x 18 x
        // 0.355 = 127.80 kips and w = 2 x 127.80 / 2.5 = 102.24 kip/ft.
        TypeSpan(QStringLiteral("30"));
        QCOMPARE(Stored(QStringLiteral("BeamSpan10")), QStringLiteral("2.5"));
        ExpectResults({"Maximum Allowable Uniform Load,  w = 102.24 Kip/ft", "7'-7 13/16\"", "127.80 Kips"},
                      "span below Lb, 9th edition");
        Leave();
        QCOMPARE(page_->BeamSpanBox()->text(), QStringLiteral("2'-6\""));

        // Keys that are no part of a length are dropped.
        TypeSpan(QStringLiteral("12ab"));
        QCOMPARE(page_->BeamSpanBox()->text(), QStringLiteral("12"));

        // An empty box is no length: nothing computed or saved while typing; Enter warns and puts back
        // the span the box held before the edit began (the 20' typed on the way came back).
        TypeSpan(QStringLiteral("12"));
        Leave();
        const QString spanBefore = page_->UniWTLab()->text();
        TypeSpan(QStringLiteral("20'"));
        const QString before = page_->UniWTLab()->text();
        TypeSpan(QString());
        QCOMPARE(page_->UniWTLab()->text(), before);
        QCOMPARE(Stored(QStringLiteral("BeamSpan10")), QStringLiteral("20"));
        AnswerMessage();
        QTest::keyClick(page_->BeamSpanBox(), Qt::Key_Return);
        QCOMPARE(messages_, QStringList{QStringLiteral("Warning|Invalid Distance Input! ")});
        QCOMPARE(page_->BeamSpanBox()->text(), QStringLiteral("1'-0\""));
        QCOMPARE(Stored(QStringLiteral("BeamSpan10")), QStringLiteral("1"));
        QCOMPARE(page_->UniWTLab()->text(), spanBefore);

        // A malformed length left by the focus: the same warning, and the span before the edit comes
        // back, for the results and the settings; the 5' typed on the way to 5'-' came back once.
        TypeSpan(QStringLiteral("5'-'"));
        QCOMPARE(Stored(QStringLiteral("BeamSpan10")), QStringLiteral("5"));
        AnswerMessage();
        Leave();
        QCOMPARE(messages_.size(), 2);
        QCOMPARE(page_->BeamSpanBox()->text(), QStringLiteral("1'-0\""));
        QCOMPARE(Stored(QStringLiteral("BeamSpan10")), QStringLiteral("1"));
        QCOMPARE(page_->UniWTLab()->text(), spanBefore);
    }

    // 11'5 was read as 11'-0", 11 5 as 11", 1'2' as 1'-0", and the span cut short was saved for the
    // next start; 11'5" and 11' 5" were refused. A span is read whole or refused, and a refused one
    // goes back to the span before the edit (11" of 11-5, the last span typed on the way, came back).
    void spanTextsAreReadWholeOrRefused()
    {
        Pick(page_->ZShapeSizeUS(), QStringLiteral("W18X50"));
        for (const QString &typed : {QStringLiteral("11'5"), QStringLiteral("11'5\""), QStringLiteral("11' 5\"")}) {
            TypeSpan(QStringLiteral("20'"));
            QTest::keyClick(page_->BeamSpanBox(), Qt::Key_Return);
            TypeSpan(typed);
            QTest::keyClick(page_->BeamSpanBox(), Qt::Key_Return);
            QCOMPARE(page_->BeamSpanBox()->text(), QStringLiteral("11'-5\""));
            QCOMPARE(VbFormat::LeadingValue(Stored(QStringLiteral("BeamSpan10"))) * 12, 137.0);
        }
        const QString results = ShownResults();
        for (const QString &typed :
             {QStringLiteral("11 5"), QStringLiteral("1'2'"), QStringLiteral("6 7"), QStringLiteral("11-5"),
              QStringLiteral("5/0"), QStringLiteral("6\"6"), QStringLiteral("1 1/0\""), QStringLiteral("0.00001")}) {
            TypeSpan(typed);
            AnswerMessage();
            QTest::keyClick(page_->BeamSpanBox(), Qt::Key_Return);
            QCOMPARE(messages_.size(), 1);
            QCOMPARE(messages_.takeFirst(), QStringLiteral("Warning|Invalid Distance Input! "));
            QCOMPARE(page_->BeamSpanBox()->text(), QStringLiteral("11'-5\""));
            QCOMPARE(VbFormat::LeadingValue(Stored(QStringLiteral("BeamSpan10"))) * 12, 137.0);
            QCOMPARE(ShownResults(), results);
        }
        // A paste of such a text is refused as it is pasted.
        AnswerMessage();
        PasteInto(page_->BeamSpanBox(), QStringLiteral("11 5"));
        QCOMPARE(messages_.size(), 1);
        QCOMPARE(page_->BeamSpanBox()->text(), QStringLiteral("11'-5\""));
    }

    // A span of 0 or less is no beam: typed, it is refused as any malformed length is (nothing
    // computed or saved; leaving the box warns and puts back the last span).
    void spansNotAboveZeroAreMalformed()
    {
        Pick(page_->ZShapeSizeUS(), QStringLiteral("W18X50"));
        TypeSpan(QStringLiteral("20'"));
        Leave();
        const QString before = page_->UniWTLab()->text();
        const QString malformed[] = {QStringLiteral("0"), QStringLiteral("0'-0\""), QStringLiteral("-5'")};
        for (const QString &text : malformed) {
            TypeSpan(text);
            QCOMPARE(page_->BeamSpanBox()->text(), text);
            QCOMPARE(page_->UniWTLab()->text(), before);
            QCOMPARE(Stored(QStringLiteral("BeamSpan10")), QStringLiteral("20"));
            AnswerMessage();
            Leave();
            QCOMPARE(messages_.last(), QStringLiteral("Warning|Invalid Distance Input! "));
            QCOMPARE(page_->BeamSpanBox()->text(), QStringLiteral("20'-0\""));
        }
        QCOMPARE(messages_.size(), 3);
        // Enter does the same.
        TypeSpan(QStringLiteral("0"));
        AnswerMessage();
        QTest::keyClick(page_->BeamSpanBox(), Qt::Key_Return);
        QCOMPARE(messages_.size(), 4);
        QCOMPARE(page_->BeamSpanBox()->text(), QStringLiteral("20'-0\""));
        // A stored span of 0 (or less) is not restored either: the edition shows the span in use.
        SaveSetting(kApp, kSection, QStringLiteral("BeamSpan20"), QStringLiteral("0"));
        ClickTab(1);
        QCOMPARE(page_->BeamSpanBox()->text(), QStringLiteral("20'-0\""));
        QVERIFY(page_->UniWTLab()->text().endsWith(kBraced));
    }

    // Both edition pages say that the loads assume a continuously braced compression flange: in
    // the results area and under the uniform load. W18X50 at 25 ft, 13th ASD: 3.23 kip/ft braced,
    // about a third of it unbraced.
    void bracingIsStatedOnBothEditions()
    {
        Pick(page_->ZShapeSizeUS(), QStringLiteral("W18X50"));
        for (int tab : {0, 1}) {
            ClickTab(tab);
            TypeSpan(QStringLiteral("25'"));
            Leave();
            QLabel *note = page_->BracedNoteLab();
            QVERIFY(note->isVisible());
            QCOMPARE(note->text(), kBraced);
            QVERIFY(note->geometry().top() > page_->CFactor()->geometry().bottom()); // among the results
            const QStringList lines = page_->UniWTLab()->text().split(u'\n');
            QCOMPARE(lines.size(), 2);
            QVERIFY(lines[0].startsWith(QStringLiteral("Maximum Allowable Uniform Load,  w = ")));
            QCOMPARE(lines[1], kBraced);
        }
        QCOMPARE(page_->UniWTLab()->text().split(u'\n')[0],
                 QStringLiteral("Maximum Allowable Uniform Load,  w = 3.23 Kip/ft"));
    }

    void reactionFactor()
    {
        Pick(page_->ZShapeSizeUS(), QStringLiteral("W18X50"));
        ClickTab(1);
        TypeSpan(QStringLiteral("25'"));
        TypeFactor(QStringLiteral("15"));
        // 1.15 x 40.32 kips; w does not change.
        ExpectResults({"Maximum Allowable Uniform Load,  w = 3.23 Kip/ft", "7'-10 5/8\"", "46.37 Kips"},
                      "reaction factor 15 %");
        QCOMPARE(Stored(QStringLiteral("CFactor20")), QStringLiteral("15"));
        TypeFactor(QStringLiteral("12.5."));
        QCOMPARE(page_->CFactor()->text(), QStringLiteral("12.5"));
        Leave();
        QCOMPARE(page_->CFactor()->text(), QStringLiteral("12.50"));
        QCOMPARE(Stored(QStringLiteral("CFactor20")), QStringLiteral("12.5"));
        // 1 followed by 310 zeros became 0.00; then the box took back 1E+308, a part of it typed on
        // the way, with no warning and no results. It is refused with the page's warning, and the box
        // takes back the factor it held before the edit began, for the results and the settings.
        const QString results = ShownResults();
        for (const bool enter : {false, true}) {
            TypeFactor(u'1' + QString(310, u'0'));
            QCOMPARE(page_->BeamReactionLab()->text(), QString()); // no result for a refused factor
            QCOMPARE(Stored(QStringLiteral("CFactor20")), QStringLiteral("12.5"));
            AnswerMessage();
            if (enter)
                QTest::keyClick(page_->CFactor(), Qt::Key_Return);
            else
                Leave();
            QCOMPARE(messages_.size(), 1);
            QCOMPARE(messages_.takeFirst(), QStringLiteral("Warning|Invalid Number Input! "));
            QCOMPARE(page_->CFactor()->text(), QStringLiteral("12.50"));
            QCOMPARE(Stored(QStringLiteral("CFactor20")), QStringLiteral("12.5"));
            QCOMPARE(ShownResults(), results);
        }
        // A paste of it is refused as it is pasted: the box keeps its factor. 1E+400 was filtered into
        // 1400.00 % (an end reaction of 16,396.80 kips), and 1E+2 into 12 %.
        for (const QString &pasted : {QString(400, u'9'), QStringLiteral("1E+400"), QStringLiteral("-5")}) {
            AnswerMessage();
            PasteInto(page_->CFactor(), pasted);
            QCOMPARE(messages_.size(), 1);
            QCOMPARE(messages_.takeFirst(), QStringLiteral("Warning|Invalid Number Input! "));
            QCOMPARE(page_->CFactor()->text(), QStringLiteral("12.50"));
            Leave();
            QVERIFY(messages_.isEmpty());
            QCOMPARE(page_->CFactor()->text(), QStringLiteral("12.50"));
            QCOMPARE(Stored(QStringLiteral("CFactor20")), QStringLiteral("12.5"));
            QCOMPARE(ShownResults(), results);
        }
        PasteInto(page_->CFactor(), QStringLiteral("1E+2"));
        QCOMPARE(page_->CFactor()->text(), QStringLiteral("100"));
        Leave();
        QCOMPARE(page_->CFactor()->text(), QStringLiteral("100.00"));
        QCOMPARE(Stored(QStringLiteral("CFactor20")), QStringLiteral("100"));
        QCOMPARE(page_->BeamReactionLab()->text(), QStringLiteral("80.64 Kips")); // 2 x 40.32 kips
        QVERIFY(messages_.isEmpty());
    }

    // 15, Ctrl+A, a paste of 1E+1 shown as 10: Ctrl+Z left 10, the box's history emptied. A text
    // dropped from another program was taken as a move although the box refused it.
    void aPastedFactorIsUndoneInOneStepAndARefusedDropReportsNoMove()
    {
        Pick(page_->ZShapeSizeUS(), QStringLiteral("W18X50"));
        ClickTab(1);
        TypeSpan(QStringLiteral("25'"));
        const GuiTest::PasteUndo rewritten = GuiTest::PasteThenUndo(page_->CFactor(), QStringLiteral("15"),
                                                                    QStringLiteral("1E+1"));
        QCOMPARE(rewritten.pasted, QStringLiteral("10"));
        QCOMPARE(rewritten.undone, QStringLiteral("15"));
        QCOMPARE(rewritten.redone, QStringLiteral("10"));
        QCOMPARE(Stored(QStringLiteral("CFactor20")), QStringLiteral("10"));      // the factor follows the text
        QCOMPARE(page_->BeamReactionLab()->text(), QStringLiteral("44.35 Kips")); // 1.10 x 40.32 kips

        const GuiTest::DropReport no = GuiTest::DropAsMove(page_->CFactor(), QStringLiteral("-1"));
        QVERIFY(!no.accepted);
        QCOMPARE(no.action, Qt::IgnoreAction);
        QCOMPARE(no.text, QStringLiteral("10"));
        QCOMPARE(no.warnings, QStringList{"Warning|Invalid Number Input! "});
        const GuiTest::DropReport yes = GuiTest::DropAsMove(page_->CFactor(), QStringLiteral("E+1"));
        QVERIFY(yes.accepted);
        QCOMPARE(yes.action, Qt::MoveAction);
        QCOMPARE(yes.text, QStringLiteral("100")); // 10E+1, taken as its value
        QVERIFY(yes.warnings.isEmpty());
        QCOMPARE(Stored(QStringLiteral("CFactor20")), QStringLiteral("100"));
        QTest::keyClick(page_->CFactor(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(page_->CFactor()->text(), QStringLiteral("10"));
        QCOMPARE(Stored(QStringLiteral("CFactor20")), QStringLiteral("10"));
    }

    // A span too large (typed or pasted) went back to 8333...'-0", a part of it typed on the way,
    // and blanked the results. It goes back to the span before the edit began; a span of 100,000 ft
    // or more is no span a user means and is refused as well.
    void aSpanTooLargeGoesBackToTheSpanBeforeTheEdit()
    {
        Pick(page_->ZShapeSizeUS(), QStringLiteral("W18X50"));
        TypeSpan(QStringLiteral("20'"));
        Leave();
        const QString results = ShownResults();
        const QString tooLarge[] = {QString(400, u'9'), QStringLiteral("100000'"), QStringLiteral("99999'-12\"")};
        for (const QString &text : tooLarge) {
            TypeSpan(text);
            QCOMPARE(Stored(QStringLiteral("BeamSpan10")), QStringLiteral("20"));
            AnswerMessage();
            Leave();
            QCOMPARE(messages_.size(), 1);
            QCOMPARE(messages_.takeFirst(), QStringLiteral("Warning|Invalid Distance Input! "));
            QCOMPARE(page_->BeamSpanBox()->text(), QStringLiteral("20'-0\""));
            QCOMPARE(Stored(QStringLiteral("BeamSpan10")), QStringLiteral("20"));
            QCOMPARE(ShownResults(), results);
        }
        // Pasted whole, it is refused as it is pasted; Enter then takes the span the box kept.
        AnswerMessage();
        PasteInto(page_->BeamSpanBox(), QString(400, u'9'));
        QCOMPARE(messages_.size(), 1);
        QCOMPARE(page_->BeamSpanBox()->text(), QStringLiteral("20'-0\""));
        QTest::keyClick(page_->BeamSpanBox(), Qt::Key_Return);
        QCOMPARE(messages_.size(), 1);
        QCOMPARE(page_->BeamSpanBox()->text(), QStringLiteral("20'-0\""));
        // The longest span taken.
        TypeSpan(QStringLiteral("99999'-11 15/16\""));
        Leave();
        QCOMPARE(page_->BeamSpanBox()->text(), QStringLiteral("99999'-11 15/16\""));
        QVERIFY(messages_.size() == 1);
    }

    void editionAndMethodKeepTheirInputs()
    {
        Pick(page_->ZShapeSizeUS(), QStringLiteral("W18X50"));
        ClickTab(1);
        QVERIFY(page_->CodeFrame()->isEnabled());
        // No span stored for the 13th edition yet: the span in use stays (a span of 0 is no beam).
        QCOMPARE(page_->BeamSpanBox()->text(), QStringLiteral("25'-0\""));
        QCOMPARE(Stored(QStringLiteral("BeamSpan20")), QStringLiteral("<none>"));
        QTest::mouseClick(page_->CodeOpt(1), Qt::LeftButton);
        TypeSpan(QStringLiteral("22'"));
        TypeFactor(QStringLiteral("10"));
        Leave();
        QCOMPARE(Stored(QStringLiteral("CodeOpt")), QStringLiteral("1"));
        QCOMPARE(Stored(QStringLiteral("AppliedCode")), QStringLiteral("2"));
        QCOMPARE(Stored(QStringLiteral("BeamSpan21")), QStringLiteral("22"));
        QCOMPARE(Stored(QStringLiteral("CFactor21")), QStringLiteral("10"));

        ClickTab(0);
        QVERIFY(page_->CodeOpt(0)->isChecked());
        QVERIFY(!page_->CodeOpt(1)->isEnabled());
        QVERIFY(!page_->CodeFrame()->isEnabled());
        QCOMPARE(page_->BeamSpanBox()->text(), QStringLiteral("25'-0\""));
        QCOMPARE(page_->CFactor()->text(), QStringLiteral("0.00"));
        QCOMPARE(Stored(QStringLiteral("AppliedCode")), QStringLiteral("1"));
        QCOMPARE(Stored(QStringLiteral("CodeOpt")), QStringLiteral("1"));

        ClickTab(1);
        QVERIFY(page_->CodeOpt(1)->isChecked());
        QCOMPARE(page_->BeamSpanBox()->text(), QStringLiteral("22'-0\""));
        QCOMPARE(page_->CFactor()->text(), QStringLiteral("10.00"));
        // R = 4 x 378.75 / 22 = 68.86 kips, shown 10 % larger.
        ExpectResults({"Maximum Allowable Uniform Load,  w = 6.26 Kip/ft", "7'-10 13/16\"", "75.75 Kips"},
                      "13th LRFD, 22 ft, 10 %");
    }

    void restoredAtStartUp()
    {
        Pick(page_->ZShapeType(), QStringLiteral("M-Shape"));
        Pick(page_->ZShapeSizeUS(), page_->ZShapeSizeUS()->itemText(3));
        const QString size = page_->ZShapeSizeUS()->currentText();
        ClickTab(1);
        QTest::mouseClick(page_->CodeOpt(1), Qt::LeftButton);
        Pick(page_->FyBox(), QStringLiteral("  36 Ksi"));
        TypeSpan(QStringLiteral("18'-6\""));
        TypeFactor(QStringLiteral("5"));
        Leave();
        page_->SaveCategoryIndex();
        page_->SaveSizeIndex();
        page_->SaveBeamSpan();
        const QString w = page_->UniWTLab()->text();
        QVERIFY(w.endsWith(QStringLiteral(" Kip/ft\n") + kBraced));
        QCOMPARE(Stored(QStringLiteral("BeamSpan")), QStringLiteral("18.5"));

        page_.reset();
        StartPage();
        QCOMPARE(page_->ZShapeType()->currentText(), QStringLiteral("M-Shape"));
        QCOMPARE(page_->ZShapeSizeUS()->currentText(), size);
        QCOMPARE(page_->AppliedCode()->currentIndex(), 1);
        QVERIFY(page_->CodeOpt(1)->isChecked());
        QCOMPARE(page_->FyBox()->currentText(), QStringLiteral("  36 Ksi"));
        QCOMPARE(page_->BeamSpanBox()->text(), QStringLiteral("18'-6\""));
        QCOMPARE(page_->CFactor()->text(), QStringLiteral("5.00"));
        QCOMPARE(page_->UniWTLab()->text(), w);
    }

    // The tab's start-up and close steps under the main window's keys, and the page recomputed
    // when it is opened.
    void tabStartupOpenAndClose()
    {
        page_.reset();
        RemoveSettingsFile(MainSettings::AppTitle());
        MainSettings::Save(QStringLiteral("zShapeType"), QStringLiteral("4"));
        MainSettings::Save(QStringLiteral("BeamSpan"), QStringLiteral("12.5"));
        MainSettings::Save(QStringLiteral("AppliedCode"), QStringLiteral("5"));
        GuiTest::FakeShell shell{3}; // the Allowable Beam Load tab
        BeamLoadTab tab(shell);
        for (StartupStep step :
             {StartupStep::Category, StartupStep::FixedLists, StartupStep::BeamSpan, StartupStep::Edition})
            tab.Startup(step);
        BeamLoadPage *page = tab.Page();
        QCOMPARE(page->ZShapeType()->currentText(), QStringLiteral("C-Shape"));
        QCOMPARE(page->AppliedCode()->currentIndex(), 1);
        QCOMPARE(tab.CopyGrid(), page->ZShapeFlex());
        // The start-up span went to the 9th edition; the 13th edition has none stored yet and shows
        // the span in use.
        QCOMPARE(MainSettings::Get(QStringLiteral("BeamSpan10"), QString()), QStringLiteral("12.5"));

        page->UniWTLab()->clear();
        tab.Selecting();
        QCOMPARE(page->BeamSpanBox()->text(), QStringLiteral("12'-6\""));
        QVERIFY(page->UniWTLab()->text().endsWith(QStringLiteral(" Kip/ft\n") + kBraced));
        QVERIFY(!page->LimSpanLab()->text().isEmpty());

        page->ZShapeSizeUS()->setCurrentIndex(2);
        page->BeamSpanBox()->setText(QStringLiteral("14'-3\""));
        for (CloseStep step : {CloseStep::Category, CloseStep::Size, CloseStep::BeamSpan})
            tab.Close(step);
        QCOMPARE(MainSettings::Get(QStringLiteral("zShapeType"), QString()), QStringLiteral("4"));
        QCOMPARE(MainSettings::Get(QStringLiteral("zShapeSize4"), QString()), QStringLiteral("2"));
        QCOMPARE(MainSettings::Get(QStringLiteral("BeamSpan"), QString()), QStringLiteral("14.25"));
        // A span that is no length is not saved at close.
        page->BeamSpanBox()->setText(QStringLiteral("14'-"));
        tab.Close(CloseStep::BeamSpan);
        QCOMPARE(MainSettings::Get(QStringLiteral("BeamSpan"), QString()), QStringLiteral("14.25"));
    }

    void readOut()
    {
        spoken_.clear();
        Pick(page_->FyBox(), QStringLiteral("  36 Ksi"));
        QCOMPARE(spoken_.last(), QStringLiteral("36K S I"));
        // The edition switch restores the yield strength silently.
        spoken_.clear();
        ClickTab(1);
        QVERIFY(!spoken_.contains(QStringLiteral("50K S I")));
    }
};

QTEST_MAIN(BeamLoadPageTest)
#include "beam_load_page_test.moc"
