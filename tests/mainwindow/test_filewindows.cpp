// The file dialog and Folders windows on screen: controls, texts, and what OK and Cancel hand back.
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "mainwindow/form5.h"
#include "mainwindow/form6.h"
#include "tests/engine/project_fixture.h"
#include "ui/qtdialogs.h"

namespace orq {
namespace {

// Opens in open mode. The proposal's case differs from the file on disk, so the window must match
// it without regard to case.
FileDialogSetup OpenSetup(const std::string &folder) {
  FileDialogSetup s;
  s.title = "Open a File ";
  s.okCaption = "Open";
  s.pattern = "*.LLA";
  s.openExisting = true;
  s.nameText = "*.LLA";
  s.typeText = "Zaza Zivo Array (*.LLA)";
  s.folder = folder;
  s.proposed = "house.LLA";
  return s;
}

TEST(FileDialogWindow, OpensPreparedAndHandsBackTheConfirmedPath) {
  QTemporaryDir dir;
  const std::string folder = dir.path().toStdString() + "/";
  for (const char *f : {"HOUSE.lla", "a.LLA", "b.txt"}) {
    std::ofstream(folder + f) << "x";
  }
  Form5 f(OpenSetup(folder));
  f.Form_Load();
  EXPECT_EQ(f.windowTitle(), "Open a File ");
  EXPECT_EQ(f.CommandFait->text(), "Open");
  EXPECT_EQ(f.Label6->text(), "Zaza Zivo Array (*.LLA)");
  // Command1 (new folder) has no use when opening, so it is hidden.
  EXPECT_TRUE(f.Command1->isHidden());
  EXPECT_FALSE(f.Text1->isEnabled());
  EXPECT_EQ(f.Text1->width(), f.Label6->width());
  // Only the two "*.LLA" files are listed. Row 1, "HOUSE.lla", is selected from the proposal
  // "house.LLA".
  EXPECT_EQ(f.File1->count(), 2);
  EXPECT_EQ(f.File1->currentRow(), 1);
  EXPECT_EQ(f.Text1->text(), "HOUSE.lla");
  EXPECT_TRUE(f.CommandFait->isEnabled());
  EXPECT_TRUE(f.File1->font().bold());
  EXPECT_DOUBLE_EQ(f.Label1->font().pointSizeF(), 6.75);
  EXPECT_EQ(f.controls().get<QPushButton>("CommandCancel", 0), f.CommandCancel);
  EXPECT_EQ(f.size(), QSize(450, 272));

  // Into a folder without such files: OK is disabled and does nothing.
  ASSERT_GT(f.Dir1->count(), 0);
  f.Dir1->setCurrentRow(f.Dir1->count() - 2); // the parent folder
  f.Dir1_Change();
  EXPECT_FALSE(f.CommandFait->isEnabled());
  // OK is disabled, so clicking it hands back no path.
  f.CommandFait_Click();
  EXPECT_TRUE(f.ViaFichierExt.empty());

  // The constructor alone fills the lists, so a double-click works without Form_Load. It sets the
  // path and accepts the dialog.
  Form5 again(OpenSetup(folder));
  again.File1->setCurrentRow(0);
  again.File1_DblClick();
  EXPECT_EQ(again.ViaFichierExt, folder + "a.LLA");
  EXPECT_EQ(again.result(), QDialog::Accepted);

  Form5 cancelled(OpenSetup(folder));
  // Cancel leaves the path empty.
  cancelled.CommandCancel_Click(0);
  EXPECT_TRUE(cancelled.ViaFichierExt.empty());
}

TEST(FileDialogWindow, QtDialogsShowsTheInstalledWindowOrCancels) {
  QtDialogs dialogs;
  // With no window installed, FileDialogWindow answers "" and the caller reads that as a cancel.
  EXPECT_EQ(dialogs.FileDialogWindow(OpenSetup("/")), "");
  FileDialogSetup seen;
  // The installed window gets the setup unchanged, and its answer is passed through as it is.
  dialogs.setFileDialogWindow([&seen](const FileDialogSetup &s, QWidget *) {
    seen = s;
    return std::string("/p/a.LLA");
  });
  EXPECT_EQ(dialogs.FileDialogWindow(OpenSetup("/q/")), "/p/a.LLA");
  EXPECT_EQ(seen.folder, "/q/");
}

TEST(FoldersWindow, SixRowsThePanelAndOKOrCancel) {
  QTemporaryDir dir;
  const std::string src = dir.path().toStdString() + "/src/";
  std::filesystem::create_directories(src);
  // Each pass builds a fresh fixture. One pass closes with Cancel (Command6) and one with OK
  // (Command5).
  for (const bool ok : {false, true}) {
    testing::Fixture fx;
    Application app;
    MemorySettingsStore store;
    app.settings = &store;
    fx.f.ViaTemp = "/tmp/";
    int afterOK = 0;
    // The QPointer nulls itself once the form is deleted. The callback counts how often OK applied
    // the rows.
    QPointer<Form6> form = new Form6(app, fx.c, [&afterOK](const FoldersApplied &) { ++afterOK; });
    form->Form_Load();
    ASSERT_EQ(form->Label2.size(), 6U);
    EXPECT_EQ(form->windowTitle(), "Folders");
    EXPECT_EQ(form->Label2[0]->text(), "Source");
    EXPECT_EQ(form->Label2[5]->text(), "TMP");
    EXPECT_EQ(form->Label4[5]->text(), "/tmp/");
    // Rows are stacked with no gap between them.
    EXPECT_EQ(form->Label2[3]->y(), form->Label2[2]->y() + form->Label2[2]->height());
    EXPECT_EQ(form->controls().get<QPushButton>("Command4", 5), form->Command4[5]);
    EXPECT_TRUE(form->Frame1->isHidden());

    form->Command4[0]->click();
    EXPECT_FALSE(form->Frame1->isHidden());
    EXPECT_EQ(form->Frame1->title(), "Source");
    form->Text2->setText(QString::fromStdString(src));
    // Text2_Change moves the panel's lists to the typed folder, so DirOK stores src.
    form->Text2_Change();
    form->DirOK->click();
    EXPECT_TRUE(form->Frame1->isHidden());
    EXPECT_EQ(form->Label4[0]->text().toStdString(), src);
    EXPECT_NE(fx.f.ViaDefaultSource, src) << "rows are stored only by the dialog's OK";

    (ok ? form->Command5 : form->Command6)->click();
    // Closing the form schedules its deletion. Delivering the deferred-delete events runs it now,
    // so the QPointer becomes null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());
    EXPECT_EQ(afterOK, ok ? 1 : 0);
    EXPECT_EQ(fx.f.ViaDefaultSource == src, ok);
    EXPECT_EQ(fx.f.ViaSource == src, ok);
    // Only OK writes to the settings store.
    EXPECT_EQ(store.writes.empty(), !ok);
  }
}

} // namespace
} // namespace orq
