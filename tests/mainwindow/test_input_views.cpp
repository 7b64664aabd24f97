// The Array window, the gallery, the model chooser and the point-response panel driven by the
// user's input: clicks, keys and menu entries reach their steps, and what they show is whole.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

#include "engine/module1.h"
#include "mainwindow/form10.h"
#include "mainwindow/form11.h"
#include "tests/mainwindow/windows_fixture.h"
#include "tests/ui/darkpixels.h"
#include "tests/ui/scrollbarpart.h"
#include "ui/canvaswidget.h"
#include "views/form2.h"
#include "views/form3.h"

namespace orq {
namespace {

// A step of a window's table: the control, the user's input on it, and what the user then sees.
template <class W> struct InputRow {
  // Text handed to SCOPED_TRACE, so that any expectation failing inside input or sees names the
  // step it came from.
  const char *procedure;
  // Runs before sees on the same window object. A step may leave values in captured locals or
  // widget properties for its own sees to read.
  std::function<void(W &)> input;
  std::function<void(W &)> sees;
};

// visualItemRect is in the viewport's coordinates, so this centre is only right for events sent to
// the list's viewport, not to the list itself.
QPoint rowCentre(const QListWidget *list, int row) { return list->visualItemRect(list->item(row)).center(); }

void clickRow(QListWidget *list, int row) {
  // Sent to the viewport because the item rectangles are relative to it. A click at the same point
  // on the list widget would be offset by the frame.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowCentre(list, row));
}

// A double click as the hand gives it: the first click, then the second one raising the double click.
void doubleClickRow(QListWidget *list, int row) {
  // QTest::mouseDClick alone sends no preceding click. The full click first gives the order of
  // events a real double click produces, so the single-click handling runs before the double
  // click.
  clickRow(list, row);
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rowCentre(list, row));
}

// How many pixels of the image differ from colour within r.
int pixelsOtherThan(const QImage &img, const QRect &r, QRgb colour) {
  // The bounds are inclusive on both ends, as QRect's right() and bottom() are. For example,
  // QRect(0, 0, 3, 2) visits 6 pixels. Callers keep r inside the image.
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y) {
    for (int x = r.left(); x <= r.right(); ++x) {
      n += img.pixel(x, y) != colour ? 1 : 0;
    }
  }
  return n;
}

class ViewsInput : public AppWindows {
protected:
  // Every test of this fixture starts on the main window, past the fixture's opening steps.
  void SetUp() override {
    AppWindows::SetUp();
    continueToTheMainWindow();
  }
  // static_cast does no type check, so the caller must name the control's real type.
  template <class T> T *at(const char *name, int index = -1) {
    return static_cast<T *>(form().widget(QString::fromUtf8(name), index));
  }
  // The menu entry is triggered on every call. The Array test's first step relies on this when it
  // triggers it again and expects the same window back. A missing window throws rather than being
  // dereferenced.
  Form4 &array() {
    form().action(QStringLiteral("MenuMassif"))->trigger();
    Form4 *w = windows->arrayWindow();
    if (w == nullptr) {
      throw std::runtime_error("no Array window");
    }
    return *w;
  }
};

// Looks the name up in the Array window's own control table, not the main window's.
template <class T> T *in(const Form4 &w, const char *name, int index = -1) {
  return w.controls().get<T>(QString::fromUtf8(name), index);
}

// qobject_cast yields null when the name resolves to something other than a QAction.
QAction *entry(const Form4 &w, const char *name, int index = -1) {
  return qobject_cast<QAction *>(w.controls().find(QString::fromUtf8(name), index));
}

// The panel's caption line right of what its read-out shows and left of its X button, in the
// main window's pixels.
QRect captionLineGap(const QWidget *window, const QGroupBox *frame, const QLabel *readOut, const QWidget *close,
                     const QWidget *plot) {
  // The screenshot covers the whole window, so the frame's corner is mapped into window
  // coordinates. The read-out, X button and plot positions are then added as offsets from the
  // frame.
  const QPoint origin = frame->mapTo(window, QPoint(0, 0));
  // Uses the width of the read-out's text, not of the label, plus a 4-pixel margin. For example, a
  // label at x = 120 with text 80 px wide gives left = 204.
  const int left = readOut->x() + readOut->fontMetrics().horizontalAdvance(readOut->text()) + 4;
  // Runs from one pixel below the frame's top to 4 px above the plot, and stops 4 px before the X
  // button. For example, an X button at x = 300 with left = 204 gives a width of 92.
  return {origin.x() + left, origin.y() + 1, close->x() - 4 - left, plot->y() - 4};
}

