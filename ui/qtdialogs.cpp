/*
 * Qt forms of the program's message box, input box, model chooser and file dialog. A BoxUp guard
 * counts each box while it is open, and allAnswered_ runs when the count returns to zero. owner()
 * picks the window a box sits over, passing over windows marked as closing by themselves. The
 * chooser and file dialog come from installed callbacks and return nothing when those are absent.
 */
#include "ui/qtdialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QWindow>

#include "engine/language.h"

namespace orq {

namespace {

// Name of the dynamic property set by MarkClosesByItself.
constexpr char kClosesByItself[] = "orqClosesByItself";

bool closesByItself(const QWidget *w) { return w->property(kClosesByItself).toBool(); }

} // namespace

// Counts the boxes up; the last one answered tells the program.
class QtDialogs::BoxUp {
public:
  // Nested boxes each add one, so allAnswered_ runs once, when the outermost box closes.
  explicit BoxUp(QtDialogs &d) : d_(d) { ++d_.boxesUp_; }
  ~BoxUp() {
    if (--d_.boxesUp_ == 0 && d_.allAnswered_) {
      d_.allAnswered_();
    }
  }
  BoxUp(const BoxUp &) = delete;
  BoxUp &operator=(const BoxUp &) = delete;

private:
  QtDialogs &d_;
};

void QtDialogs::MarkClosesByItself(QWidget *window) { window->setProperty(kClosesByItself, true); }

QWidget *QtDialogs::owner() const {
  // The candidates are tried in turn: active window, active modal widget, parent_. The first that
  // is visible and whose top-level window is not marked gives that top-level window.
  for (QWidget *w : {QApplication::activeWindow(), QApplication::activeModalWidget(), parent_}) {
    if (w != nullptr && w->isVisible() && !closesByItself(w->window())) {
      return w->window();
    }
  }
  // Otherwise any visible, unmarked top-level Window or Dialog is used. Failing that, parent_ is
  // returned, even if hidden or null.
  for (QWidget *w : QApplication::topLevelWidgets()) {
    if (w->isVisible() && !closesByItself(w) && (w->windowType() == Qt::Window || w->windowType() == Qt::Dialog)) {
      return w;
    }
  }
  return parent_;
}

MsgAnswer QtDialogs::MsgBox(const std::string &text, MsgButtons buttons, MsgIcon icon, const std::string &title) {
  const BoxUp up(*this);
  // A window that deletes itself on closing would take a child box along: over such a window the
  // box only sits on top of it (the window system's owner), centred over it, and is no child of it.
  QWidget *over = owner();
  const bool detached = over != nullptr && over->testAttribute(Qt::WA_DeleteOnClose);
  // On the heap: should its owner still go while it is up, the box goes with it, and no answer
  // was given.
  QPointer<QMessageBox> held = new QMessageBox(detached ? nullptr : over);
  QMessageBox &box = *held;
  box.setWindowTitle(QString::fromStdString(PickLanguage(title.empty() ? std::string("ORQ") : title)));
  box.setText(QString::fromStdString(PickLanguage(text)));
  switch (icon) {
  case MsgIcon::Information:
    box.setIcon(QMessageBox::Information);
    break;
  case MsgIcon::Exclamation:
    box.setIcon(QMessageBox::Warning);
    break;
  case MsgIcon::Question:
    box.setIcon(QMessageBox::Question);
    break;
  case MsgIcon::Critical:
    box.setIcon(QMessageBox::Critical);
    break;
  case MsgIcon::None:
    break;
  }
  switch (buttons) {
  case MsgButtons::OK:
    box.setStandardButtons(QMessageBox::Ok);
    break;
  case MsgButtons::OKCancel:
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    break;
  case MsgButtons::YesNo:
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    break;
  case MsgButtons::YesNoCancel:
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    break;
  }
  if (detached) {
    // winId creates the native window, so windowHandle is non-null before the transient parent is
    // set.
    box.winId();
    box.windowHandle()->setTransientParent(over->windowHandle());
    box.adjustSize();
    // The box is moved so its centre meets the centre of the owner's frame.
    box.move(over->frameGeometry().center() - box.rect().center());
  }
  const int r = box.exec();
  // A null pointer after exec means the box was destroyed while up. The answer then is OK for
  // OK-only boxes, No for Yes/No and Cancel otherwise.
  if (held.isNull()) {
    return buttons == MsgButtons::OK ? MsgAnswer::OK : buttons == MsgButtons::YesNo ? MsgAnswer::No : MsgAnswer::Cancel;
  }
  delete held.data();
  switch (r) {
  case QMessageBox::Yes:
    return MsgAnswer::Yes;
  case QMessageBox::No:
    return MsgAnswer::No;
  case QMessageBox::Cancel:
    return MsgAnswer::Cancel;
  default:
    break;
  }
  // A box closed by Esc or its close box answers as its safe button does.
  if (buttons == MsgButtons::OK) {
    return MsgAnswer::OK;
  }
  if (buttons == MsgButtons::YesNo) {
    return r == QMessageBox::Ok ? MsgAnswer::OK : MsgAnswer::No;
  }
  return r == QMessageBox::Ok ? MsgAnswer::OK : MsgAnswer::Cancel;
}

std::optional<std::string> QtDialogs::InputBox(const std::string &prompt, const std::string &title,
                                               const std::string &proposed) {
  const BoxUp up(*this);
  bool ok = false;
  const QString text = QInputDialog::getText(owner(), QString::fromStdString(PickLanguage(title)),
                                             QString::fromStdString(PickLanguage(prompt)), QLineEdit::Normal,
                                             QString::fromStdString(proposed), &ok);
  // A cancelled box gives nullopt. An accepted empty field gives an empty string.
  if (!ok) {
    return std::nullopt;
  }
  return text.toStdString();
}

std::optional<int> QtDialogs::ChooseModel(const std::vector<std::string> &models, int current) {
  ModelChooserRequest request;
  // The labels are passed as they stand. Any language choice is left to the installed chooser.
  request.label1 = "The model of the project does not exist.";
  request.label3 = "Please will choose model which exists.";
  request.names = models;
  request.preselected = current;
  return ChooseModelWithLabels(request);
}

std::optional<int> QtDialogs::ChooseModelWithLabels(const ModelChooserRequest &request) {
  // Without a chooser or with no names, nothing is shown and no box is counted.
  if (!chooser_ || request.names.empty()) {
    return std::nullopt;
  }
  const BoxUp up(*this);
  return chooser_(request, owner());
}

std::string QtDialogs::FileDialogWindow(const FileDialogSetup &setup) {
  // Without a file dialog callback, the answer is an empty string and no box is counted.
  if (!fileDialog_) {
    return {};
  }
  const BoxUp up(*this);
  return fileDialog_(setup, owner());
}

} // namespace orq
