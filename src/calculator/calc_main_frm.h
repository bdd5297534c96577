#pragma once
// The scientific calculator's window: the legal-notice bar, the display panel, the tab control with
// the three function tabs, and the main key pad. Every key ends in the engine; the window shows
// what the engine reports. The calculation state is process-wide, so a window opened again in the
// same run continues where the last one stopped.

#include "calculator/calc_engine.h"
#include "platform/speech_voice.h"

#include <QDialog>

#include <memory>

class CalcDisplayPanel;
class QTabWidget;
class QTimer;

namespace Calc {
struct KeyDef;
}

class CalcMainFrm : public QDialog {
    Q_OBJECT

public:
    // `alwaysOnTop` is the main window's switch, which the calculator only reads.
    CalcMainFrm(const VoiceFactory &voiceFactory, bool alwaysOnTop, QWidget *parent = nullptr,
                Calc::State &state = Calc::ProcessState());
    ~CalcMainFrm() override;

    Calc::Engine &Engine() { return engine_; }
    SpeechVoice *Voice() const { return voice_.get(); }

    // The click of a key button (and of the key the keyboard maps to it).
    void PressKey(const Calc::KeyDef &key);
    // The shown tab changed.
    void SelectTab_Click(int tab);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Form_Load();
    void InitCalculator();
    // What the engine reports, on the panel; the clock's timer runs exactly while the clock does.
    void ShowDisplay();
    void ClockTick();
    void SpeakAsync(const QString &text);

    Calc::Engine engine_;
    VoiceFactory voiceFactory_;
    std::unique_ptr<SpeechVoice> voice_;
    const bool alwaysOnTop_;
    CalcDisplayPanel *frame1_;
    QTabWidget *selectTab_;
    QTimer *clock_;
};
