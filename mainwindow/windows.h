// The windows of ORQ and who owns them: the main window from the start, the others on first use.
// The windows ask for each other through the application's window links, which this object fills.
#pragma once

#include <QPointer>
#include <memory>

#include "mainwindow/core/application.h"
#include "mainwindow/form10.h"
#include "mainwindow/form6.h"
#include "mainwindow/frmabout.h"
#include "views/form4.h"
#include "views/form3.h"

namespace orq {

class Form1;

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
  // The Array window while it is loaded, null otherwise.
  Form4 *arrayWindow() const { return array_; }
  void showArray(bool mBoxVisible);
  std::string saveArrayPictures(const std::string &picture2, const std::string &picture3);
  // The polar diagram window while it is open, null otherwise.
  Form3 *polarWindow() const { return polar_; }
  void showPolar();

private:
  Application &app_;
  std::unique_ptr<Form1> form1_;
  QPointer<frmAbout> about_;
  QPointer<Form6> folders_;
  std::unique_ptr<Form10> gallery_;
  QPointer<Form4> array_;
  QPointer<Form3> polar_;
};

} // namespace orq
