// The main window and its small windows at 1280 x 1024 on a 16-element, 3-plane project, as the
// user sees them: whole texts, no control over another one unless the design puts it there, and
// the display-only controls disabled.
#include <QApplication>
#include <QCoreApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>
#include <fstream>
#include <gtest/gtest.h>

#include "engine/editors.h"
#include "engine/modelfile.h"
#include "engine/units.h"
#include "engine/version.h"
#include "mainwindow/form11.h"
#include "mainwindow/form5.h"
#include "mainwindow/form7.h"
#include "mainwindow/windows.h"
#include "tests/mainwindow/startup_fixture.h"
#include "tests/mainwindow/windows_fixture.h"
#include "tests/ui/tabwalk.h"
#include "tests/ui/windowcheck.h"
#include "ui/canvaswidget.h"
#include "views/core/readout.h"
#include "views/form2.h"

namespace orq {
namespace {

constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 1024;
// The title bar a window manager puts over a maximised window.
constexpr int kTitleBar = 30;

// The client areas users meet: the screens of 1024 x 768, 1280 x 1024, 1600 x 1000 and
// 1920 x 1080, less a title bar.
struct ClientSize {
  int width;
  int height;
};
constexpr ClientSize kClientSizes[] = {{1024, 738}, {1280, 994}, {1600, 970}, {1920, 1050}};

// What the main window puts over another control on purpose, and what must stay disabled.
WindowCheck MainWindowCheck() {
  WindowCheck c;
  c.overlaps = {
      {"Image1", "Label5", "the logo sits on the brand label"},
      {"Combo1", "VarPar(16)", "the model list lies over the model row's box"},
      {"ListCan", "VarCan", "a hinge's angle list lies on the place of its box"},
      {"Command33", "*",
       "the note on manual splay is brought to the front of the optimisation panel, over the rows "
       "only the automatic splay uses"},
      {"FrameCaption", "PictureFrec", "the plots panel names its band in the plot's top right corner"},
  };
  // The marker images let a click through to the section view; the articulation twin only shows
  // the row's value; the hinge between the main part and the tail takes the tail's angle.
  c.disabled = {"ButA", "ButB", "Nuage", "VarPar(33)", "VarCan(15)"};
  return c;
}

class MainWindowLook : public StartUp {
protected:
  void SetUp() override {
    StartUp::SetUp();
    // As the program starts: the window shows maximised, then loads.
    form->resize(kScreenWidth, kScreenHeight - kTitleBar);
    form->show();
    const int menu = form->menuBar()->sizeHint().height();
    form->Form_Load(env(std::string(ORQ_TEST_DATA) + "/project/views16.LLA"), kScreenWidth * 15,
                    (kScreenHeight - kTitleBar - menu) * 15);
  }
};

TEST_F(MainWindowLook, EveryTabPanelShowsWholeTextsAndNoStrayOverlaps) {
  ASSERT_FALSE(form->startScreenUp());
  ASSERT_EQ(app.project.NbElements, 16);
  for (int tab = 10; tab <= 16; ++tab) {
    form->TabStripOption_Click(tab);
    int looked = 0;
    const QStringList findings = LookOver(form.get(), MainWindowCheck(), &looked);
    EXPECT_GT(looked, 40) << "tab " << tab;
    EXPECT_TRUE(findings.isEmpty()) << "tab " << tab << ":\n" << findings.join('\n').toStdString();
  }
}

TEST_F(MainWindowLook, TheSnapshotStripWithTwoLettersAndTheDisabledCopyEntry) {
  // The point response is not shown, so its copy entry waits disabled.
  EXPECT_FALSE(form->action(QStringLiteral("MenuCopie"), 2)->isEnabled());
  form->Command12_Click();
  form->Command12_Click();
  WindowCheck check = MainWindowCheck();
  check.overlaps.push_back({"Command16", "Command16",
                            "letter buttons are copies of the 360-twip close button "
                            "stepped 300 twips apart, as the slot marks are"});
  check.overlaps.push_back({"Picture21", "*", "the snapshots wait under the drawing frame for the album view"});
  int looked = 0;
  const QStringList findings = LookOver(form.get(), check, &looked);
  EXPECT_TRUE(findings.isEmpty()) << findings.join('\n').toStdString();
  for (int i = 0; i <= 2; ++i) {
    auto *letter = qobject_cast<QPushButton *>(form->widget(QStringLiteral("Command16"), i));
    ASSERT_NE(letter, nullptr) << i;
    EXPECT_FALSE(letter->isHidden()) << i;
  }
  EXPECT_EQ(qobject_cast<QPushButton *>(form->widget(QStringLiteral("Command16"), 2))->text(), QStringLiteral("b"));
}

// The program's other windows over the same project, each opened the way the user opens it.
// True when the button's face shows both light and dark pixels: a letter on a plain face.
bool showsLetter(QWidget *button) {
  const QImage face = button->grab().toImage();
  int light = 0;
  int dark = 0;
  for (int y = 4; y < face.height() - 4; ++y) {
    for (int x = 4; x < face.width() - 4; ++x) {
      const int grey = qGray(face.pixel(x, y));
      light += grey > 160 ? 1 : 0;
      dark += grey < 96 ? 1 : 0;
    }
  }
  return light > 5 && dark > 5;
}

// At each client size: the main window laid out for it, each small window fitting its screen.
class SmallWindowsLook : public AppWindows, public ::testing::WithParamInterface<ClientSize> {
protected:
  void SetUp() override {
    AppWindows::SetUp();
    Form1 &f = form();
    f.resize(GetParam().width, GetParam().height);
    f.show();
    f.Form_Load(env(std::string(ORQ_TEST_DATA) + "/project/views16.LLA"), GetParam().width * 15,
                (GetParam().height - f.menuBar()->sizeHint().height()) * 15);
    dialogs.messages.clear();
  }

