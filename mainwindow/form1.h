// The main window: the start screen, then the working window with its tool bars, drawing frame,
// tab panels, tab strip, status bar and brand block. Controls carry their names and indexes;
// the layout places them once, in twips, for the size of the window at load. Every command's
// logic runs headless in the core libraries; the methods here call it and show the result.
#pragma once

#include <QMainWindow>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/modellists.h"
#include "engine/optimisation.h"
#include "engine/tablemodel.h"
#include "mainwindow/core/application.h"
#include "mainwindow/core/form1layout.h"
#include "mainwindow/core/layout.h"
#include "mainwindow/core/listhooks.h"
#include "mainwindow/core/report.h"
#include "mainwindow/core/snapshots.h"
#include "mainwindow/core/startup.h"
#include "ui/controlregistry.h"
#include "views/core/arrayview.h"
#include "views/core/levelmap.h"
#include "views/core/sectiontools.h"
#include "views/core/sectionview.h"

class QAction;
class QMenu;

namespace orq {

class CanvasWidget;
class Form1TabPanel;
class Form2;

class Form1 : public QMainWindow {
public:
  explicit Form1(Application &app, QWidget *parent = nullptr);
  ~Form1() override;

  // The start-up: command line, folders and settings, layout, units, the project and the start
  // screen. innerWidth and innerHeight are the client area in twips; without them the area of
  // the maximised window on its screen.
  void Form_Load(const StartEnvironment &env, std::optional<int> innerWidth = std::nullopt,
                 std::optional<int> innerHeight = std::nullopt);
  // Lays out the window for a client area of w x h twips.
  void Layout(int w, int h);
  void Translation();

  void MenuContinue_Click();
  void Timer2_Timer();
  void label19_Click(int Index);
  void Image3_Click();
  void TabStripOption_Click(int Index);
  void Combo5_Click();
  void MenuPropose_Click();
  void MenuContenu_Click();

  // The menus, tool buttons and overlay panels.
  void Command5_Click(int Index);
  void Command9_Click(int Index);
  void Check3_Click();
  void Command4_Click();
  void combo5_Scroll(int position);
  // The open band list closed, by a choice or by Escape.
  void combo5ListClosed();
  void MenuDir_Click();
  void MenuCopie_Click(int Index);
  void MenuQuitter_Click();
  void MenuClaire_Click();
  void MenuAxis_Click();
  void MenuGrille_Click();
  // Closing the window: cancel is set when the window is to stay.
  void Form_Unload(bool &cancel);

  // The project commands of the File menu and the tool bar.
  void MenuNouveau_Click();
  void MenuOuvrir_Click();
  void MenuGarder_Click();
  void MenuGarderA_Click();
  void MenuDefault_Click();
  void MenuLast_Click();
  void MenuLiquidateur_Click();
  // The distance and size units, and their buttons that pop up the unit menus.
  void MenuMM_Click(int Index);
  void MenuMb_Click(int Index);
  void Command6_Click(int Index);

  // The engine operations of the window: each works on the table model and the project, then the
  // widgets show the model again.
  void SAPR();
  void Clair();
  void MenuOptimum_Click();
  void Slider_Change();
  void MetNuage();
  void ControleSon();
  void CheckTri_Click(int Index);
  void ColourTribuneBoxes();
  void Option6_Click(int Index);
  // The hinge panel's "Text Box" switch and its "Check".
  void Check6_Click();
  void Command19_Click();
  // Loads the model file of that name into the main model, with its tail.
  void LoadModelFile(const std::string &name);
  // Sets every parameter, hinge, plane and module widget, the model lists and the window caption
  // from the table model.
  void ShowTable();

  Form1Core &core() { return core_; }
  // The main window back after the EASE window closed: visible, its timer, tab strip, drawing and fit.
  void ReturnFromEase();
  ModelLists &modelLists() { return lists_; }
  // True when the start-up ended the program (the model files could not be made).
  bool startAborted() const { return startAborted_; }
  // True while the window's close asks its question about unsaved changes.
  bool closeAsking() const { return closeAsking_; }

  // The registry of every control and menu entry: typed look-ups that fail loudly.
  const ControlRegistry &controls() const { return controls_; }
  // A control or menu entry by name and index (-1 for a single control); null when missing.
  QObject *control(const QString &name, int index = -1) const { return controls_.find(name, index); }
  QWidget *widget(const QString &name, int index = -1) const;
  QAction *action(const QString &name, int index = -1) const;
  // The place of a widget in twips, as the layout set it.
  QRect twips(const QWidget *w) const { return toQRect(controls_.twips(w)); }

