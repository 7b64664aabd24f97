/*
 * Runs one typed character through a key step and inserts whatever the step turns it into.
 */
#include "ui/typedkey.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace orq {

bool FilterTypedKey(QLineEdit *edit, const QKeyEvent *key, const std::function<void(int &KeyAscii)> &step) {
  if ((key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0 || key->text().size() != 1) {
    return false;
  }
  const int code = key->text().at(0).unicode();
  if ((code < 32 && code != 8 && code != 13 && code != 27) || code == 127) {
    return false;
  }
  int KeyAscii = code;
  step(KeyAscii);
  // A code left as it was lets the box handle the key itself.
  if (KeyAscii == code) {
    return false;
  }
  if (KeyAscii != 0) {
    edit->insert(QString(QChar(KeyAscii)));
  }
  return true;
}

} // namespace orq
