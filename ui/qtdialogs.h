// Message, input, file and model-choice dialogs on screen: message boxes titled "ORQ" with the English
// half of the text pair.
#pragma once

#include <functional>
#include <utility>

#include "engine/dialogs.h"

class QWidget;

namespace orq {

class QtDialogs : public Dialogs {
public:
  // Shows a model chooser over parent and answers the position chosen, empty when none was.
  using ModelChooser = std::function<std::optional<int>(const ModelChooserRequest &request, QWidget *parent)>;
  // Shows the file dialog window prepared as setup, modally over parent, and answers the confirmed
  // path, empty when it was cancelled or closed.
  using FileDialogShower = std::function<std::string(const FileDialogSetup &setup, QWidget *parent)>;

  // parent: the window a box belongs to when no window of the program is active and shown (the
  // main window).
  explicit QtDialogs(QWidget *parent = nullptr) : parent_(parent) {}
  // The window that offers the models; without one every choice is cancelled.
  void setModelChooser(ModelChooser chooser) { chooser_ = std::move(chooser); }
  // The file dialog window; without one every showing is cancelled.
  void setFileDialogWindow(FileDialogShower shower) { fileDialog_ = std::move(shower); }
  void setParent(QWidget *parent) { parent_ = parent; }
  // The window a box opens over and is modal to: the program's active window when it is shown,
  // else its modal window in front, else the parent given when shown, else another shown window
  // of the program, else the parent given. A window marked by MarkClosesByItself is never the
  // owner (its closing would take the box with it): its owner's window, else the parent given, is.
  QWidget *owner() const;
  // Marks a window that closes by itself while a box may be up (a view that closes when it loses
  // the focus, a helper window that goes when its run ends).
  static void MarkClosesByItself(QWidget *window);

  // True while a box, an input box, a model chooser or the file dialog is up.
  bool boxUp() const { return boxesUp_ > 0; }
  // Called each time the last box that was up has been answered.
  void setAllAnswered(std::function<void()> allAnswered) { allAnswered_ = std::move(allAnswered); }

  MsgAnswer MsgBox(const std::string &text, MsgButtons buttons = MsgButtons::OK, MsgIcon icon = MsgIcon::None,
                   const std::string &title = "ORQ") override;
  std::optional<std::string> InputBox(const std::string &prompt, const std::string &title,
                                      const std::string &proposed) override;
  // Shows the chooser with current preselected (the first model when current is outside the
  // list). The choice stands whether the window is closed by OK or by its close box.
  std::optional<int> ChooseModel(const std::vector<std::string> &models, int current) override;
  // The same with the caller's two message lines over the list.
  std::optional<int> ChooseModelWithLabels(const ModelChooserRequest &request) override;
  std::string FileDialogWindow(const FileDialogSetup &setup) override;

private:
  class BoxUp;

  QWidget *parent_;
  int boxesUp_ = 0;
  std::function<void()> allAnswered_;
  ModelChooser chooser_;
  FileDialogShower fileDialog_;
};

} // namespace orq
