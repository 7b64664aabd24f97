// The main window and its small windows at 1280 x 1024 on a 16-element, 3-plane project, as the
// user sees them: whole texts, no control over another one unless the design puts it there, and
// the display-only controls disabled.
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>

#include "mainwindow/form11.h"
#include "mainwindow/form5.h"
#include "mainwindow/form7.h"
#include "mainwindow/windows.h"
#include "tests/mainwindow/startup_fixture.h"
#include "tests/mainwindow/windows_fixture.h"
#include "tests/ui/windowcheck.h"

namespace orq {
namespace {

constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 1024;
// The title bar a window manager puts over a maximised window.
constexpr int kTitleBar = 30;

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

class SmallWindowsLook : public AppWindows {
protected:
  void SetUp() override {
    AppWindows::SetUp();
    Form1 &f = form();
    f.resize(kScreenWidth, kScreenHeight - kTitleBar);
    f.show();
    f.Form_Load(env(std::string(ORQ_TEST_DATA) + "/project/views16.LLA"), kScreenWidth * 15,
                (kScreenHeight - kTitleBar - f.menuBar()->sizeHint().height()) * 15);
    dialogs.messages.clear();
  }

  static void expectWhole(const QWidget *w, const WindowCheck &check = {}) {
    ASSERT_NE(w, nullptr);
    int looked = 0;
    const QStringList findings = LookOver(w, check, &looked);
    EXPECT_GT(looked, 0) << w->objectName().toStdString();
    EXPECT_TRUE(findings.isEmpty()) << w->windowTitle().toStdString() << ":\n" << findings.join('\n').toStdString();
  }
};

TEST_F(SmallWindowsLook, ArrayPolarAboutFoldersAndGallery) {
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

TEST_F(SmallWindowsLook, FileDialogModelChoiceAndTextEditor) {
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

} // namespace
} // namespace orq