  static void expectWhole(QWidget *w, const WindowCheck &check = {}) {
    ASSERT_NE(w, nullptr);
    int looked = 0;
    QStringList findings = LookOver(w, check, &looked);
    findings << FitsWorkingArea(w, {GetParam().width, GetParam().height + kTitleBar}, kTitleBar);
    findings << WalkWithTab(w);
    EXPECT_GT(looked, 0) << w->objectName().toStdString();
    EXPECT_TRUE(findings.isEmpty()) << w->windowTitle().toStdString() << ":\n" << findings.join('\n').toStdString();
  }
};

TEST_P(SmallWindowsLook, ArrayPolarAboutFoldersAndGallery) {
  Form1 &f = windows->form1();
  f.MenuMassif_Click();
  expectWhole(windows->arrayWindow());
  f.MenuDiagramme_Click();
  expectWhole(windows->polarWindow());
  f.MenuPropose_Click();
  expectWhole(windows->aboutBox());
  f.MenuDir_Click();
  // The path box of the folder panel only shows; it scrolls a long path.
  WindowCheck folders;
  folders.scrolls = {"Text2"};
  folders.disabled = {"Text2"};
  expectWhole(windows->foldersWindow(), folders);
  QImage picture(320, 240, QImage::Format_RGB32);
  picture.fill(Qt::darkCyan);
  windows->gallery().addd(picture);
  windows->gallery().addd(picture);
  windows->showGallery();
  windows->gallery().Command16_Click(1);
  // The letter buttons are copies of the 360-twip close button stepped 300 twips apart, as the
  // album's slot marks are.
  WindowCheck gallery;
  gallery.overlaps = {{"Command16", "Command16", "letter buttons stepped closer than their height"}};
  expectWhole(&windows->gallery(), gallery);
  for (int i = 0; i <= 2; ++i) {
    EXPECT_TRUE(showsLetter(windows->gallery().controls().get<QPushButton>(QStringLiteral("Command16"), i))) << i;
  }
}

TEST_P(SmallWindowsLook, FileDialogModelChoiceAndTextEditor) {
  QTemporaryDir dir;
  const std::string folder = dir.path().toStdString() + "/";
  for (const char *name : {"views16.LLA", "curved16.LLA", "a rather long project name.LLA"}) {
    std::ofstream(folder + name) << "x";
  }
  FileDialogSetup open;
  open.title = "Open a File ";
  open.okCaption = "Open";
  open.pattern = "*.LLA";
  open.openExisting = true;
  open.nameText = "*.LLA";
  open.typeText = "Zaza Zivo Array (*.LLA)";
  open.folder = folder;
  Form5 files(open);
  files.Form_Load();
  files.show();
  // The name box only shows when an existing file is opened: the name comes from the list.
  WindowCheck fileCheck;
  fileCheck.disabled = {"Text1"};
  fileCheck.scrolls = {"Text1"};
  expectWhole(&files, fileCheck);

  // As a project naming a missing model asks for another one.
  Form11 models;
  models.Fill({"QA100", "QA200", "QA300"});
  models.Label1->setText(
      QStringLiteral("Model QA900 does not exist. /home/engineer/projects/Concert hall 2026/views16.LLA"));
  models.Label3->setText(QStringLiteral("Please will choose model which exists."));
  models.show();
  expectWhole(&models);

  Form1 &f = windows->form1();
  Form7 editor({QStringLiteral("Form1"), f.windowTitle(), &f.controls(), &f.Timer1}, exeDir.path().toStdString() + "/",
               dialogs);
  editor.Form_Load();
  editor.show();
  expectWhole(&editor);
}

// Small and full arrays, automatic and manual splay, with and without a tail. A tail needs a
// main model that names a tail model.
struct LookProject {
  const char *file;
  int elements;
  int tail;
  bool automatic;
};
constexpr LookProject kLookProjects[] = {{"look2auto", 2, 0, true},
                                         {"views16", 16, 0, false},
                                         {"look16tail", 16, 3, false},
                                         {"look22tail3auto", 22, 3, true},
                                         {"look25", 25, 0, false}};

struct LookCase {
  ClientSize size;
  LookProject project;
};

std::vector<LookCase> LookCases() {
  std::vector<LookCase> cases;
  for (const ClientSize &size : kClientSizes) {
    for (const LookProject &project : kLookProjects) {
      cases.push_back({size, project});
    }
  }
  return cases;
}

// The 16-element project at every size, for the checks that cost a run of the level map.
std::vector<LookCase> LevelMapCases() {
  std::vector<LookCase> cases;
  for (const ClientSize &size : kClientSizes) {
    cases.push_back({size, kLookProjects[1]});
  }
  return cases;
}

std::string LookCaseName(const ::testing::TestParamInfo<LookCase> &info) {
  return std::to_string(info.param.size.width) + "x" + std::to_string(info.param.size.height) + "_" +
         info.param.project.file;
}

// The panels the main window lays over others.
const QStringList kOverlays = {"Frame6", "Frame11", "Picture9", "Picture5", "Picture21", "Picture22"};

class MainWindowAtSize : public StartUp, public ::testing::WithParamInterface<LookCase> {
protected:
  void SetUp() override {
    StartUp::SetUp();
    const LookCase &c = GetParam();
    if (c.project.tail > 0) {
      writeModelsWithTail();
    }
    form->resize(c.size.width, c.size.height);
    form->show();
    const int menu = form->menuBar()->sizeHint().height();
    form->Form_Load(env(std::string(ORQ_TEST_DATA) + "/project/" + c.project.file + ".LLA"), c.size.width * 15,
                    (c.size.height - menu) * 15);
    QCoreApplication::processEvents();
  }

