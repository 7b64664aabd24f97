// The Array window opened by "Array", its typed commands, the pictures the report saves through
// the window links, and the loudspeaker scheme over the drawing frame.
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "engine/compat.h"
#include "engine/modelfile.h"
#include "engine/module1.h"
#include "engine/settings.h"
#include "mainwindow/form1.h"
#include "mainwindow/windows.h"
#include "tests/mainwindow/windows_fixture.h"
#include "ui/canvaswidget.h"
#include "views/core/arraywindow.h"

namespace orq {
namespace {

// How many pixels of the picture differ from its top-left pixel.
int drawnPixels(const Canvas &c) {
  // The top-left pixel is taken as the background.
  const QImage &img = c.Image();
  const QRgb bg = img.pixel(0, 0);
  int n = 0;
  for (int y = 0; y < img.height(); ++y) {
    for (int x = 0; x < img.width(); ++x) {
      n += img.pixel(x, y) != bg ? 1 : 0;
    }
  }
  return n;
}

class ArrayWindow : public AppWindows {
protected:
  void SetUp() override {
    AppWindows::SetUp();
    form().Form_Load(env(), 15000, 12000);
    form().MenuContinue_Click();
    // Messages from loading are cleared so each test sees only its own.
    dialogs.messages.clear();
  }
  // Each call clicks "Array" again, so the same open window must be returned. A missing window
  // throws, which fails the test.
  Form4 &array() {
    form().MenuMassif_Click();
    Form4 *w = windows->arrayWindow();
    if (w == nullptr) {
      throw std::runtime_error("no Array window");
    }
    return *w;
  }
  // Setting the text is what runs a typed command.
  static void type(Form4 &w, const char *text) {
    w.controls().get<QPlainTextEdit>(QStringLiteral("Text1"))->setPlainText(QString::fromUtf8(text));
  }
  static std::string summary(Form4 &w) {
    return w.controls().get<QPlainTextEdit>(QStringLiteral("Text1"))->toPlainText().toStdString();
  }
  static void selectModule(Form4 &w) {
    w.controls().get<QPushButton>(QStringLiteral("Option1"), 1)->setChecked(true);
    w.Option1_Click(1);
  }
};

// The title holds the project file's path. The first option is checked, and the "M" box stays
// hidden until the Modules button shows.
TEST_F(ArrayWindow, ArrayOpensTheWindowWithItsListsAndDrawings) {
  Form4 &w = array();
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(w.windowTitle().toStdString(), "Array Window [" + app.folders.ViaFichierLLA + "]");
  EXPECT_TRUE(w.controls().get<QPushButton>(QStringLiteral("Option1"), 0)->isChecked());
  EXPECT_TRUE(w.controls().get<QWidget>(QStringLiteral("Check1"))->isHidden());
  auto *list2 = w.controls().get<QListWidget>(QStringLiteral("List2"));
  EXPECT_EQ(list2->item(1)->text().toStdString(),
            "Elements\t=" + PlainNumber(static_cast<double>(app.project.NbElements)));
  // The module list has 26 rows.
  EXPECT_EQ(w.controls().get<QListWidget>(QStringLiteral("List1"))->count(), 26);
  EXPECT_EQ(summary(w), SummaryLine(app.project, app.units, form().SuspensionBatterie));
  EXPECT_GT(drawnPixels(w.controls().get<CanvasWidget>(QStringLiteral("Picture1"))->canvas()), 100);
  EXPECT_GT(drawnPixels(w.controls().get<CanvasWidget>(QStringLiteral("Picture2"))->canvas()), 100);
  // A second "Array" shows the same window; with the Modules button shown the "M" box shows too.
  form().widget(QStringLiteral("TabStripOption"), 15)->show();
  EXPECT_EQ(&array(), &w);
  EXPECT_FALSE(w.controls().get<QWidget>(QStringLiteral("Check1"))->isHidden());

  // Selecting a module row shows its description.
  auto *list1 = w.controls().get<QListWidget>(QStringLiteral("List1"));
  // Row 4 describes the box depth.
  list1->setCurrentRow(4);
  w.List1_Click();
  EXPECT_EQ(w.controls().get<QLabel>(QStringLiteral("Label2"))->text(), "Box depth");
  // Grabs are saved into the test output folder for inspection.
  w.grab().save(QStringLiteral(ORQ_TEST_OUTPUT "/orq-array-widget.png"));
  selectModule(w);
  w.List1_Click();
  w.grab().save(QStringLiteral(ORQ_TEST_OUTPUT "/orq-array-module-widget.png"));
}

TEST_F(ArrayWindow, TypedCommandsWorkInTheModuleViewOnly) {
  Form4 &w = array();
  const std::string name =
      static_cast<QComboBox *>(form().widget(QStringLiteral("Combo1")))->currentText().toStdString();
  const std::string file = exe() + name + ".txt";
  // In the array view the word is left as typed, and no file is written.
  type(w, "export");
  EXPECT_FALSE(FileExists(file));
  EXPECT_EQ(summary(w), "export");

  selectModule(w);
  // In the module view the command ignores case and surrounding spaces. It writes a text file
  // named after Combo1's current text into the program folder, and the summary replaces the typed
  // text.
  type(w, " Export ");
  EXPECT_TRUE(FileExists(file));
  EXPECT_EQ(summary(w), SummaryLine(app.project, app.units, form().SuspensionBatterie));
  EXPECT_TRUE(dialogs.messages.empty()) << dialogs.lastMessage();

  EXPECT_TRUE(form().widget(QStringLiteral("TabStripOption"), 15)->isHidden());
  // "kovu" turns on ModeLSPK and shows the Modules button, and "List" then shows the "M" box.
  type(w, "kovu");
  EXPECT_TRUE(app.modes.ModeLSPK);
  EXPECT_FALSE(form().widget(QStringLiteral("TabStripOption"), 15)->isHidden());
  type(w, "List");
  EXPECT_FALSE(w.controls().get<QWidget>(QStringLiteral("Check1"))->isHidden());

  // An unwritable program folder: a message naming the file, then the summary again.
  app.folders.ViaExe = exe() + "missing/";
  type(w, "EXPORT");
  ASSERT_EQ(dialogs.messages.size(), 1U);
  EXPECT_NE(dialogs.lastMessage().find(exe() + "missing/" + name + ".txt"), std::string::npos);
  EXPECT_EQ(summary(w), SummaryLine(app.project, app.units, form().SuspensionBatterie));
}

TEST_F(ArrayWindow, ZoomAtTheBarsMaximumKeepsAView) {
  Form4 &w = array();
  auto *bar = w.controls().get<QScrollBar>(QStringLiteral("Slider1"));
  const Canvas &pic = w.controls().get<CanvasWidget>(QStringLiteral("Picture1"))->canvas();
  const double fitted = pic.ScaleWidth();
  // The bar's maximum is the fitted width times 3, rounded.
  EXPECT_EQ(bar->maximum(), static_cast<int>(std::nearbyint(3 * fitted)));
  bar->setValue(bar->maximum());
  // At the bar's maximum the view zooms in but keeps a width of at least 1.
  EXPECT_GE(pic.ScaleWidth(), 1);
  EXPECT_LT(pic.ScaleWidth(), fitted);
  // Optimum_Click restores the fitted width.
  w.Optimum_Click();
  EXPECT_DOUBLE_EQ(pic.ScaleWidth(), fitted);
}

TEST_F(ArrayWindow, TheReportSavesTheArrayAs2AndTheModuleAs3AndUnloadsTheWindow) {
  Form4 &w = array();
  const QImage arrayImage = w.controls().get<CanvasWidget>(QStringLiteral("Picture1"))->canvas().Image();
  const QImage moduleImage = w.controls().get<CanvasWidget>(QStringLiteral("Picture2"))->canvas().Image();
  // The two drawings differ in size, so the check below can tell which picture went to which file.
  ASSERT_NE(arrayImage.size(), moduleImage.size());
  const std::string picture2 = exe() + "2.bmp";
  const std::string picture3 = exe() + "3.bmp";
  // An empty result means both files were written, and saving unloads the window.
  EXPECT_EQ(app.windows.SaveArrayPictures(picture2, picture3), "");
  EXPECT_EQ(windows->arrayWindow(), nullptr);
  const QImage saved2(QString::fromStdString(picture2));
  const QImage saved3(QString::fromStdString(picture3));
  EXPECT_EQ(saved2.size(), arrayImage.size());
  EXPECT_EQ(saved3.size(), moduleImage.size());
  // The widths are those of 6480 and 5775 twips, and the pixels match the drawings.
  EXPECT_EQ(saved2.width(), TwipsToPixels(6480));
  EXPECT_EQ(saved3.width(), TwipsToPixels(5775));
  EXPECT_EQ(saved2.convertToFormat(QImage::Format_RGB32), arrayImage.convertToFormat(QImage::Format_RGB32));
  EXPECT_EQ(saved3.convertToFormat(QImage::Format_RGB32), moduleImage.convertToFormat(QImage::Format_RGB32));

  // A failed save still unloads the window and returns a message.
  array();
  EXPECT_NE(app.windows.SaveArrayPictures(exe() + "no/2.bmp", exe() + "no/3.bmp"), "");
  EXPECT_EQ(windows->arrayWindow(), nullptr);
}

TEST_F(ArrayWindow, TheSchemeIsDrawnOverTheDrawingFrame) {
  // Command1 shows the scheme drawing over the drawing frame.
  form().Command1_Click();
  auto *scheme = static_cast<CanvasWidget *>(form().widget(QStringLiteral("Picture9")));
  ASSERT_FALSE(scheme->isHidden());
  EXPECT_GT(drawnPixels(scheme->canvas()), 100);
  // All three strips must have a size, and strip 2 must also hold a drawing.
  for (int i = 0; i < 3; ++i) {
    const auto *strip = static_cast<CanvasWidget *>(form().widget(QStringLiteral("Picture2"), i));
    EXPECT_GT(strip->width(), 0) << i;
    EXPECT_GT(strip->height(), 0) << i;
  }
  EXPECT_GT(drawnPixels(static_cast<CanvasWidget *>(form().widget(QStringLiteral("Picture2"), 2))->canvas()), 10);
  scheme->grab().save(QStringLiteral(ORQ_TEST_OUTPUT "/orq-scheme-widget.png"));
}

} // namespace
} // namespace orq
