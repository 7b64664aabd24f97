#include "mainwindow/windows.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QScrollBar>

#include "engine/projectfile.h"
#include "mainwindow/form1.h"
#include "mainwindow/form7.h"
#include "mainwindow/frmabout.h"
#include "room3d/form8.h"
#include "ui/qtdialogs.h"

namespace orq {

ApplicationWindows::ApplicationWindows(Application &app) : app_(app) {
  app_.windows.ShowAbout = [this] { showAbout(); };
  app_.windows.ShowFolders = [this] { showFolders(); };
  app_.windows.ShowGallery = [this] { showGallery(); };
  app_.windows.ShowRoomView = [this] { showRoomView(); };
  app_.windows.ShowArray = [this](bool mBoxVisible) { showArray(mBoxVisible); };
  app_.windows.SaveArrayPictures = [this](const std::string &picture2, const std::string &picture3) {
    return saveArrayPictures(picture2, picture3);
  };
  app_.windows.ShowPolar = [this] { showPolar(); };
  app_.windows.ShowEase = [this] { showEase(); };
  app_.windows.EndProgram = [this] { endProgram(); };
  form1_ = std::make_unique<Form1>(app_);
}

ApplicationWindows::~ApplicationWindows() {
  app_.windows = WindowLinks{};
  // The About box is a child of the main window and goes with it.
  room_.reset();
  gallery_.reset();
  delete polar_;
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

void ApplicationWindows::endProgram() {
  // Quitting closes every window first and stops at one that stays open; the gallery lets itself
  // be closed for as long as the quit runs.
  if (gallery_ != nullptr) {
    gallery_->setProgramEnding(true);
  }
  QCoreApplication::quit();
  if (gallery_ != nullptr) {
    gallery_->setProgramEnding(false);
  }
}

void ApplicationWindows::showGallery() {
  Form10 &g = gallery();
  g.showNormal();
  g.raise();
}

} // namespace orq

namespace orq {

Form8 &ApplicationWindows::roomView() {
  if (room_ == nullptr) {
    RoomWindowLinks links;
    links.HideMain = [this] {
      form1_->hide();
      form1_->Timer1.stop();
    };
    links.RestoreMain = [this] {
      form1_->show();
      form1_->Clair();
      form1_->MenuOptimum_Click();
      form1_->Timer1.start();
    };
    links.AddSnapshot = [this](const QImage &picture) { gallery().addd(picture); };
    links.ShowGallery = [this] { showGallery(); };
    links.ShowTextEditor = [this] { showRoomTextEditor(); };
    links.EndProgram = [this] { endProgram(); };
    links.DebugOn = [this] { return form1_->controls().get<QAction>(QStringLiteral("MenuDebug"))->isChecked(); };
    links.MainIcon = [this] { return form1_->windowIcon(); };
    room_ = std::make_unique<Form8>(app_, form1_->core(), std::move(links));
  }
  return *room_;
}

void ApplicationWindows::showRoomTextEditor() {
  Form8 &room = roomView();
  auto *editor = new Form7({QStringLiteral("Form8"), room.windowTitle(), &room.controls(), &room.Timer1},
                           app_.folders.ViaExe, *app_.dialogs, &room);
  // Modal over every window, without holding the caller's step.
  editor->setAttribute(Qt::WA_DeleteOnClose);
  editor->setWindowModality(Qt::ApplicationModal);
  editor->show();
}

void ApplicationWindows::showRoomView() {
  Form8 &room = roomView();
  room.Form_Unload();
  room.Form_Load();
  room.raise();
}

bool ApplicationWindows::endRoomView() {
  if (!app_.modes.Mode3D || room_ == nullptr) {
    return false;
  }
  room_->WriteInsuranceNow();
  return true;
}

namespace {

// Loads the Array window over the main window and runs its load step.
Form4 *loadArrayWindow(Application &app, Form1 &form1) {
  Form4Context ctx{app.project,
                   app.units,
                   app.folders,
                   app.modes,
                   form1.core().dlg,
                   form1.SuspensionBatterie,
                   [&form1] { return static_cast<double>(form1.centralWidget()->width() * kTwipsPerPixel); },
                   [&form1] {
                     auto *list = qobject_cast<QComboBox *>(form1.widget(QStringLiteral("Combo1")));
                     return list != nullptr ? list->currentText().toStdString() : std::string();
                   },
                   [&form1] { form1.widget(QStringLiteral("TabStripOption"), 15)->show(); }};
  auto *w = new Form4(std::move(ctx), &form1);
  w->Form_Load();
  return w;
}

} // namespace

void ApplicationWindows::showArray(bool mBoxVisible) {
  if (array_ == nullptr) {
    array_ = loadArrayWindow(app_, *form1_);
  }
  array_->show();
  array_->raise();
  array_->controls().get<QWidget>(QStringLiteral("Check1"))->setVisible(mBoxVisible);
}

std::string ApplicationWindows::saveArrayPictures(const std::string &picture2, const std::string &picture3) {
  if (array_ == nullptr) {
    array_ = loadArrayWindow(app_, *form1_);
  }
  const std::string why = array_->SavePictures(picture2, picture3);
  delete array_.data();
  return why;
}

void ApplicationWindows::showPolar() {
  if (polar_ == nullptr) {
    Form1 *main = form1_.get();
    // The main window may be woken after the polar window has gone, at the end of a focus click.
    polar_ = new Form3(app_.project, app_.engine, app_.units, [main = QPointer<Form1>(main)](bool on) {
      if (main != nullptr) {
        main->setEnabled(on);
      }
    });
    polar_->Form_Load(main->windowIcon());
    // It closes when another window takes the focus, so a box never belongs to it.
    QtDialogs::MarkClosesByItself(polar_);
  }
  polar_->show();
  polar_->activateWindow();
  polar_->HScroll1()->setFocus();
}

} // namespace orq
