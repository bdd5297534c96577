#pragma once
// Switches the paper orientation of the program's own printer between portrait and landscape,
// always single-sided. Only the QPrinter handed in changes; the system's printer defaults, which
// other programs share, are never rewritten.

class QPrinter;

namespace Orient {

// Orientation codes as the printer settings know them.
constexpr int kPortrait = 1;
constexpr int kLandscape = 2;
// Duplex codes: 1 single-sided, 2 long-edge binding, 3 short-edge binding.
constexpr int kSimplex = 1;

// Sets `orientation` and `duplex` on `printer`; nothing happens without a printer. An unknown
// code leaves that setting as it was.
void SetPrinterOrientation(QPrinter *printer, int duplex, int orientation);

} // namespace Orient

class PrinterControl {
public:
    explicit PrinterControl(QPrinter *printer) : printer_(printer) {}

    void ChngOrientationLandscape();
    // Portrait after landscape, landscape after portrait; portrait on a new object.
    void ReSetOrientation();
    void ChngOrientationPortrait();

    // The orientation last asked for: 1 portrait, 2 landscape, 0 before the first call.
    int Orientation() const { return mOrientation; }

private:
    QPrinter *printer_;
    short mOrientation = 0;
};
