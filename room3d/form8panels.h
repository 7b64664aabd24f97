// The room window's panels on their steps: each control copies the panel values out of the
// widgets, runs its one step of the room core, shows the values again and, where the step asks for
// it, redraws the scene. Also the area markers over the picture and the drawing of the panel stack.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <array>
#include <bitset>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "room3d/core/dragging.h"
#include "room3d/core/roompanels.h"
#include "room3d/core/scenedraw.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace orq {

class Form8;
class MarkerLine;

class Form8Panels : public QObject {
public:
  explicit Form8Panels(Form8 &w);

  // The panel values the widgets show; the tool-bar state lives here only.
  RoomPanels ui;

  // The panel values and the option boxes as a window loaded afresh has them.
  void reset();

  // Copies the widgets in, runs step, copies the values back; one redraw when redraw is set.
  void run(const std::function<void(PanelContext &)> &step, bool redraw);

  // An option box of the options panel ticked or cleared: its step, then the redraw.
  void optionClick(int Index, bool on);

  // "<", ">" or an area marker: the step with the markers placed again, without a whole redraw.
  void chooseArea(const std::function<void(PanelContext &)> &step);

  // The hooks of the scene drawing: the area markers placed, the panel stack drawn.
  void placeAreaMarkers();
  // Shows again the marker that a drag made invisible; every redraw of the markers calls it.
  void showDragged();
  void drawStack(RoomPicture &picture);

  // The overlay markers of the areas, made on first use.
  QRadioButton *Option4(int n);
  QLabel *Label26(int i);
  QLabel *Label27(int i);
  QPushButton *Command26(int i);
  QWidget *Shape26(int i);
  // The current area's edge lines d-a, a-b, b-c, c-d and the dotted rubber band over the same
  // edges, i 0..3; both show while the areas panel does.
  MarkerLine *Line2(int i) const { return line2_.at(static_cast<std::size_t>(i)); }
  MarkerLine *Line4(int i) const { return line4_.at(static_cast<std::size_t>(i)); }

  // The camber list's step for the row chosen.
  void List1_Click(int row);

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  enum class Box { Text1, Text2, Text3, Text4, Text5 };
  void connectSpeaker();
  void connectAreas();
  void connectStackAndOptions();
  void watch(QWidget *w, Box box, int index);
  bool boxEvent(QLineEdit *edit, Box box, int index, QEvent *event);
  bool dragEvent(QWidget *w, QEvent *event);
  bool overPicture(QWidget *dragged, QPoint global) const;
  void gather();
  void scatter();
  void scatterSpeaker();
  void scatterAreas();
  void scatterStackAndOptions();
  void makeEdgeLines();
  void moveBand(const std::array<Coord3d, 4> &corners, std::bitset<4> moved, bool circles);
  void openArray(PanelContext &c);

  Form8 &w_;
  std::map<QObject *, std::pair<Box, int>> boxes_;
  std::vector<QRadioButton *> option4_;
  std::vector<QLabel *> label26_;
  std::vector<QLabel *> label27_;
  std::vector<QPushButton *> command26_;
  std::vector<QWidget *> shape26_;
  // The marker being dragged over the picture.
  struct Drag {
    DragSource source;
    int index;
    QWidget *widget;
  };
  std::optional<Drag> drag_;
  int list1Pressed_ = -1;    // the camber row selected when the mouse was pressed on the list
  QPointer<QWidget> unseen_; // the dragged marker, invisible until the markers are redrawn
  std::array<MarkerLine *, 4> line2_{};
  std::array<MarkerLine *, 4> line4_{};
};

} // namespace orq
