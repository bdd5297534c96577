#pragma once
// The View All page as a tab of the main window: its start-up and close steps and its table as the
// copy grid.

#include "pagekit/tab_page.h"

class ViewAllPage;

class ViewAllTab : public TabPage {
    Q_OBJECT

public:
    explicit ViewAllTab(ShellContext &shell, QWidget *parent = nullptr);
    ~ViewAllTab() override;

    void Startup(StartupStep step) override;
    void Close(CloseStep step) override;
    FlexGrid *CopyGrid() override;

    ViewAllPage *Page() const { return page_; }

private:
    ViewAllPage *page_;
};
