// Message, input and model-choice dialogs on screen: message boxes titled "ORQ" with the English
// half of the text pair.
#pragma once

#include "engine/dialogs.h"
#include "mainwindow/application.h"

class QWidget;

namespace orq {

class QtDialogs : public Dialogs {
public:
  QtDialogs(ModelChoice &choice, QWidget *parent = nullptr) : choice_(choice), parent_(parent) {}
  void setParent(QWidget *parent) { parent_ = parent; }

  MsgAnswer MsgBox(const std::string &text, MsgButtons buttons = MsgButtons::OK, MsgIcon icon = MsgIcon::None,
                   const std::string &title = "ORQ") override;
  std::optional<std::string> InputBox(const std::string &prompt, const std::string &title,
                                      const std::string &proposed) override;
  // Shows the chooser with current preselected (the first model when current is outside the
  // list). The choice stands whether the window is closed by OK or by its close box.
  std::optional<int> ChooseModel(const std::vector<std::string> &models, int current) override;

private:
  ModelChoice &choice_;
  QWidget *parent_;
};

} // namespace orq
