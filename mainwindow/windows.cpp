#include "mainwindow/windows.h"

#include "mainwindow/form1.h"
#include "mainwindow/frmabout.h"

namespace orq {

ApplicationWindows::ApplicationWindows(Application &app) : app_(app) {
  app_.windows.ShowAbout = [this] { showAbout(); };
  form1_ = std::make_unique<Form1>(app_);
}

ApplicationWindows::~ApplicationWindows() {
  app_.windows = WindowLinks{};
  // The About box is a child of the main window and goes with it.
  form1_.reset();
}

void ApplicationWindows::showAbout() {
  if (about_ == nullptr) {
    about_ = new frmAbout(form1_.get(), [this] { return form1_->startPicture(); });
  }
  about_->Form_Load();
  about_->show();
}

} // namespace orq
