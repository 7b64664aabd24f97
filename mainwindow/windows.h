// The windows of ORQ and who owns them: the main window from the start, the others on first use.
// The windows ask for each other through the application's window links, which this object fills.
#pragma once

#include <QPointer>
#include <memory>

#include "easelink/window/form9.h"
#include "mainwindow/core/application.h"
#include "mainwindow/form10.h"
#include "mainwindow/form6.h"
#include "mainwindow/frmabout.h"
#include "views/form3.h"
#include "views/form4.h"

namespace orq {

class Form1;
class Form8;

class ApplicationWindows {
public:
  explicit ApplicationWindows(Application &app);
  ~ApplicationWindows();
  ApplicationWindows(const ApplicationWindows &) = delete;
  ApplicationWindows &operator=(const ApplicationWindows &) = delete;

  Form1 &form1() { return *form1_; }
  // The About box while it is open, null otherwise.
  frmAbout *aboutBox() const { return about_; }
  void showAbout();
  // The Folders window while it is open, null otherwise.
  Form6 *foldersWindow() const { return folders_; }
  void showFolders();
  // The room view's picture gallery, made on first use; it lives for the run.
  Form10 &gallery();
  void showGallery();
  // The room view, made on first use; showing it unloads and loads it afresh.
  Form8 &roomView();
  void showRoomView();
  // The interface-text editor over the room view's controls, from its "Interface" menu.
  void showRoomTextEditor();
  // A termination request in the three-dimensional mode: the room view's scene goes to its backup
  // file, with nothing asked. False when the request is not the room view's to handle.
  bool endRoomView();
  // Ends the program: the windows close and the event loop ends. The gallery, whose close box only
  // minimises it, closes with the others here.
  void endProgram();
  // The Array window while it is loaded, null otherwise.
  Form4 *arrayWindow() const { return array_; }
  void showArray(bool mBoxVisible);
  std::string saveArrayPictures(const std::string &picture2, const std::string &picture3);
  // The polar diagram window while it is open, null otherwise.
  Form3 *polarWindow() const { return polar_; }
  void showPolar();
  // The EASE window while it is open, null otherwise.
  Form9 *easeWindow() const { return ease_; }
  // A fresh EASE window: every opening runs its whole load.
  void showEase();

private:
  Application &app_;
  std::unique_ptr<Form1> form1_;
  QPointer<frmAbout> about_;
  QPointer<Form6> folders_;
  std::unique_ptr<Form10> gallery_;
  std::unique_ptr<Form8> room_;
  QPointer<Form4> array_;
  QPointer<Form3> polar_;
  QPointer<Form9> ease_;
};

} // namespace orq
