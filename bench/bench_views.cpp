// Speed of the section view's redraw in the real main window (offscreen), beside the engine's
// refresh on the same 16-element, 3-plane project in the same run: one Clair with "Plots" shown
// and the solve forced, one Slider_Change, and the engine refresh (solve, levels along the planes,
// reference point).
#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

#include "canvas/recordingcanvas.h"
#include "engine/compat.h"
#include "engine/dialogs.h"
#include "engine/geometry.h"
#include "engine/modelfile.h"
#include "engine/planes.h"
#include "engine/reference.h"
#include "engine/settings.h"
#include "mainwindow/form1.h"
#include "views/core/plots.h"

namespace {

using namespace orq;

// The main window started on the project, as the program starts on a project named on its
// command line, with the "Plots" tab shown.
struct Window {
  Application app;
  ScriptedDialogs dialogs;
  MemorySettingsStore settings;
  QTemporaryDir exeDir;
  QTemporaryDir cwd;
  std::unique_ptr<Form1> form;

  Window() {
    const std::string exe = exeDir.path().toStdString() + "/";
    (void)WriteTextLines(exe + kModelTableFile, BuiltInModelTable());
    app.dialogs = &dialogs;
    app.clock = [] { return 0.0; };
    app.settings = &settings;
    form = std::make_unique<Form1>(app);
    StartEnvironment e;
    e.argument = ORQ_VIEWS_PROJECT;
    e.programFolder = exeDir.path().toStdString();
    e.currentDirectory = cwd.path().toStdString();
    e.getenv = [](const char *) { return std::nullopt; };
    form->Form_Load(e, 15000, 12000);
    form->MenuContinue_Click();
    form->TabStripOption_Click(13);
  }
};

std::unique_ptr<Window> theWindow;

Window &window() {
  if (!theWindow) {
    theWindow = std::make_unique<Window>();
  }
  return *theWindow;
}

void BM_Clair(benchmark::State &state) {
  Window &w = window();
  for (auto _ : state) {
    w.app.engine.CleSAPR.reset(); // the solve is forced
    w.form->Clair();
  }
}
BENCHMARK(BM_Clair)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SliderChange(benchmark::State &state) {
  Window &w = window();
  for (auto _ : state) {
    w.app.engine.CleSAPR.reset();
    w.form->Slider_Change();
  }
}
BENCHMARK(BM_SliderChange)->Unit(benchmark::kMillisecond)->UseRealTime();

// The engine refresh of bench_engine on the same project.
void BM_Refresh(benchmark::State &state) {
  Window &w = window();
  Project p = w.app.project;
  EngineState e = w.app.engine;
  for (auto _ : state) {
    SAPR(p, e, std::nullopt, true);
    benchmark::DoNotOptimize(BlizSonTribun(p, e, false, false));
    benchmark::DoNotOptimize(MetNuage(p, e));
  }
}
BENCHMARK(BM_Refresh)->Unit(benchmark::kMillisecond)->UseRealTime();

// The parts of the redraw that compute levels, one by one.
void BM_BandPlot(benchmark::State &state) {
  Window &w = window();
  RecordingCanvas c;
  for (auto _ : state) {
    c.calls.clear();
    benchmark::DoNotOptimize(DessinBandeTribunes(c, true, true, w.app.project, w.app.engine));
  }
}
BENCHMARK(BM_BandPlot)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PlaneLevels(benchmark::State &state) {
  Window &w = window();
  EngineState e = w.app.engine;
  for (auto _ : state) {
    benchmark::DoNotOptimize(BlizSonTribun(w.app.project, e, false, false));
  }
}
BENCHMARK(BM_PlaneLevels)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication qapp(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  theWindow.reset();
  return 0;
}
