#pragma once
// The register dialog: lists the 100 registers in one of six modes, previews a register's new
// value, asks before overwriting a register that holds a value, and hands the choice back. In
// DELETE mode it clears the checked registers itself and stays open.

#include "calculator/engine/calc_registers.h"
#include "calculator/engine/calc_value.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QWidget;

class CalcMemoryFrm : public QDialog {
    Q_OBJECT

public:
    // `registers` is read for the list and, in DELETE mode, cleared in place; `x` is the value
    // the preview works with.
    CalcMemoryFrm(Calc::RegisterArray &registers, Calc::RegisterDialogMode mode, const Calc::Value &x,
                  QWidget *parent = nullptr);

    // The answer once the dialog has closed: the register index 0..99, or -1 for none; the
    // description typed for it (modes IN, SWAP, ADD and MINUS).
    int ChosenRegister() const { return chosenRegister_; }
    QString ChosenDescription() const { return chosenDescription_; }

    // `row` is the row number 1..100.
    void ItemBox_ItemClick(int row);
    void OKButton_Click();
    void SelectAllButton_Click();
    void CLRButton_Click();
    void ExitButton_Click();

    // Exit, Esc and the close box leave without a choice.
    void reject() override;

private:
    void FillList();
    void ShowPreview();
    void RowCheckChanged();

    Calc::RegisterArray &registers_;
    const Calc::RegisterDialogMode mode_;
    const Calc::Value x_;
    int currentRow_ = 0;
    int previousRow_ = 0;
    int chosenRegister_ = -1;
    QString chosenDescription_;
    bool filling_ = false;

    QLabel *lab1_;
    QTreeWidget *itemBox_;
    QLabel *decFrame_;
    QPlainTextEdit *descBox_;
    QPushButton *okButton_;
    QPushButton *exitButton_;
    QWidget *deleteFrame_;
    QPushButton *selectAllButton_;
    QPushButton *clrButton_;
};