  // The model files as the first start makes them, the main model naming the second as its tail.
  void writeModelsWithTail() {
    std::string table;
    for (const std::string &line : BuiltInModelTable()) {
      table += line + "\r\n";
    }
    for (Modele &m : ParseModelTable(table).rows) {
      if (ModeleName(m) == "QA100") {
        SetFixedText(m.TailName, "QA200");
      }
      ASSERT_TRUE(SaveModelFile(m, exe()).ok());
    }
  }

  WindowCheck check() const {
    WindowCheck c = MainWindowCheck();
    // The hinge between the main part and the tail takes the tail's angle.
    std::replace(c.disabled.begin(), c.disabled.end(), QStringLiteral("VarCan(15)"),
                 QStringLiteral("VarCan(%1)").arg(GetParam().project.elements - 1));
    c.overlays = kOverlays;
    c.overlaps.push_back({"Frame6", "*", "the point response lies over the planes panel and the tab strip"});
    c.overlaps.push_back({"in:Frame6", "*", "the point response lies over the planes panel and the tab strip"});
    c.overlaps.push_back({"Frame11", "*", "the polar panel lies over the section view"});
    c.overlaps.push_back({"in:Frame11", "*", "the polar panel lies over the section view"});
    c.overlaps.push_back({"Picture9", "*", "the module drawing lies over the drawing frame"});
    c.overlaps.push_back({"in:Picture9", "in:Frame2", "the module drawing lies over the drawing frame"});
    c.overlaps.push_back({"Picture2", "Picture2", "the module drawing's rulers meet in its corners"});
    c.overlaps.push_back({"Picture2", "Command13", "the module drawing's zoom buttons lie on its left ruler"});
    c.overlaps.push_back({"Picture2", "Command9(2)", "the module drawing's close button lies on its top ruler"});
    c.overlaps.push_back({"Picture5", "*", "the level map covers the section view while it runs"});
    c.overlaps.push_back({"Picture21", "*", "the snapshot lies over the drawing frame's place"});
    c.overlaps.push_back({"Picture22", "*", "the snapshot's plot lies in the point-response panel"});
    c.overlaps.push_back(
        {"Command16", "Command16", "letter buttons are copies of the 360-twip close button stepped 300 twips apart"});
    return c;
  }

