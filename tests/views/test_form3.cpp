// The polar diagram window on the offscreen platform.
#include <QApplication>
#include <QPointer>
#include <QScrollBar>
#include <gtest/gtest.h>

#include "ui/canvaswidget.h"
#include "view_fixture.h"
#include "views/form3.h"

namespace orq {
namespace {

TEST(Form3Window, DrawsAtOneMetreWhileTheMainWindowIsDisabledAndEnablesItOnUnload) {
  const Project p = testing::ViewProject();
  const EngineState e;
  const Units u;
  QWidget main;
  // The callback sets main's enabled state. QPointer turns null once the window is deleted, which
  // the last check relies on.
  QPointer<Form3> w = new Form3(p, e, u, [&main](bool on) { main.setEnabled(on); });
  w->Form_Load(QIcon());
  w->show();
  EXPECT_FALSE(main.isEnabled());
  EXPECT_EQ(w->HScroll1()->value(), 100);
  EXPECT_EQ(w->HScroll1()->singleStep(), 100);
  EXPECT_EQ(w->HScroll1()->pageStep(), 10);
  EXPECT_EQ(w->drawings(), 1);
  const Canvas &c = w->Picture()->canvas();
  EXPECT_EQ(c.Point(2, c.ScaleHeight() / 2 + 3), RGB(223, 223, 223)); // the front half-disc
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Polar Diagram Window"));

  // Moving the scroll bar redraws once.
  w->HScroll1()->setValue(300);
  EXPECT_EQ(w->drawings(), 2);

  w->Close_Click();
  EXPECT_TRUE(main.isEnabled());
  // Close_Click only schedules deletion; flushing DeferredDelete events carries it out.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(w.isNull());
}

} // namespace
} // namespace orq

int main(int argc, char **argv) {
  // The platform must be set before QApplication is built, since Qt reads it then.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
