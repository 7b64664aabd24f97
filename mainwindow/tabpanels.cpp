#include "mainwindow/tabpanels.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <cstdlib>
#include <map>
#include <utility>

#include "engine/autosplay.h"
#include "engine/editors.h"
#include "engine/modellists.h"
#include "engine/palette.h"
#include "mainwindow/form1.h"
#include "mainwindow/modulespanel.h"
#include "mainwindow/optimisationpanel.h"
#include "ui/typedkey.h"

namespace orq {

void ShowList(QComboBox *combo, const std::vector<std::string> &items, int current) {
  const QSignalBlocker block(combo);
  bool same = combo->count() == static_cast<int>(items.size());
  for (int i = 0; same && i < combo->count(); ++i) {
    same = combo->itemText(i) == QString::fromStdString(items[static_cast<std::size_t>(i)]);
  }
  if (!same) {
    combo->clear();
    for (const std::string &item : items) {
      combo->addItem(QString::fromStdString(item));
    }
  }
  combo->setCurrentIndex(current >= 0 && current < combo->count() ? current : -1);
}

namespace {

QColor qtColour(long c) {
  return {static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF)};
}

// Text of the description box as the project keeps it (CR LF) and as the editor shows it (LF).
QString shownText(const std::string &crlf) {
  QString s = QString::fromStdString(crlf);
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return s;
}

std::string keptText(const QString &lf) {
  QString s = lf;
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  s.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
  return s.toStdString();
}

void showBox(QLineEdit *edit, const TextBox &b, bool placed) {
  const QString text = QString::fromStdString(b.Text);
  if (edit->text() != text) {
    edit->setText(text);
  }
  edit->setVisible(placed && b.Visible);
  edit->setEnabled(b.Enabled);
  const QColor back = qtColour(b.BackColor);
  if (edit->palette().color(QPalette::Base) != back) {
    QPalette pal = edit->palette();
    pal.setColor(QPalette::Base, back);
    edit->setPalette(pal);
  }
}

void showLabel(QLabel *label, const LabelBox &b) {
  label->setVisible(b.Visible);
  QFont f = label->font();
  f.setBold(b.Bold);
  label->setFont(f);
}

void follow(QLineEdit *edit, TextBox &box) { FollowBox(edit, box); }

// One event filter over the boxes of the four editable families: focus, keys and double clicks
// go to the box editors, then the window shows the table model and the status strip again.
class EditorEvents : public QObject, public BoxEditors {
public:
  EditorEvents(Form1 &form, const ControlRegistry &controls, TableModel &table)
      : form_(form), controls_(controls), table_(table) {
    state_.Tooltip = [this](EditorFamily family, int index) { return tooltip(family, index); };
    state_.CheckTriOn = [this](int plane) {
      auto *check = controls_.get<QCheckBox>("CheckTri", plane);
      if (!check->isChecked()) {
        const QSignalBlocker block(check);
        check->setChecked(true);
        form_.CheckTri_Click(plane);
      }
    };
    ConnectEditors(form_.core(), state_);
  }
  ~EditorEvents() override { form_.core().hooks.VarCan_DblClick = nullptr; }
  EditorEvents(const EditorEvents &) = delete;
  EditorEvents &operator=(const EditorEvents &) = delete;

  void watch(QLineEdit *edit, EditorFamily family, int index) override {
    boxes_[edit] = {family, index};
    edit->installEventFilter(this);
  }
  void ForgetOldText() override { state_.AncienTexte.reset(); }

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    const auto it = boxes_.find(watched);
    // An event that comes while an editor runs (a message box, a refresh) is not a user's.
    if (it == boxes_.end() || busy_) {
      return QObject::eventFilter(watched, event);
    }
    auto *edit = static_cast<QLineEdit *>(watched);
    const Box box = it->second;
    busy_ = true;
    bool consumed = false;
    switch (event->type()) {
    case QEvent::FocusIn:
      focusIn(edit, box, static_cast<QFocusEvent *>(event)->reason());
      break;
    case QEvent::FocusOut:
      focusOut(edit, box, static_cast<QFocusEvent *>(event)->reason());
      break;
    case QEvent::KeyPress:
      consumed = keyPress(edit, box, static_cast<QKeyEvent *>(event));
      break;
    case QEvent::MouseButtonDblClick:
      Editor_DblClick(form_.core(), state_, box.family, box.index);
      showAll();
      break;
    default:
      break;
    }
    busy_ = false;
    return consumed;
  }

private:
  struct Box {
    EditorFamily family;
    int index;
  };

  // A pop-up menu or another window taking the focus for a while is no change of box.
  static bool passing(Qt::FocusReason reason) {
    return reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason;
  }

