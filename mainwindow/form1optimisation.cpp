// The optimisation tab's commands in the window: each runs its engine half over the project and
// shows the tab again; the deviation graph draws on Picture4 as the engine's hooks say.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "mainwindow/form1.h"
#include "ui/canvaswidget.h"

namespace orq {

namespace {

// Pen widths set before each drawing call: points are drawn wider than the lines that join them.
constexpr int kGraphPointWidth = 3;
constexpr int kGraphLineWidth = 2;

} // namespace

// Each command builds a fresh context from core_, the engine and Optim before calling its engine
// half.
OptimisationCore Form1::optimisationCore() { return {core_, app_.engine, Optim}; }

void Form1::connectOptimisation() {
  OptimisationHooks &h = Optim.hooks;
  // Picture4 is looked up again on each call rather than held as a pointer.
  auto graph = [this]() -> CanvasWidget * { return ctl<CanvasWidget>("Picture4"); };
  h.Rescale = [graph](double left, double right) {
    Canvas &c = graph()->canvas();
    // The horizontal range follows the bounds the engine passes, while the vertical range is fixed
    // at 20 and 0. Clearing the canvas starts each run on an empty graph.
    c.Scale(left, 20, right, 0);
    c.Cls();
    graph()->update();
  };
  h.Point = [graph](double x, double y, long colour) {
    Canvas &c = graph()->canvas();
    c.DrawWidth = kGraphPointWidth;
    c.PSet(x, y, colour);
    graph()->update();
  };
  h.LineTo = [graph](double x, double y, long colour) {
    Canvas &c = graph()->canvas();
    c.DrawWidth = kGraphLineWidth;
    c.LineTo(x, y, colour);
    graph()->update();
  };
  // The coordinates are ignored: showGraphMarker places the marker from Optim.MarkerX and
  // Optim.MarkerY.
  h.Marker = [this](double, double, bool) { showGraphMarker(); };
  h.ClearToMarker = [this, graph] {
    Canvas &c = graph()->canvas();
    c.Cls();
    c.DrawWidth = kGraphPointWidth;
    // After clearing, only a red point remains, placed at the marker's left edge as
    // graphMarkerLeft computes it.
    c.PSet(graphMarkerLeft(), Optim.MarkerY, RGB(255, 0, 0));
    graph()->update();
  };
  h.BlizSonTribun = [this](bool SiLarge) { BlizSonTribun(SiLarge, false); };
  h.DoEvents = [] { QCoreApplication::processEvents(); };
  h.LoadModel = [this](const std::string &name) {
    LoadModelFile(name);
    lists_.SelectionnerModeles();
  };
  h.SelectOption6 = [this](int Index) {
    auto *radio = ctl<QRadioButton>("Option6", Index);
    // An option that is already checked is left alone. Otherwise it is checked with signals
    // blocked and Option6_Click is called directly, so the handler runs once.
    if (radio->isChecked()) {
      return;
    }
    {
      const QSignalBlocker block(radio);
      radio->setChecked(true);
    }
    Option6_Click(Index);
  };
  h.ClearList2 = [this] { ctl<QListWidget>("List2")->clear(); };
  h.WaitCursor = [](bool on) {
    if (on) {
      QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
      QApplication::restoreOverrideCursor();
    }
  };
  h.SearchStateChanged = [this] { showSearchState(); };
  h.TwinsChanged = [this] {
    for (int k = 30; k <= 33; ++k) {
      auto *twin = ctl<QLineEdit>("VarPar", k);
      const QString text = QString::fromStdString(app_.table.VarPar[static_cast<std::size_t>(k)].Text);
      // Only boxes whose text differs are written, so unchanged boxes send no change signal.
      if (twin->text() != text) {
        twin->setText(text);
      }
    }
  };
  core_.hooks.FasOptima = [this] { FasOptima(); };
}

// The marker square's left edge in the graph's units: a step centres it on its value, the search
// puts its left edge on the chosen value.
double Form1::graphMarkerLeft() const {
  if (!Optim.MarkerCentred) {
    return Optim.MarkerX;
  }
  const auto *square = ctl<QWidget>("ShapeBliz");
  const Canvas &c = ctl<CanvasWidget>("Picture4")->canvas();
  // Half the square's pixel width is converted to graph units. A square 10 pixels wide at 0.5
  // units per pixel puts the left edge 2.5 units left of MarkerX.
  return Optim.MarkerX - (square->width() / 2.0 * c.UnitsPerPixelX());
}

void Form1::showGraphMarker() {
  auto *graph = ctl<CanvasWidget>("Picture4");
  const Canvas &c = graph->canvas();
  auto *square = ctl<QWidget>("ShapeBliz");
  auto *line = ctl<QWidget>("Line1");
  const int x = static_cast<int>(c.ToPixelX(Optim.MarkerX));
  // Mirrors graphMarkerLeft in pixels: the square is centred on x only while MarkerCentred is set.
  // The line is one pixel wide and spans the full height of the graph at x.
  const int left = Optim.MarkerCentred ? x - (square->width() / 2) : x;
  square->move(left, static_cast<int>(c.ToPixelY(Optim.MarkerY)));
  line->setGeometry(x, 0, 1, graph->height());
  square->show();
  line->show();
  square->raise();
}

void Form1::showOptimisation() {
  const Optimisation &o = Optim;
  {
    auto *check7 = ctl<QCheckBox>("Check7");
    // Showing the stored state sends no change signal from the box.
    const QSignalBlocker block(check7);
    check7->setChecked(o.Check7);
  }
  ctl<QCheckBox>("Check5")->setEnabled(o.Check5Enabled);
  for (int k = 0; k < 5; ++k) {
    ctl<QPushButton>("Command11", k)->setVisible(o.Command11Visible[static_cast<std::size_t>(k)]);
  }
  showSearchState();
  ShowTable();
}

void Form1::showSearchState() {
  const Optimisation &o = Optim;
  ctl<QPushButton>("Command10", 0)->setEnabled(o.StartEnabled);
  ctl<QPushButton>("Command10", 1)->setVisible(o.StopVisible);
  // While a search runs its trials write into this project and its model: nothing may replace them.
  const bool free = !o.Recherche;
  for (const char *name : {"MenuNouveau", "MenuOuvrir", "MenuLast"}) {
    ctl<QAction>(name)->setEnabled(free);
  }
  for (const int k : {0, 1, 3}) {
    ctl<QPushButton>("Command5", k)->setEnabled(free);
  }
  for (const char *name : {"Combo1", "Combo2", "Combo3"}) {
    ctl<QComboBox>(name)->setEnabled(free);
  }
  // A recall loads the variant's model.
  ctl<QPushButton>("Command11", 0)->setEnabled(free);
}

void Form1::FasOptima() {
  constexpr int kSources[4] = {0, 3, 20, 21};
  for (int j = 0; j < 4; ++j) {
    // Labels 30 to 33 copy the captions of labels 0, 3, 20 and 21 in that order; for example,
    // label 32 takes label 20's text.
    ctl<QLabel>("Label1", 30 + j)->setText(ctl<QLabel>("Label1", kSources[j])->text());
  }
  OptimisationCore oc = optimisationCore();
  orq::FasOptima(oc);
  showOptimisation();
}

void Form1::Command30_Click(int Index) {
  OptimisationCore oc = optimisationCore();
  orq::Command30_Click(oc, Index);
  showOptimisation();
}

void Form1::Command40_Click(int Index) {
  OptimisationCore oc = optimisationCore();
  orq::Command40_Click(oc, Index);
  showOptimisation();
}

void Form1::Command10_Click(int Index) {
  OptimisationCore oc = optimisationCore();
  orq::Command10_Click(oc, Index);
  showOptimisation();
  // A close deferred by stopSearchBeforeClose happens here, once the start command returns with
  // the search ended. The state is shown first.
  if (Index == 0 && !Optim.Recherche && closeAfterSearch_) {
    closeAfterSearch_ = false;
    close();
  }
}

void Form1::Command11_Click(int Index) {
  OptimisationCore oc = optimisationCore();
  orq::Command11_Click(oc, Index);
  // Until the memory is used, the label keeps its title in the language of the texts.
  ctl<QLabel>("Label6")->setText(QString::fromStdString(Optim.Label6));
  showOptimisation();
}

void Form1::Command14_Click(int Index) {
  OptimisationCore oc = optimisationCore();
  orq::Command14_Click(oc, Index);
  showOptimisation();
}

void Form1::Command14_MouseDown(int Index) {
  OptimisationCore oc = optimisationCore();
  // A press only informs the engine; the tab is not shown again until the click.
  orq::Command14_MouseDown(oc, Index);
}

void Form1::Check7_Click() {
  // The box's state goes into Optim before the engine half runs, because the engine reads Optim
  // through the context.
  Optim.Check7 = ctl<QCheckBox>("Check7")->isChecked();
  OptimisationCore oc = optimisationCore();
  orq::Check7_Click(oc);
  showOptimisation();
}

void Form1::Picture4_Click() {
  OptimisationCore oc = optimisationCore();
  orq::Picture4_Click(oc);
}

// While a search runs, this asks it to stop, marks the window to close when Command10_Click(0)
// sees it ended, and returns true. It returns false when no search is running.
bool Form1::stopSearchBeforeClose() {
  if (!Optim.Recherche) {
    return false;
  }
  Optim.ArretRecherche = 1;
  closeAfterSearch_ = true;
  return true;
}

} // namespace orq
