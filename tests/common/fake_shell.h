#pragma once
// The main window as a tab sees it, for a tab tested in a window of its own: no read-out, no
// topmost state, the status bar text kept in `status`, and the tab the test says is shown.

#include "pagekit/tab_page.h"

#include <QString>

namespace GuiTest {

class FakeShell : public ShellContext {
public:
    explicit FakeShell(int activeTab) : activeTab_(activeTab) {}

    bool ReadOutLoud() const override { return false; }
    void ReadOut(const QString &) override {}
    void SetSelectionText(const QString &text) override { status = text; }
    QString SelectionText() const override { return status; }
    int ActiveTab() const override { return activeTab_; }
    bool AlwaysOnTop() const override { return false; }
    bool SuspendReadOut() override { return false; }
    void ResumeReadOut(bool) override {}

    QString status;

private:
    int activeTab_;
};

} // namespace GuiTest
