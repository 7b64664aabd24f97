// The optimisation tab's panel (FrameTab(12)): the remedies, the splay note, the plane
// statistics and their switches.
#pragma once

#include <memory>

#include "mainwindow/tabpanels.h"

namespace orq {

std::unique_ptr<Form1TabPanel> MakeOptimisationPanel(Form1 &form, const ControlRegistry &controls, Application &app);

} // namespace orq