  const TableMetrics &metrics() const { return metrics_; }
  double ProportionVue() const { return proportionVue_; }
  int TabStripHeight() const { return tabStripHeight_; }
  bool startScreenUp() const { return startScreen_; }
  const std::string &TextCommand() const { return textCommand_; }
  Application &app() { return app_; }
  // The picture of the start screen, which the About box shows on a click.
  QPixmap startPicture() const;

  // The plane statistics, the Modules tab, the snapshots (declared together; defined in
  // form1planes.cpp and its neighbours).
  // Samples the listening planes; the list, the title and the level plot show the results while
  // PictureBliz's own visibility flag is on. Toujours samples even when it is off.
  void BlizSonTribun(bool SiLarge, bool Toujours);
  void Check5_Click();
  void PictureBliz_Click();
  // The Modules tab: Command15 0 "Export", 1 "Save", 3 "PLR", 4 "Save As...", 5 "Cancel".
  void Command15_Click(int Index);
  void Combo4_Click();
  void Combo4_Scroll(int position);
  // The open shape list closed, by a choice or by Escape: the shape in force is the entry shown.
  void Combo4ListClosed();
  void Command1_Click();
  void Command13_Click(int Index);
  // The loudspeaker scheme of the main model with the dimension of parameter row Index (-1 none).
  void DessinModele(int Index);
  // "Array": the Array window, with its "M" box shown exactly when the "Modules" tab button is.
  void MenuMassif_Click();
  void Combo1_KeyPress(int KeyAscii);
  void MenuLaboratoire_Click();
  // Draws the polar diagram of the band selected in List4, from the model or from its file.
  void List4_Click();
  void Command23_Click();
  // The save commands are offered unless a splitting disabled saving the project.
  void ShowSaveCommands();
  float MargeSchema = 0.2F;
  // The snapshots: take one, show snapshot Index (0 closes the album view), copy the shown SPL
  // picture (0) or plot (1).
  void Command12_Click();
  void Command16_Click(int Index);
  void Command21_Click(int Index);
  // Shows the point-response panel whole over what lies beneath, its read-out after its caption.
  void ShowResponsePanel();
  SnapshotAlbum Album;

  QTimer Timer1;
  QTimer Timer2;

  // The section view's drawings, its bars and its status read-out (form1views.cpp).
  void DessinGrille();
  void DessinTribunes();
  void DessinBatterie();
  void DessinBandeTribunes();
  // The response at (X, Y) in the response panel, marked by Shape2 in the section view.
  void FrequencyResponseAt(double X, double Y, bool Absolute);
  void ClearStatus();
  void SliderH_Change();
  void SliderV_Change();
  // The grid line objects of the section view, mirrored into the line widgets over Picture1.
  SectionGrid Grille;
  // What the last detailed array drawing found on the bumper bar.
  Suspension SuspensionBatterie;
  // The level map's sample spacing.
  double PasCarte = 0;
  // The markers, lines, level labels and cursor of the section view's mouse tools.
  SectionOverlay Overlay;
  void Timer1_Timer();
  void OptionP_Click(int Index);
  void SPL_Click(int Index);
  void Picture1_MouseDown(MouseButton Button, double X, double Y);
  void Picture1_MouseMove(bool leftHeld, double X, double Y);
  // The mouse over a tab panel: the cursor has left the section view, the read-out forgets it.
  void FrameTab_MouseMove(int Index);
  void Picture1_MouseUp(MouseButton Button, double X, double Y);
  // The polar diagram window, and the HTML report with its file window (form1report.cpp).
  void MenuDiagramme_Click();
  void MenuRapport_Click();
  void Rapport();
  void connectReport();
  // The captions and box texts the report shows, as the window shows them.
  ReportTexts reportTexts() const;
  // The optimisation tab (form1optimisation.cpp): the tab's refresh, "Apply" and the step buttons,
  // the search, the variant memory, the remedies, the wide band and the deviation graph's click.
  void FasOptima();
  void Command30_Click(int Index);
  void Command40_Click(int Index);
  void Command10_Click(int Index);
  void Command11_Click(int Index);
  void Command14_Click(int Index);
  void Command14_MouseDown(int Index);
  void Check7_Click();
  void Picture4_Click();
  Optimisation Optim;
  // The point and line context menus.
  void MenuPtClear_Click();
  void MenuPtBatterie_Click();
  void MenuSpl_Click();
  void MenuPtNuage_Click();
  void MenuMerrteNuage_Click();
  void MenuLnClear_Click();
  void MenuLnBatterie_Click();
  void MenuTribune_Click(int Index);
  // The listening-planes tab's plane buttons: the line A-B becomes plane Index.
  void Command18_Click(int Index);
  // The profile plot of plane Index at band Octave into Target (the report's pictures).
  void DessinProfilSon(int Index, CanvasWidget *Target, int Octave);

