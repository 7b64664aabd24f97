// The file dialog window: drive, folder and file lists, the name box, the file-type text, OK,
// Cancel and the new-folder button. Every showing is prepared anew from the caller's setup; the
// list logic runs in Form5Core and the window only shows it and forwards its events.
#pragma once

#include <QDialog>
#include <memory>
#include <string>

#include "engine/dialogs.h"
#include "mainwindow/core/filedialogcore.h"
#include "ui/controlregistry.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace orq {

class Form5 : public QDialog {
public:
  // Prepares the window for one showing. ask answers the new-folder command's questions; without
  // it they are asked on screen over this window.
  explicit Form5(const FileDialogSetup &setup, Dialogs *ask = nullptr, QWidget *parent = nullptr);
  ~Form5() override;

  // The path confirmed with OK; empty after Cancel or the close box.
  std::string ViaFichierExt;

  void Form_Load();
  void Drive1_Change();
  void Dir1_Change();
  void File1_Click();
  void File1_DblClick();
  void Text1_Change();
  void CommandFait_Click();
  void CommandCancel_Click(int Index);
  void Command1_Click();

  const Form5Core &core() const { return core_; }
  const ControlRegistry &controls() const { return controls_; }

  QLabel *Label1 = nullptr;
  QLineEdit *Text1 = nullptr;
  QListWidget *File1 = nullptr;
  QLabel *Label3 = nullptr;
  QListWidget *Dir1 = nullptr;
  QLabel *Label2 = nullptr;
  QLabel *Label6 = nullptr;
  QLabel *Label5 = nullptr;
  QComboBox *Drive1 = nullptr;
  QPushButton *CommandFait = nullptr;
  QPushButton *CommandCancel = nullptr; // CommandCancel(0)
  QPushButton *Command1 = nullptr;

private:
  void buildControls();
  void showLists();
  void showName();

  Form5Core core_;
  Dialogs *ask_;
  std::unique_ptr<Dialogs> ownAsk_;
  ControlRegistry controls_;
};

// Shows the file dialog prepared as setup, modally and centred on the screen, over parent: the
// confirmed path, empty when it was cancelled or closed. QtDialogs shows it as its file dialog.
std::string ShowFileDialogWindow(const FileDialogSetup &setup, QWidget *parent);

} // namespace orq
