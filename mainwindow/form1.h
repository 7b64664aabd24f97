// The main window: the start screen, then the working window with its tool bars, drawing frame,
// tab panels, tab strip, status bar and brand block. Controls carry their names and indexes;
// the layout places them once, in twips, for the size of the window at load.
#pragma once

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QTimer>
#include <optional>
#include <vector>

#include "mainwindow/application.h"
#include "mainwindow/frmabout.h"
#include "mainwindow/layout.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace orq {

class CanvasWidget;
class frmAbout;

// Gives a control or menu entry its caption and tooltip through the language picker, and, when
// asked, its visibility (mirrored as text in its "Tag" property) and font size.
void ApplyControlText(QObject *ctl, const std::string &caption, const std::string &toolTip,
                      std::optional<bool> visibleTag = std::nullopt, std::optional<int> fontSize = std::nullopt,
                      bool russian = false, const std::string &fontName = {});

class Form1 : public QMainWindow {
public:
  explicit Form1(Application &app, QWidget *parent = nullptr);
  ~Form1() override;

  // The start-up: command line, folders and settings, layout, units, the project and the start
  // screen. innerWidth and innerHeight are the client area in twips; without them the area of
  // the maximised window on its screen.
  void Form_Load(const StartEnvironment &env, std::optional<int> innerWidth = std::nullopt,
                 std::optional<int> innerHeight = std::nullopt);
  // Lays out the window for a client area of w x h twips.
  void Layout(int w, int h);
  void Translation();

  void MenuContinue_Click();
  void Timer2_Timer();
  void label19_Click(int Index);
  void Image3_Click();
  void TabStripOption_Click(int Index);
  void Combo5_Click();
  void MenuPropose_Click();
  void MenuContenu_Click();

  // A control or menu entry by name and index (-1 for a single control); null when missing.
  QObject *control(const QString &name, int index = -1) const;
  QWidget *widget(const QString &name, int index = -1) const;
  QAction *action(const QString &name, int index = -1) const;
  // The place of a widget in twips, as the layout set it.
  QRect twips(const QWidget *w) const;

  const TableMetrics &metrics() const { return metrics_; }
  double ProportionVue() const { return proportionVue_; }
  int TabStripHeight() const { return tabStripHeight_; }
  bool startScreenUp() const { return startScreen_; }
  const std::string &TextCommand() const { return textCommand_; }
  Application &app() { return app_; }
  frmAbout *aboutBox() const { return about_; }

  QTimer Timer1;
  QTimer Timer2;

protected:
  void closeEvent(QCloseEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  template <class T> T *make(QWidget *parent, const QString &name, int index = -1);
  QAction *makeAction(QMenu *menu, const QString &name, int index = -1);
  QMenu *makeMenu(QMenu *parentMenu, const QString &name, int index = -1);
  void setTw(QWidget *w, int left, int top, int width, int height);
  void setTw(QWidget *w, const QRect &r) { setTw(w, r.x(), r.y(), r.width(), r.height()); }
  void registerControl(QObject *o, const QString &name, int index);
  void buildDesign();
  void buildMenus();
  void showStartPictures();
  void readFolders(const StartEnvironment &env);
  void noteFolderFailure(const std::string &what);

  Application &app_;
  QHash<QString, QObject *> controls_;
  QHash<const QWidget *, QRect> twips_;
  QWidget *client_ = nullptr;
  TableMetrics metrics_;
  double proportionVue_ = 0;
  int tabStripHeight_ = 2088;
  bool startScreen_ = true;
  bool continued_ = false;
  std::string textCommand_;
  // Start of the time-out, on the monotonic clock; empty until the first tick.
  std::optional<double> timer2Start_;
  QPointer<frmAbout> about_;
};

} // namespace orq
