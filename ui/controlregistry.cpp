/*
 * Keeps a window's controls in three structures: a hash from the name-and-index key to the object,
 * a registration list of guarded pointers, and each placed widget's rectangle in twips.
 */
#include "ui/controlregistry.h"

#include <QVariant>
#include <QWidget>
#include <algorithm>

namespace orq {

// ("VarPar", 3) gives "VarPar(3)", and an index of -1 gives the plain name.
QString ControlRegistry::key(const QString &name, int index) {
  return index < 0 ? name : name + '(' + QString::number(index) + ')';
}

void ControlRegistry::add(QObject *o, const QString &name, int index) {
  o->setObjectName(name);
  if (index >= 0) {
    o->setProperty("Index", index);
  }
  const QString k = key(name, index);
  // Registering the same object under its key again adds nothing to the order. Another object
  // under a taken key replaces the hash entry, while the earlier one stays in the order until it
  // is destroyed.
  if (controls_.value(k, nullptr) != o) {
    order_.emplace_back(o);
  }
  controls_.insert(k, o);
}

std::vector<QObject *> ControlRegistry::inOrder() const {
  std::vector<QObject *> alive;
  // A QPointer turns null when its object is destroyed, so dead controls drop out here.
  for (const QPointer<QObject> &o : order_) {
    if (!o.isNull()) {
      alive.push_back(o.data());
    }
  }
  return alive;
}

QObject *ControlRegistry::find(const QString &name, int index) const {
  return controls_.value(key(name, index), nullptr);
}

void ControlRegistry::place(QWidget *w, const TwipRect &r) {
  twips_.insert(w, r);
  // Pixel sizes are clamped at zero, while the twip figures are stored as given.
  w->setGeometry(TwipsToPixels(r.left), TwipsToPixels(r.top), std::max(0, TwipsToPixels(r.width)),
                 std::max(0, TwipsToPixels(r.height)));
}

TwipRect ControlRegistry::twips(const QWidget *w) const { return twips_.value(w); }

} // namespace orq