TEST_F(ViewsInput, TheResponsePanelAndItsSnapshotCoverWhatLiesBeneathAndShowTheirCaptionsWhole) {
  // The Plots tab: the band plot and its band caption lie under the panel.
  QTest::mouseClick(at<QPushButton>("TabStripOption", 13), Qt::LeftButton);
  // Puts the point-response panel (Frame6) on screen before any of its parts are measured.
  form().FrequencyResponseAt(2000, 150, true);
  auto *frame6 = at<QGroupBox>("Frame6");
  auto *readOut = at<QLabel>("Label15");
  // Several controls share the name Command9; index 1 picks the panel's X button.
  auto *close = at<QPushButton>("Command9", 1);
  auto *plot = at<QWidget>("Picture6");
  // ASSERT stops the test here, because every later check measures parts of a shown panel.
  ASSERT_FALSE(frame6->isHidden());
  EXPECT_FALSE(readOut->text().isEmpty());
  // The read-out follows the caption "SPL in point" and ends before the X button.
  EXPECT_GT(readOut->x(), frame6->fontMetrics().horizontalAdvance(frame6->title()));
  EXPECT_LE(readOut->geometry().right(), close->x());
  // The background colour that the caption gap must consist of, pixel for pixel.
  const QRgb ground = frame6->palette().color(QPalette::Window).rgb();
  // The last band label "10000" ends inside the picture: the band row's last columns are blank.
  const QImage response = at<CanvasWidget>("Picture6")->canvas().Image().convertToFormat(QImage::Format_RGB32);
  // A strip 3 px wide at the right edge, covering the top eighth of the image. Every pixel in it
  // must equal the top-right pixel, so nothing drawn reaches those columns.
  const QRect lastColumns(response.width() - 3, 0, 3, response.height() / 8);
  EXPECT_EQ(pixelsOtherThan(response, lastColumns, response.pixel(response.width() - 1, 0)), 0);
  // The 57 columns just left of that strip must hold more than 10 non-white pixels. Together with
  // the check above, this puts the end of the last band label inside the picture rather than cut
  // off or absent.
  EXPECT_GT(pixelsOtherThan(response, {response.width() - 60, 0, 57, response.height() / 8}, qRgb(255, 255, 255)), 10);
  // Saved only for inspection by eye; the test checks nothing about the save.
  frame6->grab().save(QStringLiteral(ORQ_TEST_OUTPUT "/orq-response.png"));
  // The whole main window is grabbed because captionLineGap returns window coordinates.
  QImage shot = form().grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(pixelsOtherThan(shot, captionLineGap(&form(), frame6, readOut, close, plot), ground), 0);

  // A snapshot of the band plot, opened from its letter: only the stored plot shows, from its
  // top left corner.
  QTest::mouseClick(at<QPushButton>("Command12"), Qt::LeftButton);
  // Index 1 selects the letter button that opens the snapshot, among the controls named Command16.
  QTest::mouseClick(at<QPushButton>("Command16", 1), Qt::LeftButton);
  auto *copy = at<QLabel>("Picture22", 1);
  ASSERT_FALSE(copy->isHidden());
  // With the snapshot shown, the gap is measured again with the snapshot label as its lower bound,
  // since the label takes the plot's place.
  EXPECT_EQ(frame6->title(), "0");
  shot = form().grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(pixelsOtherThan(shot, captionLineGap(&form(), frame6, readOut, close, copy), ground), 0);
  const QImage stored = copy->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
  const QImage shown = copy->grab().toImage().convertToFormat(QImage::Format_RGB32);
  // The shown image must be at least as tall as the stored one, so that the copy below stays
  // inside it.
  ASSERT_GE(shown.height(), stored.height());
  // Comparing only the stored picture's area from (0,0) proves it is drawn unscaled from the
  // top-left corner. Any extra area of the label is not compared.
  EXPECT_EQ(shown.copy(0, 0, stored.width(), stored.height()), stored);
  frame6->grab().save(QStringLiteral(ORQ_TEST_OUTPUT "/orq-response-snapshot.png"));
}

