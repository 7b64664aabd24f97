/*
 * Tests the About box and the model chooser as real Qt windows. The About box is opened through
 * the main window's menu command and closed in two ways. Deferred deletes are then flushed, so
 * ApplicationWindows no longer hands the box out. The chooser is checked on its own and also
 * through ModelLists, where a zero-delay timer answers the modal window that ChoixModele opens.
 */
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include "engine/compat.h"
#include "engine/modelfile.h"
#include "engine/modellists.h"

#include "mainwindow/form1.h"
#include "mainwindow/form11.h"
#include "mainwindow/frmabout.h"
#include "mainwindow/windows.h"
#include "ui/qtdialogs.h"

namespace orq {
namespace {

// The loop closes the box once with OK and once with its close box. Both ways must re-enable the
// main window and leave aboutBox() empty.
TEST(AboutBox, TenLinesTheVersionAndTheMainWindowDisabledWhileOpen) {
  Application app;
  ApplicationWindows windows(app);
  Form1 &form = windows.form1();
  for (int showing = 0; showing < 2; ++showing) {
    form.MenuPropose_Click();
    frmAbout *about = windows.aboutBox();
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->List1->count(), 10);
    EXPECT_EQ(about->lblVersion->text(), "Version 15.6.16");
    EXPECT_EQ(about->windowTitle(), "About ORQ");
    EXPECT_EQ(about->lblCompanyName->text(), "HXQ Inc.");
    EXPECT_EQ(about->List1->item(0)->text(), "ORQ");
    EXPECT_EQ(about->List1->item(2)->text(), "developed by HXQ Inc.");
    for (int i = 0; i < 10; ++i) {
      EXPECT_FALSE(about->List1->item(i)->text().contains("WINDOWS"));
      // On a 64-bit build, no line may mention 32-bit.
      EXPECT_FALSE(about->List1->item(i)->text().contains("32-bit") && sizeof(void *) == 8);
    }
    EXPECT_FALSE(form.isEnabled());
    EXPECT_TRUE(about->isEnabled());
    if (showing == 0) {
      about->cmdOK_Click();
    } else {
      about->close(); // the close box
    }
    // The box is deleted only when deferred deletes are flushed; after that, aboutBox() reads
    // null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isEnabled());
    EXPECT_EQ(windows.aboutBox(), nullptr);
  }
}

TEST(ModelChooser, EveryClickRecordsTheChoiceAtOnce) {
  Form11 f;
  EXPECT_EQ(f.windowTitle(), "Choice of models");
  f.Fill({"QA100", "QA200", "QA300"});
  // Before any click the chooser holds -1, and each row change is recorded at once, even when the
  // window is then closed without OK.
  EXPECT_EQ(f.chosen(), -1);
  f.List1->setCurrentRow(0);
  EXPECT_EQ(f.chosen(), 0);
  f.List1->setCurrentRow(2);
  EXPECT_EQ(f.Label2->text(), "QA300");
  f.close(); // the close box, not OK
  EXPECT_EQ(f.chosen(), 2);
  // A new showing starts without a choice, so an empty list leaves none behind.
  f.Fill({});
  EXPECT_EQ(f.chosen(), -1);
  EXPECT_EQ(f.Label2->text(), "");
}

// Closes the chooser that is about to open with its close box after clicking the entry at row,
// and keeps what its message lines said.
void closeChooserAfterClicking(int row, QString *label1) {
  // The zero-delay timer fires only when an event loop runs, which is inside the modal chooser
  // opened by ChoixModele, so the active modal widget is that chooser.
  QTimer::singleShot(0, [row, label1] {
    auto *f = qobject_cast<QDialog *>(QApplication::activeModalWidget());
    ASSERT_NE(f, nullptr);
    *label1 = f->findChild<QLabel *>("Label1")->text();
    f->findChild<QListWidget *>("List1")->setCurrentRow(row);
    f->close();
  });
}

TEST(ModelChooser, TheModelListsKeepTheLastChoiceAfterTheWindowHasGone) {
  QTemporaryDir dir;
  Project p;
  Folders f;
  f.ViaExe = dir.path().toStdString() + "/";
  ASSERT_TRUE(WriteTextLines(f.ViaExe + kModelTableFile, BuiltInModelTable()).ok());
  QtDialogs dialogs;
  dialogs.setModelChooser(ShowModelChooser);
  ModelListHooks hooks;
  ModelLists lists(p, f, dialogs, hooks);
  ASSERT_EQ(lists.RemplirModeles("01-01-2024"), TableOutcome::Read);
  ASSERT_GE(lists.names().size(), 3u);

  QString label1;
  closeChooserAfterClicking(2, &label1);
  std::string text = "QA999";
  lists.ChoixModele(text, "/home/eng/hall.LLA");
  EXPECT_EQ(label1, "Model QA999 does not exist. /home/eng/hall.LLA");
  // Closing with the close box still keeps row 2: the lists keep its index and name, and the
  // project's main model takes it.
  EXPECT_EQ(lists.ChoixModeleIndex, 2);
  EXPECT_EQ(lists.ChoixModeleNom, lists.names()[2]);
  EXPECT_EQ(ModeleName(p.ModelePrincipal), lists.names()[2]);

  // Without any model there is nothing to choose, and no window opens.
  ModelChooserRequest empty;
  empty.label1 = "Model QA999 does not exist.";
  // An empty request returns no choice and shows no modal window.
  EXPECT_EQ(dialogs.ChooseModelWithLabels(empty), std::nullopt);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
} // namespace orq
