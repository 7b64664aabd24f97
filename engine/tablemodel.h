// The parameter boxes of the main window without the window: the texts, flags and limits of the
// system-parameter rows (VarPar), the hinge boxes (VarCan) with their angle lists (ListCan), the
// plane boxes (VarTri) and the module panel (VarMod), and the operations that keep them and the
// project variables equal in both directions. The main window mirrors this model in widgets.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/dialogs.h"
#include "engine/modellists.h"
#include "engine/result.h"
#include "engine/state.h"
#include "engine/units.h"

namespace orq {

inline constexpr int kParRows = 34;    // VarPar 0..33; rows 26..29 do not exist
inline constexpr int kHingeBoxes = 26; // VarCan, Label2, ListCan 0..25
inline constexpr int kPlaneBoxes = 28; // VarTri 0..27: box 4p + k is field k of plane p
inline constexpr int kModBoxes = 27;   // VarMod 1..26; slot 0 is not used
inline constexpr int kLimitSlots = 63; // LimiteBasse / LimiteHaute 0..62

// Colours as the program stores them (r + 256 g + 65536 b).
inline constexpr long kColourWhite = 0xFFFFFF;     // QBColor 15
inline constexpr long kColourLightGrey = 0xC0C0C0; // QBColor 7

struct TextBox {
  std::string Text;
  bool Visible = true;
  bool Enabled = true;
  long BackColor = kColourWhite;
};

struct LabelBox {
  bool Visible = true;
  bool Bold = false;
};

// A drop-down list of the angles allowed at one hinge.
struct HingeList {
  std::vector<std::string> Items;
  int ListIndex = -1;
  bool Visible = true;
  bool Enabled = true;
  // The step and maximum the items were built for; the list is rebuilt only when they change.
  float BuiltStep = 0;
  double BuiltMax = -1;
};

// A drawing surface's coordinate system: (Left, Top)-(Right, Bottom) in user units.
struct SurfaceScale {
  double Left = 0;
  double Top = 0;
  double Right = 0;
  double Bottom = 0;
};

// The parameter boxes as the window is built: the "Articulation" twin only shows its row.
inline std::array<TextBox, kParRows> DesignParBoxes() {
  std::array<TextBox, kParRows> boxes{};
  boxes[33].Enabled = false;
  return boxes;
}

struct TableModel {
  std::array<TextBox, kParRows> VarPar = DesignParBoxes();
  std::array<LabelBox, kParRows> Label1{};
  std::array<double, kLimitSlots> LimiteBasse{};
  std::array<double, kLimitSlots> LimiteHaute{};

  std::array<TextBox, kHingeBoxes> VarCan{};
  std::array<LabelBox, kHingeBoxes> Label2{};
  std::array<HingeList, kHingeBoxes> ListCan{};
  bool HingeFrameEnabled = true;
  bool Check6 = false; // true: the hinge angles are typed in the boxes, false: picked from the lists

  std::array<TextBox, kPlaneBoxes> VarTri{};

  std::array<TextBox, kModBoxes> VarMod{};
  // Texts the module panel was last written with, so only boxes the user changed are read back.
  std::array<std::string, kModBoxes> VarModShown{};
  std::string Label18;      // caption: the polar file of the main model
  std::string Label18Shown; // as last written by the refresh
  int Combo4 = 0;           // selected front-profile shape
  int Combo4Shown = 0;
  bool MenuLaboratoireVisible = false;

  // Window state the operations consult.
  bool TabStrip1Visible = true;                       // the refreshes do nothing while the tab strip is hidden
  bool Picture1Visible = false;                       // the section view; while hidden nothing is rescaled or drawn
  std::string Caption;                                // the main window's caption
  std::string Tag;                                    // the main window's Tag: the path of the current project
  std::string TextComment = "System description\r\n"; // the description box

  float VerDispersionMax = 0;
  std::optional<double> LastModuleCount; // module count of the last RenouvelerTable2

