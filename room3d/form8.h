// The room window: the scene in a picture seen from any direction, its tool bar, view controls and
// panels. The scene, its drawing and its commands run headless in the room core; the methods here
// call them and show the result.
#pragma once

#include <QIcon>
#include <QImage>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "easelink/datasetstore.h"
#include "engine/tablemodel.h"
#include "mainwindow/core/application.h"
#include "room3d/core/easefiles.h"
#include "room3d/core/easeimport.h"
#include "room3d/core/projection.h"
#include "room3d/core/scene.h"
#include "room3d/core/scenedraw.h"
#include "room3d/core/viewcontrol.h"
#include "ui/controlregistry.h"

class QRadioButton;
class QLabel;

namespace orq {

class CanvasWidget;
class Form8Panels;
struct EaseRelation;
class Form2;
struct RoomMapResult;

// What the room window asks of the rest of the program.
struct RoomWindowLinks {
  std::function<void()> HideMain;    // the main window hidden, its cursor timer stopped
  std::function<void()> RestoreMain; // the main window shown, refreshed and fitted, its timer on
  std::function<void(const QImage &)> AddSnapshot;
  std::function<void()> ShowGallery;
  std::function<void()> ShowTextEditor; // the interface-text editor over this window's controls
  std::function<void()> EndProgram;
  // Whether the main window's debug menu is checked (the room files' debug listing).
  std::function<bool()> DebugOn;
  // The main window's icon: the close button's picture while it is pressed.
  std::function<QIcon()> MainIcon;
};

class Form8 : public QMainWindow {
public:
  Form8(Application &app, Form1Core &core, RoomWindowLinks links, QWidget *parent = nullptr);
  ~Form8() override;

  // Load: tool bar, lists, layout, the main window hidden, the start view and the start scene.
  void Form_Load();
  // Unload: outside the three-dimensional mode the main window comes back.
  void Form_Unload();

  // Scene commands: Open, Save as, Save, Close. Those that write the scene commit the box being
  // edited first.
  void Command7_Click();
  void Command20_Click();
  void MenuSave_Click();
  void Command14_Click();
  // The close button's looks: its pressed picture outside the three-dimensional mode, its tooltip
  // "Exit" in it; the release puts its own picture back.
  void Command14_MouseDown();
  void Command14_MouseMove();
  void Command14_MouseUp();
  // The termination request of the three-dimensional mode: the box being edited commits, then the
  // scene goes to the backup file, without any question. False when the write failed (said on standard error).
  bool WriteInsuranceNow();

  // View: presets, scroll bars, "0", panning.
  void Command2_Click(int Index);
  void HScroll2_Change();
  void VScroll2_Change();
  void VScroll22_Change();
  void Command1_Click();
  void Picture1_MouseMove(Qt::MouseButtons buttons, double X, double Y);
  void Picture1_MouseUp();
  void RenouvelerVue();
  void DessinVert3D();
  void Par2Scroll();
  void Combo5_Click();
  void Combo2_Click();

  // The whole redraw. Redraws asked for within one pass of the event loop (a slider dragged, a
  // preset setting both angles) draw once, when the pass ends.
  void DessinTotale();

  // Tool bar and small commands.
  void Check1_Click(int Index);
  void Command3_Click();
  void Timer1_Timer();
  void Command4_Click();
  void Command8_Click();
  void MenuCopy_Click();

  // "Export areas from EASE", and the EASE window's "To LLC" and "Import to LLC" once it has made
  // row 0's project the current one; the window is loaded first when it is not (form8ease.cpp).
  void Command27_Click();
  void EaseToLLC(const std::string &Text8, const std::array<std::string, kSetRows> &SlotPaths, EaseRelation &rel);
  void EaseImportToLLC(const std::array<std::string, kSetRows> &SlotPaths, int ArrayCount,
                       const std::string &activeSetName);
  // The room files' debug listing in the slim picture box Picture3, over the scene's picture until
  // it is clicked.
  void ShowEaseListing(const EaseListing &lines);
  // Level maps: "Sound" and "Run" map the areas, or the coordinate planes with "Plane
  // coordinates"; the level at the reference point of the last run.
  void Command5_Click();
  void CarteTapi3d();
  void CartePlans3d();
  std::optional<double> NiveauRef3d;
  // The stop window of the running map; null when none runs.
  Form2 *stopWindow() const;

  Scene &scene() { return app_.scene; }
  RoomSelection &selection() { return sel_; }
  const ControlRegistry &controls() const { return controls_; }
  CanvasWidget &picture1() const;
  // The array markers over the picture, made on first use.
  QRadioButton *Option3(int n);
  // The reference-point marker over the picture, made on first use.
  QLabel *Image1();
  QTimer Timer1;
  // How many whole redraws the window has drawn.
  long drawsDone() const { return drawsDone_; }
  // The panels on the room core's steps.
  Form8Panels &panels() { return *panels_; }

protected:
  void closeEvent(QCloseEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;
  // Tab and Shift+Tab pass by a control lying unseen under another one.
  bool focusNextPrevChild(bool next) override;

private:
  friend class Form8Panels;
  template <class T> T *ctl(const char *name, int index = -1) const { return controls_.get<T>(name, index); }
  void buildDesign();
  void buildMenus();
  void connectControls();
  void Layout(int W, int H);
  void layoutClient();
  void applyTexts();
  void setScroll(const char *name, int value);
  SceneDrawOptions drawOptions() const;
  void placeMarkers();
  void drawScene();
  void drawAxes();
  void ensureLoadedForEase();
  void connectMaps();
  void runMap(bool planes);
  void mapBegin();
  bool mapRow(const std::string &caption);
  void mapEnd(bool planes, const RoomMapResult &r);

  Application &app_;
  Form1Core &core_;
  RoomWindowLinks links_;
  RoomSelection sel_;
  ControlRegistry controls_;
  QWidget *client_ = nullptr;
  ProjectionCache cache_;
  SceneDrawState drawState_;
  PanDrag pan_;
  std::set<std::string> converted_;
  std::optional<int> LastToolButton;
  std::vector<QRadioButton *> option3_;
  QLabel *image1_ = nullptr;
  bool loaded_ = false;
  bool ending_ = false;
  bool redrawPending_ = false;
  bool blank_ = false; // the picture stays empty behind the Open dialog
  bool axesOnTop_ = false;
  long drawsDone_ = 0;
  std::unique_ptr<Form8Panels> panels_;
  EaseFilePaths easePaths_;
  QPointer<Form2> form2_;
  bool mapping_ = false;
  std::optional<QIcon> command14Icon_; // the close button's own picture while it shows the pressed one
};

} // namespace orq
