#pragma once
// The Allowable Beam Load page: a W, M, HP, S, C or MC size, its properties, and the maximum
// allowable uniform load, boundary span and end reaction by the 9th edition or the 13th edition
// (ASD or LRFD). The inputs are kept per edition and method in the settings.

#include "pagekit/page_host.h"

#include <QWidget>

#include <functional>

class FlexGrid;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabBar;
class TextBox;
class BeamDiagram;

class BeamLoadPage : public QWidget {
    Q_OBJECT

public:
    using Host = PageHost;

    explicit BeamLoadPage(Host host, QWidget *parent = nullptr);

    // Start-up, in this order: the category list and its saved index, the yield strengths, the
    // saved span, the saved edition.
    void Init_zShapeTypeList();
    void SelectCategory(int index);
    void Init_FyBox();
    void RestoreBeamSpan(const QString &stored);
    void RestoreEdition(const QString &stored);

    // The edition tab's handler; opening the page runs it.
    void AppliedCode_Click();

    // Close: the keys the window saves when it closes.
    int CategoryIndex() const;
    int SizeIndex() const;
    void SaveCategoryIndex();
    void SaveSizeIndex();
    void SaveBeamSpan();

    int DesignMethod() const { return designMethod_; }
    // 1: 9th edition, 2: 13th edition.
    int Edition() const;

    // For the tests and the copy menu.
    FlexGrid *ZShapeFlex() const { return zShapeFlex_; }
    QComboBox *ZShapeType() const { return zShapeType_; }
    QComboBox *ZShapeSizeUS() const { return zShapeSizeUS_; }
    QComboBox *ZShapeSizeSI() const { return zShapeSizeSI_; }
    QLabel *ZShapeLab() const { return zShapeLab_; }
    QLabel *ShapeLab() const { return shapeLab_; }
    QTabBar *AppliedCode() const { return appliedCode_; }
    QGroupBox *CodeFrame() const { return codeFrame_; }
    QRadioButton *CodeOpt(int i) const { return codeOpt_[i]; }
    QComboBox *FyBox() const { return fyBox_; }
    TextBox *BeamSpanBox() const { return beamSpanBox_; }
    TextBox *CFactor() const { return cFactor_; }
    QLabel *UniWTLab() const { return uniWTLab_; }
    QLineEdit *LimSpanLab() const { return limSpanLab_; }
    QLineEdit *BeamReactionLab() const { return beamReactionLab_; }
    QLabel *BracedNoteLab() const { return bracedNoteLab_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void CalculateValues();
    void CodeOpt_Click(int index);
    void FyBox_Change();
    void BeamSpanBox_Change();
    void BeamSpanBox_GotFocus();
    void BeamSpanBox_LostFocus();
    void BeamSpanBox_KeyDown(int &keyCode, int shift);
    void BeamSpanBox_KeyPress(int &keyAscii);
    void ModifySpanMode();
    // The span text is a length above 0 (a span of 0 or less is malformed).
    bool ValidSpan() const;
    static QString SpanKey(int edition, int method);
    QString StoredSpanText(int edition, int method) const;
    void PutBackLastSpan();
    void CFactor_Change();
    void CFactor_KeyDown(int &keyCode, int shift);
    void CFactor_KeyPress(int &keyAscii);
    void CFactor_LostFocus();
    // The settings key of the reaction factor of the edition and design method shown.
    QString CFactorKey() const;
    void zShapeType_Change();
    void zShapeSizeUS_Change();
    void zShapeSizeSI_Change();
    void zShapeFlex_MouseDown(int button, int shift, double x, double y);
    void zShapeFlex_SelChange();
    void ClearSection();

    // Program writes of the two boxes: their change handlers do not save what they write.
    void LoadCFactor(const QString &text);
    void LoadBeamSpan(const QString &text);
    // What the boxes hold, when valid, becomes what a number too large goes back to: the value
    // before the edit began (written by the program, taken with Enter, or there at the focus).
    void KeepSpanBeforeEdit();
    void KeepCFactorBeforeEdit();

    QString Get(const QString &key, const QString &defaultValue) const;
    void Save(const QString &key, const QString &value) const;
    void ReadOut(const QString &text) const;

    Host host_;
    int designMethod_ = 0;
    double lastBeamSpan_ = 0;   // feet
    double spanBeforeEdit_ = 0; // feet
    QString cFactorBeforeEdit_ = QStringLiteral("0.00");
    bool loadingCFactor_ = false;
    bool loadingBeamSpan_ = false;
    int readOutMuted_ = 0;

    QComboBox *zShapeType_;
    QLabel *zShapeLab_;
    QComboBox *zShapeSizeUS_;
    QComboBox *zShapeSizeSI_;
    FlexGrid *zShapeFlex_;
    QTabBar *appliedCode_;
    QGroupBox *codeFrame_;
    QRadioButton *codeOpt_[2];
    BeamDiagram *diagram_;
    QComboBox *fyBox_;
    TextBox *beamSpanBox_;
    TextBox *cFactor_;
    QLabel *uniWTLab_;
    QLabel *shapeLab_;
    QLineEdit *limSpanLab_;
    QLineEdit *beamReactionLab_;
    QLabel *bracedNoteLab_;

    static constexpr double kDefaultSpan_ft = 25;
};
