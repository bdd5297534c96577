// The calculator window's menus, the read-out switch, and copy and paste through the clipboard.

#include "calculator/engine/calc_settings.h"
#include "calculator/windows/calc_about_frm.h"
#include "calculator/windows/calc_display_panel.h"
#include "calculator/windows/calc_help_frm.h"
#include "calculator/windows/calc_main_frm.h"
#include "calculator/windows/calc_mode_page.h"
#include "platform/message_box.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QRadioButton>
#include <QTabWidget>

namespace {

// Adds a menu entry with its object name and caption; the default empty sequence leaves the entry
// without a shortcut. The window context makes a shortcut work wherever the focus is inside this
// window, not only while the menu is open.
QAction *Item(QMenu *menu, const char *name, const char16_t *caption, const QKeySequence &shortcut = {})
{
    QAction *a = menu->addAction(QString::fromUtf16(caption));
    a->setObjectName(QString::fromLatin1(name));
    a->setShortcut(shortcut);
    a->setShortcutContext(Qt::WindowShortcut);
    return a;
}

// A checkable entry: Qt flips its mark each time it is triggered, so the marks that matter are set
// again by code, as mnuReadOut_Click and the aboutToShow handlers do.
QAction *CheckItem(QMenu *menu, const char *name, const char16_t *caption, const QKeySequence &shortcut = {})
{
    QAction *a = Item(menu, name, caption, shortcut);
    a->setCheckable(true);
    return a;
}

} // namespace

