#pragma once
// The weld tab of the Connection Design page: the nine weld group configurations with their
// pictures, the parameter grid (kept per configuration while another is shown), the segment length,
// and the run of the instantaneous-centre iteration that finds C, with its log, its elapsed time
// and its Stop / Resume button.

#include "connection/weld_log.h"
#include "pagekit/page_host.h"

#include <QWidget>

#include <array>

class FlexGrid;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QSvgWidget;
class QTextEdit;
class TextBox;

class WeldPage : public QWidget {
    Q_OBJECT

public:
    explicit WeldPage(PageHost host, QWidget *parent = nullptr);

    // Start-up: the lists and the grid, then the saved segment length and configuration.
    void Initialize_WeldRoutines();
    void RestoreWeldStrip(const QString &stored);
    void RestoreWeldConfig(const QString &stored);
    // Close.
    void SaveWeldChoices();
    // The window closes: a running iteration stops and nothing of it touches the page afterwards.
    void CloseRequested();

    // The page or the weld tab is left: a running iteration stops (and can be resumed).
    void StopIfRunning();
    // " SELECTION:   Weld Configuration n".
    QString SelectionText() const;

    void Update_WeldCentroid();
    void Show_WeldImage(int n);
    // Rewrites a value in the committed form of the parameter cells.
    static void ModifyTextWeld(QLineEdit &box);

    int WeldConfig() const { return weldConfig_; }
    int WeldStripIndex() const { return weldStripIndex_; }
    bool Running() const { return running_; }

    FlexGrid *WeldFlex() const { return weldFlex_; }
    TextBox *EdiTxtA() const { return ediTxtA_; }
    QListWidget *WeldView() const { return weldView_; }
    QComboBox *WeldStripBox() const { return weldStripBox_; }
    QTextEdit *IterationDisplayBox() const { return iterationDisplayBox_; }
    QLineEdit *CBox() const { return cBox_; }
    QLabel *ElapsedIndicator() const { return elapsedIndicator_; }
    QSvgWidget *WeldImage() const { return weldImage_; }
    QPushButton *ClearDisplayButton() const { return clearDisplayButton_; }
    QPushButton *StopIterationButton() const { return stopIterationButton_; }
    QPushButton *StartIterationButton() const { return startIterationButton_; }

Q_SIGNALS:
    // A run yields to the window: at its first step, then every few thousand; after the window has
    // handled its events and before the run reads whether to stop. What is connected may act as the
    // user could at that moment, at a point of the run itself (tests stop the run there).
    void Yielded();

private:
    void Initialize_WeldView();
    void Initialize_WeldStripBox();
    void Initialize_WeldFlex();

    void StartIterationButton_Click();
    void StopIterationButton_Click();
    void ClearDisplayButton_Click();
    void RunSteps();
    void Run_WeldIteration();
    void ShowStep(double x0, double y0, double scale, bool computed);
    void AppendLog(const QString &text);
    void ClearResults();

    void WeldView_ItemClick(QListWidgetItem *item);
    void WeldStripBox_Change();

    bool InputCell() const;
    bool Editable() const;
    void WeldFlex_KeyPress(int &keyAscii);
    void WeldFlex_KeyDown(int &keyCode, int shift);
    void WeldFlex_DblClick();
    void WeldFlex_LeaveCell();
    void WeldFlex_Scroll();
    // A number too large for a double is refused: the editor takes back the cell's text, the value
    // before the edit began, and the page warns.
    void RefuseOutOfRange();
    void EdiTxtA_KeyPress(int &keyAscii);
    void EdiTxtA_KeyDown(int &keyCode, int shift);

    using WeldParamSet = std::array<QString, 6>;

    PageHost host_;
    int weldConfig_ = 0;
    int weldStripIndex_ = 1;
    std::array<WeldParamSet, 10> weldParams_{}; // index 1 to 9
    // Run state.
    bool running_ = false;
    bool stopRequested_ = false;
    bool resumeIteration_ = false;
    bool closing_ = false;
    // Set when the display is cleared (another configuration, a changed parameter, Clear Display)
    // while a stopped run still ends: that run then shows nothing and cannot be resumed.
    bool runAbandoned_ = false;
    double savedCentreX_ = 0;
    bool savedMirrored_ = false; // the stopped run was taking the load at the negated angle
    int segmentsPerUnit_ = 8;
    WeldFunctions::WeldLogClock clock_;
    bool committing_ = false;

    QListWidget *weldView_;
    QSvgWidget *weldImage_;
    QLabel *elapsedIndicator_;
    FlexGrid *weldFlex_;
    TextBox *ediTxtA_;
    QComboBox *weldStripBox_;
    QTextEdit *iterationDisplayBox_;
    QLineEdit *cBox_;
    QPushButton *clearDisplayButton_;
    QPushButton *stopIterationButton_;
    QPushButton *startIterationButton_;
};
