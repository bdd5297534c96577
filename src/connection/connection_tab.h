#pragma once
// The Connection Design page as a tab of the main window: the bolt and weld tabs in one tab
// container, their start-up and close steps, and the stop of a running weld iteration when the
// page or the weld tab is left, and of every running calculation when the window closes.

#include "pagekit/tab_page.h"

class BoltPage;
class QTabWidget;
class WeldPage;

class ConnectionTab : public TabPage {
    Q_OBJECT

public:
    explicit ConnectionTab(ShellContext &shell, QWidget *parent = nullptr);

    void Startup(StartupStep step) override;
    bool QueryClose() override;
    void Close(CloseStep step) override;
    void Selecting() override;
    void OtherPageSelected() override;
    FlexGrid *CopyGrid() override;

    BoltPage *Bolt() const { return bolt_; }
    WeldPage *Weld() const { return weld_; }
    QTabWidget *DesignSSTab() const { return designSSTab_; }

private:
    void DesignSSTab_Click(int tab);

    QTabWidget *designSSTab_;
    BoltPage *bolt_;
    WeldPage *weld_ = nullptr;
};
