// The controls of a window by name and index, as the window's procedures name them ("VarPar", 3),
// with the place of each in twips. A look-up that names a missing control, or one of another type
// than asked, is a programming error and throws at once instead of handing back a null pointer.
#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <stdexcept>
#include <string>
#include <vector>

#include "ui/twips.h"

class QWidget;

namespace orq {

class ControlLookupError : public std::logic_error {
public:
  using std::logic_error::logic_error;
};

class ControlRegistry {
public:
  // Registers o under name and index (-1 for a single control): its objectName becomes the name
  // and its "Index" property the index.
  void add(QObject *o, const QString &name, int index = -1);
  // Creates a control of type T under parent and registers it.
  template <class T> T *make(QWidget *parent, const QString &name, int index = -1) {
    auto *w = new T(parent);
    add(w, name, index);
    return w;
  }

  // The control, or null when none is registered under that name and index.
  QObject *find(const QString &name, int index = -1) const;
  template <class T> T *find(const QString &name, int index = -1) const { return qobject_cast<T *>(find(name, index)); }
  // The control as type T; throws ControlLookupError when it is missing or of another type.
  template <class T> T *get(const QString &name, int index = -1) const {
    QObject *o = find(name, index);
    if (o == nullptr) {
      throw ControlLookupError("no control " + key(name, index).toStdString());
    }
    T *typed = qobject_cast<T *>(o);
    if (typed == nullptr) {
      throw ControlLookupError("control " + key(name, index).toStdString() + " is a " + o->metaObject()->className() +
                               ", not a " + T::staticMetaObject.className());
    }
    return typed;
  }

  // Places a widget at r twips and remembers r, so later layout steps read the figure in twips.
  void place(QWidget *w, const TwipRect &r);
  void place(QWidget *w, int left, int top, int width, int height) { place(w, TwipRect{left, top, width, height}); }
  // The place last given to w, in twips; all zero for a widget never placed.
  TwipRect twips(const QWidget *w) const;

  static QString key(const QString &name, int index);
  // Every control still alive, in the order it was registered.
  std::vector<QObject *> inOrder() const;

private:
  QHash<QString, QObject *> controls_;
  std::vector<QPointer<QObject>> order_;
  QHash<const QWidget *, TwipRect> twips_;
};

// A TwipRect as a QRect (same figures, still twips), for callers that compare places.
inline QRect toQRect(const TwipRect &r) { return {r.left, r.top, r.width, r.height}; }

} // namespace orq