// Builds the four menus in bar order and keeps pointers to the entries whose marks or enabled
// state change later; it must run before anything reads mnuReadOut_, mnuOnTop_, mnuCopy_ or the
// mode entries, which the constructor ensures by calling it before Form_Load.
void CalcMainFrm::CreateMenus(QMenuBar *bar)
{
    QMenu *file = bar->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    mnuOnTop_ = CheckItem(file, "mnuOnTop", u"Always On Top            ", QKeySequence(Qt::CTRL | Qt::Key_T));
    mnuOnTop_->setEnabled(false); // it only mirrors the main window's switch
    file->addSeparator();
    mnuReadOut_ = CheckItem(file, "mnuReadOut", u"Read Out Loud       ", QKeySequence(Qt::CTRL | Qt::Key_A));
    connect(mnuReadOut_, &QAction::triggered, this, &CalcMainFrm::mnuReadOut_Click);
    file->addSeparator();
    QMenu *functions = file->addMenu(QStringLiteral("Functions"));
    functions->setObjectName(QStringLiteral("mnuFunctions"));
    const char16_t *const tabCaptions[] = {u"1st Function              ", u"2nd Function", u"3rd Function",
                                           u"Calc Mode"};
    const char *const tabNames[] = {"mnuFunction1", "mnuFunction2", "mnuFunction3", "mnuFunction4"};
    for (int i = 0; i < 4; ++i) {
        // Qt::Key_F1 + i gives F1 to F4 for tabs 0 to 3, the fourth being Calc Mode; each entry
        // only switches the tab, and SelectTab_Click then reaches the engine through
        // currentChanged.
        mnuFunctions_[i] = CheckItem(functions, tabNames[i], tabCaptions[i], QKeySequence(Qt::Key_F1 + i));
        connect(mnuFunctions_[i], &QAction::triggered, this, [this, i] { selectTab_->setCurrentIndex(i); });
    }
    file->addSeparator();
    QAction *close = Item(file, "mnuClose", u"Close       ", QKeySequence(Qt::CTRL | Qt::Key_X));
    connect(close, &QAction::triggered, this, &QWidget::close);
    // Since a trigger flips a mark by itself, the marks are set afresh each time the File menu
    // opens: only the shown tab's entry is checked, e.g. tab 2 checks 3rd Function alone.
    connect(file, &QMenu::aboutToShow, this, [this] {
        for (int i = 0; i < 4; ++i)
            mnuFunctions_[i]->setChecked(i == selectTab_->currentIndex());
    });

    QMenu *edit = bar->addMenu(QStringLiteral("&Edit"));
    edit->setObjectName(QStringLiteral("mnuEdit"));
    mnuCopy_ = Item(edit, "mnuCopy", u"Copy Result to Clipboard          ", QKeySequence(Qt::CTRL | Qt::Key_C));
    connect(mnuCopy_, &QAction::triggered, this, &CalcMainFrm::mnuCopy_Click);
    edit->addSeparator();
    QAction *paste = Item(edit, "mnuPaste", u"Paste to Display as Input         ", QKeySequence(Qt::CTRL | Qt::Key_V));
    connect(paste, &QAction::triggered, this, &CalcMainFrm::mnuPaste_Click);

    QMenu *modes = bar->addMenu(QStringLiteral("&Modes"));
    modes->setObjectName(QStringLiteral("mnuModes"));
    QMenu *display = modes->addMenu(QStringLiteral("Display Mode"));
    display->setObjectName(QStringLiteral("mnuDisplayMode"));
    mnuFixed_ = CheckItem(display, "mnuFixed", u"Fixed Mode     ", QKeySequence(Qt::CTRL | Qt::Key_F));
    mnuScientific_ = CheckItem(display, "mnuScientific", u"Scientific Mode      ", QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuNormal_ = CheckItem(display, "mnuNormal", u"Normal Mode", QKeySequence(Qt::CTRL | Qt::Key_N));
    // Fixed and Scientific first bring up the Calc Mode tab, where the precision list is; Normal
    // leaves the shown tab alone.
    connect(mnuFixed_, &QAction::triggered, this, [this] {
        selectTab_->setCurrentIndex(3);
        SelectOption(modePage_->FxnButton, &CalcMainFrm::FxnButton_Click);
    });
    connect(mnuScientific_, &QAction::triggered, this, [this] {
        selectTab_->setCurrentIndex(3);
        SelectOption(modePage_->ScnButton, &CalcMainFrm::ScnButton_Click);
    });
    connect(mnuNormal_, &QAction::triggered, this,
            [this] { SelectOption(modePage_->StdButton, &CalcMainFrm::StdButton_Click); });
    modes->addSeparator();
    QMenu *angular = modes->addMenu(QStringLiteral("&Angular Mode"));
    angular->setObjectName(QStringLiteral("mnuAngularMode"));
    mnuDegree_ = CheckItem(angular, "mnuDegree", u"Degree Mode        ", QKeySequence(Qt::CTRL | Qt::Key_D));
    mnuRadian_ = CheckItem(angular, "mnuRadian", u"Radian Mode  ", QKeySequence(Qt::CTRL | Qt::Key_R));
    mnuGradian_ = CheckItem(angular, "mnuGradian", u"Gradian Mode", QKeySequence(Qt::CTRL | Qt::Key_G));
    connect(mnuDegree_, &QAction::triggered, this,
            [this] { SelectOption(modePage_->DegButton, &CalcMainFrm::DegButton_Click); });
    connect(mnuRadian_, &QAction::triggered, this,
            [this] { SelectOption(modePage_->RadButton, &CalcMainFrm::RadButton_Click); });
    connect(mnuGradian_, &QAction::triggered, this,
            [this] { SelectOption(modePage_->GradButton, &CalcMainFrm::GradButton_Click); });
    // The marks of the Modes menu and both submenus are recomputed from the state whenever any of
    // them opens, which undoes the flip a trigger made.
    for (QMenu *m : {modes, display, angular})
        connect(m, &QMenu::aboutToShow, this, &CalcMainFrm::RefreshModeMenus);

    QMenu *help = bar->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    QAction *topics = Item(help, "mnuHelpTopics", u"Help Topics     ");
    connect(topics, &QAction::triggered, this, &CalcMainFrm::mnuHelpTopics_Click);
    help->addSeparator();
    QAction *about = Item(help, "mnuAbout", u"About Calculator      ");
    connect(about, &QAction::triggered, this, &CalcMainFrm::mnuAbout_Click);
}

// Flips the read-out switch in the shared state, puts the mark in line with it, stores it in the
// settings so the next start reads it back, and then calls ReadOut with an empty text, as
// activating the window does.
void CalcMainFrm::mnuReadOut_Click()
{
    Calc::State &s = engine_.state();
    s.CalcReadOut = !s.CalcReadOut;
    mnuReadOut_->setChecked(s.CalcReadOut);
    CalcSettings::SaveReadOut(s.CalcReadOut);
    ReadOut(voice_.get(), QString());
}

void CalcMainFrm::mnuCopy_Click()
{
    if (engine_.ClockRunning())
        return;
    // The engine's copy text goes through the hidden box and is taken back as its selection, so
    // the clipboard gets the text as the line edit holds it; the clipboard is emptied first so
    // nothing left on it stays beside the text.
    dummyBox_->setText(engine_.CopyText());
    dummyBox_->selectAll();
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(dummyBox_->selectedText());
}

void CalcMainFrm::mnuPaste_Click()
{
    // Order matters: the tab is reported again, the clock stopped and the display shown before the
    // paste key runs, so the pasted number lands on an ordinary display rather than on the time.
    engine_.TabChanged(selectTab_->currentIndex()); // off the Time key's tab, X shows again
    engine_.StopClock();
    ShowDisplay();
    engine_.ProcessKey(QStringLiteral("xtract"));
    ShowDisplay();
    frame1_->setFocus();
}

void CalcMainFrm::PasteFromClipboard()
{
    // A clipboard with no text is passed on as no value; any outcome short of Pasted, from no text
    // or from text the engine refuses, brings up the warning.
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    const std::optional<QString> text = data && data->hasText() ? std::optional<QString>(data->text()) : std::nullopt;
    if (engine_.PasteText(text) != Calc::Engine::PasteOutcome::Pasted)
        MsgBox(this, Calc::kPasteMessage, MsgIcon::Critical, QStringLiteral("Warning"));
}

void CalcMainFrm::mnuHelpTopics_Click()
{
    CalcHelpFrm help(voiceFactory_, engine_.state().CalcReadOut, this);
    ShowDialog(help);
}

void CalcMainFrm::mnuAbout_Click()
{
    CalcAboutFrm about(this);
    ShowDialog(about);
}
