// The interface-text editor "Zirez Izezu Vudave": lists the captions and tooltips of another
// window's controls (through that window's control registry), makes the chosen control blink,
// and adopts a new caption and tooltip at once, keeping a change log and a caption table beside
// the program.
#pragma once

#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <optional>
#include <string>

#include "engine/dialogs.h"
#include "mainwindow/core/texteditor.h"
#include "ui/controlregistry.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace orq {

// The window to edit: its name, caption, controls and the timer the editor stops while it runs.
struct Form7Target {
  QString name;
  QString caption;
  const ControlRegistry *controls = nullptr;
  QTimer *timer = nullptr;
};

// The texts of a control as the editor sees them; absent properties stay empty optionals.
ControlTexts ReadControlTexts(const QObject *o);

class Form7 : public QDialog {
public:
  Form7(Form7Target target, std::string ViaExe, Dialogs &dialogs, QWidget *parent = nullptr);
  // Destroyed while open (the program ends): the unload step runs first.
  ~Form7() override;

  void Form_Load();
  void ListComTip_Click();
  void Text6_Change();
  void Timer1_Timer();
  void Command21_Click(int Index);
  // Gives the blinking control and the target's timer back. It runs once however the window
  // closes (close box, Esc, code, the program's end); the next load arms it again.
  void Form_Unload();

  QListWidget *ListComTip = nullptr;
  QLabel *Label1 = nullptr;
  QLabel *Label2 = nullptr;
  QLabel *Image3 = nullptr; // the chosen control's picture
  QLineEdit *Text6[2] = {nullptr, nullptr};
  QPushButton *Command21[3] = {nullptr, nullptr, nullptr};
  QTimer Timer1;

protected:
  void closeEvent(QCloseEvent *event) override;
  // Esc and code close the dialog here without a close event.
  void done(int r) override;

private:
  ControlRegistry controls_;
  Form7Target target_;
  std::string ViaExe_;
  Dialogs &dialogs_;
  QPointer<QTimer> targetTimer_;
  bool unloaded_ = false;
  QPointer<QObject> ControleChoisi;
  QPointer<QWidget> ControleCache;
  std::optional<bool> VisibleSauve;
};

} // namespace orq
