// The EASE window: the data sets of the store, the sixteen rows of the shown set, the lamp and
// "Activate" / "Apply". The commands run in the window's Qt-free core (easelink/form9core.h); the
// window mirrors its state into the controls and forwards the events.
#pragma once

#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "easelink/form9core.h"
#include "engine/engine_state.h"
#include "engine/state.h"
#include "ui/controlregistry.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace orq {

// What the EASE window asks of the program around it.
struct Form9Host {
  std::function<void()> hideMain;   // hide the main window and stop its cursor timer
  std::function<void()> showMain;   // the main window back: visible, timer, tab strip, redraw, fit
  std::function<void()> endProgram; // the program ends (the EASE start mode)
  // The Array window over the main window's current project.
  std::function<void()> showArray;
  // The room view, loaded when it is not, takes the related project's areas and loudspeakers.
  std::function<void(const std::string &Text8, const std::array<std::string, kSetRows> &SlotPaths, EaseRelation &rel)>
      toRoom;
  // The room view, loaded when it is not, takes row 0's project (already the current one) and the
  // rows 1 to ArrayCount.
  std::function<void(const std::array<std::string, kSetRows> &SlotPaths, int ArrayCount, const std::string &setName)>
      importToRoom;
};

class Form9 : public QWidget {
public:
  // modes: the start modes (the window clears ModeEASE); core and engine: the main program's state.
  Form9(StartModes &modes, Form1Core &core, EngineState &engine, Form9Host host, QWidget *parent = nullptr);
  ~Form9() override;

  // Runs the load; the window is shown, closes itself again or ends the program.
  void Form_Load();

  void List1_Click();
  void CommandAdd_Click();
  void CommandDel_Click();
  void CommandRen_Click();
  void Command9_Click(int Index);
  // A label dropped onto the rows' frame (source as dragIndex gives it), and the hidden "Add".
  void Frame5_DragDrop(int source);
  void Command6_Click();
  void Command7_Click(int Index);
  void Command22_Click(int Index);
  void Command2_Click();
  void Command23_Click();
  // "To LLC" and "Import to LLC", present and never shown (form9transfer.cpp).
  void Command1_Click();
  void Command19_Click();
  // The relation panel, present and hidden (form9relation.cpp): "...", the refresh, "Del", "Set
  // relation" and the double click on the EASE project box.
  void Command11_Click();
  void Command12_Click();
  void Command13_Click();
  void Command14_Click();
  void Text8_DblClick();
  void Check1_Click();
  void Check2_Click();
  void Check6_Click();
  void Timer1_Timer();
  // The pointer over row button Index (1 to 15): its caption and tooltip name the main window's project.
  void Command9_MouseMove(int Index);

  const Form9State &state() const { return st_; }
  const ControlRegistry &controls() const { return controls_; }
  QTimer Timer1;

protected:
  void closeEvent(QCloseEvent *event) override;
  // Esc in the name box, the cut-off boxes' Enter, and dragging a row label (or the main window's
  // project) onto a row label or onto the rows' frame.
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void buildControls();
  void buildRows();
  void buildSide();
  void buildRelation(QWidget *frame2);
  // The set list's Click: a press on any set, the one already selected too, and a move by the keys.
  void connectList();
  void showRelation();
  void makeRow(int i);
  void connectRow(int i);
  // Mirrors the core's state into the controls, without running their events.
  void showState();
  void ShowRows();
  void markChanged();
  // The drag source's index: 55 for the main window's project, the row for a row label, else -1.
  int dragIndex(QObject *o) const;
  bool frameDropEvent(QEvent *event);
  // Focus, keys and the double click of gain box i, and the keys of the count box.
  bool gainBoxEvent(int i, QEvent *event);
  bool countBoxEvent(QEvent *event);
  // The gain box's commit: a positive value becomes its negative.
  void commitGain(int i);
  // A change of the count box's text, typed or set by code.
  void Text2_Change();
  // The lamp and "Apply" after an edit, leaving the boxes as the user has them.
  void showMarks();
  // The main window's project in Label3(55), shortened in the middle when it is wider than the label.
  void showLabel3();

  StartModes &modes_;
  Form1Core &core_;
  Form9Env env_;
  Form9Host host_;
  Form9State st_;
  ControlRegistry controls_;
  bool ending_ = false;
  // The gain box a mouse click has just focused: that click selects its whole text.
  QLineEdit *selectOnPress_ = nullptr;
  // Set when a press on the set list moved its position, so the press does not run the Click twice.
  bool listMovedByPress_ = false;

  QListWidget *List1 = nullptr;
  QListWidget *List2 = nullptr;
  QLineEdit *Text1 = nullptr;
  QLineEdit *Text2 = nullptr;
  QLabel *Shape1 = nullptr;
  QLabel *Label1 = nullptr;
  QLabel *Label3 = nullptr;
  QLabel *Label2 = nullptr;
  QPushButton *CommandRen = nullptr;
  QPushButton *CommandAdd = nullptr;
  QPushButton *CommandDel = nullptr;
  QCheckBox *Check2 = nullptr;
  QCheckBox *Check6 = nullptr;
  QPushButton *Check1 = nullptr;
  QGroupBox *Frame5 = nullptr;
  QGroupBox *Frame3 = nullptr;
  QLabel *Label8 = nullptr;
  QLineEdit *Text8 = nullptr;
  std::vector<QPushButton *> Command22;
  std::vector<QPushButton *> Command9;
  std::vector<QLabel *> Label13;
  std::vector<QLineEdit *> Text3;
  std::vector<QComboBox *> Combo1;
  std::vector<QPushButton *> Command7;
};

} // namespace orq
