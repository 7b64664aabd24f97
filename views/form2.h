// The stop window of a level map run, "Stop mapping": it shows the run's progress in its caption,
// stops the run from its button, from Esc or from its close box, and can hide the running window.
// The main window's section map and the room view's maps share it; Tag names the running window.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>

#include "engine/engine_state.h"
#include "ui/controlregistry.h"

class QCheckBox;
class QPushButton;
class QTimer;

namespace orq {

// What the stop window reaches: the stop flag, the main window and its read-out timer, and the
// room view while it exists (null otherwise).
struct Form2Links {
  EngineState *engine = nullptr;
  QWidget *mainWindow = nullptr;
  QTimer *mainTimer = nullptr;
  std::function<QWidget *()> roomWindow;
};

class Form2 : public QDialog {
public:
  // Made when a run starts, as a tool window of owner, the window that runs the map: the window
  // manager keeps it above its owner and hands it the keys when it is clicked. It has no Qt parent,
  // so it stays enabled while the running window is disabled and shown while that window is
  // hidden. It deletes itself once unloaded.
  explicit Form2(Form2Links links, QWidget *owner = nullptr);
  // Destroyed while loaded (the program ends): the run's stop flag goes to 0 as on unload.
  ~Form2() override;

  // "1" the main window runs the map, "8" the room view.
  QString Tag;
  QCheckBox *Check1 = nullptr;
  QPushButton *Command1 = nullptr;

  // True until the window is unloaded (by the run or by the user).
  bool loaded() const { return loaded_; }
  // Unloads the window: the run's stop flag goes to 0 and the window goes away. Nothing happens
  // when it is unloaded already.
  void Unload();

  void Check1_Click();
  void Command1_Click();
  const ControlRegistry &controls() const { return controls_; }

protected:
  void closeEvent(QCloseEvent *event) override;
  // Esc presses the cancel button, Command1.
  void reject() override;

private:
  void fitTexts();

  Form2Links links_;
  ControlRegistry controls_;
  bool loaded_ = true;
};

} // namespace orq