  // The level map of the section (form1levelmap.cpp): "SPL mapping", "Wave", the run, its end and
  // the isolines of one cell edge on Picture5.
  void MenuStart_Click();
  void MenuDistribution_Click();
  void Couverture();
  void StopTapiage();
  void DessinLigne(double Ln, double Lk, double X, double Y, double L1, double L2, double L3, double L4, bool Cg);
  // The stop window while a run shows it, else null.
  Form2 *stopWindow() const;
  bool mappingRuns() const { return mapping_; }
  // The previous column's samples (row + 1), kept from one run to the next, and the map's pixel.
  std::vector<std::optional<double>> ColonneNiveaux;
  double PixelCarte = 0;
  // The "Clipboard" menu centred at a point of the screen (the plots' right button).
  void PopUpClipboard(QPoint at);

private:
  void connectViews();
  void connectLevelMap();
  // A close request during a run stops the run and closes the window after it; true then.
  bool levelMapCloseRequest();
  void levelMapBegin();
  void levelMapEnd();
  void levelMapDraw(const LevelMapSettings &s);
  QPointer<Form2> form2_;
  bool mapping_ = false;
  bool closeAfterMap_ = false;
  // The scales of the mapping applied to the section picture, the rulers and the band plot.
  void applySectionScales();
  void showGridLines(const char *name, const std::vector<GridLine> &lines);
  void clairReset();
  void clairFinish();
  void connectTools();
  // The overlay widgets follow Overlay.
  void showOverlay();
  SectionTool &currentTool();
  ToolContext toolContext();
  void popUpContext(const char *menu);
  OptimisationCore optimisationCore();
  void connectOptimisation();
  void showOptimisation();
  void showSearchState();
  void showGraphMarker();
  double graphMarkerLeft() const;
  // A close during a search stops it first; the window closes when the search has ended.
  bool stopSearchBeforeClose();
  bool closeAfterSearch_ = false;
  bool sliderPending_ = false;
  long clairCount_ = 0;
  DrawTool drawTool_;
  SplTool splTool_;

public:
protected:
  void closeEvent(QCloseEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;
  // Tab and Shift+Tab pass by a control lying unseen under another one.
  bool focusNextPrevChild(bool next) override;

private:
  template <class T> T *ctl(const char *name, int index = -1) const { return controls_.get<T>(name, index); }
  QAction *makeAction(QMenu *menu, const QString &name, int index = -1);
  QMenu *makeMenu(QMenu *parentMenu, const QString &name, int index = -1);
  void buildDesign();
  void buildMenus();
  void connectCommands();
  void tabStripMouse(QEvent *event);
  void showUnits();
  // After a command that may have replaced the project: the widgets show the model again.
  void afterProjectCommand();
  void applyLayout(const Form1LayoutResult &layout);
  void showStartPictures();
  void placeStartLabels(int W);
  // The client area in pixels below the menu bar the shown window has once a window manager
  // maximised it, or the working area less a frame; and the least client area that leaves room
  // for a title bar on the working area.
  MainWindowArea maximisedClientArea();
  void setTabStripVisible(bool visible);
  void setPicture1Visible(bool visible);
  void connectEdits();
  void showLastProject(const std::optional<LastProjectMenu> &last);
  void loadStart(const StartEnvironment &env, std::optional<int> innerWidth, std::optional<int> innerHeight);
  // A gesture of the start screen: run now, or, while the start-up still loads (it lets events
  // run while it waits for the window's client area), held and run once the load has ended.
  void startScreenCommand(const std::function<void()> &command);

  Application &app_;
  // Answers when the application gives no dialogs: every question gets its safe answer.
  std::unique_ptr<Dialogs> ownDialogs_;
  Form1Core core_;
  WindowModelListHooks listHooks_;
  ModelLists lists_;
  ControlRegistry controls_;
  std::vector<std::unique_ptr<Form1TabPanel>> panels_;
  bool startAborted_ = false;
  bool closeAsking_ = false;
  bool editsConnected_ = false;
  QWidget *client_ = nullptr;
  TableMetrics metrics_;
  double proportionVue_ = 0;
  int tabStripHeight_ = 2088;
  bool startScreen_ = true;
  bool loading_ = false;
  std::function<void()> heldStartCommand_;
  std::string textCommand_;
  StartTimeout timeout_;
  // The last bunch file imported or exported, and the last report named in the report dialogs.
  std::string ViaImport_;
  std::string FichierRapport_;
};

} // namespace orq