  // Remedies of the automatic splay (buttons Command14(0) and (1), hints of Command14(10), (11)).
  std::array<bool, 2> RemedyVisible{};
  std::array<std::string, 2> RemedyHint{};
  std::optional<double> SuggestedPieces;
  std::optional<float> AchievableDispersion;
  bool Command33Visible = false; // note "angles are set manually", shown while automatic splay is off

  // Section view: width-to-height ratio and the coordinate systems set by RenouvelerVariables.
  double ProportionVue = 0;
  bool FitRunning = false;     // the fit of the view is running
  bool UpgradeRunning = false; // an old project file is being rewritten
  bool SearchRunning = false;  // the optimisation search runs: the project and models stay
  SurfaceScale Picture1Scale, PictureFrecScale, SliderHScale, SliderVScale;
};

// What the engine asks of the windows and of the other subsystems. An empty hook does nothing.
struct Form1Hooks {
  std::function<void()> Clair;                          // redraw the section and the levels along the planes
  std::function<void()> MenuOptimum_Click;              // fit the view (sets LargeurVue and GaucheVue)
  std::function<void(Modele &)> StampModelRecord;       // derive the stamped fields of a model record
  std::function<void(const std::string &)> ChoixModele; // load and choose the main model by name
  std::function<void()> ModeleKept;                     // choose the main model in memory, loading nothing
  std::function<Status()> SAPR;                         // solve the geometry with the stored top angle
  std::function<void()> ControleSon;                    // level at the reference point
  std::function<void()> MetNuage;                       // refresh the level statistics
  std::function<void()> FasOptima;                      // refresh the optimisation tab
  std::function<void(const std::string &)> UpdateLastProject;
  std::function<void(int)> VarCan_DblClick;  // commit hinge box i as a double click does
  std::function<void()> Slider_Change;       // the view moved: rescale and refresh the levels
  std::function<void()> ClearStatus;         // clear the status read-outs
  std::function<void()> DessinBandeTribunes; // draw the levels along the planes into the band plot
  std::function<void(int)> DessinModele;     // draw the module scheme with the dimension of a row (-1 none)
  std::function<void()> DessinBatterie;      // draw the array in the section view
  std::function<bool()> ProjectSaveBanned;   // the project may not be saved (a split model is current)
  std::function<void()> ProjectReplaced;     // a read (a load or an import) replaced the project
};

// The engine half of the main window: the state it works on and what it calls.
struct Form1Core {
  Project &p;
  Folders &f;
  TableModel &t;
  Units &u;
  Dialogs &dlg;
  Form1Hooks hooks{};
};

// The model lists' calls into the parameter boxes: the tail rows after a load, the model row and
// module panel, and the read-back of the boxes.
class TableModelListHooks : public ModelListHooks {
public:
  explicit TableModelListHooks(Form1Core &c) : c_(c) {}
  void modelLoaded(const ModelLoadResult &result) override;
  void refreshModelRow() override;
  void refreshVariables() override;

private:
  Form1Core &c_;
};

// Shows or hides the tail rows 23 and 25 with their labels (done by the loading of the main model).
void ShowTailRows(TableModel &t, bool shown);

// Boxes from the variables. Index -1: every row, the twins, the hinge and plane tables; 0: row 0,
// its twin and the hinge table; 7; 41: row 7 and the planes; 16: rows 16, 23 and the module panel;
// 23: row 23 and the hinge table; 40: the hinge table; 42: the twins; another row: that row.
void RenouvelerTable(Form1Core &c, int Index);
// One row or group after a single change, and the hinge lists when the count or the angles change.
void RenouvelerTable2(Form1Core &c, int Index);
// Boxes back into the project variables, then the view is rescaled and redrawn.
void RenouvelerVariables(Form1Core &c);
// The module panel back into ModelePrincipal: only the boxes whose text changed are read.
void RenouvelerVariablesMod(Form1Core &c);

} // namespace orq
