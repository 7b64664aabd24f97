#include "mainwindow/modulespanel.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <functional>
#include <utility>

#include "engine/modelfile.h"
#include "engine/modellists.h"
#include "engine/modulecommands.h"
#include "mainwindow/form1.h"

namespace orq {

namespace {

// The keys typed in the main model list go to its key command; the key is not consumed.
class ModelListKeys : public QObject {
public:
  explicit ModelListKeys(Form1 &form) : form_(form) {}

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() == QEvent::KeyPress) {
      const QString text = static_cast<QKeyEvent *>(event)->text();
      if (text.size() == 1) {
        form_.Combo1_KeyPress(text.at(0).unicode());
      }
    }
    return QObject::eventFilter(watched, event);
  }

private:
  Form1 &form_;
};

// Runs a step before the watched object handles an event of one type; the event goes on.
class EventHook : public QObject {
public:
  EventHook(QEvent::Type type, std::function<void()> step) : type_(type), step_(std::move(step)) {}

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() == type_) {
      step_();
    }
    return QObject::eventFilter(watched, event);
  }

private:
  QEvent::Type type_;
  std::function<void()> step_;
};

class ModulesPanel : public Form1TabPanel {
public:
  ModulesPanel(Form1 &form, const ControlRegistry &controls, Application &app, ModelLists &lists,
               std::shared_ptr<BoxEditors> editors)
      : Form1TabPanel(form, controls, app), lists_(lists), editors_(std::move(editors)) {}
  void arrange(const TableMetrics &) override {
    for (int i = 0; i < kModBoxes; ++i) {
      ctl<QLineEdit>("VarMod", i)->setFocusPolicy(Qt::StrongFocus);
    }
    ctl<QLineEdit>("VarMod", 0)->setMaxLength(32767);
    auto *shapes = ctl<QComboBox>("Combo4");
    // The open list shows part of the 25 shapes and scrolls through the rest.
    shapes->setStyleSheet(QStringLiteral("combobox-popup: 0;"));
    shapes->setMaxVisibleItems(10);
    const QSignalBlocker block(shapes);
    shapes->clear();
    for (const char *name : kFrontShapeNames) {
      shapes->addItem(QString::fromUtf8(name));
    }
    // The box is narrow; its open list is as wide as its longest entry, beside its scroll bar.
    QAbstractItemView *list = shapes->view();
    list->setMinimumWidth(list->sizeHintForColumn(0) + list->verticalScrollBar()->sizeHint().width() +
                          2 * list->frameWidth());
  }
  void connectControls() override {
    for (int i = 1; i < kModBoxes; ++i) {
      FollowBox(ctl<QLineEdit>("VarMod", i), app_.table.VarMod[static_cast<std::size_t>(i)]);
      editors_->watch(ctl<QLineEdit>("VarMod", i), EditorFamily::VarMod, i);
    }
    for (const auto &[name, which] :
         {std::pair{"Combo2", ModelCombo::Combo2}, std::pair{"Combo3", ModelCombo::Combo3}}) {
      QObject::connect(ctl<QComboBox>(name), &QComboBox::activated, &form_, [this, which = which](int position) {
        lists_.select(which, position);
        form_.ShowTable();
      });
    }
    for (int i : {0, 1, 3, 4, 5}) {
      QObject::connect(ctl<QPushButton>("Command15", i), &QPushButton::clicked, &form_, [this, i] {
        form_.Command15_Click(i);
        editors_->ForgetOldText();
      });
    }
    auto *shapes = ctl<QComboBox>("Combo4");
    QObject::connect(shapes, &QComboBox::activated, &form_, [this] { form_.Combo4_Click(); });
    // Scroll runs while the open list scrolls, with the entry it highlights; hovering alone runs nothing.
    QAbstractItemView *shapeList = shapes->view();
    QObject::connect(shapeList->verticalScrollBar(), &QScrollBar::valueChanged, &form_, [this, shapeList] {
      if (shapeList->isVisible() && shapeList->currentIndex().isValid()) {
        scrolled_ = true;
        form_.Combo4_Scroll(shapeList->currentIndex().row());
      }
    });
    // However the list closes, by a choice or by Escape, the shape in force is the entry shown.
    shapesClosed_ = std::make_unique<EventHook>(QEvent::Hide, [this] {
      if (std::exchange(scrolled_, false)) {
        form_.Combo4ListClosed();
      }
    });
    shapeList->installEventFilter(shapesClosed_.get());
    QObject::connect(ctl<QPushButton>("Command1"), &QPushButton::clicked, &form_, [this] { form_.Command1_Click(); });
    for (int i = 0; i < 2; ++i) {
      QObject::connect(ctl<QPushButton>("Command13", i), &QPushButton::clicked, &form_,
                       [this, i] { form_.Command13_Click(i); });
    }
    QObject::connect(ctl<QPushButton>("Command23"), &QPushButton::clicked, &form_, [this] { form_.Command23_Click(); });
    // Every choice of a band draws: a new row by mouse or keys, and a click on the row already
    // selected, which changes no row.
    auto *bands = ctl<QListWidget>("List4");
    QObject::connect(bands, &QListWidget::currentRowChanged, &form_, [this] {
      bandChanged_ = true;
      form_.List4_Click();
    });
    bandPress_ = std::make_unique<EventHook>(QEvent::MouseButtonPress, [this] { bandChanged_ = false; });
    bands->viewport()->installEventFilter(bandPress_.get());
    QObject::connect(bands, &QListWidget::itemPressed, &form_, [this] {
      if (!bandChanged_) {
        form_.List4_Click();
      }
    });
    keys_ = std::make_unique<ModelListKeys>(form_);
    ctl<QComboBox>("Combo1")->installEventFilter(keys_.get());
  }
  void show() override {
    const TableModel &t = app_.table;
    for (int i = 1; i < kModBoxes; ++i) {
      auto *edit = ctl<QLineEdit>("VarMod", i);
      const QString text = QString::fromStdString(t.VarMod[static_cast<std::size_t>(i)].Text);
      if (edit->text() != text) {
        edit->setText(text);
      }
    }
    if (!t.Label18.empty()) {
      ctl<QLabel>("Label18")->setText(QString::fromStdString(t.Label18));
    }
    if (auto *combo4 = ctl<QComboBox>("Combo4"); t.Combo4 < combo4->count()) {
      const QSignalBlocker block(combo4);
      combo4->setCurrentIndex(t.Combo4);
    }
    // The tail list offers "None" before the models.
    std::vector<std::string> tails{kNoTail};
    tails.insert(tails.end(), lists_.names().begin(), lists_.names().end());
    ShowList(ctl<QComboBox>("Combo3"), lists_.names(), lists_.selected(ModelCombo::Combo3));
    ShowList(ctl<QComboBox>("Combo2"), tails, lists_.selected(ModelCombo::Combo2));
  }

private:
  ModelLists &lists_;
  std::shared_ptr<BoxEditors> editors_;
  std::unique_ptr<ModelListKeys> keys_;
  std::unique_ptr<EventHook> shapesClosed_;
  bool scrolled_ = false;
  std::unique_ptr<EventHook> bandPress_;
  bool bandChanged_ = false;
};

} // namespace

std::unique_ptr<Form1TabPanel> MakeModulesPanel(Form1 &form, const ControlRegistry &controls, Application &app,
                                                ModelLists &lists, std::shared_ptr<BoxEditors> editors) {
  return std::make_unique<ModulesPanel>(form, controls, app, lists, std::move(editors));
}

} // namespace orq
