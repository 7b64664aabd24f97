#include "mainwindow/optimisationpanel.h"

#include <QCheckBox>
#include <QEvent>
#include <QMouseEvent>
#include <QPushButton>

#include "mainwindow/form1.h"
#include "ui/canvaswidget.h"

namespace orq {

namespace {

// A click on the level plot samples the planes again.
class PlotClicks : public QObject {
public:
  explicit PlotClicks(Form1 &form) : form_(form) {}

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
      form_.PictureBliz_Click();
    }
    return QObject::eventFilter(watched, event);
  }

private:
  Form1 &form_;
};

class OptimisationPanel : public Form1TabPanel {
public:
  using Form1TabPanel::Form1TabPanel;
  void connectControls() override {
    QObject::connect(ctl<QCheckBox>("Check5"), &QCheckBox::clicked, &form_, [this] { form_.Check5_Click(); });
    clicks_ = std::make_unique<PlotClicks>(form_);
    ctl<CanvasWidget>("PictureBliz")->installEventFilter(clicks_.get());
  }
  void show() override {
    const TableModel &t = app_.table;
    for (int k = 0; k < 2; ++k) {
      auto *remedy = ctl<QPushButton>("Command14", k);
      remedy->setVisible(t.RemedyVisible[static_cast<std::size_t>(k)]);
      if (!t.RemedyHint[static_cast<std::size_t>(k)].empty()) {
        remedy->setToolTip(QString::fromStdString(t.RemedyHint[static_cast<std::size_t>(k)]));
      }
    }
    ctl<QPushButton>("Command33")->setVisible(t.Command33Visible);
  }

private:
  std::unique_ptr<PlotClicks> clicks_;
};

} // namespace

std::unique_ptr<Form1TabPanel> MakeOptimisationPanel(Form1 &form, const ControlRegistry &controls, Application &app) {
  return std::make_unique<OptimisationPanel>(form, controls, app);
}

} // namespace orq
