#pragma once
// The constants dialog: lists the 128 scientific constants; a clicked row shows its value, and
// Apply hands that value back as a text.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

class CalcConstantFrm : public QDialog {
    Q_OBJECT

public:
    explicit CalcConstantFrm(QWidget *parent = nullptr);

    // The value text of the row applied (the general number text and two blanks), or empty when
    // the dialog was left in any other way.
    QString PickedConstantText() const { return pickedConstantText_; }

    void InitConstantList();
    void FillConstantList();
    // `row` is the 0-based row.
    void ItemBox_ItemClick(int row);
    void OKButton_Click();
    void ExitButton_Click();

    void reject() override;

private:
    QString pickedConstantText_;
    QTreeWidget *itemBox_;
    QLabel *consLab_;
    QLineEdit *valueBox_;
    QPushButton *okButton_;
};