TEST_F(ViewsInput, EveryStepOfTheArrayWindowRunsFromItsInput) {
  // All rows act on this one window and depend on what earlier rows left behind: the row selected,
  // the frame shown, the clipboard. They only hold in this order.
  Form4 &w = array();
  auto *list1 = in<QListWidget>(w, "List1");
  auto *label2 = in<QLabel>(w, "Label2");
  auto *text = in<QPlainTextEdit>(w, "Text1");
  // Held by reference, so each read after a step sees the canvas as it was last drawn.
  const Canvas &arrayPic = in<CanvasWidget>(w, "Picture1")->canvas();
  const Canvas &modulePic = in<CanvasWidget>(w, "Picture2")->canvas();
  // Shared by the Module step and the Check1 step.
  const auto moduleView = [](Form4 &f) { QTest::mouseClick(in<QPushButton>(f, "Option1", 1), Qt::LeftButton); };
  // Filled by the Module step and compared in the Picture2 step.
  QImage plainModule;
  const std::vector<InputRow<Form4>> rows = {
      {"Form_Load: Array in the main window's menu opened the window in the array view, fitted and listed",
       [&](Form4 &) { form().action(QStringLiteral("MenuMassif"))->trigger(); },
       [&](Form4 &f) {
         EXPECT_EQ(windows->arrayWindow(), &f);
         EXPECT_EQ(f.windowTitle().toStdString(), "Array Window [" + app.folders.ViaFichierLLA + "]");
         EXPECT_TRUE(in<QPushButton>(f, "Option1", 0)->isChecked());
         // 26 rows for the project the fixture loads.
         EXPECT_EQ(list1->count(), 26);
         EXPECT_EQ(text->toPlainText().toStdString(), SummaryLine(app.project, app.units, form().SuspensionBatterie));
       }},
      {"Option1_Click: a click on Module shows the module frame", moduleView,
       [&](Form4 &f) {
         EXPECT_FALSE(in<QWidget>(f, "Frame4")->isHidden());
         EXPECT_TRUE(in<QWidget>(f, "Frame2")->isHidden());
         // copy() detaches the image, so later redraws of the canvas cannot change this reference.
         plainModule = modulePic.Image().copy();
       }},
      {"List1_Click: a click on a row describes it", [&](Form4 &) { clickRow(list1, 4); },
       [&](Form4 &) { EXPECT_EQ(label2->text().toStdString(), "Box depth"); }},
      {"List1_Click: the Down key selects the next row and describes it",
       [&](Form4 &) { QTest::keyClick(list1, Qt::Key_Down); },
       [&](Form4 &) {
         // The previous step selected row 4, so Down lands on row 5.
         EXPECT_EQ(list1->currentRow(), 5);
         EXPECT_EQ(label2->text().toStdString(), "Radiating section height");
       }},
      {"List1_Click: a click on the row already selected runs again",
       [&](Form4 &) {
         // Clearing the label first proves that the click on the already current row described it
         // again, rather than the old text merely remaining.
         label2->clear();
         clickRow(list1, 5);
       },
       [&](Form4 &) { EXPECT_EQ(label2->text().toStdString(), "Radiating section height"); }},
      {"List1_DblClick: a double click puts the row's text into the text box",
       [&](Form4 &) { doubleClickRow(list1, 3); },
       [&](Form4 &) { EXPECT_EQ(text->toPlainText().toStdString(), list1->item(3)->text().toStdString()); }},
      {"Picture2_Click: a click on the module picture redraws it without the row's highlight",
       [&](Form4 &f) {
         clickRow(list1, 8);
         // The highlighted row must change the picture before the click; otherwise the equality
         // after the click would prove nothing.
         EXPECT_NE(modulePic.Image(), plainModule);
         QTest::mouseClick(in<CanvasWidget>(f, "Picture2"), Qt::LeftButton);
       },
       [&](Form4 &) { EXPECT_EQ(modulePic.Image(), plainModule); }},
      {"Text1_Change: typing export in the module view writes the module's file",
       [&](Form4 &) {
         text->clear();
         // keyClicks sends one key per letter, so the text changes several times on its way to
         // "export".
         QTest::keyClicks(text, "export");
       },
       [&](Form4 &) {
         // The expected file name comes from the main window's Combo1 text, with exe() as its
         // prefix.
         const std::string name = at<QComboBox>("Combo1")->currentText().toStdString();
         EXPECT_TRUE(FileExists(exe() + name + ".txt"));
         EXPECT_EQ(text->toPlainText().toStdString(), SummaryLine(app.project, app.units, form().SuspensionBatterie));
       }},
      {"MenuRefrech_Click: Refrech lists the model as it now is",
       [&](Form4 &f) {
         // Changes the model outside the window, so that Refresh has something new to list.
         app.project.NbElements = 3;
         entry(f, "MenuRefrech")->trigger();
       },
       [&](Form4 &) {
         EXPECT_EQ(in<QListWidget>(w, "List2")->item(1)->text().toStdString(), "Elements\t=" + PlainNumber(3.0));
       }},
      {"Option1_Click: a click on Array shows the array frame again",
       [](Form4 &f) { QTest::mouseClick(in<QPushButton>(f, "Option1", 0), Qt::LeftButton); },
       [](Form4 &f) { EXPECT_FALSE(in<QWidget>(f, "Frame2")->isHidden()); }},
      {"Slider1_Change: Page Down on the zoom bar zooms in",
       [&](Form4 &f) {
         auto *bar = in<QScrollBar>(f, "Slider1");
         // The width before zooming is kept as a dynamic property of the bar, because input and
         // sees are separate lambdas.
         bar->setProperty("widthBefore", arrayPic.ScaleWidth());
         for (int i = 0; i < 3; ++i) {
           QTest::keyClick(bar, Qt::Key_PageDown);
         }
       },
       [&](Form4 &f) {
         auto *bar = in<QScrollBar>(f, "Slider1");
         EXPECT_LT(arrayPic.ScaleWidth(), bar->property("widthBefore").toDouble());
         // The view's width tracks maximum minus value, within 6% of the value. For example,
         // maximum 1000 and value 400 allow a width of 600 ± 24.
         EXPECT_NEAR(arrayPic.ScaleWidth(), bar->maximum() - bar->value(), 0.06 * bar->value());
       }},
      {"Picture1_MouseDown/MouseMove: dragging with the left button pans the view",
       [&](Form4 &f) {
         auto *pic = in<CanvasWidget>(f, "Picture1");
         const double left = arrayPic.ScaleLeft();
         // The position of the left edge, read before the press, is stored after the release as
         // leftBefore.
         QTest::mousePress(pic, Qt::LeftButton, {}, QPoint(100, 100));
         // Built by hand with LeftButton in the held-buttons argument, so the picture receives a
         // move with the button down, as in a drag. A drag of 60 px to the right must lower
         // ScaleLeft.
         QMouseEvent move(QEvent::MouseMove, QPointF(160, 100), pic->mapToGlobal(QPointF(160, 100)), Qt::NoButton,
                          Qt::LeftButton, {});
         QApplication::sendEvent(pic, &move);
         QTest::mouseRelease(pic, Qt::LeftButton, {}, QPoint(160, 100));
         pic->setProperty("leftBefore", left);
       },
       [&](Form4 &f) {
         EXPECT_LT(arrayPic.ScaleLeft(), in<CanvasWidget>(f, "Picture1")->property("leftBefore").toDouble());
       }},
      {"Optimum_Click: Fit on screen fits the view again", [&](Form4 &f) { entry(f, "Optimum")->trigger(); },
       [&](Form4 &f) {
         auto *bar = in<QScrollBar>(f, "Slider1");
         // Fit sets the bar back to maximum minus width, rounded. This is the same relation the
         // zoom step checks.
         EXPECT_EQ(bar->value(), static_cast<int>(std::nearbyint(bar->maximum() - arrayPic.ScaleWidth())));
       }},
      {"MenuSiluet_Click (hidden entry): triggering it ticks it and redraws with the tick",
       [&](Form4 &f) {
         QAction *a = entry(f, "MenuSiluet");
         // QAction::trigger does nothing on a disabled action, so the hidden entry is enabled
         // first.
         a->setEnabled(true);
         a->trigger();
       },
       [&](Form4 &f) { EXPECT_TRUE(entry(f, "MenuSiluet")->isChecked()); }},
      {"MenuSiluet_Click (hidden entry): triggering it again clears the tick",
       [&](Form4 &f) { entry(f, "MenuSiluet")->trigger(); },
       [&](Form4 &f) { EXPECT_FALSE(entry(f, "MenuSiluet")->isChecked()); }},
      {"MenuCopy_Click(1): Copy System puts the array picture on the clipboard",
       [&](Form4 &f) { entry(f, "MenuCopy", 1)->trigger(); },
       [&](Form4 &) { EXPECT_EQ(QGuiApplication::clipboard()->image().size(), arrayPic.Image().size()); }},
      {"MenuCopy_Click(0): Copy Module puts the module picture on the clipboard",
       [&](Form4 &f) { entry(f, "MenuCopy", 0)->trigger(); },
       [&](Form4 &) { EXPECT_EQ(QGuiApplication::clipboard()->image().size(), modulePic.Image().size()); }},
      {"MenuCopy_Click(2) (hidden entry): the module list as text",
       [&](Form4 &f) { entry(f, "MenuCopy", 2)->trigger(); },
       [&](Form4 &) { EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith(list1->item(0)->text() + "\r\n")); }},
      {"MenuCopy_Click(3) (hidden entry): only empties the clipboard",
       [&](Form4 &f) { entry(f, "MenuCopy", 3)->trigger(); },
       [&](Form4 &) { EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty()); }},
      {"Check1_Click: the M box, once shown by LIST, switches to the module frame",
       [&](Form4 &f) {
         // Module view, then "list" typed into the box, which per this step's title makes the M
         // box appear. The view returns to Array before the M box is clicked.
         moduleView(f);
         text->clear();
         QTest::keyClicks(text, "list");
         QTest::mouseClick(in<QPushButton>(f, "Option1", 0), Qt::LeftButton);
         QTest::mouseClick(in<QPushButton>(f, "Check1"), Qt::LeftButton);
       },
       [](Form4 &f) {
         EXPECT_TRUE(in<QPushButton>(f, "Check1")->isChecked());
         EXPECT_FALSE(in<QWidget>(f, "Frame4")->isHidden());
       }},
      {"Picture1_MouseUp: releasing the right button opens the Clipboard menu",
       [&](Form4 &f) {
         // A second click on the M box clears its tick before the right click on the array
         // picture.
         QTest::mouseClick(in<QPushButton>(f, "Check1"), Qt::LeftButton);
         QTest::mouseClick(in<CanvasWidget>(f, "Picture1"), Qt::RightButton, {}, QPoint(50, 50));
       },
       [&](Form4 &f) {
         QMenu *menu = entry(f, "MenuClipboard")->menu();
         EXPECT_TRUE(menu->isVisible());
         // Hidden again, so the open popup does not take the input of the following step.
         menu->hide();
       }},
      {"Close_Click: Close unloads the window", [&](Form4 &f) { entry(f, "Close")->trigger(); },
       [&](Form4 &) {
         // The window is deleted through a deferred delete. Processing those events now makes
         // arrayWindow() return null within this step.
         QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
         EXPECT_EQ(windows->arrayWindow(), nullptr);
       }},
  };
  for (const InputRow<Form4> &row : rows) {
    SCOPED_TRACE(row.procedure);
    row.input(w);
    row.sees(w);
  }
}

} // namespace
} // namespace orq

