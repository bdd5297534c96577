#pragma once
// One entry grid of a weight calculator with its floating length editor and, in the type 2
// window, its floating size list: opening, committing and the keys of the in-cell editing, and
// the row weight written after each commit. The owner says where the unit weight comes from.

#include "pagekit/entry_rules.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <optional>

class DropList;
class FlexGrid;
class TextBox;
class QWidget;

class WeightGrid : public QObject {
    Q_OBJECT

public:
    enum class Units { Imperial, Metric };

    struct Columns {
        int size; // -1 when the window has one size for every row
        int length;
        int weight;
    };

    // The unit weight (lb/ft or kg/m) of the current row: from the size list's choice while the
    // list is open over the row (`fromList`), else from the row's size or the window's size.
    // Nothing when it cannot be read.
    using UnitWeightFn = std::function<std::optional<double>(bool fromList)>;

    // `sizeList` is null when `columns.size` is -1.
    WeightGrid(FlexGrid &grid, TextBox &editor, DropList *sizeList, Units units, Columns columns,
               UnitWeightFn unitWeight, QObject *parent = nullptr);

    // 101 rows, fixed header row and row-number column, the header texts and column widths (twips).
    void Init_Head(const QStringList &headers, const QList<double> &widths_twips);

    // Writes the weight of the current row (algorithm shared by both windows).
    void CalcRowWeight(bool fromList);
    // The commit of whatever floats over the current cell (LeaveCell, GotFocus, editor LostFocus).
    void LeaveCell();
    // Hides the floating controls without committing them.
    void HideFloating();
    // Blanks the size, length and weight cells of every entry row.
    void ClearEntries();

    FlexGrid &Grid() { return grid_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Grid_KeyDown(int &keyCode, int shift);
    void Grid_KeyPress(int &keyAscii);
    void Grid_DblClick();
    void Grid_Click();
    void Grid_Scroll();
    void EdiTxt_KeyDown(int &keyCode, int shift);
    void EdiTxt_KeyPress(int &keyAscii);
    void SizeList_Change();
    void SizeList_KeyDown(int &keyCode, int shift);
    // What the length editor takes: feet-inch text or metres.
    EntryRules::Kind LengthKind() const;
    // The rewrite of the editor's text into its standard form, or the warning and the cell's own
    // text back for a text that is no length above zero; a blank text stays as it is.
    void ModifyText();
    void OpenSizeList();

    FlexGrid &grid_;
    TextBox &editor_;
    DropList *sizeList_;
    Units units_;
    Columns cols_;
    UnitWeightFn unitWeight_;
    bool committing_ = false; // the warning takes the focus; its LostFocus must not commit again
};
