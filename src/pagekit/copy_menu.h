#pragma once
// The grids' copy menu: a pop-up of the main window that copies from the grid of the page shown. Each
// time it opens, its entries are enabled and captioned for that page and that grid's selection.

#include <QMenu>

#include <functional>

class FlexGrid;

class CopyMenu : public QMenu {
    Q_OBJECT

public:
    // `page` gives the page shown, `gridOf` the copy grid of a page, `mouseSelect` whether a block
    // was picked with the left button since the last page switch.
    CopyMenu(std::function<int()> page, std::function<FlexGrid *(int)> gridOf, std::function<bool()> mouseSelect,
             QWidget *parent = nullptr);

    // Prepares the entries for the page shown; runs each time the menu opens.
    void mnuEdit1_Click();
    // Opens the menu as the Menu key and Shift+F10 do on a grid: at the middle of its current cell,
    // or of the part of the grid nearest to it when the cell is scrolled out of view.
    void PopupAtCurrentCell(const FlexGrid &grid);

    void mnuCopySelection1a_Click();
    void mnuCopySelection1b_Click();
    void mnuCopySelection1c_Click();
    void mnuCopySelection1d_Click();

    // Whether the grid's selected block holds any text other than blanks and tabs.
    static bool HasClipSelection(const FlexGrid &grid);
    // What Copy All puts on the clipboard for a page's grid; a line break inside a cell is written as
    // a blank, so that each grid row is one line.
    static QString CopyAllText(int page, const FlexGrid &grid);

    static const QString kRowPrefix;

private:
    FlexGrid *PageGrid(int page) const;
    static void PutOnClipboard(const QString &text);

    std::function<int()> page_;
    std::function<FlexGrid *(int)> gridOf_;
    std::function<bool()> mouseSelect_;
    QAction *selection_; // mnuCopySelection1a
    QAction *rowLabel_;  // mnuCopySelection1b
    QAction *secondCol_; // mnuCopySelection1c
    QAction *all_;       // mnuCopySelection1d
};
