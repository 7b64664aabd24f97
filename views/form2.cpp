#include "views/form2.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "ui/twips.h"

namespace orq {

namespace {

constexpr int kLeft = 258;
constexpr int kWidth = 1812;
constexpr int kWindowWidth = 2325;
constexpr int kWindowHeight = 1095;

} // namespace

Form2::Form2(Form2Links links, QWidget *owner) : links_(std::move(links)) {
  setObjectName(QStringLiteral("Form2"));
  setWindowTitle(QStringLiteral("Stop mapping"));
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setModal(false);
  // With the ORQ windows hidden it is the only window shown: closing it stops the run, not ORQ.
  setAttribute(Qt::WA_QuitOnClose, false);
  move(TwipsToPixels(7830), TwipsToPixels(795));
  if (links_.mainWindow != nullptr) {
    setWindowIcon(links_.mainWindow->windowIcon());
  }
  Check1 = controls_.make<QCheckBox>(this, QStringLiteral("Check1"));
  Check1->setText(QStringLiteral("Hide ORQ Windows"));
  Command1 = controls_.make<QPushButton>(this, QStringLiteral("Command1"));
  Command1->setText(QStringLiteral("Stop Mapping"));
  Command1->setAutoDefault(false);
  fitTexts();
  connect(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  // Looked at once the focus change has settled, never inside it.
  connect(qApp, &QGuiApplication::focusWindowChanged, this, &Form2::focusWindowChanged, Qt::QueuedConnection);
  if (owner != nullptr) {
    // The owner is the window manager's business, not Qt's: a Qt parent would disable the stop
    // window together with the running window.
    winId();
    owner->window()->winId();
    windowHandle()->setTransientParent(owner->window()->windowHandle());
  }
}

Form2::~Form2() {
  if (loaded_ && links_.engine != nullptr) {
    links_.engine->TapiageEnCours = 0;
  }
}

// The design's places, widened where the interface font needs more room for a whole text.
void Form2::fitTexts() {
  const int textPx = std::max({Check1->sizeHint().width(), Command1->sizeHint().width(), TwipsToPixels(kWidth)});
  const int width = textPx * kTwipsPerPixel;
  controls_.place(Check1, kLeft, 60, width, 372);
  controls_.place(Command1, kLeft, 660, width, 372);
  // The caption "Stop mapping" stays whole beside the close box in the title bar.
  const int titlePx = fontMetrics().horizontalAdvance(windowTitle()) + 4 * fontMetrics().height();
  const int windowPx = std::max({TwipsToPixels(kWindowWidth), TwipsToPixels(2 * kLeft + width), titlePx});
  setFixedSize(windowPx, TwipsToPixels(kWindowHeight));
}

void Form2::Check1_Click() {
  const bool hide = Check1->isChecked();
  bool ok = false;
  const double tag = Tag.trimmed().toDouble(&ok);
  QWidget *running = nullptr;
  if (ok && tag == 1) {
    running = links_.mainWindow;
  } else if (ok && tag == 8 && links_.roomWindow) {
    running = links_.roomWindow();
  }
  if (running != nullptr) {
    running->setVisible(!hide);
  }
  raise();
  activateWindow();
  if (links_.mainTimer != nullptr && links_.mainWindow != nullptr) {
    if (links_.mainWindow->isHidden()) {
      links_.mainTimer->stop();
    } else {
      links_.mainTimer->start();
    }
  }
}

void Form2::Command1_Click() {
  if (links_.engine != nullptr) {
    links_.engine->TapiageEnCours = 0;
  }
}

void Form2::reject() { Command1->click(); }

void Form2::takeKeyboard() {
  raise();
  activateWindow();
  Command1->setFocus(Qt::ActiveWindowFocusReason);
}

void Form2::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  if (QWindow *window = windowHandle()) {
    window->removeEventFilter(this);
    window->installEventFilter(this);
  }
  exposePending_ = true;
  takeKeyboard();
}

bool Form2::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::Expose && exposePending_ && watched == windowHandle() && windowHandle()->isExposed()) {
    exposePending_ = false;
    if (!isActiveWindow()) {
      takeKeyboard();
    }
  }
  return QDialog::eventFilter(watched, event);
}

// The window manager focuses the running window when it is clicked, but that window is disabled
// and nothing typed there reaches anything: the keys come back here. A window that still works
// (another program's, or an ORQ window the run leaves enabled) keeps the focus it got.
void Form2::focusWindowChanged(QWindow *) {
  QWindow *focus = QGuiApplication::focusWindow();
  if (!loaded_ || !isVisible() || focus == nullptr || focus == windowHandle()) {
    return;
  }
  const QWidgetList windows = QApplication::topLevelWidgets();
  const auto owner =
      std::find_if(windows.begin(), windows.end(), [focus](QWidget *w) { return w->windowHandle() == focus; });
  if (owner != windows.end() && !(*owner)->isEnabled()) {
    takeKeyboard();
  }
}

void Form2::closeEvent(QCloseEvent *event) {
  event->accept();
  if (!loaded_) {
    return;
  }
  loaded_ = false;
  if (links_.engine != nullptr) {
    links_.engine->TapiageEnCours = 0;
  }
  deleteLater();
}

void Form2::Unload() {
  if (loaded_) {
    close();
  }
}

} // namespace orq
