/*
 * Tab-page plumbing: builds the PageHost whose callbacks forward status text and read-out calls to
 * the shell, and fills the tab with one embedded page.
 */
#include "tab_page.h"

#include "pagekit/main_settings.h"

#include <QVBoxLayout>

TabPage::TabPage(ShellContext &shell, QWidget *parent) : QWidget(parent), shell_(shell) {}

PageHost TabPage::MakePageHost()
{
    PageHost host;
    // Each callback captures this, so the host works only while this page exists.
    host.setStatusText = [this](const QString &text) { shell_.SetSelectionText(text); };
    host.readOut = [this](const QString &text) { shell_.ReadOut(text); };
    host.suspendReadOut = [this] { return shell_.SuspendReadOut(); };
    host.resumeReadOut = [this](bool wasOn) { shell_.ResumeReadOut(wasOn); };
    host.settingsApp = MainSettings::AppTitle();
    return host;
}

void TabPage::Embed(QWidget *page)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page);
}
