// The main window's layout and interface texts: the places come from the layout function, the
// widget work of each panel from the panel itself.
#include <algorithm>

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVariant>
#include <QWindowStateChangeEvent>

#include "mainwindow/core/form1design.h"
#include "mainwindow/core/texts.h"
#include "mainwindow/form1.h"
#include "mainwindow/tabpanels.h"
#include "ui/controltext.h"

namespace orq {

namespace {

constexpr double kSmallestCaptionPoints = 6;

// The largest font, from the panel's own size down, in which every caption of the labels reads
// whole in its label's width, in bold too where a caption may turn bold.
void fitCaptions(const std::vector<QLabel *> &labels, bool bold) {
  if (labels.empty()) {
    return;
  }
  const QFont base = labels.front()->parentWidget()->font();
  const double largest = base.pointSizeF() > 0 ? base.pointSizeF() : QFontInfo(base).pointSizeF();
  QFont f = base;
  f.setBold(bold);
  for (double size = largest; size >= kSmallestCaptionPoints; size -= 0.5) {
    f.setPointSizeF(size);
    const QFontMetrics fm(f);
    const bool fits = std::all_of(labels.cbegin(), labels.cend(),
                                  [&](const QLabel *l) { return fm.horizontalAdvance(l->text()) < l->width(); });
    if (fits) {
      break;
    }
  }
  for (QLabel *l : labels) {
    QFont own = l->font();
    own.setPointSizeF(f.pointSizeF());
    l->setFont(own);
  }
}

// The scheme button's picture: a module seen from the side, its front panel in blue.
QIcon schemePicture() {
  QPixmap picture(24, 24);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1.5));
  p.setBrush(QColor(200, 200, 200));
  const QPointF box[4] = {{5, 3}, {20, 7}, {20, 17}, {5, 21}};
  p.drawPolygon(box, 4);
  p.setPen(QPen(QColor(0, 0, 160), 2.5));
  p.drawLine(QPointF(5, 3), QPointF(5, 21));
  return QIcon(picture);
}

// The window keeps the size it was laid out for. Restored from maximised, a window manager puts it
// back where it stood before, which at that size may be partly off the screen: while the restore
// settles, the window moves back onto the working area whenever it leaves it.
class StayOnWorkingArea : public QObject {
public:
  using QObject::QObject;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    auto *window = static_cast<QWidget *>(watched);
    if (event->type() == QEvent::WindowStateChange) {
      const Qt::WindowStates before = static_cast<QWindowStateChangeEvent *>(event)->oldState();
      if ((before & Qt::WindowMaximized) != 0 && !spread(window)) {
        restoring_ = true;
        QTimer::singleShot(kSettleMs, this, [this] { restoring_ = false; });
        keepOnWorkingArea(window);
      }
    } else if (restoring_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
      keepOnWorkingArea(window);
    }
    return QObject::eventFilter(watched, event);
  }

private:
  static constexpr int kSettleMs = 1500;
  static bool spread(const QWidget *window) {
    return (window->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) != 0;
  }
  void keepOnWorkingArea(QWidget *window) {
    QTimer::singleShot(0, window, [window] {
      const QScreen *screen = window->screen();
      if (screen == nullptr || spread(window)) {
        return;
      }
      const QRect working = screen->availableGeometry();
      const QRect outer = window->frameGeometry();
      if (working.contains(outer)) {
        return;
      }
      const QSize frame = outer.size() - window->size();
      window->resize(window->size().boundedTo(working.size() - frame));
      window->move(working.topLeft());
    });
  }
  bool restoring_ = false;
};

} // namespace

void Form1::applyLayout(const Form1LayoutResult &layout) {
  for (const Form1Placement &p : layout.places) {
    const ControlName c = ParseControlKey(p.key);
    controls_.place(ctl<QWidget>(c.name.c_str(), c.index), p.place);
  }
  for (const Form1Visibility &v : layout.visibility) {
    const ControlName c = ParseControlKey(v.key);
    ctl<QWidget>(c.name.c_str(), c.index)->setVisible(v.visible);
  }
}

void Form1::Layout(int W, int H) {
  const Form1LayoutResult layout = ComputeForm1Layout(W, H, app_.Marge);
  applyLayout(layout);
  metrics_ = layout.metrics;
  proportionVue_ = layout.ProportionVue;
  tabStripHeight_ = layout.TabStripHeight;
  app_.table.ProportionVue = proportionVue_;

  if (findChild<QObject *>(QStringLiteral("StayOnWorkingArea"), Qt::FindDirectChildrenOnly) == nullptr) {
    auto *filter = new StayOnWorkingArea(this);
    filter->setObjectName(QStringLiteral("StayOnWorkingArea"));
    installEventFilter(filter);
  }
  ctl<QLabel>("Label5")->setBackgroundRole(QPalette::Button);
  ctl<QPushButton>("Command1")->setIcon(schemePicture());
  for (int i = 1; i < 7; ++i) {
    ctl<QLabel>("Label10", i)->setText(QString::number(i));
  }
  for (const auto &panel : panels_) {
    panel->arrange(metrics_);
  }
  // The band lists run from the highest band.
  auto *combo = ctl<QComboBox>("Combo5");
  auto *list4 = ctl<QListWidget>("List4");
  combo->clear();
  list4->clear();
  for (int i = 0; i <= 22; ++i) {
    const QString item = QString::fromStdString(BandListItem(i));
    combo->addItem(item);
    list4->addItem(item);
  }
  connectEdits();
}

void Form1::Translation() {
  const bool debug = ctl<QAction>("MenuDebug")->isChecked();
  for (const TextRow &row : MainWindowTexts()) {
    QObject *c = control(QString::fromStdString(row.control), row.index);
    std::optional<bool> visible;
    std::optional<int> size;
    if (row.also == TextAlso::DebugOnly) {
      visible = debug;
      // The parameter captions follow the table model, which must keep them as hidden as this.
      if (row.control == "Label1" && row.index >= 0 && row.index < kParRows) {
        app_.table.Label1[static_cast<std::size_t>(row.index)].Visible = debug;
      }
    } else if (row.also == TextAlso::Hidden) {
      visible = false;
    } else if (row.also == TextAlso::FontSize) {
      size = row.fontSize;
    }
    ApplyControlText(c, row.caption, row.tooltip, visible, size, app_.LangueRusse, app_.PoliceEcran);
  }
  ctl<QPushButton>("Command16", 0)
      ->setProperty("Tag", QString::fromStdString(PickLanguage(kSnapshotTooltipPair, app_.LangueRusse)));
  // The captions of the parameter, hinge and module tables take the font in which each reads
  // whole in its width.
  for (const char *name : {"Label1", "Label2", "Label4"}) {
    std::vector<QLabel *> captions;
    for (int i = 0; i <= (name[5] == '4' ? 26 : 25); ++i) {
      captions.push_back(ctl<QLabel>(name, i));
    }
    // The hinge caption of the last main module is bold.
    fitCaptions(captions, name[5] == '2');
  }
}

} // namespace orq