  void focusIn(QLineEdit *edit, Box box, Qt::FocusReason reason) {
    if (passing(reason) && focused_ == edit) {
      return;
    }
    focused_ = edit;
    Editor_GotFocus(form_.core(), state_, box.family, box.index);
    showAll();
    // After the click that brought the focus has placed the cursor.
    QTimer::singleShot(0, edit, [edit] { edit->selectAll(); });
  }

  void focusOut(QLineEdit *edit, Box box, Qt::FocusReason reason) {
    if (passing(reason) || focused_ != edit) {
      return;
    }
    focused_ = nullptr;
    Editor_LostFocus(form_.core(), state_, box.family, box.index);
    showAll();
  }

  // The editors see the keys typed; returns true when the key was dropped or replaced.
  bool keyPress(QLineEdit *edit, Box box, const QKeyEvent *key) {
    int typed = 0;
    const bool consumed = FilterTypedKey(edit, key, [this, box, &typed](int &KeyAscii) {
      Editor_KeyPress(form_.core(), state_, box.family, box.index, KeyAscii);
      showAll();
      typed = KeyAscii;
    });
    // A replaced key went into the box: the row's text follows it.
    if (consumed && typed != 0)
      textOf(box) = edit->text().toStdString();
    return consumed;
  }

  std::string &textOf(Box box) {
    const auto s = static_cast<std::size_t>(box.index);
    switch (box.family) {
    case EditorFamily::VarPar:
      return table_.VarPar[s].Text;
    case EditorFamily::VarCan:
      return table_.VarCan[s].Text;
    case EditorFamily::VarMod:
      return table_.VarMod[s].Text;
    case EditorFamily::VarTri:
      break;
    }
    return table_.VarTri[s].Text;
  }

  // The help of a parameter row is its caption's tooltip, that of any other box its own.
  std::string tooltip(EditorFamily family, int index) const {
    const QWidget *source = nullptr;
    if (family == EditorFamily::VarPar) {
      source = controls_.find<QLabel>("Label1", index);
    }
    if (source == nullptr) {
      static constexpr const char *kNames[] = {"VarPar", "VarCan", "VarMod", "VarTri"};
      source = controls_.find<QLineEdit>(kNames[static_cast<int>(family)], index);
    }
    return source == nullptr ? std::string() : source->toolTip().toStdString();
  }

  void showAll() {
    form_.ShowTable();
    showStatus(3, state_.HelpText);
    showStatus(4, state_.LimitsText);
  }

  // A status label takes the text a focus gain left for it, once.
  void showStatus(int item, std::optional<std::string> &text) {
    if (text) {
      controls_.get<QLabel>("Label10", item)->setText(QString::fromStdString(*text));
      text.reset();
    }
  }

  Form1 &form_;
  const ControlRegistry &controls_;
  TableModel &table_;
  EditorState state_;
  std::map<QObject *, Box> boxes_;
  QObject *focused_ = nullptr;
  bool busy_ = false;
};

class PlanesPanel : public Form1TabPanel {
public:
  PlanesPanel(Form1 &form, const ControlRegistry &controls, Application &app, std::shared_ptr<EditorEvents> editors)
      : Form1TabPanel(form, controls, app), editors_(std::move(editors)) {}
  void arrange(const TableMetrics &) override {
    for (int i = 4; i < kPlaneBoxes; ++i) {
      ctl<QLineEdit>("VarTri", i)->setEnabled(true);
    }
    for (int p = 0; p < 7; ++p) {
      const long colour = CouleursTribunes[static_cast<std::size_t>(p)];
      ctl<QPushButton>("Command18", p)
          ->setStyleSheet(QStringLiteral("background-color: rgb(%1, %2, %3);")
                              .arg(colour & 0xFF)
                              .arg((colour >> 8) & 0xFF)
                              .arg((colour >> 16) & 0xFF));
    }
  }
  void connectControls() override {
    for (int i = 0; i < kPlaneBoxes; ++i) {
      follow(ctl<QLineEdit>("VarTri", i), app_.table.VarTri[static_cast<std::size_t>(i)]);
      editors_->watch(ctl<QLineEdit>("VarTri", i), EditorFamily::VarTri, i);
    }
    for (int p = 0; p < 7; ++p) {
      QObject::connect(ctl<QCheckBox>("CheckTri", p), &QCheckBox::clicked, &form_,
                       [this, p] { form_.CheckTri_Click(p); });
    }
  }
  void show() override {
    for (int i = 0; i < kPlaneBoxes; ++i) {
      showBox(ctl<QLineEdit>("VarTri", i), app_.table.VarTri[static_cast<std::size_t>(i)], true);
    }
    for (int p = 0; p < 7; ++p) {
      auto *check = ctl<QCheckBox>("CheckTri", p);
      const QSignalBlocker block(check);
      check->setChecked(app_.project.TribuneActive[p]);
    }
  }

private:
  std::shared_ptr<EditorEvents> editors_;
};

