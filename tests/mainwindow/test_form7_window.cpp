// The interface-text editor over the main window's controls.
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <gtest/gtest.h>

#include "engine/compat.h"
#include "engine/module1.h"
#include "mainwindow/form7.h"
#include "tests/mainwindow/startup_fixture.h"

namespace orq {
namespace {

using Form7Window = StartUp;

TEST_F(Form7Window, AdoptsATextBlinksAndGivesTheControlAndTheTimerBack) {
  form->Form_Load(env(), 15000, 12000);
  form->MenuContinue_Click();
  form->Timer1.start();
  // The editor gets the form name, its title, its control registry and its timer. Taking the timer
  // stops it.
  Form7 editor({QStringLiteral("Form1"), form->windowTitle(), &form->controls(), &form->Timer1}, exe(), dialogs);
  EXPECT_FALSE(form->Timer1.isActive());
  int row = -1;
  for (int i = 0; i < editor.ListComTip->count(); ++i) {
    // KeyOfEntry pulls a control key such as "Command15(3)" out of a list entry's text.
    if (KeyOfEntry(editor.ListComTip->item(i)->text().toStdString()) == "Command15(3)") {
      row = i;
    }
  }
  ASSERT_GE(row, 0);
  editor.ListComTip->setCurrentRow(row);
  EXPECT_EQ(editor.Text6[0]->text(), "PLR");
  editor.Text6[0]->setText(QStringLiteral("Polar"));
  // Command21(2), "Adopt", sets the caption on the live control. It also records the caption and
  // tooltip in Form1_CapTip1.txt and writes Form1_CapTip2.txt.
  editor.Command21_Click(2);
  auto *plr = static_cast<QPushButton *>(form->widget("Command15", 3));
  EXPECT_EQ(plr->text(), "Polar");
  const Result<std::string> log = ReadFileBytes(exe() + "Form1_CapTip1.txt");
  ASSERT_TRUE(log);
  // The log line holds the key, then the quoted caption and tooltip, and ends in CRLF.
  EXPECT_EQ(*log, "Titre Command15(3), \"Polar\",\"View the PLR data\"\r\n");
  EXPECT_TRUE(FileExists(exe() + "Form1_CapTip2.txt"));

  // "Load" applies the table again.
  plr->setText(QStringLiteral("PLR"));
  // Command21(1), "Load", reads the saved table and applies it, undoing the reset.
  editor.Command21_Click(1);
  EXPECT_EQ(plr->text(), "Polar");

  // Closing in the hidden half of the blink shows the chosen control again.
  const QWidget *chosen = form->widget("Command15", 0);
  for (int i = 0; i < editor.ListComTip->count(); ++i) {
    if (KeyOfEntry(editor.ListComTip->item(i)->text().toStdString()) == "Command15(0)") {
      editor.ListComTip->setCurrentRow(i);
    }
  }
  const bool before = chosen->isHidden();
  // One tick of the editor's timer hides the chosen control, the hidden half of its blink.
  editor.Timer1_Timer();
  EXPECT_TRUE(chosen->isHidden());
  // Unloading restores the control's visibility from before the blink and starts the main window's
  // timer again.
  editor.Form_Unload();
  EXPECT_EQ(chosen->isHidden(), before);
  EXPECT_TRUE(form->Timer1.isActive());
}

// The chosen control's picture shows beside "Picture"; a control without one leaves it empty.
TEST_F(Form7Window, ShowsThePictureOfTheChosenControl) {
  form->Form_Load(env(), 15000, 12000);
  form->MenuContinue_Click();
  Form7 editor({QStringLiteral("Form1"), form->windowTitle(), &form->controls(), &form->Timer1}, exe(), dialogs);
  bool captionFound = false;
  // The form has several Label3 labels, and one of them must read "Picture".
  for (const QLabel *l : editor.findChildren<QLabel *>(QStringLiteral("Label3"))) {
    captionFound = captionFound || l->text() == "Picture";
  }
  EXPECT_TRUE(captionFound);
  // "Adopt" stays hidden until a control is chosen.
  EXPECT_TRUE(editor.Command21[2]->isHidden());
  const auto choose = [&editor](const std::string &key) {
    for (int i = 0; i < editor.ListComTip->count(); ++i) {
      if (KeyOfEntry(editor.ListComTip->item(i)->text().toStdString()) == key) {
        editor.ListComTip->setCurrentRow(i);
        return true;
      }
    }
    return false;
  };
  ASSERT_TRUE(choose("Command5(0)")); // "New", a button with a picture
  EXPECT_FALSE(editor.Image3->isHidden());
  const QPixmap shown = editor.Image3->pixmap();
  ASSERT_FALSE(shown.isNull());
  const QImage image = shown.toImage();
  bool drawn = false;
  // The picture counts as drawn once any pixel is not fully transparent.
  for (int y = 0; y < image.height() && !drawn; ++y) {
    for (int x = 0; x < image.width() && !drawn; ++x) {
      drawn = qAlpha(image.pixel(x, y)) > 0;
    }
  }
  EXPECT_TRUE(drawn);
  ASSERT_TRUE(choose("Command15(3)")); // "PLR", a captioned button without a picture
  EXPECT_TRUE(editor.Image3->pixmap().isNull());
  editor.Form_Unload();
}

// With nothing listed there is nothing to edit: the boxes are closed and "Adopt" stays hidden.
TEST_F(Form7Window, NothingListedOffersNothingToAdopt) {
  ControlRegistry none;
  // An empty registry and no timer are accepted.
  Form7 editor({QStringLiteral("Form1"), QStringLiteral("ORQ"), &none, nullptr}, exe(), dialogs);
  EXPECT_EQ(editor.ListComTip->count(), 0);
  EXPECT_TRUE(editor.Command21[2]->isHidden());
  for (QLineEdit *box : editor.Text6) {
    EXPECT_FALSE(box->isEnabled());
  }
  editor.Form_Unload();
}

} // namespace
} // namespace orq
