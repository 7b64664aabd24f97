// The model chooser "Choice of models": it shows the models the caller puts into it and records
// every click at once, so a window closed by its close box hands back the last click as OK does.
// The caller keeps the choice after the window has gone (the model lists' ChoixModeleIndex and
// ChoixModeleNom).
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include <optional>

#include "engine/dialogs.h"
#include "ui/controlregistry.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace orq {

class Form11 : public QDialog {
public:
  explicit Form11(QWidget *parent = nullptr);

  // Empties the list and the recorded choice, then lists the names.
  void Fill(const std::vector<std::string> &models);
  // The position of the last entry clicked, -1 when none was.
  int chosen() const { return chosen_; }
  void List1_Click();
  void Command1_Click();

  QLabel *Label1 = nullptr;
  QLabel *Label3 = nullptr;
  QListWidget *List1 = nullptr;
  QLabel *Label4 = nullptr;
  QLabel *Label2 = nullptr;
  QPushButton *Command1 = nullptr;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  ControlRegistry controls_;
  int chosen_ = -1;
  // The list's selected row when the last mouse press on it began.
  int rowAtPress_ = -1;
};

// Shows the chooser over parent with the request's message lines and preselected entry; the
// position chosen, empty when the list is empty or nothing was chosen. The choice stands whether
// the window is closed by OK or by its close box.
std::optional<int> ShowModelChooser(const ModelChooserRequest &request, QWidget *parent);

} // namespace orq
