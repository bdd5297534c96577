#pragma once
// The View All page: every section of one category in one table, in US or SI values and with
// decimal or feet-inch lengths; a click on a cell names the section and the value on the status
// bar and reads them out.

#include "pagekit/page_host.h"

#include <QWidget>

#include <functional>

class FlexGrid;
class QComboBox;
class QPushButton;

class ViewAllPage : public QWidget {
    Q_OBJECT

public:
    using Host = PageHost;

    explicit ViewAllPage(Host host, QWidget *parent = nullptr);

    // Fills the category list, leaving it without a selection; the caller restores the saved index.
    void Init_ShapeTypeList();
    // Start-up: sets the profile, then the dimension style, each as a click on its option does.
    void RestoreOptions(int profileOption, int dimOption);
    // Selects a category as the user does; an index the list does not hold is ignored.
    void SelectCategory(int index);

    int CategoryIndex() const;
    int ProfileMode() const { return xProfileMode_; }
    int DimMode() const { return xDimMode_; }

    FlexGrid *ShapeFlex() const { return xShapeFlex_; }
    QComboBox *ShapeType() const { return xShapeType_; }
    QPushButton *ProfileOption(int i) const { return i == 0 ? xProfileOption1_ : xProfileOption2_; }
    QPushButton *DimOption(int i) const { return i == 0 ? xDimOption1_ : xDimOption2_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void xShapeType_Change();
    void xProfileOption1_Click();
    void xProfileOption2_Click();
    void xDimOption1_Click();
    void xDimOption2_Click();
    void xShapeFlex_SelChange();
    void xShapeFlex_MouseDown(int button, int shift, double x, double y);
    // The refresh with read-out off, as a profile change runs it.
    void RefreshQuietly();
    void SetStatus(const QString &text);
    void ReadOut(const QString &text);

    Host host_;
    int xProfileMode_ = 0;
    int xDimMode_ = 0;

    QComboBox *xShapeType_;
    QPushButton *xProfileOption1_;
    QPushButton *xProfileOption2_;
    QPushButton *xDimOption1_;
    QPushButton *xDimOption2_;
    FlexGrid *xShapeFlex_;
};
