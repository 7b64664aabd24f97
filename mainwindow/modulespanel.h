// The Modules tab's panel (FrameTab(15)): the module boxes, the model lists, the front shapes,
// the scheme buttons and the commands of the model editor.
#pragma once

#include <memory>

#include "mainwindow/tabpanels.h"

namespace orq {

std::unique_ptr<Form1TabPanel> MakeModulesPanel(Form1 &form, const ControlRegistry &controls, Application &app,
                                                ModelLists &lists, std::shared_ptr<BoxEditors> editors);

} // namespace orq
