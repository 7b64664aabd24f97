// A key typed into a box, handed to a key step as its character code the way the steps take it.
#pragma once

#include <functional>

class QKeyEvent;
class QLineEdit;

namespace orq {

// Printable characters, Enter, Esc and backspace go through step, which may replace the code or
// set it to 0 to drop the key; shortcuts and moving keys reach the box unseen. A replaced key is
// inserted into edit. Returns true when the key was dropped or replaced, so the box must not see it.
bool FilterTypedKey(QLineEdit *edit, const QKeyEvent *key, const std::function<void(int &KeyAscii)> &step);

} // namespace orq
