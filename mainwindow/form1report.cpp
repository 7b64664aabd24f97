// The main window's polar diagram command and its HTML report: the report's run is Qt-free; the
// steps here draw and save the window's pictures and gather the captions and box texts as shown.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

#include "engine/compat.h"
#include "mainwindow/core/report.h"
#include "mainwindow/form1.h"
#include "ui/canvaswidget.h"
#include "ui/focuschain.h"
#include "views/core/plots.h"

namespace orq {

namespace {

// A label or line edit gives its text; any other object, or null, gives an empty string.
std::string textOf(const QObject *o) {
  if (const auto *l = qobject_cast<const QLabel *>(o)) {
    return l->text().toStdString();
  }
  if (const auto *e = qobject_cast<const QLineEdit *>(o)) {
    return e->text().toStdString();
  }
  return {};
}

// The reference point: a blue circle and cross around it, the point itself in black.
void referenceMarker(Canvas &c, const Project &p) {
  // The marker grows with the view: a width of 5000 gives r = 40, a circle of radius 20 and cross
  // arms reaching 40 each way.
  const double r = std::round(static_cast<double>(p.LargeurVue) / 125);
  c.Circle(p.PointRef.Y, p.PointRef.Z, r / 2, RGB(0, 0, 255));
  c.Line(p.PointRef.Y - r, p.PointRef.Z, p.PointRef.Y + r, p.PointRef.Z, RGB(0, 0, 255));
  c.Line(p.PointRef.Y, p.PointRef.Z - r, p.PointRef.Y, p.PointRef.Z + r, RGB(0, 0, 255));
  c.PSet(p.PointRef.Y, p.PointRef.Z, kBlack);
}

// The plane plots on the band plot's picture: white while they are made, then as it was.
void plotSteps(ReportSteps &s, CanvasWidget *plot, const Application &app, Colour &plotBack) {
  s.SaveProfile = [plot, &app](int plane, int band, const std::string &path) {
    Canvas &c = plot->canvas();
    c.Cls();
    orq::DessinProfilSon(plane, c, band, app.project, app.engine, app.units);
    plot->update();
    // The result of SavePicture is passed back so the report can tell whether the file was
    // written.
    return c.SavePicture(path);
  };
  // plotBack is captured by reference, as is waiting in Rapport: these steps may run only inside
  // the orq::Rapport call, while Rapport's locals still exist.
  s.EndPlots = [plot, &plotBack] {
    plot->canvas().BackColor = plotBack;
    plot->canvas().Cls();
    plot->update();
  };
}

} // namespace

void Form1::connectReport() {
  ctl<QAction>("MenuRapport")->setEnabled(true);
  ctl<QAction>("MenuDiagramme")->setEnabled(true);
  ctl<QPushButton>("Command5", 6)->setEnabled(true);
  ctl<QPushButton>("Command5", 7)->setEnabled(true);
  // The report is written from the values in force: the box being edited commits first.
  connect(ctl<QAction>("MenuRapport"), &QAction::triggered, this, [this] {
    CommitFocusedControl(this);
    MenuRapport_Click();
  });
  connect(ctl<QAction>("MenuDiagramme"), &QAction::triggered, this, [this] { MenuDiagramme_Click(); });
}

void Form1::MenuDiagramme_Click() {
  if (app_.windows.ShowPolar) {
    app_.windows.ShowPolar();
  }
}

void Form1::MenuRapport_Click() {
  if (ChooseReportFile(core_.dlg, app_.folders, FichierRapport_)) {
    Rapport();
  }
}

void Form1::Rapport() {
  auto *section = ctl<CanvasWidget>("Picture1");
  auto *plot = ctl<CanvasWidget>("PictureFrec");
  Colour plotBack = plot->canvas().BackColor;
  bool waiting = false;
  // The steps are callbacks; orq::Rapport decides when each one runs.
  ReportSteps s;
  s.RefreshTable = [this] {
    RenouvelerTable(core_, -1);
    ShowTable();
  };
  s.DoEvents = [] { QCoreApplication::processEvents(); };
  s.DrawSection = [this, section] {
    MenuOptimum_Click();
    DessinBatterie();
    DessinTribunes();
    referenceMarker(section->canvas(), app_.project);
    section->update();
  };
  s.SaveSection = [section](const std::string &path) { return section->canvas().SavePicture(path); };
  s.SaveArrayPictures = app_.windows.SaveArrayPictures;
  // The window is disabled while busy. waiting records whether the wait cursor was pushed, so
  // repeated busy calls push it once and a single restore removes it.
  s.SetBusy = [this, &waiting](bool busy) {
    setEnabled(!busy);
    if (busy && !waiting) {
      QApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (!busy && waiting) {
      QApplication::restoreOverrideCursor();
    }
    waiting = busy;
  };
  s.BeginPlots = [this, plot, &plotBack] {
    // The current background is kept for EndPlots before the plots are made on white.
    plotBack = plot->canvas().BackColor;
    plot->canvas().BackColor = kWhite;
    TabStripOption_Click(13);
  };
  plotSteps(s, plot, app_, plotBack);
  s.Page = [this] {
    return GatherReportPage(app_.project, app_.engine, app_.units, app_.folders, app_.modes.ModeLSPK, FichierRapport_,
                            reportTexts());
  };
  s.Closing = [this] {
    // Closing shows the window again, re-enables it and redraws the section from the current
    // project.
    show();
    setEnabled(true);
    ClearStatus();
    Clair();
    SAPR();
    DessinGrille();
    DessinTribunes();
    DessinBatterie();
  };
  ReportRequest r;
  r.ViaRapport = app_.folders.ViaRapport;
  r.FichierRapport = FichierRapport_;
  r.active = app_.project.TribuneActive;
  r.title = ctl<QAction>("MenuRapport")->text().toStdString();
  orq::Rapport(core_.dlg, r, s);
}

ReportTexts Form1::reportTexts() const {
  ReportTexts t;
  // Label1 and VarPar rows 0, 3, 4 and 5 give the four parameter pairs; Label4 and VarMod rows 0
  // to 22 give the module rows.
  const std::array<int, 4> rows{0, 3, 4, 5};
  for (std::size_t k = 0; k < rows.size(); ++k) {
    t.parameters[k] = {textOf(control("Label1", rows[k])), textOf(control("VarPar", rows[k]))};
  }
  for (int k = 0; k < 23; ++k) {
    t.moduleRows[static_cast<std::size_t>(k)] = {textOf(control("Label4", k)), textOf(control("VarMod", k))};
  }
  for (int i = 0; i <= 6; ++i) {
    // A missing Command18 button, or one that is not a widget, leaves its plane name empty.
    if (const auto *b = qobject_cast<const QWidget *>(control("Command18", i))) {
      t.planeNames[static_cast<std::size_t>(i)] = b->toolTip().toStdString();
    }
  }
  t.comment = app_.table.TextComment;
  t.TrouSuspension = SuspensionBatterie.TrouSuspension;
  t.fastCalc = ctl<QCheckBox>("Check5")->isChecked();
  return t;
}

} // namespace orq
