/*
 * Speech voices and the queue that puts their texts in order. SystemVoice starts its QTextToSpeech
 * engine on the first non-empty text and passes each text to a SpeechQueue. The engine's Ready
 * state moves the queue on to the next text. Its Error state clears the queue and leaves the voice
 * broken for good. RecordingVoice appends each text, with its name and priority, to a log the
 * caller owns.
 */
#include "speech_voice.h"

#include <QTextToSpeech>

void ReadOut(SpeechVoice *voice, const QString &text)
{
    if (!voice)
        return;
    // The priority is set first: a recording voice logs the priority in force when Speak is
    // called.
    voice->SetPriority(kReadOutPriority);
    voice->Speak(text);
}

void SpeechQueue::Add(const QString &text)
{
    if (busy_) {
        waiting_.push_back(text);
        return;
    }
    busy_ = true;
    start_(text);
}

void SpeechQueue::Finished()
{
    // A Ready report while nothing was started leaves the queue as it is.
    if (!busy_)
        return;
    if (waiting_.empty()) {
        busy_ = false;
        return;
    }
    const QString next = waiting_.front();
    waiting_.pop_front();
    start_(next);
}

void SpeechQueue::Clear()
{
    waiting_.clear();
    // After this, the next Add starts its text at once, since busy_ is false.
    busy_ = false;
}

RecordingVoice::RecordingVoice(Log *log, QString name, bool broken) : log_(log), name_(std::move(name)), broken_(broken)
{
}

bool RecordingVoice::Speak(const QString &text)
{
    if (broken_)
        return false;
    if (log_)
        log_->push_back({name_, text, priority_});
    return true;
}

VoiceFactory RecordingVoice::Factory(Log *log, bool broken)
{
    // Every copy of the returned function shares this counter, so all copies keep one numbering.
    auto made = std::make_shared<int>(0);
    return [log, broken, made]() -> std::unique_ptr<SpeechVoice> {
        ++*made;
        return std::make_unique<RecordingVoice>(log, QStringLiteral("voice %1").arg(*made), broken);
    };
}

namespace {

class SystemVoice : public SpeechVoice {
public:
    SystemVoice() : queue_([this](const QString &text) { engine_->say(text); }) {}
    ~SystemVoice() override
    {
        if (engine_)
            engine_->stop();
    }

    void SetPriority(int priority) override { priority_ = priority; }
    int Priority() const override { return priority_; }

    bool Speak(const QString &text) override
    {
        // An empty text neither starts the engine nor enters the queue; it only reports whether
        // the voice can still speak.
        if (text.isEmpty())
            return !broken_;
        if (!engine_ && !broken_)
            StartEngine();
        if (broken_)
            return false;
        queue_.Add(text);
        return true;
    }

private:
    // The default engine first, then any other that comes up without an error.
    void StartEngine()
    {
        QStringList engines = QTextToSpeech::availableEngines();
        // An empty name asks QTextToSpeech for its default engine, so the default is tried before
        // the listed ones.
        engines.prepend(QString());
        for (const QString &name : engines) {
            auto engine = std::make_unique<QTextToSpeech>(name);
            if (engine->state() == QTextToSpeech::Error)
                continue;
            engine_ = std::move(engine);
            QObject::connect(engine_.get(), &QTextToSpeech::stateChanged, engine_.get(),
                             [this](QTextToSpeech::State state) {
                                 // Each Ready report starts the next waiting text; an Error report
                                 // drops what waits, and the voice stays silent from then on.
                                 if (state == QTextToSpeech::Ready)
                                     queue_.Finished();
                                 else if (state == QTextToSpeech::Error)
                                     BreakDown();
                             });
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
            QObject::connect(engine_.get(), &QTextToSpeech::sayingWord, engine_.get(),
                             [this](const QString &, qsizetype, qsizetype start, qsizetype length) {
                                 if (wordHandler_)
                                     wordHandler_(start, length);
                             });
#endif
            return;
        }
        // No engine came up, so every later Speak returns false without trying again.
        BreakDown();
    }

    void BreakDown()
    {
        broken_ = true;
        queue_.Clear();
    }

    std::unique_ptr<QTextToSpeech> engine_;
    SpeechQueue queue_;
    bool broken_ = false;
    int priority_ = 0;
};

} // namespace

std::unique_ptr<SpeechVoice> CreateSystemVoice()
{
    if (QTextToSpeech::availableEngines().isEmpty())
        return nullptr;
    return std::make_unique<SystemVoice>();
}
