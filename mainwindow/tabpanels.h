// The tab panels of the main window (FrameTab(10) to FrameTab(16)), one class each. The builder
// creates and registers their controls from the design table under their own names; each panel
// then does its own widget work after the layout, connects its controls to the window's commands
// and shows its part of the table model.
#pragma once

#include <memory>
#include <vector>

#include "engine/editors.h"
#include "engine/tablemodel.h"
#include "mainwindow/core/application.h"
#include "mainwindow/core/layout.h"
#include "ui/controlregistry.h"

class QComboBox;
class QLineEdit;

namespace orq {

class Form1;
class ModelLists;

class Form1TabPanel {
public:
  Form1TabPanel(Form1 &form, const ControlRegistry &controls, Application &app)
      : form_(form), controls_(controls), app_(app) {}
  virtual ~Form1TabPanel() = default;
  Form1TabPanel(const Form1TabPanel &) = delete;
  Form1TabPanel &operator=(const Form1TabPanel &) = delete;

  // Widget work after the controls are placed: captions, alignment, focus, input limits, lists.
  virtual void arrange(const TableMetrics &) {}
  // Connects the panel's controls to the window's commands (once).
  virtual void connectControls() {}
  // Shows the panel's part of the table model.
  virtual void show() {}

protected:
  template <class T> T *ctl(const char *name, int index = -1) const { return controls_.get<T>(name, index); }
  Form1 &form_;
  const ControlRegistry &controls_;
  Application &app_;
};

// The box editors the panels of boxes share: focus, keys and double clicks of a watched box go to
// its family's editor; ForgetOldText drops the text an editor would restore.
class BoxEditors {
public:
  virtual ~BoxEditors() = default;
  virtual void watch(QLineEdit *edit, EditorFamily family, int index) = 0;
  virtual void ForgetOldText() = 0;
};

// What the user types in the box goes into the table model at once; the commands read it there.
void FollowBox(QLineEdit *edit, TextBox &box);

// The seven panels in the order of their index, 10 to 16.
std::vector<std::unique_ptr<Form1TabPanel>> MakeForm1TabPanels(Form1 &form, const ControlRegistry &controls,
                                                               Application &app, ModelLists &lists);

// Sets a drop-down list to items, rebuilding it only when they differ, with current selected
// (none when outside the list). Signals stay blocked.
void ShowList(QComboBox *combo, const std::vector<std::string> &items, int current);

} // namespace orq
