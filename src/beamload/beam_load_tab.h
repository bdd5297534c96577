#pragma once
// The Allowable Beam Load page as a tab of the main window: its start-up and close steps, its
// property grid as the copy grid, and the recomputation each time the page is opened.

#include "pagekit/tab_page.h"

class BeamLoadPage;

class BeamLoadTab : public TabPage {
    Q_OBJECT

public:
    explicit BeamLoadTab(ShellContext &shell, QWidget *parent = nullptr);

    void Startup(StartupStep step) override;
    void Close(CloseStep step) override;
    void Selecting() override;
    FlexGrid *CopyGrid() override;

    BeamLoadPage *Page() const { return page_; }

private:
    BeamLoadPage *page_;
};
