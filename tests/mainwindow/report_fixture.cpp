// Writes the fixture report, with real pictures, into the folder given as the first argument:
// three elements over two listening planes, drawn on the canvas the windows use.
#include <QGuiApplication>
#include <cstdio>
#include <string>

#include "canvas/canvas.h"
#include "engine/compat.h"
#include "engine/module1.h"
#include "mainwindow/core/report.h"
#include "tests/views/view_fixture.h"
#include "views/core/arrayview.h"
#include "views/core/plots.h"
#include "views/core/sectionview.h"

namespace {

using namespace orq;

// A canvas of that size in the scale given, its background white, drawn by draw and saved.
Status savedDrawing(const std::string &path, int w, int h, const std::array<double, 4> &scale,
                    const std::function<void(Canvas &)> &draw) {
  // BackColor has to be set before Cls, which clears to it. Scale then sets the coordinates the
  // draw callback works in.
  Canvas c(w, h);
  c.BackColor = kWhite;
  c.Cls();
  c.Scale(scale[0], scale[1], scale[2], scale[3]);
  draw(c);
  return c.SavePicture(path);
}

} // namespace

int main(int argc, char **argv) {
  // The offscreen platform is set before the QGuiApplication is built, so the program needs no
  // display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: report_fixture FOLDER\n");
    // A missing folder argument ends with code 2.
    return 2;
  }
  Project p = testing::ViewProject();
  p.ModelePrincipal.Weight = 32;
  p.ModelePrincipal.WeightBB = 18;
  p.HauteurOreilles = 120;
  // Planes 0 and 2 are active, each with its own Tribunes extent, so the section and profiles show
  // two planes.
  p.TribuneActive[0] = true;
  p.Tribunes[0] = {500, 0, 2500, 100};
  p.TribuneActive[2] = true;
  p.Tribunes[2] = {2600, 250, 4000, 650};
  p.PointRef = {1500, 220};
  EngineState e;
  Units u;
  Folders f;
  f.Fichier = "Fixture hall";
  // The report folder is the first argument passed through WithBackslash.
  f.ViaRapport = WithBackslash(argv[1]);

  // The one Suspension is drawn by every array picture, and its TrouSuspension is copied into the
  // report texts.
  Suspension hang;
  ReportSteps steps;
  steps.SaveSection = [&](const std::string &path) {
    // The section draws the listening planes first, then the array over them.
    return savedDrawing(path, 800, 300, {-100, 1100, 4300, -50}, [&](Canvas &c) {
      DessinTribunes(c, p, u);
      DessinBatterie(c, p, u, BatterieOptions{}, hang);
    });
  };
  steps.SaveArrayPictures = [&](const std::string &a, const std::string &b) {
    const Status s1 = savedDrawing(a, 240, 360, {-20, 850, 240, 650},
                                   [&](Canvas &c) { DessinBatterie(c, p, u, BatterieOptions{}, hang); });
    const Status s2 = savedDrawing(b, 240, 160, {60, 830, 200, 760},
                                   [&](Canvas &c) { DessinBatterie(c, p, u, BatterieOptions{}, hang); });
    // Both pictures are always attempted. An empty text means success; otherwise the two messages
    // are joined.
    return s1 && s2 ? std::string() : s1.message() + s2.message();
  };
  steps.SaveProfile = [&](int plane, int band, const std::string &path) {
    // A profile is drawn for one plane and one band on the canvas's own scale, with no Scale call.
    Canvas c(866, 113);
    c.BackColor = kWhite;
    c.Cls();
    DessinProfilSon(plane, c, band, p, e, u);
    return c.SavePicture(path);
  };
  ReportTexts texts;
  texts.parameters = {{{"Elements", " 3"}, {"Inclination", " -2"}, {"Y", " 1 m"}, {"Z", " 8 m"}}};
  for (int i = 0; i <= 6; ++i) {
    // Planes are named from 1, for indices 0..6.
    texts.planeNames[static_cast<std::size_t>(i)] = "Listening plane  # " + std::to_string(i + 1);
  }
  texts.comment = "System description\r\nThe fixture hall: three boxes over two planes.";
  texts.TrouSuspension = hang.TrouSuspension;
  // The page is gathered only when Rapport asks for it, after the picture steps have run.
  steps.Page = [&] { return GatherReportPage(p, e, u, f, false, "Fixture report", texts); };

  ScriptedDialogs dlg;
  ReportRequest r;
  r.ViaRapport = f.ViaRapport;
  r.FichierRapport = "Fixture report";
  r.active = p.TribuneActive;
  // Rapport reports its outcome only through dlg, so the last message decides success.
  Rapport(dlg, r, steps);
  const std::string page = ReportFilePath(r.ViaRapport, r.FichierRapport);
  // Any last message other than the "placed" notice is printed, and the program exits with 1.
  if (dlg.lastMessage().rfind("Attention! The report has been placed", 0) != 0) {
    std::fprintf(stderr, "%s\n", dlg.lastMessage().c_str());
    return 1;
  }
  std::printf("%s\n", page.c_str());
  return 0;
}