namespace orq {
namespace {

TEST_F(ViewsInput, EveryStepOfThePolarWindowRunsFromItsInput) {
  // Set by the first row and used by all the later rows, so the rows only work in this order.
  Form3 *w = nullptr;
  QScrollBar *bar = nullptr;
  // A running count of redraws: each step that should redraw once expects exactly one more.
  int drawn = 0;
  const std::vector<InputRow<Form1>> rows = {
      {"Form_Load: Polar opens the window at 1 m and disables the main window",
       [&](Form1 &f) {
         f.action(QStringLiteral("MenuDiagramme"))->trigger();
         w = windows->polarWindow();
         ASSERT_NE(w, nullptr);
         bar = w->HScroll1();
       },
       [&](Form1 &f) {
         EXPECT_TRUE(w->isVisible());
         EXPECT_FALSE(f.isEnabled());
         // The starting value is 100, which the step's title reads as 1 m. Each single step then
         // adds 100.
         EXPECT_EQ(bar->value(), 100);
         EXPECT_EQ(w->drawings(), 1);
         drawn = w->drawings();
       }},
      {"hScroll1_Change: a click on the right arrow steps one space unit and redraws once",
       [&](Form1 &) {
         // From 100 to 200.
         QTest::mouseClick(bar, Qt::LeftButton, {}, ScrollBarPartCentre(bar, QStyle::SC_ScrollBarAddLine));
       },
       [&](Form1 &) {
         EXPECT_EQ(bar->value(), 200);
         EXPECT_EQ(w->drawings(), ++drawn);
       }},
      {"hScroll1_Change: the Right key, the bar having the focus, steps one space unit out and redraws once",
       [&](Form1 &) {
         // The focus comes from the click on the arrow in the step before.
         ASSERT_TRUE(bar->hasFocus());
         QTest::keyClick(bar, Qt::Key_Right);
       },
       [&](Form1 &) {
         EXPECT_EQ(bar->value(), 300);
         EXPECT_EQ(w->drawings(), ++drawn);
       }},
      {"hScroll1_Change: the Left key steps one space unit in and redraws once",
       [&](Form1 &) { QTest::keyClick(bar, Qt::Key_Left); },
       [&](Form1 &) {
         EXPECT_EQ(bar->value(), 200);
         EXPECT_EQ(w->drawings(), ++drawn);
       }},
      {"hScroll1_Change: a click in the groove right of the thumb steps one page and redraws once",
       [&](Form1 &) {
         // Aims halfway between the thumb's centre and the right arrow's centre, in the groove.
         // The expected move from 200 to 210 means the page step is 10.
         QTest::mouseClick(bar, Qt::LeftButton, {},
                           (ScrollBarPartCentre(bar, QStyle::SC_ScrollBarSlider) +
                            ScrollBarPartCentre(bar, QStyle::SC_ScrollBarAddLine)) /
                               2);
       },
       [&](Form1 &) {
         EXPECT_EQ(bar->value(), 210);
         EXPECT_EQ(w->drawings(), ++drawn);
       }},
      {"hScroll1_Change: dragging the thumb redraws once, when it is let go",
       [&](Form1 &) {
         const QPoint from = ScrollBarPartCentre(bar, QStyle::SC_ScrollBarSlider);
         QTest::mousePress(bar, Qt::LeftButton, {}, from);
         // Six moves of 10 px with the button held; the redraw count must not change until the
         // release.
         for (int dx = 10; dx <= 60; dx += 10) {
           QTest::mouseMove(bar, from + QPoint(dx, 0));
         }
         EXPECT_EQ(w->drawings(), drawn); // nothing while the thumb moves
         QTest::mouseRelease(bar, Qt::LeftButton, {}, from + QPoint(60, 0));
       },
       [&](Form1 &) {
         EXPECT_GT(bar->value(), 210);
         EXPECT_EQ(w->drawings(), ++drawn);
       }},
      {"Copy_Click: Copy puts the diagram on the clipboard",
       [&](Form1 &) {
         // Cleared first, so an image left over from an earlier copy cannot pass the check.
         QGuiApplication::clipboard()->clear();
         w->findChild<QAction *>(QStringLiteral("Copy"))->trigger();
       },
       [&](Form1 &) {
         EXPECT_EQ(QGuiApplication::clipboard()->image().size(), w->Picture()->canvas().Image().size());
       }},
      {"Close_Click: Close unloads the window and enables the main window",
       [&](Form1 &) { w->findChild<QAction *>(QStringLiteral("Close"))->trigger(); },
       [&](Form1 &f) {
         EXPECT_TRUE(f.isEnabled());
         QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
         EXPECT_EQ(windows->polarWindow(), nullptr);
       }},
      {"Form_Unload: the close box unloads the window and enables the main window",
       [&](Form1 &f) {
         f.action(QStringLiteral("MenuDiagramme"))->trigger();
         w = windows->polarWindow();
         ASSERT_NE(w, nullptr);
         EXPECT_FALSE(f.isEnabled());
         // The window handle exists only once the window has been shown. QWindow::close sends the
         // same close event as the close box.
         ASSERT_NE(w->windowHandle(), nullptr) << "the polar window is not shown";
         w->windowHandle()->close();
       },
       [&](Form1 &f) {
         EXPECT_TRUE(f.isEnabled());
         QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
         EXPECT_EQ(windows->polarWindow(), nullptr);
       }},
      {"Form_LostFocus: another window of the program taking the focus unloads the window",
       [&](Form1 &f) {
         f.action(QStringLiteral("MenuDiagramme"))->trigger();
         w = windows->polarWindow();
         ASSERT_NE(w, nullptr);
         // The gallery is activated only after the polar window is active, so that the focus
         // really moves from the polar window to the gallery.
         ASSERT_TRUE(QTest::qWaitForWindowActive(w));
         windows->showGallery();
         QWidget &other = windows->gallery();
         other.activateWindow();
         ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
       },
       [&](Form1 &f) {
         // Delivers the pending focus-change events before the deferred deletions are run.
         QCoreApplication::processEvents();
         QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
         EXPECT_EQ(windows->polarWindow(), nullptr);
         // No click came with the focus change: the main window works again a moment later.
         EXPECT_TRUE(QTest::qWaitFor([&f] { return f.isEnabled(); }, 5000));
       }},
  };
  for (const InputRow<Form1> &row : rows) {
    SCOPED_TRACE(row.procedure);
    row.input(form());
    row.sees(form());
  }
}

// The click on the main window that takes the focus from the polar window closes that window and
// does nothing else, though the window system delivers it after the focus has moved; while the
// polar window is open, the play button of the disabled main window looks disabled.
TEST_F(ViewsInput, TheClickThatTakesTheFocusFromThePolarWindowOnlyClosesIt) {
  Form1 &f = form();
  auto *play = at<QPushButton>("Command5", 5);
  ASSERT_TRUE(play->isVisible());
  // Dark pixels of the play button while enabled. Requiring more than 10 keeps the later check for
  // zero meaningful.
  const int darkEnabled = DarkPixels(play);
  EXPECT_GT(darkEnabled, 10);
  f.action(QStringLiteral("MenuDiagramme"))->trigger();
  // The QPointer turns null when the window is deleted, which is what the wait below watches for.
  QPointer<Form3> polar = windows->polarWindow();
  ASSERT_NE(polar, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowActive(polar));
  ASSERT_FALSE(f.isEnabled());
  EXPECT_EQ(DarkPixels(play), 0);

  // The window manager gives the main window the focus for the click, then hands on the click.
  f.activateWindow();
  // Waits for the polar window to be destroyed, not merely hidden.
  ASSERT_TRUE(QTest::qWaitFor([&] { return polar.isNull(); }, 5000));
  // A map that starts is stopped at once; the play picture is looked at while it runs.
  int maps = 0;
  int darkDuringMap = -1;
  // Queues a zero-delay timer. It fires once the event loop runs, including inside any loop a
  // started map runs. There it counts the map, counts the dark pixels of play, and clicks the stop
  // window's button. Without a stop window it does nothing.
  const auto stopAnyMap = [&] {
    QTimer::singleShot(0, &f, [&] {
      if (Form2 *stop = f.stopWindow()) {
        ++maps;
        darkDuringMap = DarkPixels(play);
        stop->Command1->click();
      }
    });
  };
  // Armed before the click. processEvents fires the timer, and no map may have started.
  stopAnyMap();
  QTest::mouseClick(play, Qt::LeftButton);
  QCoreApplication::processEvents();
  EXPECT_EQ(maps, 0);
  // Label16 staying empty shows the click did nothing else.
  EXPECT_TRUE(at<QLabel>("Label16")->text().isEmpty());
  // Once the click has ended the main window works: the next click on play starts a map, during
  // which the disabled window's play picture is faded again.
  ASSERT_TRUE(QTest::qWaitFor([&f] { return f.isEnabled(); }, 5000));
  // Once enabled, the play button shows the same dark pixels as before the polar window opened.
  EXPECT_EQ(DarkPixels(play), darkEnabled);
  stopAnyMap();
  // mouseClick returns only after the queued timer has stopped the map, so the count is already 1
  // below.
  QTest::mouseClick(play, Qt::LeftButton);
  EXPECT_EQ(maps, 1);
  EXPECT_EQ(darkDuringMap, 0);
}

} // namespace
} // namespace orq

