// The room view's picture gallery: up to 22 pictures behind letter buttons in a black strip.
// Closing the window minimises it; the pictures stay for the whole run. Only while the program
// ends does a close close it, so the gallery never holds the end of the program.
#pragma once

#include <QImage>
#include <QWidget>

#include "mainwindow/core/snapshots.h"
#include "ui/controlregistry.h"

class QCloseEvent;

namespace orq {

class Form10 : public QWidget {
public:
  explicit Form10(QWidget *parent = nullptr);

  // Adds a picture under the next letter; a 23rd picture is ignored.
  void addd(const QImage &Pic);
  // Index 0 hides the pictures, Index n shows picture n.
  void Command16_Click(int Index);
  // "Copy ": the shown picture to the clipboard.
  void Command21_Click();
  int NbCliches() const { return gallery_.count(); }
  // While the program ends, a close closes the gallery instead of minimising it.
  void setProgramEnding(bool ending) { programEnding_ = ending; }
  const ControlRegistry &controls() const { return controls_; }

protected:
  void closeEvent(QCloseEvent *event) override;

private:
  ControlRegistry controls_;
  PictureGallery gallery_;
  QWidget *strip_ = nullptr;
  bool programEnding_ = false;
};

} // namespace orq
