#pragma once
// The bolt tab of the Connection Design page: an entry grid of rectangular bolt groups, one group per
// row, whose coefficients C and C' are computed as soon as a row holds its six inputs; the inputs and
// results of the current row repeated with their units; rows added and removed; rows saved to and
// loaded from BoltInputData.dat.

#include "connection/bolt_entries.h"
#include "pagekit/entry_rules.h"
#include "pagekit/page_host.h"

#include <QWidget>

#include <array>
#include <map>

class FlexGrid;
class QPushButton;
class TextBox;

class BoltPage : public QWidget {
    Q_OBJECT

public:
    // `dataPath`: the saved entries' file.
    BoltPage(PageHost host, QString dataPath, QWidget *parent = nullptr);

    // Start-up, in this order.
    void RestoreBoltRowCount(const QString &stored);
    void Init_cFlex();
    void Init_valFlex();
    void Load_BoltEntries();
    // Close.
    void SaveBoltRowCount();
    // The window closes: a running calculation ends at its next step and writes nothing.
    void CloseRequested();
    // The window is about to close. An edit in progress is committed; when the rows then differ from
    // the saved entries, the user is asked whether to save them. False keeps the window open: the
    // user cancelled, or the save failed (its message shown).
    bool QueryClose();
    // The inputs of the grid's rows differ from the saved entries of the same rows (entries of rows
    // beyond the grid are not compared: the file keeps them).
    bool EntriesChanged() const;

    // Rewrites the editor's text in the committed form of columns 3 to 6.
    static void ModifyTextC(TextBox &box);
    // Computes or blanks the results of the current row.
    void Calculate_C();

    int BoltRowCount() const { return boltRowCount_; }
    FlexGrid *CFlex() const { return cFlex_; }
    FlexGrid *CcFlex() const { return ccFlex_; }
    FlexGrid *XxFlex() const { return xxFlex_; }
    TextBox *EdiTxt() const { return ediTxt_; }
    QPushButton *AddRowButton() const { return addRowButton_; }
    QPushButton *RemRowButton() const { return remRowButton_; }
    QPushButton *SaveButton() const { return saveButton_; }
    QPushButton *ClearButton() const { return clearButton_; }
    const BoltFunctions::BoltEntryList &BoltEntries() const { return boltEntries_; }

Q_SIGNALS:
    // A group's iteration yields to the window: at its first step, then every few thousand; after the
    // window has handled its events and before the iteration reads whether to end. What is connected
    // may act as the user could at that moment, at a point of the calculation itself.
    void Yielded();

protected:
    // Tool tips of the C cells of rows without coefficients: the whole reason.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void AddRowButton_Click();
    void RemRowButton_Click();
    void SaveButton_Click();
    void ClearButton_Click();
    void Fill_cFlexRow(int row);
    bool RowHasEntry(int row) const;
    int CountEntryRows() const;
    // The rows holding an input, as Save Entries writes them.
    BoltFunctions::BoltEntryList RowEntries() const;
    // Replaces the entries by the rows' and writes the file.
    BoltFunctions::WriteOutcome WriteEntries();
    // Why row `row` has no coefficients; empty when it has them or an input is blank.
    QString NoGroupSentence(int row) const;
    void ShowSelectedInputs();
    void CalculateRow(int row);
    std::array<QString, BoltFunctions::kEntryTexts> EntryTexts(int row) const;
    void WriteEntryTexts(int row, const std::array<QString, BoltFunctions::kEntryTexts> &texts);
    void LayoutEntryRow(int row);
    void SetRowCount();

    void cFlex_KeyPress(int &keyAscii);
    void cFlex_KeyDown(int &keyCode, int shift);
    void cFlex_DblClick();
    void cFlex_LeaveCell();
    // A text that is no entry of its column (typed, a number too large for a double) is refused:
    // the editor takes back the cell's text, the value before the edit began, and the page warns.
    void RefuseOutOfRange();
    // What the current column takes: counts in the two first, numbers in the others.
    EntryRules::Kind ColumnKind() const;
    void cFlex_Scroll();
    void cFlex_MouseDown(int button);
    void EdiTxt_KeyPress(int &keyAscii);
    void EdiTxt_KeyDown(int &keyCode, int shift);

    bool InputColumn() const;

    PageHost host_;
    QString dataPath_;
    int boltRowCount_ = 16;
    BoltFunctions::BoltEntryList boltEntries_;
    // What BoltInputData.dat holds, as last read or written.
    BoltFunctions::BoltEntryList savedEntries_;
    bool committing_ = false;
    bool closing_ = false;
    // A key that commits and moves: the row to calculate once the current cell has moved (0: none).
    bool deferCalculation_ = false;
    int deferredRow_ = 0;
    // Per row, how many calculations have started: a calculation whose row has started another since
    // leaves the row to it.
    std::map<int, unsigned> calculations_;

    FlexGrid *cFlex_;
    FlexGrid *ccFlex_;
    FlexGrid *xxFlex_;
    TextBox *ediTxt_;
    QPushButton *clearButton_;
    QPushButton *saveButton_;
    QPushButton *remRowButton_;
    QPushButton *addRowButton_;
};
