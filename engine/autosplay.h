// Automatic splay angles over the main part of the array, the hinge check that holds typed angles
// to the model's step and maximum, and the switch between free and automatic splay.
#pragma once

#include "engine/tablemodel.h"

namespace orq {

// Distributes VerDispersion, less the junction and tail angles, over the main hinges as a
// geometric series in whole angle steps, never above the maximum, and offers the two remedies
// when the target is missed by more than 2 degrees.
void AutoVeer(Form1Core &c);

// Checks hinge box Index, or every box 0..25 when Index is 0, against the step and maximum of its
// model; corrects the texts, reads the boxes back and redraws when something changed.
void VerifierCharnieres(Form1Core &c, int Index);

// "Check": the hinge check of every box, then the hinge table again.
void Command19_Click(Form1Core &c);
// "Refresh": boxes to variables, automatic splay when it is on, redraw. oneRedraw leaves out the
// redraw of the read-back, which the final redraw supersedes (nothing shows in between).
void Command2_Click(Form1Core &c, bool oneRedraw = false);
// Option6(1) manual, Option6(0) automatic splay.
void Option6_Click(Form1Core &c, int Index);
// "Text Box": ticked, the hinge boxes stand in front of the angle lists so angles are typed;
// unticked, the lists stand in front and angles are picked.
void Check6_Click(Form1Core &c, bool ticked);
// A choice in hinge list Index: the list text goes into the box, committed as a double click.
void ListCan_Click(Form1Core &c, int Index);

} // namespace orq
