// The mouse tools of the section view, over the view's own scale (section cm): "Draw" sets marker
// A with a click or a line A-B with a drag; "SPL" writes level labels at clicked points or along
// a dragged line. Each tool is a small class behind one interface; what they change is plain data
// the window mirrors into its overlay widgets, and what they ask for comes back as an action.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/acoustics.h"
#include "engine/state.h"

namespace orq {

inline constexpr int kSplLabels = 41; // SPL(0) .. SPL(40)

struct SplLabel {
  bool Visible = false;
  double Left = 0;
  double Top = 0;
  std::string Caption;
};

// The overlay state of the section view the tools work on.
struct SectionOverlay {
  bool AShown = false;
  bool BShown = false;
  PointYZ A;
  PointYZ B;
  bool LineABShown = false; // from A to B
  bool LinePShown = false;  // the level tool's rubber band
  PointYZ LineP1;
  PointYZ LineP2;
  std::array<SplLabel, kSplLabels> SPL;
  int CompteurEtiquettes = 30;
  double NbEtiquettesLigne = 0;
  PointYZ DragStart;
  std::optional<double> CurseurY;
  double CurseurZ = 0;
  // The width of the response marker Shape2, in section cm: the offset of click labels.
  double Shape2Width = 0;
};

enum class MouseButton { Left, Right, Middle };

// What the window is to do after an event.
enum class ToolRequest { None, PointContext, LineContext, FrequencyResponse };

struct ToolResult {
  ToolRequest request = ToolRequest::None;
  bool clearStatus = false;
  PointYZ at; // the point of a frequency response
};

// Levels at many points at the selected band, single frequency; empty where none.
using LevelSource = std::function<std::vector<std::optional<double>>(const std::vector<PointXY> &)>;

struct ToolContext {
  SectionOverlay &o;
  double LargeurVue = 0;
  PointYZ PointRef;
  LevelSource levels;
  bool absolute = false; // "Max" rather than "Rel"
  bool graf = false;     // "graf": a click also opens the response
};

class SectionTool {
public:
  virtual ~SectionTool() = default;
  virtual ToolResult press(ToolContext &c, MouseButton b, double y, double z) = 0;
  // Buttons held: left when leftHeld.
  virtual ToolResult move(ToolContext &c, bool leftHeld, double y, double z) = 0;
  virtual ToolResult release(ToolContext &c, MouseButton b, double y, double z) = 0;
  virtual void activate(ToolContext &) {}
  virtual void deactivate(ToolContext &) {}
};

class DrawTool : public SectionTool {
public:
  ToolResult press(ToolContext &c, MouseButton b, double y, double z) override;
  ToolResult move(ToolContext &c, bool leftHeld, double y, double z) override;
  ToolResult release(ToolContext &c, MouseButton b, double y, double z) override;
};

class SplTool : public SectionTool {
public:
  ToolResult press(ToolContext &c, MouseButton b, double y, double z) override;
  ToolResult move(ToolContext &c, bool leftHeld, double y, double z) override;
  ToolResult release(ToolContext &c, MouseButton b, double y, double z) override;
};

// The cursor position follows the mouse while A is hidden.
void TrackCursor(SectionOverlay &o, double y, double z);

// The plane point under A for "Move 0 dB ref.point on listening plane": the first active plane
// spanning A's distance, at its height there plus the ear height; none when no plane spans it.
std::optional<PointYZ> PointOnPlane(const Project &p, const PointYZ &A);

// "Move listening plane #" n (Index = n - 1): only while the line AB shows; plane Index gets A as
// its front edge and B as its rear edge, whatever their order, and becomes active. True when the
// plane changed.
bool MoveTribune(Project &p, int Index, const SectionOverlay &o);

// "Move and rotate array": the top angle that aims the top element from A towards B.
double AngleFromLine(const PointYZ &A, const PointYZ &B);

} // namespace orq
