#pragma once
// Pieces both weight calculator windows are built from.

#include <QString>

class QComboBox;
class QLabel;
class QRect;
class QTabWidget;
class QWidget;

namespace WeightWindow {

// A label in Tahoma 8.25 with a transparent background at (left, top) twips.
QLabel *Caption(QWidget *parent, const QString &text, double left_twips, double top_twips);
// Both size lists of a category, item k of both the same section, neither with a selection and no
// handler run. A category that cannot be read empties both: the sizes of the category before must
// not stay on offer under this one.
void Init_ShapeSizeLists(QComboBox &sizeUS, QComboBox &sizeSI, const QString &typeCode);
// The settings key of the chosen size of a category.
QString SizeKey(int category);
// The decorative banner stretched over `rect` (pixels) of the window's top band, beneath the band's
// controls (null while the pictures are left out).
QLabel *Banner(QWidget *window, const QRect &rect);
// The unit icons of the two tabs: U.S. units on tab 0, SI units on tab 1.
void SetTabIcons(QTabWidget &tabs);
// For the benchmark alone, which sets the cost of opening a window beside that of its pictures:
// windows built while it is on have neither banner nor tab icons. The program never turns it on.
void LeavePicturesOut(bool leaveOut);
// The "Weight Calculator" window frame: fixed size, no minimise or maximise box, centred on the screen.
void SetUpFrame(QWidget &window, const char *name, double width_twips, double height_twips);

} // namespace WeightWindow
