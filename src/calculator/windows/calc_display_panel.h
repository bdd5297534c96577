#pragma once
// The calculator's display panel Frame1: black, with the memory, constant, angle-mode and
// display-mode indicators over a ruled line, the operator symbol, the clock's date line, and the
// mantissa and exponent fields. It shows what the engine reports. A clicked key gives it the
// keyboard focus, where Enter and Space press no key button a second time.

#include <QFrame>

class QLabel;

namespace Calc {
struct DisplayFields;
}

class CalcDisplayPanel : public QFrame {
    Q_OBJECT

public:
    explicit CalcDisplayPanel(QWidget *parent);

    // The fields the engine keeps: mantissa, exponent, date, memory, constant and operator.
    void Show(const Calc::DisplayFields &fields);
    void SetModeIndicator(const QString &text);
    void SetDispModeIndicator(const QString &text);

    QString DisplayText() const;

private:
    QLabel *displayBox_;
    QLabel *expoBox_;
    QLabel *dateBox_;
    QLabel *memIndicator_;
    QLabel *constantIndicator_;
    QLabel *modeIndicator_;
    QLabel *dispModeIndicator_;
    QLabel *operatorIndicator_;
};
