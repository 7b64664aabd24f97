// The captions of the parameter, hinge and plane column labels come from the project file's
// line-label table, so the window and the file can never disagree.
#pragma once

#include "engine/labels.h"
