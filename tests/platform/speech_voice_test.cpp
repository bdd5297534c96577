// The speech voices: the queue that keeps utterances in order over an engine whose own say() cuts
// off what it is saying, the recording voice, and the read-out rule.
#include "platform/speech_voice.h"

#include <QTest>

// Each slot runs as its own QTest case, and each builds its own queue or voices, so no state
// carries over from one case to the next.
class SpeechVoiceTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void queueStartsEachTextAfterThePreviousOneFinished();
    void queueOfABrokenEngineDropsWhatWaits();
    void readOutSetsPriorityTwoThenSpeaks();
    void readOutWithoutVoiceOrWithABrokenOneIsSilent();
    void factoryNamesItsVoicesInOrder();
};

void SpeechVoiceTest::queueStartsEachTextAfterThePreviousOneFinished()
{
    QStringList started;
    SpeechQueue queue([&](const QString &text) { started << text; });
    // A Finished report while nothing has been said must leave the queue idle and start nothing,
    // so the first Add below starts "title" at once.
    queue.Finished(); // an engine that reports ready before anything was said
    QVERIFY(!queue.Busy());
    queue.Add(QStringLiteral("title"));
    queue.Add(QStringLiteral("version"));
    queue.Add(QStringLiteral("notice"));
    QCOMPARE(started, QStringList{"title"}); // the others wait: nothing is cut off
    QCOMPARE(queue.Waiting(), 2);
    queue.Finished();
    QCOMPARE(started, (QStringList{"title", "version"}));
    // This call starts "notice", and the next one reports "notice" done, which leaves the queue
    // empty and idle again.
    queue.Finished();
    queue.Finished();
    QCOMPARE(started, (QStringList{"title", "version", "notice"}));
    QVERIFY(!queue.Busy());
    // Once the queue is idle, a new text starts at once without waiting for a Finished report.
    queue.Add(QStringLiteral("again"));
    QCOMPARE(started.last(), QStringLiteral("again"));
}

void SpeechVoiceTest::queueOfABrokenEngineDropsWhatWaits()
{
    QStringList started;
    SpeechQueue queue([&](const QString &text) { started << text; });
    queue.Add(QStringLiteral("a"));
    queue.Add(QStringLiteral("b"));
    // Clear drops "b" while "a" is still being spoken, so the Finished that follows starts
    // nothing.
    queue.Clear();
    queue.Finished();
    QCOMPARE(started, QStringList{"a"});
    QVERIFY(!queue.Busy());
    QCOMPARE(queue.Waiting(), 0);
}

void SpeechVoiceTest::readOutSetsPriorityTwoThenSpeaks()
{
    RecordingVoice::Log log;
    RecordingVoice voice(&log, QStringLiteral("main"));
    // Priority is set to 0 first, so a logged 2 can only come from ReadOut.
    voice.SetPriority(0);
    ReadOut(&voice, QStringLiteral("Browse Sections"));
    // An empty text still reaches the voice, and it gets the same priority.
    ReadOut(&voice, QString());
    QCOMPARE(log.size(), size_t(2));
    QCOMPARE(log[0], (RecordingVoice::Utterance{"main", "Browse Sections", 2}));
    QCOMPARE(log[1], (RecordingVoice::Utterance{"main", QString(), 2}));
}

void SpeechVoiceTest::readOutWithoutVoiceOrWithABrokenOneIsSilent()
{
    // A null voice must be accepted, and nothing is spoken.
    ReadOut(nullptr, QStringLiteral("nobody speaks"));
    RecordingVoice::Log log;
    // Constructed with true, this voice is broken: Speak returns false and logs nothing.
    RecordingVoice broken(&log, QStringLiteral("broken"), true);
    QVERIFY(!broken.Speak(QStringLiteral("x")));
    ReadOut(&broken, QStringLiteral("x"));
    QVERIFY(log.empty());
}

void SpeechVoiceTest::factoryNamesItsVoicesInOrder()
{
    RecordingVoice::Log log;
    const VoiceFactory make = RecordingVoice::Factory(&log);
    // Each call makes a new voice, and voices are numbered from 1 in the order they are made.
    auto first = make();
    auto second = make();
    first->Speak(QStringLiteral("a"));
    second->Speak(QStringLiteral("b"));
    QCOMPARE(log[0].voice, QStringLiteral("voice 1"));
    QCOMPARE(log[1].voice, QStringLiteral("voice 2"));
}

QTEST_MAIN(SpeechVoiceTest)
#include "speech_voice_test.moc"
