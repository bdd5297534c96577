#pragma once
// The simply supported beam the span box and the yield strength sit on: the beam in elevation, a pin
// and a roller, and the blue dimension line of the span.

#include <QWidget>

class BeamDiagram : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *event) override;
};
