// Tab and Shift+Tab over a window as its user sees it: the keyboard goes to the next control that
// takes it and shows at least half of itself, never to one lying under another control (an angle
// list under its hinge box, the panels' boxes under a panel laid over them) or cut off by its
// panel. A control that shows wholly is always reached.
#pragma once

class QWidget;

namespace orq {

// Whether the user sees w in its window: at least half of w's rectangle shows w itself (or one of
// its parts), not another control lying over it nor nothing where its containers cut it off.
bool SeenInWindow(const QWidget *w);

// Gives the focus to the next (or, with next false, the previous) control of window in its focus
// chain that takes the keyboard by Tab and is seen; false when no other one is. A window's
// focusNextPrevChild calls it.
bool FocusNextSeen(QWidget *window, bool next);

// Commits the control that holds the keyboard in window as leaving it by Tab would: it gets the
// focus-lost event of that leaving, so its commit runs (a range message and its answer included)
// before the caller goes on. A control that still has the keyboard afterwards gets it back as by
// a new entry, so that its next leaving commits again. A close of the window, and every command
// that writes a file while a box may keep the keyboard (a menu entry takes no focus), calls it
// first: what is written is what the boxes hold after their commit.
void CommitFocusedControl(QWidget *window);

} // namespace orq
