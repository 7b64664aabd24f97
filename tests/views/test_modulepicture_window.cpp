// The module picture of the Array window as the user opens it ("Array", then "Module") and as the
// report saves it: its dimension labels show whole in every size unit.
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "canvas/canvas.h"
#include "engine/units.h"
#include "tests/mainwindow/windows_fixture.h"
#include "ui/canvaswidget.h"
#include "views/core/bumperview.h"
#include "views/form4.h"

namespace orq {
namespace {

// A canvas that draws as the window's does and keeps the place and width of every text printed.
class MeasuringCanvas : public Canvas {
public:
  using Canvas::Canvas;
  struct Text {
    std::string text;
    double left;
    double right;
  };
  std::vector<Text> texts;

protected:
  void drawText(std::string_view text, double x, double y) override {
    texts.push_back({std::string(text), x, x + TextWidth(text)});
    Canvas::drawText(text, x, y);
  }
};

class ModulePicture : public AppWindows {
protected:
  void SetUp() override {
    AppWindows::SetUp();
    continueToTheMainWindow();
  }
  // The drawing of the window's module picture made again on a measuring canvas of its size and
  // font; the test checks it is the picture the user sees.
  std::unique_ptr<MeasuringCanvas> measured(const Canvas &shown) {
    auto pic = std::make_unique<MeasuringCanvas>(shown.WidthPx(), shown.HeightPx());
    pic->FontName = shown.FontName;
    pic->FontSize = shown.FontSize;
    pic->BackColor = shown.BackColor;
    DessinCanon(*pic, app.project.ModelePrincipal, app.units, form().SuspensionBatterie, -1);
    return pic;
  }
  // The front height and radiating height labels: printed, and from their left to their right
  // edge inside the picture.
  void expectDimensionsWhole(const MeasuringCanvas &pic) {
    const Modele &m = app.project.ModelePrincipal;
    for (const std::string &label : {FormatSize(app.units, m.HFront), FormatSize(app.units, m.Piston)}) {
      int found = 0;
      for (const MeasuringCanvas::Text &t : pic.texts) {
        if (t.text == label) {
          ++found;
          EXPECT_GE(t.left, pic.ScaleLeft()) << label;
          EXPECT_LE(t.right, pic.ScaleLeft() + pic.ScaleWidth()) << label;
        }
      }
      EXPECT_EQ(found, 1) << label;
    }
  }
};

TEST_F(ModulePicture, TheArrayWindowsModuleViewShowsEveryDimensionWholeInEachSizeUnit) {
  for (int unit = 0; unit < 3; ++unit) {
    SCOPED_TRACE(kSizeMenuCaptions[static_cast<std::size_t>(unit)]);
    form().action(QStringLiteral("MenuMB"), unit)->trigger();
    form().action(QStringLiteral("MenuMassif"))->trigger();
    Form4 *w = windows->arrayWindow();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    QTest::mouseClick(w->controls().get<QPushButton>(QStringLiteral("Option1"), 1), Qt::LeftButton);
    auto *picture = w->controls().get<CanvasWidget>(QStringLiteral("Picture2"));
    ASSERT_TRUE(QTest::qWaitFor([picture] { return picture->isVisible(); }, 5000));
    const auto pic = measured(picture->canvas());
    ASSERT_EQ(pic->Image(), picture->canvas().Image()) << "the measured drawing is the one shown";
    expectDimensionsWhole(*pic);
    w->controls().get<QAction>(QStringLiteral("Close"))->trigger();
    ASSERT_TRUE(QTest::qWaitFor([this] { return windows->arrayWindow() == nullptr; }, 5000));
  }
}

TEST_F(ModulePicture, TheReportsModulePictureShowsEveryDimensionWhole) {
  // The Array window open, as the report finds it when the user has looked at the array.
  form().action(QStringLiteral("MenuMassif"))->trigger();
  Form4 *w = windows->arrayWindow();
  ASSERT_NE(w, nullptr);
  const Canvas &shown = w->controls().get<CanvasWidget>(QStringLiteral("Picture2"))->canvas();
  Canvas look(shown.WidthPx(), shown.HeightPx());
  look.FontName = shown.FontName;
  look.FontSize = shown.FontSize;
  look.BackColor = shown.BackColor;

  QTemporaryDir out;
  app.folders.ViaRapport = out.path().toStdString() + "/";
  dialogs.files = {app.folders.ViaRapport + "Hall.HTML"};
  form().action(QStringLiteral("MenuRapport"))->trigger();
  ASSERT_TRUE(QTest::qWaitFor([this] { return windows->arrayWindow() == nullptr; }, 5000));
  const QImage saved(QString::fromStdString(app.folders.ViaRapport + "Hall.files/3.bmp"));
  ASSERT_FALSE(saved.isNull()) << dialogs.lastMessage();
  const auto pic = measured(look);
  ASSERT_EQ(pic->Image().convertToFormat(QImage::Format_RGB32), saved.convertToFormat(QImage::Format_RGB32))
      << "the measured drawing is the one saved";
  expectDimensionsWhole(*pic);
}

} // namespace
} // namespace orq
