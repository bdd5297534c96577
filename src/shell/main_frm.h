#pragma once
// The main window: five tab pages switched by a strip of push buttons, the menus, the status bar,
// the process-wide switches ReadOutLoud and AlwaysOnTop, and the window's speech voice. It owns one
// TabPage per tab and runs their start-up and close steps in one fixed order (main_frm.cpp).

#include "pagekit/tab_page.h"
#include "platform/speech_voice.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>

class CopyMenu;
class QAction;
class QButtonGroup;
class QLabel;
class QPushButton;
class QTabWidget;
class StatusPanel;

class MainFrm : public QMainWindow, public ShellContext {
    Q_OBJECT

public:
    enum Tab { TabBrowse = 0, TabFind, TabViewAll, TabBeamLoad, TabConnection, TabCount };

    // `voiceFactory` makes the speech voices of the main window and of the windows it opens.
    explicit MainFrm(VoiceFactory voiceFactory, QWidget *parent = nullptr);
    ~MainFrm() override;

    // The start-up: restores the user's choices and fills the pages. Runs once, before the window
    // is shown.
    void Init_MainForm();

    // Another copy of the program asks for this window.
    void RestoreAndRaise();

    // ShellContext
    bool ReadOutLoud() const override { return readOutLoud_; }
    void ReadOut(const QString &text) override;
    void SetSelectionText(const QString &text) override;
    QString SelectionText() const override;
    int ActiveTab() const override { return activeTab_; }
    bool AlwaysOnTop() const override { return alwaysOnTop_; }
    bool SuspendReadOut() override;
    void ResumeReadOut(bool wasOn) override;

    TabPage *Page(int tab) const { return pages_[tab]; }
    SpeechVoice *Voice() const { return voice_.get(); }
    // Cells of a copy grid were picked, by the left button or by a key, since the last page switch.
    bool GridMouseSelect() const { return gridMouseSelect_; }

    // The tab captions, in tab order.
    static const std::array<QString, TabCount> kTabCaptions;

    // Menu handlers.
    void mnuCalc_Click();
    void mnuWtCalc_Click();
    void mnuWtCalcA_Click();
    void mnuPrint_Click();
    void mnuTerminate_Click();
    void mnuOnTop_Click();
    void mnuReadOut_Click();
    void mnuAbout_Click();
    // The tab switch: button `index` was switched on.
    void OptButton_Click(int index);

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void CreatePages();
    void CreateMenus();
    void CreateStatusBar();
    void WireCopyGrid(TabPage *page);
    void RunStartupStep(int tab, StartupStep step);
    // Every page agrees to the close (a page with unsaved work asks the user first).
    bool PagesAgreeToClose();
    void Form_QueryUnload();
    void Form_Resize();
    void Form_Activate();
    // A modal window opened from the menus: topmost dropped while it is open. `show` runs it modally
    // and returns when it closes.
    void ShowModal(const std::function<void()> &show);
    bool IsMenuShortcut(const QKeyEvent &event) const;

    VoiceFactory voiceFactory_;
    std::unique_ptr<SpeechVoice> voice_;
    bool readOutLoud_ = false;
    bool alwaysOnTop_ = false;
    int activeTab_ = 0;
    bool gridMouseSelect_ = false;
    bool closed_ = false;
    bool askingToClose_ = false;

    std::array<TabPage *, TabCount> pages_{};
    std::array<QPushButton *, TabCount> optButtons_{};
    QButtonGroup *optGroup_ = nullptr;
    QTabWidget *selectionTab_ = nullptr;
    StatusPanel *statPanel1_ = nullptr;
    QLabel *statDate_ = nullptr;
    QLabel *statTime_ = nullptr;
    CopyMenu *copyMenu_ = nullptr;
    QAction *mnuPrint_ = nullptr;
    QAction *mnuOnTop_ = nullptr;
    QAction *mnuReadOut_ = nullptr;
    QList<QAction *> shortcutActions_;
};
