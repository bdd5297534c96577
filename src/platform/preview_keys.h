#pragma once
// The print preview window driven from the keyboard alone. The stock preview's tool bar buttons take
// no focus, so that printing needed the mouse: here every control of its tool bar takes the focus by
// Tab, in the order the bar shows them after the page, and Print also has Ctrl+P, which its tool tip
// names.

class QPrintPreviewDialog;

namespace PreviewKeys {

void ReachByKeyboard(QPrintPreviewDialog &preview);

} // namespace PreviewKeys
