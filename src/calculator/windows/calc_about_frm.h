#pragma once
// The calculator's about box: its picture, title, version, the legal notice, the disclaimer and a
// mail link to the program's contact address. It speaks nothing.

#include <QDialog>

class QLabel;
class QPushButton;

class CalcAboutFrm : public QDialog {
    Q_OBJECT

public:
    explicit CalcAboutFrm(QWidget *parent = nullptr);

    void cmdOK_Click();
    void MyEmailAdd_Click();

private:
    void Form_Load();

    QLabel *lblTitle_;
    QLabel *lblTitleShade_;
    QLabel *lblVersion_;
    QLabel *lblDescription_;
    QLabel *lblDescriptionShade_;
    QLabel *lblDisclaimer_;
    QLabel *myEmailAdd_;
    QPushButton *cmdOK_;
};