class ParametersPanel : public Form1TabPanel {
public:
  ParametersPanel(Form1 &form, const ControlRegistry &controls, Application &app, ModelLists &lists,
                  std::shared_ptr<EditorEvents> editors)
      : Form1TabPanel(form, controls, app), lists_(lists), editors_(std::move(editors)) {}
  void arrange(const TableMetrics &) override {
    ctl<QLabel>("Label1", 0)->setText(QStringLiteral("Reserv"));
    for (int i = 0; i <= 25; ++i) {
      ctl<QLabel>("Label1", i)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      auto *box = ctl<QLineEdit>("VarPar", i);
      box->setFocusPolicy(Qt::StrongFocus);
      if ((i >= 15 && i <= 19) || i == 22) {
        box->setMaxLength(32767);
      }
    }
    QWidget *prevFocus = ctl<QComboBox>("Combo1");
    for (const int entry : OrdreParametres) {
      QWidget *box = ctl<QLineEdit>("VarPar", std::abs(entry));
      QWidget::setTabOrder(prevFocus, box);
      prevFocus = box;
    }
    // The model list stands over the model row's box, which the keyboard then never reaches.
    ctl<QComboBox>("Combo1")->raise();
    ctl<QLineEdit>("VarPar", 16)->setFocusPolicy(Qt::NoFocus);
  }
  void connectControls() override {
    for (int k = 0; k < kParRows; ++k) {
      if (auto *edit = controls_.find<QLineEdit>("VarPar", k)) {
        follow(edit, app_.table.VarPar[static_cast<std::size_t>(k)]);
        editors_->watch(edit, EditorFamily::VarPar, k);
      }
    }
    QObject::connect(ctl<QComboBox>("Combo1"), &QComboBox::activated, &form_, [this](int position) {
      lists_.select(ModelCombo::Combo1, position);
      form_.ShowTable();
    });
  }
  void show() override {
    const TableModel &t = app_.table;
    for (int k = 0; k < kParRows; ++k) {
      auto *edit = controls_.find<QLineEdit>("VarPar", k);
      if (edit == nullptr) {
        continue; // rows 26 to 29 do not exist
      }
      const bool placed = k >= 26 || PlaceOfParameter(k).boxShown;
      showBox(edit, t.VarPar[static_cast<std::size_t>(k)], placed);
      if (k < 26) {
        showLabel(ctl<QLabel>("Label1", k), t.Label1[static_cast<std::size_t>(k)]);
      }
    }
    ShowList(ctl<QComboBox>("Combo1"), lists_.names(), lists_.selected(ModelCombo::Combo1));
  }

private:
  ModelLists &lists_;
  std::shared_ptr<EditorEvents> editors_;
};

class ResponsePanel : public Form1TabPanel {
public:
  using Form1TabPanel::Form1TabPanel;
};

