// The About box: what the program is, who made it and which version runs. While it is open the
// main window accepts no input.
#pragma once

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

namespace orq {

class frmAbout : public QDialog {
public:
  explicit frmAbout(QWidget *mainWindow);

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
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void Form_Unload();
  QWidget *mainWindow_;
};

// The ten description lines of the box.
QStringList AboutLines();

} // namespace orq
