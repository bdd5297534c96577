// The help window: the topic list, the texts, the credits picture, the read-out with a recording
// voice and the word being read selected in the overview.
#include "calculator/engine/calc_help_topics.h"
#include "calculator/windows/calc_help_frm.h"

#include "calc_dialog_driver.h"

#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QTextEdit>

using namespace CalcTest;

namespace {

// GetHelpTopic fills both strings as out-parameters; only the text is returned.
QString TopicText(int topic)
{
    QString title, text;
    Calc::GetHelpTopic(topic, title, text);
    return text;
}

// Chooses entry `row` of the list with the mouse.
void Choose(QListWidget *list, int row)
{
    QListWidgetItem *item = list->item(row);
    // Scrolling first puts the item's visual rectangle inside the viewport, where the click has to
    // land.
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(item).center());
    QCOMPARE(list->currentRow(), row);
}

} // namespace

class CalcHelpFrmTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void listsEightEntries()
    {
        RecordingVoice::Log log;
        // The second argument is the read-out switch; with false, choosing speaks nothing.
        CalcHelpFrm window(RecordingVoice::Factory(&log), false);
        Open(window);
        QCOMPARE(window.windowTitle(), QStringLiteral("Calculator Help"));
        QCOMPARE(Child<QLabel>(window, "Lab1")->text(),
                 QStringLiteral("Select a menu option to see a brief description."));
        auto *list = Child<QListWidget>(window, "MenuBox");
        const QStringList entries = {"Overview",
                                     "Calculator Capabilities",
                                     "Mode Settings",
                                     "Display Modes",
                                     "Angle Specification Modes",
                                     "Numeric keys",
                                     "Arithmetic Operation keys",
                                     "About the Author"};
        QCOMPARE(list->count(), entries.size());
        for (int i = 0; i < entries.size(); ++i)
            QCOMPARE(list->item(i)->text(), entries[i]);
        // At open nothing is chosen, the text box is empty, the picture is hidden and nothing has
        // been spoken.
        QVERIFY(list->selectedItems().isEmpty());
        QVERIFY(Child<QTextEdit>(window, "HBox")->isVisible());
        QVERIFY(Child<QTextEdit>(window, "HBox")->toPlainText().isEmpty());
        QVERIFY(!Child<QLabel>(window, "VopImage")->isVisible());
        QVERIFY(log.empty());
    }

    void choosingShowsTheTextAndReadsItAloud()
    {
        RecordingVoice::Log log;
        CalcHelpFrm window(RecordingVoice::Factory(&log), true);
        Open(window);
        auto *list = Child<QListWidget>(window, "MenuBox");
        auto *box = Child<QTextEdit>(window, "HBox");
        Choose(list, 5);
        QCOMPARE(box->toPlainText(), QStringLiteral("Pick any of the numeric keys to enter a value. Press '.' to "
                                                    "enter a decimal point.\n\nValues are entered from left to "
                                                    "right. You cannot enter a value that is more than 15 digits "
                                                    "long. Any numeric key pressed after the 15th digit is ignored."));
        // The cursor goes back to the start of the new text.
        QCOMPARE(box->textCursor().position(), 0);
        // The list keeps the focus after a choice, so the arrow keys can go on choosing.
        QVERIFY(list->hasFocus());
        QCOMPARE(log.size(), size_t(1));
        QCOMPARE(log[0].priority, 2);
        // List row 5 is topic 6: the spoken line is the entry's title, " :::: ", and then the
        // topic text as SpokenHelpText renders it, at priority 2.
        QCOMPARE(log[0].text, QStringLiteral("Numeric keys :::: ") + Calc::SpokenHelpText(TopicText(6)));
        // For example, the '.' in the text is read out as a word.
        QVERIFY(log[0].text.contains(QStringLiteral(" PERIOD ")));

        // The keyboard chooses too.
        QTest::keyClick(list, Qt::Key_Down);
        // Down makes row 6 current and reads it out just as a click does.
        QCOMPARE(log.size(), size_t(2));
        QVERIFY(log[1].text.startsWith(QStringLiteral("Arithmetic Operation keys :::: Pick these keys")));
        QVERIFY(box->toPlainText().startsWith(QStringLiteral("Pick these keys in the same order")));
    }

    void readOutOffSpeaksNothing()
    {
        RecordingVoice::Log log;
        CalcHelpFrm window(RecordingVoice::Factory(&log), false);
        Open(window);
        Choose(Child<QListWidget>(window, "MenuBox"), 0);
        window.Voice_Word(20, 4); // no utterance, no word events in practice; and nothing selected
        // Even a word event coming from the voice itself leaves the log empty and the text
        // unchanged.
        static_cast<RecordingVoice *>(window.Voice())->SayWord(20, 4);
        QVERIFY(log.empty());
        QVERIFY(Child<QTextEdit>(window, "HBox")->toPlainText().startsWith(QStringLiteral("This calculator")));
    }

    void theCreditsPictureTakesTheTextsPlace()
    {
        RecordingVoice::Log log;
        CalcHelpFrm window(RecordingVoice::Factory(&log), true);
        Open(window);
        auto *list = Child<QListWidget>(window, "MenuBox");
        auto *box = Child<QTextEdit>(window, "HBox");
        auto *picture = Child<QLabel>(window, "VopImage");
        // Taken while the box is still shown, so the picture's place can be compared with it.
        const QRect textArea = box->geometry();
        Choose(list, 7);
        QVERIFY(!box->isVisible());
        QVERIFY(picture->isVisible());
        QCOMPARE(picture->geometry(), textArea);
        QVERIFY(box->toPlainText().isEmpty());
        // For the credits entry only the title and the separator are spoken; the text is empty.
        QCOMPARE(log.back().text, QStringLiteral("About the Author :::: "));
        Choose(list, 2);
        QVERIFY(box->isVisible());
        QVERIFY(!picture->isVisible());
        // The credits picture is 640 by 480.
        QCOMPARE(CalcHelpFrm::CreditsPicture().size(), QSize(640, 480));
    }

    // The voice reports words of "Overview :::: This calculator ...": position p in it is p - 14
    // in the text.
    void theWordBeingReadIsSelectedInTheOverview()
    {
        RecordingVoice::Log log;
        CalcHelpFrm window(RecordingVoice::Factory(&log), true);
        Open(window);
        auto *list = Child<QListWidget>(window, "MenuBox");
        auto *box = Child<QTextEdit>(window, "HBox");
        auto *voice = static_cast<RecordingVoice *>(window.Voice());
        Choose(list, 0);
        const QString said = log.back().text;
        // This is the position in the spoken line; "Overview :::: " is 8 + 6 = 14 characters long,
        // so the word lies 14 earlier in the text box.
        const qsizetype word = said.indexOf(QStringLiteral("simulation"));
        voice->SayWord(word, 10);
        QCOMPARE(box->textCursor().selectedText(), QStringLiteral("simulation"));
        // The title and the separator select nothing.
        voice->SayWord(0, 8);
        // (0, 8) is "Overview" and (11, 1) is a character of the separator; both lie before
        // position 14, so the selection is left as it was.
        voice->SayWord(11, 1);
        QCOMPARE(box->textCursor().selectedText(), QStringLiteral("simulation"));
        // Another entry stops the selecting at once.
        Choose(list, 1);
        // Taken after choosing entry 1, so that a late event for the old word can be shown to
        // change nothing.
        const QTextCursor before = box->textCursor();
        voice->SayWord(word, 10);
        QCOMPARE(box->textCursor().selectedText(), before.selectedText());
        QVERIFY(box->textCursor().selectedText().isEmpty());
    }

    void exitAndEscHandTheVoiceAnEmptyText_data()
    {
        QTest::addColumn<bool>("esc");
        QTest::newRow("Exit") << false;
        QTest::newRow("Esc") << true;
    }
    void exitAndEscHandTheVoiceAnEmptyText()
    {
        QFETCH(bool, esc);
        RecordingVoice::Log log;
        CalcHelpFrm window(RecordingVoice::Factory(&log), false);
        Open(window);
        if (esc)
            QTest::keyClick(&window, Qt::Key_Escape);
        else
            Press(window, "ExitButton");
        QVERIFY(!window.isVisible());
        // Closing speaks once, with an empty text at priority 2, even though read-out is off in
        // this window.
        QCOMPARE(log.size(), size_t(1));
        QCOMPARE(log[0].text, QString());
        QCOMPARE(log[0].priority, 2);
    }

    void withoutAVoiceEverythingElseWorks()
    {
        RecordingVoice::Log log;
        // With this factory the log stays empty even with read-out on, and the help text is still
        // shown.
        CalcHelpFrm window(RecordingVoice::Factory(&log, true), true);
        Open(window);
        Choose(Child<QListWidget>(window, "MenuBox"), 3);
        QVERIFY(Child<QTextEdit>(window, "HBox")->toPlainText().startsWith(QStringLiteral("a.) Scientific")));
        // With an empty VoiceFactory there is no voice at all, yet choosing, the picture and Exit
        // all still work.
        CalcHelpFrm noVoice(VoiceFactory{}, true);
        Open(noVoice);
        Choose(Child<QListWidget>(noVoice, "MenuBox"), 7);
        QVERIFY(Child<QLabel>(noVoice, "VopImage")->isVisible());
        Press(noVoice, "ExitButton");
        QVERIFY(log.empty());
    }
};

QTEST_MAIN(CalcHelpFrmTest)
#include "calc_help_frm_test.moc"
