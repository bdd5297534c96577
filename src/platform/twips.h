#pragma once
// Twips, the unit every position and size of the windows is given in: 1 twip = 1/1440 inch, so
// 15 twips make one pixel at 96 dpi. Widgets are laid out in pixels through these helpers.

#include <QRect>

// Pixels for a length in twips, to the nearest pixel.
constexpr int twips(double t)
{
    const double px = t / 15.0;
    return static_cast<int>(px < 0 ? px - 0.5 : px + 0.5);
}

// A rectangle given in twips, in pixels.
constexpr QRect TwipsRect(double left, double top, double width, double height)
{
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

// Twips for a length in pixels.
constexpr double ToTwips(double px) { return px * 15.0; }
