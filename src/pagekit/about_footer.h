#pragma once
// What both about boxes (the main window's and the calculator's) share: their fonts, their labels
// and the lower part with the program's contact address.

#include <functional>

class QColor;
class QDialog;
class QFont;
class QLabel;
class QPushButton;
class QString;
class QWidget;

// A font of the about boxes.
QFont AboutFont(const char *family, double points, bool bold = false, bool underline = false);

// A label of `color` text at (`left`, `top`) in twips on `parent`, as large as its text.
QLabel *AboutLabel(QWidget *parent, const QString &text, const QFont &font, const QColor &color, double left,
                   double top);

// The lower part that both about boxes have at the same places: "Please send your comments to:"
// with the contact address (a left click on it calls `mailClicked`), a white rule, the disclaimer
// (its text is the box's to set) and the OK button.
struct AboutFooter {
    QLabel *label1;
    QLabel *myEmailAdd;
    QLabel *lblDisclaimer;
    QPushButton *cmdOK;
};
AboutFooter AddAboutFooter(QDialog *box, const QColor &commentColor, const QColor &mailColor,
                           std::function<void()> mailClicked);

// The box's background: `under`, and over it the picture `svgResource` stretched to the box's
// (fixed) size.
void SetAboutBackground(QWidget *box, const QString &svgResource, const QColor &under);

// "mailto:" and the program's contact address.
QString MailLink();

// Opens a new mail to the program's contact address; when that fails, says so in a message box
// ("E-Mail the Author..."). Both about boxes' address labels do this.
void MailAuthor(QWidget *parent);
