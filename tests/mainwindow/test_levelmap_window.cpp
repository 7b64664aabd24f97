// The level map in the real main window: a run stopped from its stop window in each way keeps the
// columns drawn as the section view's background, names the band and gives the window back.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

#include "tests/mainwindow/startup_fixture.h"
#include "ui/canvaswidget.h"
#include "views/form2.h"

namespace orq {
namespace {

enum class StopBy { Button, Escape, CloseBox, None };

class LevelMapWindow : public StartUp {
protected:
  void SetUp() override {
    StartUp::SetUp();
    form->Form_Load(env(), 15000, 12000);
    form->MenuContinue_Click();
    form->show();
    form->Clair();
  }

  // Runs the map; when the stop window's caption first reads `at`, calls `during` and stops the
  // run in the given way. Returns whether the caption was seen.
  bool runStoppedAt(const QString &at, StopBy how, const std::function<void(Form2 &)> &during = {}) {
    bool seen = false;
    QTimer::singleShot(0, form.get(), [&] {
      Form2 *stop = form->stopWindow();
      ASSERT_NE(stop, nullptr);
      QObject::connect(stop, &QWidget::windowTitleChanged, stop, [&, stop](const QString &title) {
        if (seen || title != at) {
          return;
        }
        seen = true;
        if (during) {
          during(*stop);
        }
        if (how == StopBy::Button) {
          stop->Command1->click();
        } else if (how == StopBy::Escape) {
          QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
          QApplication::sendEvent(stop, &esc);
        } else if (how == StopBy::CloseBox) {
          stop->close();
        }
      });
    });
    form->MenuStart_Click();
    return seen;
  }

