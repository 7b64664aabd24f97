// The main window's places at the client sizes users meet: a screen less its title bar, with
// small and full arrays. Each case starts the real window at that client size and looks at what
// the user sees on the tab panels.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <gtest/gtest.h>

#include "tests/mainwindow/startup_fixture.h"

namespace orq {
namespace {

struct ClientSize {
  int width;
  int height;
};

void PrintTo(const ClientSize &s, std::ostream *os) { *os << s.width << " x " << s.height; }

constexpr ClientSize kClientSizes[] = {{1024, 738}, {1280, 994}, {1600, 970}, {1920, 1050}};

class LayoutSizes : public StartUp, public ::testing::WithParamInterface<ClientSize> {
protected:
  void start() {
    const ClientSize s = GetParam();
    form->Form_Load(env(), s.width * 15, s.height * 15);
    form->MenuContinue_Click();
    form->show();
    QApplication::setActiveWindow(form.get());
  }
  QWidget *w(const char *name, int index = -1) { return form->widget(name, index); }
  // The place of a control in its tab panel's pixels.
  QRect inPanel(QWidget *control, int panel) {
    QWidget *frame = w("FrameTab", panel);
    return QRect(control->mapTo(frame, QPoint(0, 0)), control->size());
  }
  void openTab(int k) { QTest::mouseClick(w("TabStripOption", k), Qt::LeftButton); }
  // The module count as the user types it into the "Elements" box.
  void typeElements(int n) {
    openTab(11);
    auto *box = static_cast<QLineEdit *>(w("VarPar", 0));
    QTest::mouseClick(box, Qt::LeftButton);
    box->selectAll();
    QTest::keyClicks(box, QString::number(n));
    QTest::keyClick(box, Qt::Key_Return);
    ASSERT_EQ(app.project.NbTotal, n);
  }
  // Every shown control of a panel lies inside it.
  void expectInside(int panel) {
    const QRect area = w("FrameTab", panel)->rect();
    for (QWidget *child : w("FrameTab", panel)->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
      if (!child->isHidden() && !child->objectName().isEmpty()) {
        EXPECT_TRUE(area.contains(child->geometry()))
            << child->objectName().toStdString() << "(" << child->property("Index").toInt()
            << ") passes the edge of FrameTab(" << panel << ")";
      }
    }
  }
};

// Started maximised, the window lays itself out for the client area it got below its menu bar,
// and keeps no minimum that a title bar would push off the working area: restored, it stays on it.
TEST_F(StartUp, RestoredFromMaximisedTheWindowStaysOnTheWorkingArea) {
  // Where the window stood before it was maximised: a window manager puts it back there.
  form->setGeometry(300, 200, 640, 480);
  form->showMaximized();
  form->Form_Load(env());
  ASSERT_FALSE(form->startScreenUp() && form->isHidden());
  const QRect working = form->screen()->availableGeometry();
  const int titleBar = form->style()->pixelMetric(QStyle::PM_TitleBarHeight);
  const QSize least = form->minimumSizeHint().expandedTo(form->minimumSize());
  EXPECT_LE(least.height() + titleBar, working.height());
  EXPECT_LE(least.width(), working.width());
  // The layout fills the client area it was given and no more.
  QWidget *statusBar = form->widget("StatusBar1");
  const QRect bar(statusBar->mapTo(form.get(), QPoint(0, 0)), statusBar->size());
  EXPECT_LE(bar.bottom(), form->height() - 1);
  // The restore and any move back onto the working area arrive as events: the test waits until the
  // window has left its maximised place and stands on the working area, or fails after 10 s.
  const QRect maximised = form->geometry();
  form->showNormal();
  (void)QTest::qWaitFor([&] { return form->geometry() != maximised && working.contains(form->geometry()); }, 10000);
  EXPECT_LE(form->height() + titleBar, working.height());
  EXPECT_TRUE(working.contains(form->geometry()))
      << form->geometry().x() << "," << form->geometry().y() << " " << form->width() << "x" << form->height();
  // Restored, the window still shows the status strip whole.
  const QRect restoredBar(statusBar->mapTo(form.get(), QPoint(0, 0)), statusBar->size());
  EXPECT_LE(restoredBar.bottom(), form->height() - 1) << "the window is " << form->height() << " high";
}

// "Check" of the hinge panel stays clear of every hinge caption, box and list, whatever the count.
TEST_P(LayoutSizes, CheckStandsClearOfTheHingesAtEveryCount) {
  start();
  // 20 in all stands for 16 elements with a tail of 4: the hinges follow the total.
  for (const int count : {2, 12, 16, 20, 25}) {
    typeElements(count);
    openTab(14);
    QWidget *check = w("Command19");
    ASSERT_TRUE(check->isVisible());
    const QRect button = inPanel(check, 14);
    EXPECT_TRUE(w("FrameTab", 14)->rect().contains(button));
    int captions = 0;
    for (int i = 0; i < 26; ++i) {
      for (const char *name : {"Label2", "VarCan", "ListCan"}) {
        QWidget *hinge = w(name, i);
        if (hinge->isVisible()) {
          captions += std::string(name) == "Label2" ? 1 : 0;
          EXPECT_FALSE(inPanel(hinge, 14).intersects(button)) << name << "(" << i << ") at " << count << " elements";
        }
      }
    }
    EXPECT_EQ(captions, count - 1);
  }
}

// The optimisation panel's title, plot, graph and list, and the Modules panel's boxes, stay inside
// their panels; the title reads whole in either band.
TEST_P(LayoutSizes, OptimisationAndModulePanelsHoldTheirControls) {
  start();
  typeElements(25);
  openTab(12);
  expectInside(12);
  auto *title = static_cast<QLabel *>(w("Label8"));
  auto *wide = static_cast<QCheckBox *>(w("Check7"));
  for (int k = 0; k < 2; ++k) {
    QTest::mouseClick(wide, Qt::LeftButton);
    ASSERT_FALSE(title->text().isEmpty());
    EXPECT_LE(title->fontMetrics().horizontalAdvance(title->text()), title->width()) << title->text().toStdString();
  }
  expectInside(15);
  // No module box covers a caption.
  for (int i = 0; i <= 26; ++i) {
    QWidget *box = w("VarMod", i);
    for (int j = 0; j <= 26 && !box->isHidden(); ++j) {
      QWidget *caption = w("Label4", j);
      EXPECT_TRUE(caption->isHidden() || !box->geometry().intersects(caption->geometry()))
          << "VarMod(" << i << ") covers Label4(" << j << ")";
    }
  }
}

// The parameter captions read whole in the width the table gives them, and every button of the
// Modules panel shows a caption or a picture.
TEST_P(LayoutSizes, CaptionsReadWholeAndButtonsShowWhatTheyDo) {
  start();
  int captions = 0;
  for (int p = 0; p <= 25; ++p) {
    auto *caption = static_cast<QLabel *>(w("Label1", p));
    if (!caption->text().isEmpty()) {
      ++captions;
      EXPECT_LE(caption->fontMetrics().horizontalAdvance(caption->text()), caption->width())
          << caption->text().toStdString();
    }
  }
  EXPECT_GE(captions, 15);
  for (auto *button : w("FrameTab", 15)->findChildren<QPushButton *>()) {
    if (!button->isHidden()) {
      EXPECT_TRUE(!button->text().isEmpty() || !button->icon().isNull())
          << button->objectName().toStdString() << " " << button->toolTip().toStdString();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(ClientAreas, LayoutSizes, ::testing::ValuesIn(kClientSizes),
                         [](const ::testing::TestParamInfo<ClientSize> &i) {
                           return std::to_string(i.param.width) + "x" + std::to_string(i.param.height);
                         });

} // namespace
} // namespace orq
