// The Folders window: six rows of folders, each changed in a folder panel, stored by OK. It is
// shown without waiting for it, so the main window stays usable; OK, Cancel and the close box
// unload it. The row and panel logic runs in Form6Core; the window shows it and forwards events.
#pragma once

#include <QDialog>
#include <functional>
#include <vector>

#include "engine/tablemodel.h"
#include "mainwindow/core/application.h"
#include "mainwindow/core/foldersdialog.h"
#include "ui/controlregistry.h"

class QComboBox;
class QKeyEvent;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace orq {

class Form6 : public QDialog {
public:
  // Runs after the dialog's OK has stored the folders, rewritten the parameter rows and saved the
  // settings: the main window shows the rows again and moves the scratch copies when ViaTemp changed.
  using AfterOK = std::function<void(const FoldersApplied &)>;

  // core: the main window's engine half (folders, parameter rows, questions); app: the settings
  // store, the language, the units and the interface font. The window deletes itself when closed.
  Form6(Application &app, Form1Core &core, AfterOK afterOK, QWidget *parent = nullptr);
  ~Form6() override;

  void Form_Load();
  void Command4_Click(int Index);
  void Dir1_Change();
  void Drive1_Change();
  void Text2_Change();
  void DirOK_Click();
  void Command2_Click();
  void Command3_Click();
  void Command5_Click();
  void Command6_Click();

  const Form6Core &rows() const { return rows_; }
  const ControlRegistry &controls() const { return controls_; }

  std::vector<QLabel *> Label2;
  std::vector<QLabel *> Label4;
  std::vector<QPushButton *> Command4;
  QGroupBox *Frame1 = nullptr;
  QLabel *Label1 = nullptr;
  QLineEdit *Text2 = nullptr;
  QLabel *Label3 = nullptr;
  QListWidget *Dir1 = nullptr;
  QLabel *Label5 = nullptr;
  QComboBox *Drive1 = nullptr;
  QPushButton *Command3 = nullptr;
  QPushButton *DirOK = nullptr;
  QPushButton *Command2 = nullptr;
  QPushButton *Command5 = nullptr;
  QPushButton *Command6 = nullptr;

protected:
  // Esc over the open folder panel is the panel's Cancel; without the panel, the dialog's.
  void keyPressEvent(QKeyEvent *event) override;
  // Tab goes only to controls the user sees: never to the rows under the open panel.
  bool focusNextPrevChild(bool next) override;

private:
  void buildControls();
  void makeRow(int i);
  void showPanel();
  void showRows();
  // The keyboard goes back to the "..." of the panel's row once the panel has closed.
  void returnToRow();

  Application &app_;
  Form1Core &core_;
  AfterOK afterOK_;
  Form6Core rows_;
  ControlRegistry controls_;
};

} // namespace orq
