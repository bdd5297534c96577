#pragma once
// The Find Sections page as a tab of the main window: its start-up and close steps and its result
// table as the copy grid.

#include "pagekit/tab_page.h"

class FindPage;

class FindTab : public TabPage {
    Q_OBJECT

public:
    explicit FindTab(ShellContext &shell, QWidget *parent = nullptr);
    ~FindTab() override;

    void Startup(StartupStep step) override;
    void Close(CloseStep step) override;
    FlexGrid *CopyGrid() override;

    FindPage *Page() const { return page_; }

private:
    FindPage *page_;
};
