#pragma once
// The data dialog: lists the statistics values and deletes the ones the user checks.

#include "calculator/engine/calc_value.h"

#include <QDialog>

class QPushButton;
class QTreeWidget;

class CalcDataFrm : public QDialog {
    Q_OBJECT

public:
    // `statisticsData` is listed and changed in place by a delete.
    explicit CalcDataFrm(Calc::Value &statisticsData, QWidget *parent = nullptr);

    void AllButton_Click();
    void ClearButton_Click();
    void DeleteButton_Click();
    void ExitButton_Click();

private:
    void FillList();
    void RowCheckChanged();

    Calc::Value &data_;
    bool filling_ = false;
    QTreeWidget *itemBox_;
    QPushButton *deleteButton_;
};