namespace orq {
namespace {

// The model chooser shown as its caller shows it, three models.
class ChooserInput : public ::testing::Test {
protected:
  // Built afresh for each test, filled and shown by SetUp.
  Form11 chooser;
  void SetUp() override {
    chooser.Fill({"A1", "B2", "C3"});
    chooser.show();
  }
};

TEST_F(ChooserInput, EveryStepOfTheModelChooserRunsFromItsInput) {
  const std::vector<InputRow<Form11>> rows = {
      {"List1_Click: a click on a row names it the choice", [](Form11 &d) { clickRow(d.List1, 1); },
       [](Form11 &d) {
         EXPECT_EQ(d.Label2->text().toStdString(), "B2");
         // The chosen index follows the clicked row, counting from 0.
         EXPECT_EQ(d.chosen(), 1);
       }},
      {"List1_Click: the Down key chooses the next row", [](Form11 &d) { QTest::keyClick(d.List1, Qt::Key_Down); },
       [](Form11 &d) {
         EXPECT_EQ(d.Label2->text().toStdString(), "C3");
         EXPECT_EQ(d.chosen(), 2);
       }},
      {"List1_Click: a click on a row selected by code without its Click runs it",
       [](Form11 &d) {
         {
           // Blocks the list's signals only until the end of this inner scope, so row 0 becomes
           // current without the chooser reacting. The click that follows must still make it the
           // choice.
           const QSignalBlocker block(d.List1);
           d.List1->setCurrentRow(0);
         }
         clickRow(d.List1, 0);
       },
       [](Form11 &d) {
         EXPECT_EQ(d.Label2->text().toStdString(), "A1");
         EXPECT_EQ(d.chosen(), 0);
       }},
      {"Command1_Click: OK closes the window and the choice stays",
       [](Form11 &d) { QTest::mouseClick(d.Command1, Qt::LeftButton); },
       [](Form11 &d) {
         EXPECT_FALSE(d.isVisible());
         // OK both closes the window and sets the dialog's result to Accepted.
         EXPECT_EQ(d.result(), QDialog::Accepted);
         EXPECT_EQ(d.chosen(), 0);
       }},
  };
  for (const InputRow<Form11> &row : rows) {
    SCOPED_TRACE(row.procedure);
    row.input(chooser);
    row.sees(chooser);
  }
}

TEST(ModelChooser, ThePreselectionIsShownAndTheCloseBoxKeepsTheLastClick) {
  ModelChooserRequest request;
  request.names = {"A1", "B2", "C3"};
  request.preselected = 1;
  std::string shown;
  // A zero-delay timer fires once ShowModelChooser's modal loop runs, so the active modal widget
  // is the chooser.
  QTimer::singleShot(0, [&shown] {
    auto *d = dynamic_cast<Form11 *>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    // Read before any click, to show that the preselection of index 1 is displayed as B2.
    shown = d->Label2->text().toStdString();
    clickRow(d->List1, 2);
    // Closing through the close box instead of OK must still return the last row clicked, 2.
    d->windowHandle()->close();
  });
  EXPECT_EQ(ShowModelChooser(request, nullptr), 2);
  EXPECT_EQ(shown, "B2");
}

TEST(GalleryInput, EveryStepOfTheGalleryRunsFromItsInput) {
  // addd has no input of its own here: the room view's photo button hands it the room picture.
  Form10 gallery;
  // Three solid 40x30 pictures in red, green and blue, so each can be told apart by one pixel's
  // colour.
  const QColor colours[] = {Qt::red, Qt::green, Qt::blue};
  for (const QColor &c : colours) {
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(c);
    gallery.addd(picture);
  }
  gallery.show();
  // Pictures and their letter buttons are addressed by index: 1 to 3 for the pictures, and 0 for
  // the x button that hides them all.
  const auto picture = [&gallery](int n) { return gallery.controls().get<QLabel>(QStringLiteral("Picture21"), n); };
  const auto button = [&gallery](int n) { return gallery.controls().get<QPushButton>(QStringLiteral("Command16"), n); };
  const std::vector<InputRow<Form10>> rows = {
      {"Command16_Click(n): a click on the letter b shows picture 2 alone",
       [&](Form10 &) { QTest::mouseClick(button(2), Qt::LeftButton); },
       [&](Form10 &) {
         EXPECT_FALSE(picture(2)->isHidden());
         EXPECT_TRUE(picture(1)->isHidden());
         EXPECT_TRUE(picture(3)->isHidden());
       }},
      {"Command21_Click: Copy puts the shown picture on the clipboard",
       [&](Form10 &g) {
         QGuiApplication::clipboard()->clear();
         // Picture 2 was added second and is green, so a green pixel shows the shown picture was
         // copied.
         QTest::mouseClick(g.controls().get<QPushButton>(QStringLiteral("Command21"), 0), Qt::LeftButton);
       },
       [&](Form10 &) { EXPECT_EQ(QGuiApplication::clipboard()->image().pixelColor(5, 5), QColor(Qt::green)); }},
      {"Command16_Click(0): a click on x hides every picture",
       [&](Form10 &) { QTest::mouseClick(button(0), Qt::LeftButton); },
       [&](Form10 &) {
         for (int n = 1; n <= 3; ++n) {
           EXPECT_TRUE(picture(n)->isHidden()) << n;
         }
       }},
      {"Form_Unload: the close box only minimises; the pictures stay",
       [&](Form10 &g) {
         ASSERT_NE(g.windowHandle(), nullptr) << "the gallery is not shown";
         g.windowHandle()->close();
       },
       [&](Form10 &g) {
         // After the close box the gallery is minimised, not unloaded, and still holds all three
         // pictures.
         EXPECT_TRUE(g.isMinimized());
         EXPECT_EQ(g.NbCliches(), 3);
       }},
  };
  for (const InputRow<Form10> &row : rows) {
    SCOPED_TRACE(row.procedure);
    row.input(gallery);
    row.sees(gallery);
  }
}

} // namespace
} // namespace orq
