// The Array window "Array Window": the array in detailed side view with zoom and pan, and the
// module on its bumper bar, each beside its property list; a summary line that also takes typed
// commands in the module view, and a red rigging warning.
#pragma once

#include <QMainWindow>
#include <functional>
#include <string>

#include "engine/dialogs.h"
#include "engine/state.h"
#include "engine/units.h"
#include "ui/controlregistry.h"
#include "views/core/arrayview.h"
#include "views/core/arraywindow.h"

class QListWidget;
class QPlainTextEdit;
class QScrollBar;

namespace orq {

class CanvasWidget;

// What the window works on and asks of the main window.
struct Form4Context {
  Project &p;
  Units &u;
  Folders &f;
  StartModes &modes;
  Dialogs &dlg;
  // The suspension found by the detailed array drawing, shared with the main window.
  Suspension &suspension;
  // The main window's inner width in twips: the hinge circles are 1/8000 of it.
  std::function<double()> innerWidthTwips;
  // The main model's name as the main window's model list shows it.
  std::function<std::string()> modelListName;
  // Shows the main window's "Modules" tab button.
  std::function<void()> showModulesTab;
};

class Form4 : public QMainWindow {
public:
  explicit Form4(Form4Context ctx, QWidget *parent = nullptr);

  void Form_Load();
  void Optimum_Click();
  void Option1_Click(int Index);
  void Check1_Click();
  void List1_Click();
  void List1_DblClick();
  void Picture2_Click();
  void MenuRefrech_Click();
  void MenuSiluet_Click();
  void MenuCopy_Click(int Index);
  void Close_Click();
  void Picture1_MouseDown(Qt::MouseButton button, double X, double Y);
  void Picture1_MouseMove(bool leftHeld, double X, double Y);
  void Picture1_MouseUp(Qt::MouseButton button, double X, double Y);
  void Slider1_Change();
  void Slider1_Scroll();
  void Text1_Change();
  void DessinSysteme();
  void FillPropertyLists();
  // The module picture drawn without or with a highlighted row.
  void DessinCanon(int LineSug);
  // Saves the array picture and the module picture as BMP files; "" or the reason.
  std::string SavePictures(const std::string &arrayPath, const std::string &modulePath);

  const ControlRegistry &controls() const { return controls_; }
  const ArrayViewState &viewState() const { return view_; }

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  // Tab and Shift+Tab pass by a control lying unseen under another one.
  bool focusNextPrevChild(bool next) override;

private:
  template <class T> T *ctl(const char *name, int index = -1) const { return controls_.get<T>(name, index); }
  void buildControls();
  void buildArrayFrame(QWidget *client);
  void buildModuleFrame(QWidget *client);
  void buildMenus();
  void connectControls();
  void setTextQuietly(const std::string &text);
  void applyScale(const ViewScale &s);
  ViewScale currentScale() const;
  bool arraySelected() const;

  Form4Context c_;
  ControlRegistry controls_;
  ArrayViewState view_;
  // The module list's selected row when the last mouse press on it began.
  int rowAtPress_ = -1;
};

} // namespace orq
