#include "mainwindow/windows.h"

#include "engine/projectfile.h"
#include "mainwindow/form1.h"
#include "mainwindow/frmabout.h"

namespace orq {

ApplicationWindows::ApplicationWindows(Application &app) : app_(app) {
  app_.windows.ShowAbout = [this] { showAbout(); };
  app_.windows.ShowFolders = [this] { showFolders(); };
  app_.windows.ShowGallery = [this] { showGallery(); };
  app_.windows.ShowEase = [this] { showEase(); };
  form1_ = std::make_unique<Form1>(app_);
}

ApplicationWindows::~ApplicationWindows() {
  app_.windows = WindowLinks{};
  // The About box is a child of the main window and goes with it.
  gallery_.reset();
  form1_.reset();
}

void ApplicationWindows::showAbout() {
  if (about_ == nullptr) {
    about_ = new frmAbout(form1_.get(), [this] { return form1_->startPicture(); });
  }
  about_->Form_Load();
  about_->show();
}

void ApplicationWindows::showFolders() {
  if (folders_ == nullptr) {
    folders_ = new Form6(
        app_, form1_->core(),
        [this](const FoldersApplied &applied) {
          if (applied.tempChanged) {
            // The scratch copies move with the scratch folder, so the next check stays silent.
            MoveScratchFolder(app_.folders, app_.folders.ViaTemp);
          }
          form1_->ShowTable();
        },
        form1_.get());
    folders_->Form_Load();
  }
  folders_->show();
  folders_->raise();
}

} // namespace orq

namespace orq {

Form10 &ApplicationWindows::gallery() {
  if (gallery_ == nullptr) {
    gallery_ = std::make_unique<Form10>();
  }
  return *gallery_;
}

void ApplicationWindows::showGallery() {
  Form10 &g = gallery();
  g.showNormal();
  g.raise();
}

} // namespace orq