  void expectLooksWhole(const std::string &where) {
    int looked = 0;
    QStringList findings = LookOver(form.get(), check(), &looked);
    const ClientSize &size = GetParam().size;
    findings << FitsWorkingArea(form.get(), {size.width, size.height + kTitleBar}, kTitleBar);
    EXPECT_GT(looked, 20) << where;
    EXPECT_TRUE(findings.isEmpty()) << where << ":\n" << findings.join('\n').toStdString();
  }

  QWidget *widget(const char *name, int index = -1) { return form->widget(QString::fromLatin1(name), index); }

  void click(const char *name, int index = -1) {
    QWidget *w = widget(name, index);
    ASSERT_NE(w, nullptr) << name;
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    QCoreApplication::processEvents();
  }

  void openTab(int tab) {
    if (widget("TabStripOption", tab)->isHidden()) {
      form->TabStripOption_Click(tab); // a tab the strip does not show: opened as the program does
    } else {
      click("TabStripOption", tab);
    }
  }

  // Tab from the first control to the last: every stop, at least `least` of them, is a control
  // the user sees.
  void expectKeyboardSeesWhatItReaches(const std::string &where, int least = 10) {
    QStringList stops;
    const QStringList findings = WalkWithTab(form.get(), &stops);
    EXPECT_GE(stops.size(), least) << where;
    EXPECT_TRUE(findings.isEmpty()) << where << ":\n" << findings.join('\n').toStdString();
  }
};

TEST_P(MainWindowAtSize, EveryTabPanelShowsWholeTextsAndNoStrayOverlaps) {
  ASSERT_FALSE(form->startScreenUp());
  ASSERT_EQ(app.project.NbElements, GetParam().project.elements);
  ASSERT_EQ(app.project.NbQueue, GetParam().project.tail);
  ASSERT_EQ(app.project.VerDispersion >= 0, GetParam().project.automatic);
  // With the level tool chosen the tool bar also shows its response options beside the band list.
  click("OptionP", 0);
  ASSERT_FALSE(widget("Frame10")->isHidden());
  for (int tab = 10; tab <= 16; ++tab) {
    openTab(tab);
    expectLooksWhole("tab " + std::to_string(tab));
  }
}

// The keyboard walks each tab panel as the user sees it: the hinge lists under their boxes while
// "Text Box" is ticked, the boxes under the lists while it is clear, the model row's box under
// the model list are never reached.
TEST_P(MainWindowAtSize, TabStopsOnlyOnControlsTheUserSees) {
  for (int tab = 10; tab <= 16; ++tab) {
    openTab(tab);
    expectKeyboardSeesWhatItReaches("tab " + std::to_string(tab));
  }
  openTab(14);
  click("Check6");
  expectKeyboardSeesWhatItReaches("tab 14, \"Text Box\" switched");
}

// The status strip's read-outs are empty until the pointer has been over the section view, so
// each label is given the longest texts it takes: the units, the longest model name of the model
// table, the pointer's and the line's read-outs 200 m from the origin in the longest unit, the
// levels at a point of the section, the limits of every parameter row, the program's version.
TEST_P(MainWindowAtSize, EachStatusLabelHoldsTheLongestTextsItTakes) {
  std::array<QStringList, 7> texts;
  for (const UnitDef &u : kSpaceUnits) {
    texts[0] << QString::fromUtf8(u.name);
  }
  for (const UnitDef &u : kSizeUnits) {
    texts[1] << QString::fromUtf8(u.name);
  }
  std::string table;
  for (const std::string &line : BuiltInModelTable()) {
    table += line + "\r\n";
  }
  for (const Modele &m : ParseModelTable(table).rows) {
    texts[2] << QString::fromStdString(ModeleName(m));
  }
  Units units = app.units;
  ASSERT_TRUE(DefMesureA(units, "ms"));
  ReadoutInput in;
  in.revision = version::Revision;
  in.CurseurY = -20000;
  in.CurseurZ = -20000;
  in.aShown = true;
  in.bShown = true;
  in.A = {-20000, -20000};
  in.B = {15000, 20000};
  std::vector<Readout> readouts = {Timer1Readout(app.project, app.engine, units, in)};
  // The levels at a point before the array, in metres.
  in = ReadoutInput{};
  in.splMode = true;
  in.CurseurY = 1500;
  in.CurseurZ = 1000;
  ASSERT_TRUE(app.project.NiveauRef.has_value());
  readouts.push_back(Timer1Readout(app.project, app.engine, app.units, in));
  for (const Readout &r : readouts) {
    for (std::size_t i = 0; i < r.labels.size(); ++i) {
      if (r.labels[i] && !r.labels[i]->empty()) {
        texts[i] << QString::fromStdString(*r.labels[i]);
      }
    }
  }
  ASSERT_GE(texts[5].size(), 2) << "no level read-out";
  for (int row = 0; row < 26; ++row) {
    texts[4] << QString::fromStdString(LimitsText(app.table, row));
  }
  for (int i = 0; i < 7; ++i) {
    const auto *label = static_cast<QLabel *>(widget("Label10", i));
    ASSERT_FALSE(texts[static_cast<std::size_t>(i)].isEmpty()) << i;
    for (const QString &text : texts[static_cast<std::size_t>(i)]) {
      EXPECT_LE(label->fontMetrics().horizontalAdvance(text), label->contentsRect().width())
          << "Label10(" << i << ") cuts \"" << text.toStdString() << "\" in " << label->contentsRect().width()
          << " pixels";
    }
  }
}

// Each panel laid over the window, opened as the user opens it: it covers what lies beneath,
// lies on top and takes the clicks within it, and Tab passes by what lies beneath.
TEST_P(MainWindowAtSize, EveryOverlayCoversWhatLiesBeneath) {
  // The point response: a click on the section view, then "SPL" from the point's menu.
  auto *section = static_cast<CanvasWidget *>(widget("Picture1"));
  const QPoint at(static_cast<int>(section->canvas().ToPixelX(15)), static_cast<int>(section->canvas().ToPixelY(1.2)));
  QTest::mouseMove(section, at);
  QTest::mouseClick(section, Qt::LeftButton, {}, at);
  QCoreApplication::processEvents();
  form->action(QStringLiteral("MenuSpl"))->trigger();
  if (QWidget *menu = QApplication::activePopupWidget()) {
    menu->close();
  }
  QCoreApplication::processEvents();
  ASSERT_FALSE(widget("Frame6")->isHidden());
  expectLooksWhole("point response");
  expectKeyboardSeesWhatItReaches("point response");
  // A click where a tab button lies beneath the panel reaches the panel, not the button.
  QWidget *tab = widget("TabStripOption", 11);
  const QPoint under = tab->mapTo(form.get(), tab->rect().center());
  ASSERT_TRUE(widget("Frame6")->geometry().contains(widget("Frame6")->parentWidget()->mapFrom(form.get(), under)));
  ASSERT_NE(form->windowHandle(), nullptr) << "the main window is not shown";
  QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, under);
  QCoreApplication::processEvents();
  EXPECT_TRUE(widget("FrameTab", 11)->isHidden());

