// The main window and the About box driven by the user's own input: clicks, keys, menu entries.
// Each test checks what the user then sees.
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "engine/modelfile.h"
#include "mainwindow/frmabout.h"
#include "tests/mainwindow/windows_fixture.h"
#include "ui/canvaswidget.h"

namespace orq {
namespace {

int pixelsOf(const QImage &img, QRgb colour) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y) {
    for (int x = 0; x < img.width(); ++x) {
      n += img.pixel(x, y) == colour ? 1 : 0;
    }
  }
  return n;
}

// The working window on the default project, shown and active, so clicks give the focus as
// they do on a desktop.
class Form1Input : public AppWindows {
protected:
  void SetUp() override {
    AppWindows::SetUp();
    form().Form_Load(env(), 15000, 12000);
    form().MenuContinue_Click();
    form().show();
    form().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
    dialogs.messages.clear();
  }
  template <class T> T *w(const char *name, int index = -1) {
    auto *found = qobject_cast<T *>(form().control(QString::fromLatin1(name), index));
    if (found == nullptr) {
      throw std::runtime_error(std::string("no control ") + name);
    }
    return found;
  }
  QAction *act(const char *name, int index = -1) { return form().action(QString::fromLatin1(name), index); }
  void click(QWidget *widget, QPoint at = {}) {
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at.isNull() ? widget->rect().center() : at);
    QCoreApplication::processEvents();
  }
  // The Modules tab, as the Array window's keyword offers it and a click on its button opens it.
  void openModulesTab() {
    w<QWidget>("TabStripOption", 15)->show();
    click(w<QWidget>("TabStripOption", 15));
    ASSERT_FALSE(w<QWidget>("FrameTab", 15)->isHidden());
  }
  QImage picture(const char *name) { return w<CanvasWidget>(name)->canvas().Image(); }
};

TEST_F(Form1Input, GridAndAxisEntriesFollowTheirTicks) {
  QAction *grid = act("MenuGrille");
  ASSERT_FALSE(grid->isChecked());
  const auto gridShown = [this] {
    int n = 0;
    for (int i = 0; i <= 30; ++i) {
      n += w<QWidget>("GrilleV", i)->isHidden() ? 0 : 1;
      n += w<QWidget>("GrilleH", i)->isHidden() ? 0 : 1;
    }
    return n;
  };
  grid->trigger();
  EXPECT_TRUE(grid->isChecked());
  EXPECT_GT(gridShown(), 0);
  grid->trigger();
  EXPECT_FALSE(grid->isChecked());
  EXPECT_EQ(gridShown(), 0);

  QAction *axis = act("MenuAxis");
  ASSERT_TRUE(axis->isChecked());
  const QImage withAxis = picture("Picture1");
  axis->trigger();
  EXPECT_FALSE(axis->isChecked());
  const QImage withoutAxis = picture("Picture1");
  EXPECT_NE(withAxis, withoutAxis);
  axis->trigger();
  EXPECT_TRUE(axis->isChecked());
  EXPECT_NE(picture("Picture1"), withoutAxis);
}

// Moving through the open shape list, by hovering or by keys that scroll it, and leaving it with
// Escape leaves the model with the shape the list shows.
TEST_F(Form1Input, LeavingTheShapeListWithEscapeKeepsTheShapeShown) {
  openModulesTab();
  auto *shapes = w<QComboBox>("Combo4");
  ASSERT_EQ(shapes->currentIndex(), 0);
  ASSERT_EQ(app.project.ModelePrincipal.Type, 0);
  click(shapes);
  QAbstractItemView *list = shapes->view();
  ASSERT_TRUE(list->isVisible());
  QTest::mouseMove(list->viewport(), list->visualRect(list->model()->index(3, 0)).center());
  QCoreApplication::processEvents();
  EXPECT_EQ(app.project.ModelePrincipal.Type, 0) << "hovering chose a shape";
  for (int i = 0; i < 14; ++i) {
    QTest::keyClick(list, Qt::Key_Down);
  }
  QTest::keyClick(list, Qt::Key_Escape);
  QCoreApplication::processEvents();
  EXPECT_FALSE(list->isVisible());
  EXPECT_EQ(shapes->currentText(), "Flat");
  EXPECT_EQ(app.project.ModelePrincipal.Type, 0);
  EXPECT_EQ(w<QLineEdit>("VarMod", 20)->text(), "0");
  EXPECT_FALSE(act("MenuLaboratoire")->isVisible());
}

TEST_F(Form1Input, AShapeChosenFromTheListIsInForceAndAReopenedProjectShowsTheModelsShape) {
  openModulesTab();
  auto *shapes = w<QComboBox>("Combo4");
  click(shapes);
  QAbstractItemView *list = shapes->view();
  // A release that soon after the list opened would be taken for the click that opened it.
  QTest::qWait(QApplication::doubleClickInterval() + 50);
  click(list->viewport(), list->visualRect(list->model()->index(3, 0)).center());
  EXPECT_FALSE(list->isVisible());
  EXPECT_EQ(shapes->currentText(), "Arc");
  EXPECT_EQ(app.project.ModelePrincipal.Type, 3);
  EXPECT_EQ(w<QLineEdit>("VarMod", 20)->text(), "3");
  EXPECT_TRUE(act("MenuLaboratoire")->isVisible());

  // The project names the model; opening it again reads the model file, which is flat.
  const std::string project = cwd.path().toStdString() + "/arc.LLA";
  dialogs.files.push_back(project);
  act("MenuGarderA")->trigger();
  ASSERT_TRUE(FileExists(project)) << dialogs.lastMessage();
  dialogs.files.push_back(project);
  act("MenuOuvrir")->trigger();
  EXPECT_EQ(app.project.ModelePrincipal.Type, 0);
  EXPECT_EQ(shapes->currentText(), "Flat");
  EXPECT_EQ(w<QLineEdit>("VarMod", 20)->text(), "0");
}

