#pragma once
// The speech voice of a window. Speaking is asynchronous: a text is queued behind whatever the voice
// is still saying and the call returns at once; nothing ever drops queued speech, so speaking an
// empty text adds nothing audible and cuts nothing off. A voice whose engine cannot speak (none on
// the machine, no audio, an engine error) drops every text silently.

#include <QString>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

class SpeechVoice {
public:
    virtual ~SpeechVoice() = default;
    // Priority over other speech; 2 puts the voice over everything else.
    virtual void SetPriority(int priority) = 0;
    virtual int Priority() const = 0;
    // Queues `text`; false when the voice cannot speak and the text was dropped.
    virtual bool Speak(const QString &text) = 0;
    // Word events: `handler` gets the position and length, in characters, of each word the voice
    // starts saying, within the text it is saying. A voice whose engine reports no words never
    // calls it.
    using WordHandler = std::function<void(qsizetype position, qsizetype length)>;
    virtual void SetWordHandler(WordHandler handler) { wordHandler_ = std::move(handler); }

protected:
    WordHandler wordHandler_;
};

using VoiceFactory = std::function<std::unique_ptr<SpeechVoice>()>;

inline constexpr int kReadOutPriority = 2;

// A read-out: priority 2, then the text queued. No voice, or a voice that fails, skips it silently.
void ReadOut(SpeechVoice *voice, const QString &text);

// The order of utterances for an engine whose own say() cuts off what it is saying: texts wait here
// until the engine reports the previous one finished.
class SpeechQueue {
public:
    explicit SpeechQueue(std::function<void(const QString &)> start) : start_(std::move(start)) {}
    // Starts the text at once when nothing is being spoken, else queues it.
    void Add(const QString &text);
    // The engine finished (or gave up) the text it was saying: the next one starts.
    void Finished();
    // Drops everything that waits (the engine broke down).
    void Clear();
    bool Busy() const { return busy_; }
    int Waiting() const { return static_cast<int>(waiting_.size()); }

private:
    std::function<void(const QString &)> start_;
    std::deque<QString> waiting_;
    bool busy_ = false;
};

// A voice that only writes down what it was asked to say, for tests. A broken one says nothing.
class RecordingVoice : public SpeechVoice {
public:
    struct Utterance {
        QString voice; // the name the voice was made with
        QString text;
        int priority;
        bool operator==(const Utterance &) const = default;
    };
    using Log = std::vector<Utterance>;

    RecordingVoice(Log *log, QString name, bool broken = false);
    void SetPriority(int priority) override { priority_ = priority; }
    int Priority() const override { return priority_; }
    bool Speak(const QString &text) override;
    // Reports a word as an engine would while it says the last text.
    void SayWord(qsizetype position, qsizetype length)
    {
        if (wordHandler_ && !broken_)
            wordHandler_(position, length);
    }

    // Makes voices that write to `log`, named "voice 1", "voice 2", ... in the order they are made.
    static VoiceFactory Factory(Log *log, bool broken = false);

private:
    Log *log_;
    QString name_;
    bool broken_;
    int priority_ = 0;
};

// The machine's voice through its text-to-speech engine; nullptr when the machine has no engine.
// The engine starts with the first text spoken, so an unused voice costs nothing.
std::unique_ptr<SpeechVoice> CreateSystemVoice();
