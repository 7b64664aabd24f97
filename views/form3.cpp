#include "views/form3.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>

#include "ui/canvaswidget.h"
#include "ui/controlfactory.h"
#include "ui/twips.h"
#include "views/focusclick.h"

namespace orq {

namespace {

// The drawing is square, so the rings stay round; the radius bar sits under it.
constexpr int kPictureTwips = 3600;
constexpr int kBarLeft = 960;
constexpr int kBarWidth = 2628;
constexpr int kBarHeight = 192;
constexpr double kScaleWidth = 19.98635;
constexpr double kScaleHeight = 19.96619;

} // namespace

Form3::Form3(const Project &p, const EngineState &e, const Units &u, std::function<void(bool)> enableMain)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                               Qt::MSWindowsFixedSizeDialogHint),
      p_(p), e_(e), u_(u), enableMain_(std::move(enableMain)) {
  setObjectName(QStringLiteral("Form3"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Polar Diagram Window"));
  auto *copy = menuBar()->addAction(QStringLiteral("Copy"));
  copy->setObjectName(QStringLiteral("Copy"));
  auto *close = menuBar()->addAction(QStringLiteral("Close"));
  close->setObjectName(QStringLiteral("Close"));
  connect(copy, &QAction::triggered, this, [this] { Copy_Click(); });
  connect(close, &QAction::triggered, this, [this] { Close_Click(); });

  auto *client = new QWidget(this);
  setCentralWidget(client);
  const int side = TwipsToPixels(kPictureTwips);
  picture_ = new CanvasWidget(client);
  picture_->setObjectName(QStringLiteral("Picture"));
  picture_->setGeometry(0, 0, side, side);
  scroll_ = new QScrollBar(Qt::Horizontal, client);
  scroll_->setObjectName(QStringLiteral("HScroll1"));
  TakeFocusOnClick(scroll_);
  scroll_->setGeometry(TwipsToPixels(kBarLeft), side + 4, TwipsToPixels(kBarWidth), TwipsToPixels(kBarHeight));
  scroll_->setRange(2, 6000);
  // A drag redraws once, when the thumb is let go; arrows, pages and keys redraw at once.
  scroll_->setTracking(false);
  // The bar holds the window's focus: the Right key and the wheel turned up widen the circle, as
  // moving the thumb to the right does (a scroll bar's own controls run the other way).
  scroll_->setInvertedControls(false);
  connect(scroll_, &QScrollBar::valueChanged, this, [this] { hScroll1_Change(); });
  client->setFixedSize(side, side + 8 + TwipsToPixels(kBarHeight));
  setFocusProxy(scroll_);
}

Form3::~Form3() = default;

void Form3::Form_Load(const QIcon &icon) {
  setWindowIcon(icon);
  const PolarScrollSteps steps = PolarSteps(u_);
  scroll_->setSingleStep(std::max(1, steps.small));
  scroll_->setPageStep(std::max(1, steps.large));
  adjustSize();
  setFixedSize(sizeHint());
  if (const QScreen *screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }
  Canvas &c = picture_->canvas();
  c.Resize(picture_->width(), picture_->height());
  c.Scale(0, 0, kScaleWidth, kScaleHeight);
  c.BackColor = FromQColor(palette().color(QPalette::Window));
  c.FontName = "MS Serif";
  c.FontSize = 6.75;
  if (enableMain_) {
    enableMain_(false);
  }
  {
    const QSignalBlocker block(scroll_);
    scroll_->setValue(100);
  }
  hScroll1_Change();
}

void Form3::hScroll1_Change() { DessinDiagramme(scroll_->value()); }

void Form3::DessinDiagramme(double Ri) {
  const bool unload = redraw_.request(Ri, [this](double r) {
    orq::DessinDiagramme(picture_->canvas(), r, p_, e_, u_, [this] {
      picture_->update();
      QCoreApplication::processEvents();
    });
    picture_->update();
    ++drawings_;
  });
  if (unload) {
    close();
  }
}

void Form3::Copy_Click() { picture_->canvas().CopyToClipboard(); }

void Form3::Close_Click() { close(); }

void Form3::closeEvent(QCloseEvent *event) {
  // A drawing that lets events run finishes first; the window goes when it ends.
  if (!redraw_.unload()) {
    event->ignore();
    return;
  }
  if (!unloaded_) {
    unloaded_ = true;
    if (enableMain_ && focusLost_) {
      // The click that took the focus stays a focus change: the main window wakes after it.
      SwallowFocusClick::Start([enable = enableMain_] { enable(true); });
    } else if (enableMain_) {
      enableMain_(true);
    }
  }
  event->accept();
}

void Form3::changeEvent(QEvent *event) {
  QMainWindow::changeEvent(event);
  // Another window of the program took the focus; another program taking it closes nothing.
  if (event->type() == QEvent::ActivationChange && !isActiveWindow() && !unloaded_) {
    QTimer::singleShot(0, this, [this] {
      const QWidget *active = QApplication::activeWindow();
      if (active != nullptr && active != this && !unloaded_) {
        focusLost_ = true;
        Close_Click();
      }
    });
  }
}

} // namespace orq
