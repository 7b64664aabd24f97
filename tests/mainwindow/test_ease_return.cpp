// The main window given back by the EASE window shows the caption of the project the EASE window
// loaded last.
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>

#include "easelink/window/form9.h"
#include "engine/compat.h"
#include "engine/modelfile.h"
#include "engine/settings.h"
#include "mainwindow/form1.h"
#include "mainwindow/windows.h"
#include "tests/mainwindow/windows_fixture.h"

namespace orq {
namespace {

class EaseReturn : public AppWindows {
protected:
  void SetUp() override {
    AppWindows::SetUp();
    continueToTheMainWindow();
    ::setenv("EASE_HXQ_DIR", temp("ex").c_str(), 1);
  }
  void TearDown() override {
    ::unsetenv("EASE_HXQ_DIR");
    AppWindows::TearDown();
  }
  std::string temp(const std::string &name) const { return cwd.path().toStdString() + "/" + name; }
  Form9 &openEase() {
    dialogs.answers = {MsgAnswer::Yes}; // the exchange folder is made on the first opening
    windows->showEase();
    Form9 *w = windows->easeWindow();
    if (w == nullptr || !w->isVisible())
      throw std::runtime_error("the EASE window did not open");
    return *w;
  }
};

TEST_F(EaseReturn, TitleShowsTheProjectTheEaseWindowLoadedLast) {
  const std::string hall = temp("Hall.LLA");
  ASSERT_TRUE(WriteFileAtomic(hall, *ReadFileBytes(exe() + "Default.LLA")));
  const std::string first = app.table.Caption;
  ASSERT_EQ(form().windowTitle().toStdString(), first);

  // "..." loads another project; "Return to ZARN" gives the main window back under its caption.
  Form9 &ease = openEase();
  EXPECT_FALSE(form().isVisible());
  dialogs.files = {hall};
  ease.controls().get<QPushButton>(QStringLiteral("Command23"))->click();
  ASSERT_NE(app.table.Caption, first);
  ease.controls().get<QPushButton>(QStringLiteral("Command2"))->click();
  QApplication::processEvents();
  EXPECT_TRUE(form().isVisible());
  EXPECT_EQ(form().windowTitle().toStdString(), app.table.Caption);
  EXPECT_TRUE(form().windowTitle().contains(QStringLiteral("Hall.LLA"))) << form().windowTitle().toStdString();

  // The main window opens a third project; the next opening of the EASE window loads row 0's
  // project (the first one) again, and its close box shows that project's caption.
  const std::string balcony = temp("Balcony.LLA");
  ASSERT_TRUE(WriteFileAtomic(balcony, *ReadFileBytes(exe() + "Default.LLA")));
  dialogs.files = {balcony};
  form().MenuOuvrir_Click();
  ASSERT_TRUE(form().windowTitle().contains(QStringLiteral("Balcony.LLA"))) << dialogs.lastMessage();
  Form9 &again = openEase();
  EXPECT_EQ(app.table.Caption, first);
  again.close();
  QApplication::processEvents();
  EXPECT_TRUE(form().isVisible());
  EXPECT_EQ(form().windowTitle().toStdString(), first);
}

} // namespace
} // namespace orq
