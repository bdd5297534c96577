#pragma once
// The scientific calculator's window: the legal-notice bar, the display panel, the tab control with
// the three function tabs and the " Calc Mode" tab, the main key pad, and the menus. Every key (a
// click, the keyboard, a menu) ends in the engine; the window shows what the engine reports. The
// calculation state is process-wide, so a window opened again in the same run continues where the
// last one stopped. Its handlers are spread over calc_main_frm.cpp (start-up, keys, closing),
// calc_main_modes.cpp (display and angle modes), calc_main_menus.cpp (menus and clipboard) and
// calc_main_services.cpp (registers, statistics, constants and their files).

#include "calculator/engine/calc_engine.h"
#include "calculator/windows/calc_keypad.h"
#include "platform/speech_voice.h"

#include <QDialog>

#include <memory>

class CalcDisplayPanel;
class CalcModePage;
class QAction;
class QLineEdit;
class QMenu;
class QMenuBar;
class QRadioButton;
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
    CalcModePage *ModePage() const { return modePage_; }

    // The press of a key button: its click, the space bar on it, or the key the keyboard maps to it.
    // A click puts the focus on the display panel; from the keyboard it stays where it is.
    void PressKey(const Calc::KeyDef &key, CalcKeypad::Origin origin = CalcKeypad::Origin::Click);
    // The shown tab changed.
    void SelectTab_Click(int tab);

    // Options and the precision list.
    void FxnButton_Click();
    void ScnButton_Click();
    void StdButton_Click();
    void DegButton_Click();
    void RadButton_Click();
    void GradButton_Click();
    void PrecBox_Click();
    void PrecBox_Change();

    // Menus.
    void mnuReadOut_Click();
    void mnuCopy_Click();
    void mnuPaste_Click();
    void mnuHelpTopics_Click();
    void mnuAbout_Click();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void CreateMenus(QMenuBar *bar);
    // Tab goes in reading order: the display panel, the shown tab's keys or options, the key pad.
    void SetTabOrder(const QList<QWidget *> &tabPanels, QWidget *keyPad);
    void ConnectModeOptions();
    void ConnectDataServices();
    void Form_Load();
    void InitCalculator();
    void LoadCalcSettings();
    void LoadFiles();
    void SaveFiles();
    void Form_Activate();
    void Form_QueryUnload();
    // Selects an option as code does: its click handling runs.
    void SelectOption(QRadioButton *option, void (CalcMainFrm::*handler)());
    void RefreshModeMenus();
    void PrecisionMode(const Calc::Value &last, const QString &indicator);
    void SetAngleMode(const QString &indicator, bool degree, bool radian, bool gradian);
    // A modal dialog of the calculator: the window leaves the topmost band while it is open.
    void ShowDialog(QDialog &dialog);
    // The work of the Paste menu once the clock has been dealt with.
    void PasteFromClipboard();
    // What the engine reports, on the panel; the clock's timer runs exactly while the clock does.
    void ShowDisplay();
    void ClockTick();
    void SpeakAsync(const QString &text);

    Calc::Engine engine_;
    VoiceFactory voiceFactory_;
    std::unique_ptr<SpeechVoice> voice_;
    const bool alwaysOnTop_;
    bool unloaded_ = false;
    bool restoringPrecision_ = false;

    CalcDisplayPanel *frame1_;
    QTabWidget *selectTab_;
    CalcModePage *modePage_ = nullptr;
    QLineEdit *dummyBox_;
    QTimer *clock_;

    QAction *mnuOnTop_ = nullptr;
    QAction *mnuReadOut_ = nullptr;
    QAction *mnuCopy_ = nullptr;
    QAction *mnuFunctions_[4] = {};
    QAction *mnuFixed_ = nullptr;
    QAction *mnuScientific_ = nullptr;
    QAction *mnuNormal_ = nullptr;
    QAction *mnuDegree_ = nullptr;
    QAction *mnuRadian_ = nullptr;
    QAction *mnuGradian_ = nullptr;
};
