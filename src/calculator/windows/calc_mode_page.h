#pragma once
// The " Calc Mode" tab: the display modes and the angle modes side by side, each under a blue header
// bar, and under them the bar with the precision list of the Fixed and Scientific modes.

#include <QList>
#include <QWidget>

class QComboBox;
class QLabel;
class QRadioButton;

class CalcModePage : public QWidget {
    Q_OBJECT

public:
    explicit CalcModePage(QWidget *parent = nullptr);

    // The options and the precision list in the order Tab reaches them.
    QList<QWidget *> TabStops() const;

    QRadioButton *FxnButton;
    QRadioButton *ScnButton;
    QRadioButton *StdButton;
    QRadioButton *DegButton;
    QRadioButton *RadButton;
    QRadioButton *GradButton;
    QLabel *PrecLab;
    QComboBox *PrecBox;
};