  // The polar panel and the module drawing, from the Modules panel.
  widget("TabStripOption", 15)->show();
  click("TabStripOption", 15);
  click("Command15", 3);
  ASSERT_FALSE(widget("Frame11")->isHidden());
  expectLooksWhole("polar panel");
  expectKeyboardSeesWhatItReaches("polar panel");
  click("Command9", 0);
  ASSERT_TRUE(widget("Frame11")->isHidden());
  click("Command1");
  ASSERT_FALSE(widget("Picture9")->isHidden());
  expectLooksWhole("module drawing");
  expectKeyboardSeesWhatItReaches("module drawing");
  click("Command9", 2);

  // A snapshot taken and opened from the strip.
  click("TabStripOption", 10);
  click("Command12");
  click("Command16", 1);
  ASSERT_FALSE(widget("Picture21", 1)->isHidden());
  expectLooksWhole("snapshot");
  expectKeyboardSeesWhatItReaches("snapshot", 3); // the snapshot covers the drawing and the planes
}

// The level map while it runs: its picture covers the section view, and the stop window beside
// it shows whole and fits the screen.
using LevelMapAtSize = MainWindowAtSize;

TEST_P(LevelMapAtSize, TheLevelMapWhileItRunsAndItsStopWindow) {
  bool seen = false;
  QTimer::singleShot(0, form.get(), [&] {
    Form2 *stop = form->stopWindow();
    ASSERT_NE(stop, nullptr);
    QObject::connect(stop, &QWidget::windowTitleChanged, stop, [&, stop](const QString &title) {
      if (seen || title != QStringLiteral(" 10%")) {
        return;
      }
      seen = true;
      ASSERT_FALSE(widget("Picture5")->isHidden());
      expectLooksWhole("level map");
      int looked = 0;
      QStringList findings = LookOver(stop, {}, &looked);
      findings << FitsWorkingArea(stop, {GetParam().size.width, GetParam().size.height + kTitleBar}, kTitleBar);
      EXPECT_EQ(looked, 2);
      EXPECT_TRUE(findings.isEmpty()) << findings.join('\n').toStdString();
      stop->Command1->click();
    });
  });
  form->action(QStringLiteral("MenuStart"))->trigger();
  EXPECT_TRUE(seen);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SmallWindowsLook, ::testing::ValuesIn(kClientSizes),
                         [](const ::testing::TestParamInfo<ClientSize> &info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });
INSTANTIATE_TEST_SUITE_P(Sizes, MainWindowAtSize, ::testing::ValuesIn(LookCases()), LookCaseName);
INSTANTIATE_TEST_SUITE_P(Sizes, LevelMapAtSize, ::testing::ValuesIn(LevelMapCases()), LookCaseName);

} // namespace
} // namespace orq
