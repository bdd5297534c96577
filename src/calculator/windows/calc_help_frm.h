#pragma once
// The calculator's help window: a list of topic titles; choosing one shows its text and, while
// the calculator's read-out is on, reads the title and the text aloud with a voice of the window's
// own. While the first topic is read, the word being said is selected in the text. The last
// entry shows the credits picture in the text's place.

#include "platform/speech_voice.h"

#include <QDialog>

#include <memory>

class QLabel;
class QListWidget;
class QTextEdit;

class CalcHelpFrm : public QDialog {
    Q_OBJECT

public:
    CalcHelpFrm(const VoiceFactory &voiceFactory, bool calcReadOut, QWidget *parent = nullptr);
    ~CalcHelpFrm() override;

    void MenuBox_Click();
    void ExitButton_Click();
    // The voice started the word at `characterPosition` (0-based, in the text it is saying).
    void Voice_Word(qsizetype characterPosition, qsizetype length);

    SpeechVoice *Voice() const { return voice_.get(); }

    // Esc presses Exit.
    void reject() override;

    // The credits picture, 640 x 480 pixels.
    static QPixmap CreditsPicture();

private:
    void Form_Load(const VoiceFactory &voiceFactory);
    // The selected entry (0-based), or -1.
    int SelectedEntry() const;

    const bool calcReadOut_;
    bool closing_ = false;
    std::unique_ptr<SpeechVoice> voice_;
    QListWidget *menuBox_;
    QTextEdit *hBox_;
    QLabel *vopImage_;
};
