#pragma once
// The about box: title, version, legal notice, warning and a contact line whose address opens a new
// mail. While read-out is on it reads its texts with a voice of its own.

#include "platform/speech_voice.h"

#include <QDialog>

#include <memory>

class QLabel;
class QPushButton;

class AboutFrm : public QDialog {
    Q_OBJECT

public:
    AboutFrm(const VoiceFactory &voiceFactory, bool readOutLoud, QWidget *parent = nullptr);
    ~AboutFrm() override;

    void cmdOK_Click();
    void MyEmailAdd_Click();

    SpeechVoice *Voice() const { return voice_.get(); }

    // Every close (OK, Esc, the close box) ends here.
    void done(int result) override;

private:
    void Form_Load(const VoiceFactory &voiceFactory);
    void Form_QueryUnload();

    bool readOutLoud_;
    bool unloaded_ = false;
    std::unique_ptr<SpeechVoice> voice_;
    QLabel *lblTitle_;
    QLabel *lblTitleShade_;
    QLabel *lblVersion_;
    QLabel *lblDescription_;
    QLabel *lblDescriptionShade_;
    QLabel *lblDisclaimer_;
    QLabel *label1_;
    QLabel *myEmailAdd_;
    QPushButton *cmdOK_;
};
