#pragma once
// The Browse Sections page: a category and a size are picked, and the section's drawing, name and
// property sheet are shown in US or SI values, decimal or feet-inch.

#include "browse/section_report.h"

#include "pagekit/page_host.h"

#include <QWidget>

#include <functional>

class FlexGrid;
class QButtonGroup;
class QComboBox;
class QLabel;
class QPushButton;
class CategoryPicture;

class BrowsePage : public QWidget {
    Q_OBJECT

public:
    using Host = PageHost;

    explicit BrowsePage(Host host, QWidget *parent = nullptr);

    // Lays out the property sheet grid.
    void Init_ShapeFlex();
    // Fills the category list; the caller restores its saved index afterwards.
    void Init_ShapeTypeList();

    // Start-up and close: the profile and dimension options, the category, the category's size.
    void RestoreOptions(int profileOption, int dimOption);
    void SelectCategory(int index);
    int ProfileMode() const { return profileMode_; }
    int DimMode() const { return dimMode_; }
    int CategoryIndex() const;
    int SizeIndex() const;
    // Saves the key "ShapeSize" of the current category, as the window does when it closes.
    void SaveSizeIndex();
    // The page as the printed sheet needs it.
    BrowseSnapshot Snapshot() const;

    // Brings a sideways-scrolled sheet back to its first column.
    void ScrollBack();

    static QString Format_ShapeName(const QString &name);

    // For the tests and the copy menu.
    FlexGrid *ShapeFlex() const { return shapeFlex_; }
    QComboBox *ShapeType() const { return shapeType_; }
    QComboBox *ShapeSizeUS() const { return shapeSizeUS_; }
    QComboBox *ShapeSizeSI() const { return shapeSizeSI_; }
    QLabel *ShapeLabel() const { return shapeLabel_; }
    QPushButton *ProfileOption(int i) const { return i == 0 ? profileOption1_ : profileOption2_; }
    QPushButton *DimOption(int i) const { return i == 0 ? dimOption1_ : dimOption2_; }
    QString PictureShown() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ShapeType_Change();
    bool Init_ShapeSizeLists(const QString &typeCode);
    void ShapeSizeUS_Change();
    void ShapeSizeSI_Change();
    void Show_BrowseSection();
    void ProfileOption1_Click();
    void ProfileOption2_Click();
    void DimOption1_Click();
    void DimOption2_Click();
    void ShapeFlex_SelChange();
    void ShapeFlex_MouseDown(int button, int shift, double x, double y);
    void ShapeFlex_MouseMove(int button, int shift, double x, double y);
    void FillSheet(bool labelsOnly);
    QString SizeKey(int category) const;

    Host host_;
    int profileMode_ = 0;
    int dimMode_ = 0;
    QString activeProfileText_;
    QString dimensionStyleText_;
    bool doubleAngleSLBB_ = false;
    bool mirroring_ = false;

    QComboBox *shapeType_;
    QComboBox *shapeSizeUS_;
    QComboBox *shapeSizeSI_;
    CategoryPicture *baseImage_;
    QLabel *shapeLabel_;
    FlexGrid *shapeFlex_;
    QPushButton *profileOption1_;
    QPushButton *profileOption2_;
    QPushButton *dimOption1_;
    QPushButton *dimOption2_;
};
