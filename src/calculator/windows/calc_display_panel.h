#pragma once
// The calculator's display panel Frame1: black, with the memory, constant, angle-mode and
// display-mode indicators over a ruled line, the operator symbol, the clock's date line, and the
// mantissa and exponent fields. It shows what the engine reports. A clicked key gives it the
// keyboard focus, where Enter and Space press no key button a second time. Reached by Tab, it shows
// a focus mark along its edge.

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
    // The focus given back after a click: no mark, even where Tab had brought it before.
    void TakeFocusAfterClick();
    // The focus came by Tab or Shift+Tab and the mark is shown.
    bool ShowsFocusMark() const { return keyboardFocus_ && hasFocus(); }

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool keyboardFocus_ = false;
    QLabel *displayBox_;
    QLabel *expoBox_;
    QLabel *dateBox_;
    QLabel *memIndicator_;
    QLabel *constantIndicator_;
    QLabel *modeIndicator_;
    QLabel *dispModeIndicator_;
    QLabel *operatorIndicator_;
};
