#pragma once
// The Browse Sections page as a tab of the main window: its start-up and close steps, its sheet as
// the copy grid, and its printed sheet.

#include "browse/section_report.h"
#include "pagekit/tab_page.h"

class BrowsePage;

class BrowseTab : public TabPage {
    Q_OBJECT

public:
    explicit BrowseTab(ShellContext &shell, QWidget *parent = nullptr);
    ~BrowseTab() override;

    void Startup(StartupStep step) override;
    void Close(CloseStep step) override;
    FlexGrid *CopyGrid() override;
    bool CanPrint() const override { return true; }
    void Print() override;
    void ShellPointerMoved() override;

    BrowsePage *Page() const { return page_; }

private:
    BrowsePage *page_;
    DoReport report_;
};
