/*
 * Applies orientation and duplex codes to a QPrinter. The PrinterControl methods first store the
 * orientation they ask for in mOrientation and then apply it with the single-sided duplex code. A
 * null printer leaves only the stored value changed.
 */
#include "browse/printer_control.h"

#include <QPrinter>

namespace Orient {

void SetPrinterOrientation(QPrinter *printer, int duplex, int orientation)
{
    if (!printer)
        return;
    // Orientation is set before duplex. Codes other than 1 and 2 leave the page orientation
    // untouched.
    switch (orientation) {
    case kPortrait:
        printer->setPageOrientation(QPageLayout::Portrait);
        break;
    case kLandscape:
        printer->setPageOrientation(QPageLayout::Landscape);
        break;
    default:
        break;
    }
    switch (duplex) {
    case 1:
        printer->setDuplex(QPrinter::DuplexNone);
        break;
    case 2:
        printer->setDuplex(QPrinter::DuplexLongSide);
        break;
    case 3:
        printer->setDuplex(QPrinter::DuplexShortSide);
        break;
    default:
        break;
    }
}

} // namespace Orient

void PrinterControl::ChngOrientationLandscape()
{
    mOrientation = Orient::kLandscape;
    Orient::SetPrinterOrientation(printer_, Orient::kSimplex, mOrientation);
}

void PrinterControl::ReSetOrientation()
{
    // Any value other than portrait, including the starting 0, leads to landscape: 0 becomes 2, 2
    // becomes 1 and 1 becomes 2.
    mOrientation = mOrientation == Orient::kPortrait ? Orient::kLandscape : Orient::kPortrait;
    Orient::SetPrinterOrientation(printer_, Orient::kSimplex, mOrientation);
}

void PrinterControl::ChngOrientationPortrait()
{
    mOrientation = Orient::kPortrait;
    // Passes the constant directly, which equals the value just stored.
    Orient::SetPrinterOrientation(printer_, Orient::kSimplex, Orient::kPortrait);
}
