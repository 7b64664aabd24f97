// The model chooser "Choice of models": it shows the models the caller puts into it and records
// every choice at once in the application's ModelChoice, which outlives the window.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "mainwindow/application.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace orq {

class Form11 : public QDialog {
public:
  Form11(ModelChoice &choice, QWidget *parent = nullptr);

  // Empties the list and the recorded choice, then lists the names.
  void Fill(const std::vector<std::string> &models);
  void List1_Click();
  void Command1_Click();

  QLabel *Label1 = nullptr;
  QLabel *Label3 = nullptr;
  QListWidget *List1 = nullptr;
  QLabel *Label4 = nullptr;
  QLabel *Label2 = nullptr;
  QPushButton *Command1 = nullptr;

private:
  ModelChoice &choice_;
};

} // namespace orq
