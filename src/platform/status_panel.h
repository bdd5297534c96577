#pragma once
// A panel of the status bar: a sunken label whose text is never cut off at the panel's edge. A text
// wider than the panel is shown shortened with an ellipsis, a file path in its middle so that both
// its folder and its file name stay readable, and the whole text is the panel's tool tip. text()
// is always the whole text.

#include <QLabel>

class StatusPanel : public QLabel {
    Q_OBJECT

public:
    explicit StatusPanel(QWidget *parent = nullptr);

    // `pathFrom`: where a path at the end of the text begins (-1: none). Where the whole text does
    // not fit, the path is shortened in its middle and what comes before it stays whole; a text
    // without a path, or whose part before the path does not fit either, is shortened at its end.
    void SetText(const QString &text, qsizetype pathFrom = -1);

    // What the panel shows: the text, or its shortened form.
    QString ShownText() const;

    // A long text never widens the status bar: the panel takes the room it is given.
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QRect TextRect() const;
    void UpdateToolTip();

    qsizetype pathFrom_ = -1;
};
