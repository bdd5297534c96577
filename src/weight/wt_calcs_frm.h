#pragma once
// The type 1 weight calculator: one category and one size for the whole window, up to 100 member
// lengths in feet-inch text (pounds) on one tab and in metres (kilograms) on the other. The lengths
// are kept in memory between openings; the category and per-category size in the settings store.

#include <QDialog>

#include <optional>

class DropList;
class FlexGrid;
class QComboBox;
class QPushButton;
class QTabWidget;
class TextBox;
class WeightGrid;

class WtCalcsFrm : public QDialog {
    Q_OBJECT

public:
    explicit WtCalcsFrm(QWidget *parent = nullptr);
    ~WtCalcsFrm() override;

    // The window's members, kept for the whole run as one window object would keep them.
    struct Members {
        std::optional<double> UnitWtMetric;   // kg/m; empty when it could not be read
        std::optional<double> UnitWtImperial; // lb/ft
    };
    static Members &State();

    void ShapeType_Change();
    void ShapeSizeUS_Change();
    void ShapeSizeSI_Change();
    void ClearButton_Click();
    void ExitButton_Click() { close(); }

    // Every close (Exit, Esc, the close box) ends here.
    void done(int result) override;

    QComboBox *ShapeType() const { return shapeType_; }
    QComboBox *ShapeSizeUS() const { return shapeSizeUS_; }
    QComboBox *ShapeSizeSI() const { return shapeSizeSI_; }
    FlexGrid *ImperialFlex() const { return imperialFlex_; }
    FlexGrid *MetricFlex() const { return metricFlex_; }
    TextBox *EdiTxt() const { return ediTxt_; }
    TextBox *EdiTxtA() const { return ediTxtA_; }
    QTabWidget *SSTab1() const { return ssTab1_; }

private:
    void Form_Load();
    void Form_QueryUnload();
    void Get_ShapeUnitWeight();
    // The unit weights of the chosen size (none without one), then every row of both grids.
    void RecalculateRows();
    // No size chosen gives no unit weight, whatever was read before.
    bool ChosenSize() const;

    bool unloaded_ = false;
    QComboBox *shapeType_;
    QComboBox *shapeSizeUS_;
    QComboBox *shapeSizeSI_;
    QTabWidget *ssTab1_;
    FlexGrid *imperialFlex_;
    FlexGrid *metricFlex_;
    TextBox *ediTxt_;
    TextBox *ediTxtA_;
    QPushButton *clearButton_;
    QPushButton *exitButton_;
    WeightGrid *imperial_;
    WeightGrid *metric_;
};