  const QImage &map() { return static_cast<CanvasWidget *>(form->widget("Picture1"))->canvas().Picture(); }
  // The share of the map's pixels in the lower half of column x that show the window background.
  // (Behind the array, top left, nothing is in front of the elements: those cells stay empty.)
  double backgroundShare(int x) {
    const QImage &img = map();
    const QRgb bg = form->palette().color(QPalette::Window).rgb();
    int n = 0;
    for (int y = img.height() / 2; y < img.height(); ++y) {
      n += img.pixel(x, y) == bg ? 1 : 0;
    }
    return static_cast<double>(n) / (img.height() - (img.height() / 2));
  }
  bool couvertureEnabled() {
    // A hidden entry reads as disabled; shown for a moment it tells its own flag.
    QAction *a = form->action("MenuCouverture");
    a->setVisible(true);
    const bool enabled = a->isEnabled();
    a->setVisible(false);
    return enabled;
  }
  int pixelX(double sectionX) {
    return static_cast<int>(static_cast<CanvasWidget *>(form->widget("Picture1"))->canvas().ToPixelX(sectionX));
  }
  void expectWindowBack() {
    EXPECT_EQ(form->stopWindow(), nullptr);
    EXPECT_TRUE(form->isEnabled());
    EXPECT_FALSE(form->isHidden());
    for (const char *bar : {"ToolBar1", "TabStrip1", "StatusBar1"}) {
      EXPECT_TRUE(form->widget(bar)->isEnabled()) << bar;
    }
    EXPECT_TRUE(form->Timer1.isActive());
    EXPECT_TRUE(form->widget("Picture5")->isHidden());
    EXPECT_TRUE(couvertureEnabled());
    EXPECT_EQ(app.engine.TapiageEnCours, 0);
    EXPECT_FALSE(form->mappingRuns());
  }
};

TEST_F(LevelMapWindow, AStopInEachWayKeepsTheColumnsDrawn) {
  for (StopBy how : {StopBy::Button, StopBy::Escape, StopBy::CloseBox}) {
    ASSERT_TRUE(runStoppedAt(" 20%", how)) << static_cast<int>(how);
    // The first column captioned 20% was not drawn; every column before it was.
    const double pas = form->PasCarte;
    const double W = static_cast<double>(app.project.LargeurVue);
    const int first = static_cast<int>(std::ceil(0.2 * W / pas));
    const double left = app.project.GaucheVue;
    EXPECT_LT(backgroundShare(pixelX(left + (first - 2) * pas)), 0.05);
    EXPECT_GT(backgroundShare(pixelX(left + (first + 2) * pas)), 0.95);
    EXPECT_GT(backgroundShare(pixelX(left + 0.8 * W)), 0.95);
    const auto *label16 = static_cast<QLabel *>(form->widget("Label16"));
    EXPECT_EQ(label16->text().toStdString(),
              MapBandLabel(Frequences[static_cast<std::size_t>(app.project.BandeCourante)]));
    EXPECT_GT(label16->width(), 0);
    expectWindowBack();
  }
  // The next full redraw removes the map and its label.
  form->Clair();
  EXPECT_TRUE(map().isNull());
  EXPECT_TRUE(static_cast<QLabel *>(form->widget("Label16"))->text().isEmpty());
}

// The map started by the tool bar's button: "Stop Mapping" has the keyboard as the stop window
// shows, and gets it back when the window manager focuses the disabled main window (a click on it),
// so Esc typed wherever the keyboard is stops the run.
TEST_F(LevelMapWindow, EscWhereverTheKeyboardIsStopsARunStartedByTheButton) {
  QString focusedAtStart;
  bool pressed = false;
  QTimer::singleShot(0, form.get(), [&] {
    Form2 *stop = form->stopWindow();
    ASSERT_NE(stop, nullptr);
    QObject::connect(stop, &QWidget::windowTitleChanged, stop, [&](const QString &title) {
      if (title == QStringLiteral(" 5%") && focusedAtStart.isEmpty()) {
        QWidget *keys = QApplication::focusWidget();
        focusedAtStart = keys != nullptr ? keys->objectName() : QStringLiteral("(none)");
        form->activateWindow();
      } else if (title == QStringLiteral(" 20%") && !pressed) {
        pressed = true;
        QWidget *keys = QApplication::focusWidget();
        if (keys == nullptr) {
          ADD_FAILURE() << "no widget has the keyboard";
          return;
        }
        QTest::keyClick(keys, Qt::Key_Escape);
      }
    });
  });
  QTest::mouseClick(static_cast<QPushButton *>(form->widget("Command5", 5)), Qt::LeftButton);
  EXPECT_EQ(focusedAtStart.toStdString(), "Command1");
  EXPECT_TRUE(pressed);
  // Stopped at 20%: the right part of the view stays unmapped.
  const double W = static_cast<double>(app.project.LargeurVue);
  EXPECT_LT(backgroundShare(pixelX(app.project.GaucheVue + 0.1 * W)), 0.05);
  EXPECT_GT(backgroundShare(pixelX(app.project.GaucheVue + 0.5 * W)), 0.95);
  EXPECT_GT(backgroundShare(pixelX(app.project.GaucheVue + 0.8 * W)), 0.95);
  expectWindowBack();
}

TEST_F(LevelMapWindow, HidingTheWindowsAndAFullColourRun) {
  app.engine.ModeCouleur = false;
  app.engine.ModeLigne = false;
  bool hidden = false;
  bool timer = true;
  ASSERT_TRUE(runStoppedAt(" 50%", StopBy::None, [&](Form2 &stop) {
    stop.Check1->click();
    hidden = form->isHidden();
    timer = form->Timer1.isActive();
  }));
  EXPECT_TRUE(hidden);
  EXPECT_FALSE(timer);
  // The run went on to its end: the whole view is mapped, in colour.
  EXPECT_TRUE(app.engine.ModeCouleur);
  const QImage &img = map();
  int green = 0;
  for (int x = img.width() / 3; x < img.width(); x += 7) {
    EXPECT_LT(backgroundShare(x), 0.05) << x;
    green += qGreen(img.pixel(x, img.height() / 2)) > 100 ? 1 : 0;
  }
  EXPECT_GT(green, 0);
  expectWindowBack();
}

TEST_F(LevelMapWindow, AStartDuringARunAndACloseRequestWaitForTheRun) {
  int starts = 0;
  ASSERT_TRUE(runStoppedAt(" 10%", StopBy::None, [&](Form2 &) {
    ++starts;
    form->MenuStart_Click(); // ignored
    EXPECT_FALSE(form->close());
    EXPECT_EQ(app.engine.TapiageEnCours, 0); // the close request stopped the run
  }));
  EXPECT_EQ(starts, 1);
  EXPECT_FALSE(form->mappingRuns());
}

TEST_F(LevelMapWindow, TooFineASpacingClosesTheRunWithoutAMap) {
  app.table.VarPar[12].Text = " .01";
  app.project.LargeurVue = 1;
  form->MenuStart_Click();
  EXPECT_LT(form->PasCarte, 1.0 / 32767);
  EXPECT_TRUE(map().isNull());
  EXPECT_TRUE(static_cast<QLabel *>(form->widget("Label16"))->text().isEmpty());
  EXPECT_EQ(form->stopWindow(), nullptr);
  EXPECT_TRUE(form->widget("Picture5")->isHidden());
  EXPECT_TRUE(couvertureEnabled());
}

TEST_F(LevelMapWindow, AWaveRunLeavesTheLevelsAsTheyWere) {
  form->MetNuage();
  form->BlizSonTribun(false, true);
  const std::optional<double> ref = app.project.NiveauRef;
  const auto egaliseur = app.project.Egaliseur;
  const PlaneStats stats = app.engine.Stats;
  ASSERT_TRUE(ref.has_value());
  bool waveRef = false;
  QTimer::singleShot(0, form.get(), [&] {
    waveRef = app.project.NiveauRef != ref; // during the run the reference holds a phase
    form->stopWindow()->Command1->click();
  });
  form->MenuDistribution_Click();
  EXPECT_TRUE(waveRef);
  EXPECT_FALSE(app.engine.ModeOndes);
  EXPECT_EQ(app.project.NiveauRef, ref);
  EXPECT_EQ(app.project.Egaliseur, egaliseur);
  EXPECT_EQ(app.engine.Stats, stats);
}

} // namespace
} // namespace orq

namespace orq {
namespace {

TEST(StopWindow, TheRoomViewsTagHidesTheRoomView) {
  EngineState engine;
  engine.TapiageEnCours = -1;
  QWidget main;
  QWidget room;
  QTimer timer;
  main.show();
  room.show();
  Form2Links links{&engine, &main, &timer, [&room] { return &room; }};
  auto *stop = new Form2(links);
  stop->Tag = QStringLiteral("8");
  stop->show();
  stop->Check1->click();
  EXPECT_TRUE(room.isHidden());
  EXPECT_FALSE(main.isHidden());
  EXPECT_TRUE(timer.isActive()); // follows the main window, which stays shown
  stop->Check1->click();
  EXPECT_FALSE(room.isHidden());
  EXPECT_EQ(engine.TapiageEnCours, -1);
  stop->Unload();
  EXPECT_EQ(engine.TapiageEnCours, 0);
  EXPECT_FALSE(stop->loaded());
  stop->Unload(); // a second unload does nothing
  delete stop;
}

} // namespace
} // namespace orq
