// SPDX-License-Identifier: MIT
// Torvane — each command button's key beside its name on the braille line of a reader that brailles no
// description.
#pragma once

class QWidget;

namespace torvane::ui {

// Orca 43 brailles a button's label and name, never its description: a button whose description gives its key
// is labelled, through a label never shown, by its name and then its key, so a braille reader finds the key
// beside the name. Orca 43 says the label and leaves out a name and a description the label holds: the name
// first, then the key, once. Made with a Qt that shows notices as objects, read by Orca 43 (BrailleKeyLabels.cpp);
// with one that announces them, read by Orca 48, which brailles descriptions, both calls do nothing
// (BrailleKeyLabelsNone.cpp). ui/CMakeLists.txt picks the file by TORVANE_NOTICES_ANNOUNCED, as reader/ picks the
// notices'.

// Made with the button, so no later step has to find the buttons again.
void labelWithItsKey(QWidget& button);
// The label reads the button's name as it is now: called whenever the name changes.
void relabelWithItsKey(QWidget& button);

} // namespace torvane::ui
