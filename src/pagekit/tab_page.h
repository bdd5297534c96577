#pragma once
// How a tab page and the main window meet. MainFrm creates one TabPage per tab and runs the pages'
// start-up and close steps in one fixed order that interleaves the pages (a page's category is
// restored only after every page's profile options, for example). A page overrides the steps it
// owns and ignores the others; it reaches the main window only through ShellContext.

#include "pagekit/page_host.h"

#include <QString>
#include <QWidget>

class FlexGrid;

// What a page may ask of the main window.
class ShellContext {
public:
    // The process-wide read-out switch.
    virtual bool ReadOutLoud() const = 0;
    // Speaks `text` with the main window's voice while read-out is on (priority 2, queued). With no
    // voice, or when speaking fails, nothing happens.
    virtual void ReadOut(const QString &text) = 0;
    // Panel 1 of the status bar.
    virtual void SetSelectionText(const QString &text) = 0;
    virtual QString SelectionText() const = 0;
    // The page shown (0 to 4).
    virtual int ActiveTab() const = 0;
    // The process-wide topmost switch, for windows that keep it for themselves.
    virtual bool AlwaysOnTop() const = 0;
    // Read-out switched off while a handler runs for its side effects only; see ReadOutOff.
    virtual bool SuspendReadOut() = 0;
    virtual void ResumeReadOut(bool wasOn) = 0;

protected:
    ~ShellContext() = default;
};

// Keeps read-out off for its lifetime and puts the switch back as it was.
class ReadOutOff {
public:
    explicit ReadOutOff(ShellContext &shell) : shell_(shell), wasOn_(shell.SuspendReadOut()) {}
    ~ReadOutOff() { shell_.ResumeReadOut(wasOn_); }
    ReadOutOff(const ReadOutOff &) = delete;
    ReadOutOff &operator=(const ReadOutOff &) = delete;

private:
    ShellContext &shell_;
    bool wasOn_;
};

// The room a page has, in twips.
inline constexpr double kPageWidthTwips = 10965;
inline constexpr double kPageHeightTwips = 6250;

// What a page restores when the main window starts, in the order MainFrm runs them.
enum class StartupStep {
    Options,      // profile and dimension options from the settings (their click handlers run)
    GridLayout,   // the page's grid laid out
    Category,     // category list filled and its saved selection restored (fills the page)
    FixedLists,   // the page's fixed lists filled (criteria, yield strengths)
    BeamSpan,     // the saved span written into its box
    Edition,      // the saved edition tab selected
    FindCriteria, // the saved criterion, property and value of the selected category
    BoltGrid,     // bolt rows and saved bolt entries
    WeldRoutines, // weld lists and grid, saved segment length and configuration
};

// What a page saves when the main window closes, in the order MainFrm runs them.
enum class CloseStep {
    StopIteration, // a running iteration is told to stop
    Category,      // the category list's index
    Size,          // the size list's index of the selected category
    FindCriteria,  // criterion, property and value of the selected category
    Options,       // profile and dimension options
    BeamSpan,      // the span, when it is a valid length
    BoltRows,      // bolt row count
    WeldChoices,   // weld segment length and configuration
};

class TabPage : public QWidget {
    Q_OBJECT

public:
    explicit TabPage(ShellContext &shell, QWidget *parent = nullptr);

    virtual void Startup(StartupStep) {}
    // The window is about to close, before any close step: a page holding work that closing would
    // lose asks the user what to do with it. False keeps the window open.
    virtual bool QueryClose() { return true; }
    virtual void Close(CloseStep) {}

    // Tab switch, in this order: Selecting on the page that is about to be shown (it may put its
    // own status text), OtherPageSelected on every other page, then the page is shown and Shown runs.
    virtual void Selecting() {}
    virtual void OtherPageSelected() {}
    virtual void Shown() {}

    // The grid the copy menu works on; its left-button press, the keys that move its current cell,
    // its right-button release and the menu keys on it are wired by MainFrm. nullptr: the page has none.
    virtual FlexGrid *CopyGrid() { return nullptr; }
    // The Print menu item is enabled while a page that can print is shown.
    virtual bool CanPrint() const { return false; }
    virtual void Print() {}
    // The pointer moved over the main window's tab buttons or status bar.
    virtual void ShellPointerMoved() {}

protected:
    // The page's view of the main window.
    PageHost MakePageHost();
    // Shows `page` filling the whole tab.
    void Embed(QWidget *page);

    ShellContext &shell_;
};

// A page whose subsystem is not built yet: an empty page.
class EmptyPage : public TabPage {
    Q_OBJECT

public:
    EmptyPage(ShellContext &shell, bool canPrint, QWidget *parent = nullptr)
        : TabPage(shell, parent), canPrint_(canPrint)
    {
    }
    bool CanPrint() const override { return canPrint_; }

private:
    bool canPrint_;
};
