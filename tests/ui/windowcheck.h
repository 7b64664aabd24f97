// One look over a window as its user sees it: every visible caption, button, check box, option
// button and number box shows its whole text, no two visible controls cover each other unless the
// design puts one over the other on purpose, and the controls that must stay disabled are. Each
// finding is one line of text naming the controls, so a test shows them all at once.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QWidget;

namespace orq {

// A pair of controls the design places one over the other on purpose, with the reason. Either
// name may be a control array's name alone ("Label2") to match every index, or the name with its
// index ("Label2(3)"); "*" matches any control, "in:Frame3" every control inside Frame3.
struct IntendedOverlap {
  QString first;
  QString second;
  const char *reason;
};

struct WindowCheck {
  // Controls placed over each other on purpose.
  std::vector<IntendedOverlap> overlaps;
  // Controls whose text may be wider than the box: a path box scrolls, a list of notes wraps.
  QStringList scrolls;
  // Controls that must be disabled, by name or name with index as above.
  QStringList disabled;
};

// The control's name as its window's procedures name it: "VarPar(3)", or "Command1" for a single one.
QString ControlName(const QWidget *w);

// Looks over every visible control inside top; an empty list means the window looks as designed.
// looked, when given, counts the controls seen, so a test can tell a look at an empty window.
QStringList LookOver(const QWidget *top, const WindowCheck &check, int *looked = nullptr);

} // namespace orq