// A click on the band already selected draws the diagram again, now from the polar file.
TEST_F(Form1Input, AClickOnTheSelectedBandRedrawsThePolarDiagram) {
  openModulesTab();
  click(w<QPushButton>("Command15", 3)); // "PLR"
  auto *bands = w<QListWidget>("List4");
  ASSERT_FALSE(w<QGroupBox>("Frame11")->isHidden());
  ASSERT_EQ(bands->currentRow(), 0);
  const QRgb red = qRgb(255, 0, 0);
  ASSERT_GT(pixelsOf(picture("Picture7"), red), 0) << "the model's table draws its curve";
  click(w<QCheckBox>("Check4"));
  ASSERT_TRUE(w<QCheckBox>("Check4")->isChecked());
  click(bands->viewport(), bands->visualItemRect(bands->item(0)).center());
  EXPECT_EQ(bands->currentRow(), 0);
  EXPECT_EQ(pixelsOf(picture("Picture7"), red), 0) << "no polar file: the grid alone";

  // A new band by the keyboard draws once more, from the table again once "From file" is off.
  click(w<QCheckBox>("Check4"));
  QTest::keyClick(bands, Qt::Key_Down);
  EXPECT_EQ(bands->currentRow(), 1);
  EXPECT_GT(pixelsOf(picture("Picture7"), red), 0);
}

TEST_F(Form1Input, AClickOnALevelLabelRemovesItAndPlacesNoOther) {
  click(w<QRadioButton>("OptionP", 0)); // the "SPL" tool
  auto *section = w<CanvasWidget>("Picture1");
  const auto shownLabels = [this] {
    int n = 0;
    for (int i = 0; i <= 40; ++i) {
      n += w<QLabel>("SPL", i)->isHidden() ? 0 : 1;
    }
    return n;
  };
  const QPoint at(section->width() * 2 / 3, section->height() / 2);
  QTest::mouseMove(section, at);
  click(section, at);
  ASSERT_EQ(shownLabels(), 1);
  auto *label = w<QLabel>("SPL", 29);
  ASSERT_FALSE(label->isHidden());
  click(label);
  EXPECT_EQ(shownLabels(), 0);
}

TEST_F(Form1Input, ThePointerOverTheTabStripShowsTheHiddenTabGestureOnly) {
  auto *strip = w<QWidget>("TabStrip1");
  const QRect modules = w<QWidget>("TabStripOption", 15)->geometry();
  const QPoint over(modules.center().x(), strip->height() - 2);
  // Ctrl with the right button held over the Modules button's place: the four-headed pointer.
  QMouseEvent held(QEvent::MouseMove, over, strip->mapToGlobal(over), Qt::NoButton, Qt::RightButton,
                   Qt::ControlModifier);
  QApplication::sendEvent(strip, &held);
  ASSERT_EQ(strip->cursor().shape(), Qt::SizeAllCursor);
  // A plain move over the strip brings the default pointer back.
  QTest::mouseMove(strip, over + QPoint(1, 0));
  EXPECT_EQ(strip->cursor().shape(), Qt::ArrowCursor);
}

// A value typed into a box commits when the user clicks the drawing, as it does when the user
// clicks another box; a menu command takes no focus and leaves the box being edited.
TEST_F(Form1Input, ATypedValueCommitsWhenTheUserClicksElsewhere) {
  click(w<QWidget>("TabStripOption", 11));
  auto *inclination = w<QLineEdit>("VarPar", 3);
  auto *section = w<CanvasWidget>("Picture1");
  struct Case {
    const char *typed;
    QWidget *target;
    const char *shown;
    double angle;
  };
  const Case cases[] = {{"7", section, " 7 dg", -7.0}, {"-4", w<QLineEdit>("VarPar", 4), "-4 dg", 4.0}};
  for (const Case &c : cases) {
    const QImage before = picture("Picture1");
    click(inclination);
    ASSERT_TRUE(inclination->hasFocus());
    QTest::keyClicks(inclination, QString::fromLatin1(c.typed));
    ASSERT_EQ(inclination->text(), c.typed);
    act("MenuClaire")->trigger();
    EXPECT_TRUE(inclination->hasFocus()) << "a menu command leaves the box as it is";
    EXPECT_EQ(inclination->text(), c.typed);
    click(c.target);
    EXPECT_FALSE(inclination->hasFocus());
    EXPECT_EQ(inclination->text().toStdString(), c.shown);
    EXPECT_DOUBLE_EQ(app.project.AngleDepart, c.angle);
    EXPECT_NE(picture("Picture1"), before);
  }
}

TEST_F(Form1Input, TheAboutBoxTakesTheKeyboardAsItOpens) {
  for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
    act("MenuPropose")->trigger();
    auto *about = form().findChild<frmAbout *>(QStringLiteral("frmAbout"));
    ASSERT_NE(about, nullptr);
    EXPECT_FALSE(form().isEnabled());
    EXPECT_EQ(about->List1->count(), 10);
    // The keys go where the focus is, in the window that is active.
    ASSERT_TRUE(QTest::qWaitFor([about] { return QApplication::activeWindow() == about; }));
    QWidget *focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus, about->cmdOK);
    const QPointer<frmAbout> box(about);
    QTest::keyClick(focus, key);
    EXPECT_TRUE(box.isNull() || !box->isVisible());
    EXPECT_TRUE(form().isEnabled());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

} // namespace
} // namespace orq
