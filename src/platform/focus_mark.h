#pragma once
// The mark of the control that has the keyboard focus: a ring two pixels wide in the highlight
// colour, drawn along a line `inset` pixels inside the edge of `on`, over what the control drew.
// The style's own mark is too faint on coloured panels, a default button, outlined already, shows
// none, and some controls (a read-only text box, the print preview's page) have no mark of their own.

class QWidget;

inline constexpr int kFocusMarkWidth = 2; // pixels

void PaintFocusMark(QWidget &on, int inset);
