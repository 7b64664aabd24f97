// The About box: what the program is, who made it and which version runs. While it is open the
// main window accepts no input.
#pragma once

#include <QDialog>
#include <QPixmap>
#include <functional>

#include "ui/controlregistry.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace orq {

class frmAbout : public QDialog {
public:
  // startPicture: the main window's start picture, which a click on the box's picture shows.
  explicit frmAbout(QWidget *mainWindow, std::function<QPixmap()> startPicture = {});

  void Form_Load();
  void cmdOK_Click();
  void Image1_Click();

  QListWidget *List1 = nullptr;
  QLabel *lblVersion = nullptr;
  QLabel *lblCompanyName = nullptr;
  QLabel *Label1 = nullptr;
  QLabel *Image1 = nullptr;
  QPushButton *cmdOK = nullptr;

protected:
  void done(int r) override;
  void showEvent(QShowEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void Form_Unload();
  QWidget *mainWindow_;
  std::function<QPixmap()> startPicture_;
  ControlRegistry controls_;
};

// The ten description lines of the box.
QStringList AboutLines();

} // namespace orq
