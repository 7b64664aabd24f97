// The stop window of a level map run, "Stop mapping": it shows the run's progress in its caption,
// stops the run from its button, from Esc or from its close box, and can hide the running window.
// It is the one window the user can act in during a run, so it takes the keyboard when it shows and
// takes it back while loaded whenever a disabled window (the running one) gets it.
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
class QWindow;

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
  void showEvent(QShowEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  // Esc presses the cancel button, Command1.
  void reject() override;

private:
  void fitTexts();
  // Activates the window, raises it and gives "Stop Mapping" the focus.
  void takeKeyboard();
  void focusWindowChanged(QWindow *focus);

  Form2Links links_;
  ControlRegistry controls_;
  bool loaded_ = true;
  // Set from showing until the window is first exposed: the window manager may have refused the
  // activation asked for before the window was mapped.
  bool exposePending_ = false;
};

} // namespace orq