class HingesPanel : public Form1TabPanel {
public:
  HingesPanel(Form1 &form, const ControlRegistry &controls, Application &app, std::shared_ptr<EditorEvents> editors)
      : Form1TabPanel(form, controls, app), editors_(std::move(editors)) {}
  void arrange(const TableMetrics &) override {
    for (int i = 0; i < kHingeBoxes; ++i) {
      if (i > 0) {
        ctl<QLabel>("Label2", i)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      }
      // Whole degrees until a model gives the hinges their own step and maximum.
      HingeList &hinge = app_.table.ListCan[static_cast<std::size_t>(i)];
      hinge.Items.clear();
      for (int a = 0; a <= 55; ++a) {
        hinge.Items.push_back(std::to_string(a) + ".0 dg*");
      }
      hinge.ListIndex = -1;
      hinge.BuiltMax = -1;
      ShowList(ctl<QComboBox>("ListCan", i), hinge.Items, hinge.ListIndex);
    }
    // Tab walks the hinge boxes in their order, then the lists in theirs; the family behind the
    // other takes no focus (show).
    QWidget *prevFocus = nullptr;
    const auto then = [&prevFocus](QWidget *next) {
      if (prevFocus != nullptr) {
        QWidget::setTabOrder(prevFocus, next);
      }
      prevFocus = next;
    };
    for (const char *family : {"VarCan", "ListCan"}) {
      for (int i = 0; i < kHingeBoxes; ++i) {
        then(ctl<QWidget>(family, i));
      }
    }
    then(ctl<QCheckBox>("Check6"));
    then(ctl<QPushButton>("Command19"));
  }
  void connectControls() override {
    for (int i = 0; i < kHingeBoxes; ++i) {
      follow(ctl<QLineEdit>("VarCan", i), app_.table.VarCan[static_cast<std::size_t>(i)]);
      editors_->watch(ctl<QLineEdit>("VarCan", i), EditorFamily::VarCan, i);
      // A pick commits at once: the hinge list's click hands it to the box's editor.
      QObject::connect(ctl<QComboBox>("ListCan", i), &QComboBox::activated, &form_, [this, i](int position) {
        app_.table.ListCan[static_cast<std::size_t>(i)].ListIndex = position;
        ListCan_Click(form_.core(), i);
        form_.ShowTable();
      });
    }
    QObject::connect(ctl<QCheckBox>("Check6"), &QCheckBox::clicked, &form_, [this] { form_.Check6_Click(); });
    QObject::connect(ctl<QPushButton>("Command19"), &QPushButton::clicked, &form_, [this] {
      form_.Command19_Click();
      editors_->ForgetOldText();
    });
  }
  void show() override {
    const TableModel &t = app_.table;
    for (int i = 0; i < kHingeBoxes; ++i) {
      const auto s = static_cast<std::size_t>(i);
      auto *box = ctl<QLineEdit>("VarCan", i);
      auto *list = ctl<QComboBox>("ListCan", i);
      showBox(box, t.VarCan[s], true);
      ShowList(list, t.ListCan[s].Items, t.ListCan[s].ListIndex);
      list->setVisible(t.ListCan[s].Visible);
      list->setEnabled(t.ListCan[s].Enabled);
      // The "Text Box" switch decides which of the two the user sees; the keyboard reaches only
      // what shows, so no key goes into a list or box lying unseen under the other.
      QWidget *front = t.Check6 ? static_cast<QWidget *>(box) : list;
      QWidget *behind = t.Check6 ? static_cast<QWidget *>(list) : box;
      front->raise();
      front->setFocusPolicy(Qt::StrongFocus);
      behind->setFocusPolicy(front->isHidden() ? Qt::StrongFocus : Qt::NoFocus);
      showLabel(ctl<QLabel>("Label2", i), t.Label2[s]);
    }
    auto *typed = ctl<QCheckBox>("Check6");
    const QSignalBlocker block(typed);
    typed->setChecked(t.Check6);
    ctl<QFrame>("FrameTab", 14)->setEnabled(t.HingeFrameEnabled);
  }

private:
  std::shared_ptr<EditorEvents> editors_;
};

class DescriptionPanel : public Form1TabPanel {
public:
  using Form1TabPanel::Form1TabPanel;
  void arrange(const TableMetrics &) override {
    // Tab and Shift+Tab move on along the window's chain, as from any other box; the description
    // takes no tab character from them.
    ctl<QPlainTextEdit>("TextComment")->setTabChangesFocus(true);
  }
  void connectControls() override {
    auto *comment = ctl<QPlainTextEdit>("TextComment");
    QObject::connect(comment, &QPlainTextEdit::textChanged, &form_, [this, comment] {
      if (!showing_) {
        app_.table.TextComment = keptText(comment->toPlainText());
      }
    });
  }
  void show() override {
    auto *comment = ctl<QPlainTextEdit>("TextComment");
    if (comment->toPlainText() != shownText(app_.table.TextComment)) {
      showing_ = true;
      comment->setPlainText(shownText(app_.table.TextComment));
      showing_ = false;
    }
  }

private:
  bool showing_ = false;
};

} // namespace

void FollowBox(QLineEdit *edit, TextBox &box) {
  QObject::connect(edit, &QLineEdit::textEdited, edit, [&box](const QString &text) { box.Text = text.toStdString(); });
}

std::vector<std::unique_ptr<Form1TabPanel>> MakeForm1TabPanels(Form1 &form, const ControlRegistry &controls,
                                                               Application &app, ModelLists &lists) {
  // The four panels of boxes share the editors' filter. It goes with the panels, before the
  // window's state and its boxes, so no focus change while the window is torn down reaches it.
  auto editors = std::make_shared<EditorEvents>(form, controls, app.table);
  std::vector<std::unique_ptr<Form1TabPanel>> panels;
  panels.push_back(std::make_unique<PlanesPanel>(form, controls, app, editors));
  panels.push_back(std::make_unique<ParametersPanel>(form, controls, app, lists, editors));
  panels.push_back(MakeOptimisationPanel(form, controls, app));
  panels.push_back(std::make_unique<ResponsePanel>(form, controls, app));
  panels.push_back(std::make_unique<HingesPanel>(form, controls, app, editors));
  panels.push_back(MakeModulesPanel(form, controls, app, lists, editors));
  panels.push_back(std::make_unique<DescriptionPanel>(form, controls, app));
  return panels;
}

} // namespace orq
