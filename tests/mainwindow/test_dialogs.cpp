#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "mainwindow/form1.h"
#include "mainwindow/form11.h"
#include "mainwindow/frmabout.h"
#include "mainwindow/qtdialogs.h"

namespace orq {
namespace {

TEST(AboutBox, TenLinesTheVersionAndTheMainWindowDisabledWhileOpen) {
  Application app;
  Form1 form(app);
  for (int showing = 0; showing < 2; ++showing) {
    form.MenuPropose_Click();
    frmAbout *about = form.aboutBox();
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->List1->count(), 10);
    EXPECT_EQ(about->lblVersion->text(), "Version 15.6.16");
    EXPECT_EQ(about->windowTitle(), "About ORQ");
    EXPECT_EQ(about->lblCompanyName->text(), "HXQ Inc.");
    EXPECT_EQ(about->List1->item(0)->text(), "ORQ");
    EXPECT_EQ(about->List1->item(2)->text(), "developed by HXQ Inc.");
    for (int i = 0; i < 10; ++i) {
      EXPECT_FALSE(about->List1->item(i)->text().contains("WINDOWS"));
      EXPECT_FALSE(about->List1->item(i)->text().contains("32-bit") && sizeof(void *) == 8);
    }
    EXPECT_FALSE(form.isEnabled());
    EXPECT_TRUE(about->isEnabled());
    if (showing == 0) {
      about->cmdOK_Click();
    } else {
      about->close(); // the close box
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isEnabled());
    EXPECT_EQ(form.aboutBox(), nullptr);
  }
}

TEST(ModelChooser, EveryClickRecordsTheChoiceAndItOutlivesTheWindow) {
  ModelChoice choice;
  {
    Form11 f(choice);
    f.Fill({"QA100", "QA200", "QA300"});
    f.List1->setCurrentRow(0);
    EXPECT_EQ(choice.ChoixModeleIndex, 0);
    f.List1->setCurrentRow(2);
    EXPECT_EQ(f.Label2->text(), "QA300");
    f.close(); // the close box, not OK
  }
  EXPECT_EQ(choice.ChoixModeleIndex, 2);
  EXPECT_EQ(choice.ChoixModeleNom, "QA300");
  EXPECT_EQ(Form11(choice).windowTitle(), "Choice of models");
}

TEST(ModelChooser, DialogKeepsTheLastClickAndAnEmptyListLeavesNoEarlierChoice) {
  ModelChoice choice;
  QtDialogs dialogs(choice);
  // Pick the second entry and close the window with OK.
  QTimer::singleShot(0, [] {
    auto *f = qobject_cast<QDialog *>(QApplication::activeModalWidget());
    ASSERT_NE(f, nullptr);
    auto *list = f->findChild<QListWidget *>("List1");
    list->setCurrentRow(1);
    f->findChild<QPushButton *>("Command1")->click();
  });
  EXPECT_EQ(dialogs.ChooseModel({"QA100", "QA200"}, 0), 1);
  EXPECT_EQ(choice.ChoixModeleNom, "QA200");
  EXPECT_EQ(dialogs.ChooseModel({}, 0), std::nullopt);
  EXPECT_EQ(choice.ChoixModeleIndex, -1);
  EXPECT_EQ(choice.ChoixModeleNom, "");
}

} // namespace
} // namespace orq
