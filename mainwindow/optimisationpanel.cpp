/*
 * Sets up the Optimisation tab's controls. arrange sets their texts and icons, connectControls
 * sends each button's click to its indexed Form1 command, and show copies the table model's
 * visibility and hint fields onto the controls. One PanelClicks filter, owned by the panel,
 * watches both pictures and both remedy buttons. It turns a left release on a picture into that
 * picture's command and a right press on a remedy into its explanation.
 */
#include "mainwindow/optimisationpanel.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>

#include "mainwindow/form1.h"
#include "ui/canvaswidget.h"

namespace orq {

namespace {

// A left click on a watched control runs its command; the right button on a remedy explains it.
class PanelClicks : public QObject {
public:
  explicit PanelClicks(Form1 &form) : form_(form) {}

protected:
  // Left releases on the pictures run a command and still reach the widget. A right press on a
  // remedy is consumed, so the button never sees it as a press.
  bool eventFilter(QObject *watched, QEvent *event) override {
    const bool press = event->type() == QEvent::MouseButtonPress;
    const bool release = event->type() == QEvent::MouseButtonRelease;
    if (!press && !release) {
      return QObject::eventFilter(watched, event);
    }
    const Qt::MouseButton button = static_cast<QMouseEvent *>(event)->button();
    const QString name = watched->objectName();
    if (release && button == Qt::LeftButton && name == QLatin1String("PictureBliz")) {
      form_.PictureBliz_Click();
    } else if (release && button == Qt::LeftButton && name == QLatin1String("Picture4")) {
      form_.Picture4_Click();
    } else if (press && button == Qt::RightButton && name == QLatin1String("Command14")) {
      // The remedy's index comes from its "Index" property, not from its name.
      form_.Command14_MouseDown(watched->property("Index").toInt());
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

private:
  Form1 &form_;
};

class OptimisationPanel : public Form1TabPanel {
public:
  using Form1TabPanel::Form1TabPanel;

  // Buttons j and j+4 form a pair with opposite signs. For j=2, Command40(2) shows "-" and
  // Command40(6) shows "+"; for the other rows it is the other way round.
  void arrange(const TableMetrics &) override {
    // The step buttons say what they do to the row's value: the first sense lowers the dispersion.
    for (int j = 0; j < 4; ++j) {
      const bool lowers = j == 2;
      ctl<QPushButton>("Command40", j)->setText(lowers ? QStringLiteral("-") : QStringLiteral("+"));
      ctl<QPushButton>("Command40", j + 4)->setText(lowers ? QStringLiteral("+") : QStringLiteral("-"));
    }
    ctl<QLineEdit>("VarPar", 33)->setEnabled(false);
    auto *label6 = ctl<QLabel>("Label6");
    label6->setWordWrap(true);
    label6->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The icon order follows the Command11 indexes 0 to 4.
    const QStyle::StandardPixmap icons[5] = {QStyle::SP_ArrowUp, QStyle::SP_ArrowDown, QStyle::SP_ArrowLeft,
                                             QStyle::SP_ArrowRight, QStyle::SP_DialogDiscardButton};
    for (int k = 0; k < 5; ++k) {
      auto *b = ctl<QPushButton>("Command11", k);
      b->setIcon(b->style()->standardIcon(icons[k]));
    }
  }

  void connectControls() override {
    QObject::connect(ctl<QCheckBox>("Check5"), &QCheckBox::clicked, &form_, [this] { form_.Check5_Click(); });
    QObject::connect(ctl<QCheckBox>("Check7"), &QCheckBox::clicked, &form_, [this] { form_.Check7_Click(); });
    // The helper binds a button's index into a call of a Form1 member that takes that index. The
    // generic lambda lets each command's member-pointer type be deduced.
    auto onClick = [this](const char *name, int index, auto command) {
      QObject::connect(ctl<QPushButton>(name, index), &QPushButton::clicked, &form_,
                       [this, index, command] { (form_.*command)(index); });
    };
    for (int k = 0; k < 8; ++k) {
      onClick("Command40", k, &Form1::Command40_Click);
    }
    onClick("Command30", 0, &Form1::Command30_Click);
    onClick("Command10", 0, &Form1::Command10_Click);
    onClick("Command10", 1, &Form1::Command10_Click);
    for (int k = 0; k < 5; ++k) {
      onClick("Command11", k, &Form1::Command11_Click);
    }
    // The filter is created before it is installed and outlives the four controls that share it.
    clicks_ = std::make_unique<PanelClicks>(form_);
    for (int k = 0; k < 2; ++k) {
      auto *remedy = ctl<QPushButton>("Command14", k);
      // A left click reaches Command14_Click through clicked, while the filter takes the right
      // button.
      onClick("Command14", k, &Form1::Command14_Click);
      remedy->installEventFilter(clicks_.get());
    }
    ctl<CanvasWidget>("PictureBliz")->installEventFilter(clicks_.get());
    ctl<CanvasWidget>("Picture4")->installEventFilter(clicks_.get());
  }

  void show() override {
    const TableModel &t = app_.table;
    for (int k = 0; k < 2; ++k) {
      auto *remedy = ctl<QPushButton>("Command14", k);
      remedy->setVisible(t.RemedyVisible[static_cast<std::size_t>(k)]);
      // An empty hint leaves the tooltip that was set last in place rather than clearing it.
      if (!t.RemedyHint[static_cast<std::size_t>(k)].empty()) {
        remedy->setToolTip(QString::fromStdString(t.RemedyHint[static_cast<std::size_t>(k)]));
      }
    }
    ctl<QPushButton>("Command33")->setVisible(t.Command33Visible);
    // Only Label1 indexes 30 to 33 belong to this panel.
    for (int k = 30; k <= 33; ++k) {
      ctl<QLabel>("Label1", k)->setVisible(t.Label1[static_cast<std::size_t>(k)].Visible);
    }
  }

private:
  std::unique_ptr<PanelClicks> clicks_;
};

} // namespace

std::unique_ptr<Form1TabPanel> MakeOptimisationPanel(Form1 &form, const ControlRegistry &controls, Application &app) {
  return std::make_unique<OptimisationPanel>(form, controls, app);
}

} // namespace orq
