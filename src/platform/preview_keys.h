#pragma once
// The print preview window driven from the keyboard alone. The stock preview's tool bar buttons take
// no focus, so that printing needed the mouse: here the page has the focus when the preview opens,
// with a ring along its edge while it has it; every control of the tool bar takes the focus by Tab,
// in the order the bar shows them after the page; and Print also has Ctrl+P, which its tool tip names.

class QPrintPreviewDialog;

namespace PreviewKeys {

void ReachByKeyboard(QPrintPreviewDialog &preview);

} // namespace PreviewKeys
