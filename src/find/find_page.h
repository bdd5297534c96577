#pragma once
// The Find Sections page: a category, one of its properties, a criterion and a value; the result
// table lists the sections whose property meets the criterion, in US or SI values and decimal or
// feet-inch lengths. The criterion, property and value are kept per category in the settings.

#include "pagekit/page_host.h"

#include <QWidget>

class FlexGrid;
class QComboBox;
class QLabel;
class QPushButton;

class FindPage : public QWidget {
    Q_OBJECT

public:
    using Host = PageHost;

    explicit FindPage(Host host, QWidget *parent = nullptr);

    // Start-up, in the main window's order: options, category list, criterion list, saved choices.
    void RestoreOptions(int profileOption, int dimOption);
    void Init_ShapeTypeList();
    void SelectCategory(int index);
    void Init_CriterionList();
    // The saved criterion and property of the selected category taken as saved (-1 selects nothing),
    // then the saved value.
    void RestoreCriteria();
    // Close: the selected category's criterion, property and value.
    void SaveCriteria() const;

    int CategoryIndex() const;
    int ProfileMode() const { return fProfileMode_; }
    int DimMode() const { return fDimMode_; }
    bool FindDone() const { return findDone_; }

    FlexGrid *ShapeFlex() const { return fShapeFlex_; }
    QComboBox *ShapeType() const { return fShapeType_; }
    QComboBox *Poperty() const { return fPoperty_; }
    QComboBox *Criterion() const { return fCriterion_; }
    QComboBox *Value() const { return fValue_; }
    QLabel *UnitLabel() const { return unitLabel_; }
    QPushButton *FindButton() const { return findButton_; }
    QPushButton *ProfileOption(int i) const { return i == 0 ? fProfileOption1_ : fProfileOption2_; }
    QPushButton *DimOption(int i) const { return i == 0 ? fDimOption1_ : fDimOption2_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fShapeType_Change();
    void fPoperty_Change();
    void fCriterion_Change();
    void fValue_Change();
    void fValue_KeyDown(int &keyCode, int shift);
    void fValue_KeyPress(int &keyAscii);
    void FindButton_Click();
    void fDimOption_Click(int mode);
    void fProfileOption_Click(int mode);
    void fShapeFlex_SelChange();
    void fShapeFlex_MouseDown(int button, int shift, double x, double y);

    // Runs the search of the current choices; false when the value was refused.
    bool Find_Sections();
    void Refresh_FindValues();
    void Populate_ValueList();
    void ShowSavedValue();
    // Saves the value box's number under the category's key; while the box holds a number too large
    // for a double, the value it held before the edit began.
    void SaveValue() const;
    // The value box's text becomes the one a refused number goes back to: the value before the edit
    // began (set by the program, searched for, or there when the box took the focus).
    void KeepValueBeforeEdit();
    void SetUnitCaption();
    void SetStatus(const QString &text);
    void ReadOut(const QString &text);

    Host host_;
    int fProfileMode_ = 0;
    int fDimMode_ = 0;
    bool findDone_ = false;
    QString valueBeforeEdit_;

    QComboBox *fShapeType_;
    QComboBox *fPoperty_;
    QComboBox *fCriterion_;
    QComboBox *fValue_;
    QLabel *unitLabel_;
    QPushButton *findButton_;
    QPushButton *fProfileOption1_;
    QPushButton *fProfileOption2_;
    QPushButton *fDimOption1_;
    QPushButton *fDimOption2_;
    FlexGrid *fShapeFlex_;
};
