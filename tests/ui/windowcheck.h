// One look over a window as its user sees it: every visible caption, button, check box, option
// button and number box shows its whole text, no two visible controls cover each other unless the
// design puts one over the other on purpose, no control runs past its panel or the window, every
// panel laid over others paints all of its rectangle, lies on top and takes the mouse there, and
// the controls that must stay disabled are. Each finding is one line of text naming the controls,
// so a test shows them all at once.
#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QWidget;

namespace orq {

// A pair of controls the design places one over the other on purpose, with the reason. Either
// name may be a control array's name alone ("Label2") to match every index, or the name with its
// index ("Label2(3)"); "*" matches any control, "in:Frame3" every control inside Frame3.
// A control placed over a frame's caption on purpose names the frame as "Frame3 caption".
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
  // Buttons that show neither a caption nor a picture on purpose (a colour swatch).
  QStringList blank;
  // Controls that must be disabled, by name or name with index as above.
  QStringList disabled;
  // Panels laid over other controls. Where one is shown, the window shows exactly what the panel
  // paints in its whole rectangle (nothing beneath shows through, nothing else lies over it), and
  // a click anywhere in it reaches the panel or one of its controls.
  QStringList overlays;
  // Controls that may reach past their panel's edge on purpose, with the reason.
  std::vector<IntendedOverlap> pastEdge;
};

// A finding that is known and being mended elsewhere, matched by the start of its text.
struct KnownFinding {
  QString start;
  const char *reason;
};

// The control's name as its window's procedures name it: "VarPar(3)", or "Command1" for a single one.
QString ControlName(const QWidget *w);

// The part of w the user can see, in top's coordinates: its own rectangle cut by every container's.
QRect ShownRect(const QWidget *w, const QWidget *top);

// Looks over every visible control inside top; an empty list means the window looks as designed.
// looked, when given, counts the controls seen, so a test can tell a look at an empty window.
QStringList LookOver(const QWidget *top, const WindowCheck &check, int *looked = nullptr);

// Whether the window's inner area with a title bar above it fits the working area of a screen: its
// size and the least size it accepts. An empty list means it fits.
QStringList FitsWorkingArea(const QWidget *window, QSize workingArea, int titleBar);

// The findings left once the known ones are taken out.
QStringList Unexpected(const QStringList &findings, const std::vector<KnownFinding> &known);

} // namespace orq
