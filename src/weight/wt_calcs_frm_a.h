#pragma once
// The type 2 weight calculator: every row of its two grids carries its own size, chosen from a list
// floated over the row's size cell, and its own length; the category list decides which sizes the
// lists offer. The rows are kept in memory between openings; the category in the settings store.

#include "weight/weight_calc.h"

#include <QDialog>

#include <optional>
#include <vector>

class DropList;
class FlexGrid;
class QComboBox;
class QPushButton;
class QTabWidget;
class TextBox;
class WeightGrid;

class WtCalcsFrmA : public QDialog {
    Q_OBJECT

public:
    explicit WtCalcsFrmA(QWidget *parent = nullptr);
    ~WtCalcsFrmA() override;

    // The window's members, kept for the whole run as one window object would keep them.
    struct Members {
        std::vector<WeightCalc::PipeLabel> PipeLabels;
    };
    static Members &State();

    // W (lb/ft) of a US designation, a pipe through its SI designation; xW (kg/m) of an SI one.
    // Nothing when the designation is blank or cannot be read.
    static std::optional<double> GetUnitWtImperial(const QString &label);
    static std::optional<double> GetUnitWtMetric(const QString &label);

    void ShapeType_Change();
    void ClearButton_Click();
    void ExitButton_Click() { close(); }
    void SSTab1_Click(int previousTab);

    void done(int result) override;

    QComboBox *ShapeType() const { return shapeType_; }
    DropList *ShapeSizeUS() const { return shapeSizeUS_; }
    DropList *ShapeSizeSI() const { return shapeSizeSI_; }
    FlexGrid *ImperialFlex() const { return imperialFlex_; }
    FlexGrid *MetricFlex() const { return metricFlex_; }
    TextBox *EdiTxt() const { return ediTxt_; }
    TextBox *EdiTxtA() const { return ediTxtA_; }
    QTabWidget *SSTab1() const { return ssTab1_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Form_Load();
    void Form_QueryUnload();
    void Init_PipeLabels();

    bool unloaded_ = false;
    int shownTab_ = 0;
    QComboBox *shapeType_;
    QTabWidget *ssTab1_;
    FlexGrid *imperialFlex_;
    FlexGrid *metricFlex_;
    DropList *shapeSizeUS_;
    DropList *shapeSizeSI_;
    TextBox *ediTxt_;
    TextBox *ediTxtA_;
    QPushButton *clearButton_;
    QPushButton *exitButton_;
    WeightGrid *imperial_;
    WeightGrid *metric_;
};
