/*
 * Shows a window of snapshot pictures, each with a lettered button in a black strip down its left
 * edge. The constructor builds the strip, its "x" button (Command16 index 0) and "Copy "
 * (Command21 index 0). addd adds a picture label and its letter button under the index
 * PictureGallery hands out. Command16_Click shows one picture or none. Command21_Click copies what
 * is shown. closeEvent only minimises the window until setProgramEnding(true) has been called.
 */
#include "mainwindow/form10.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>

#include "ui/twips.h"

namespace orq {

namespace {

constexpr TwipRect kPicture{600, 120, 9000, 6000};
constexpr TwipRect kClose{45, 60, 360, 360};

} // namespace

Form10::Form10(QWidget *parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("Form10"));
  setWindowTitle(QStringLiteral("Form10"));
  // The strip is the parent of every Command16 button, so they are drawn over its black
  // background.
  strip_ = controls_.make<QWidget>(this, QStringLiteral("Picture10"));
  // Only the strip is black: its letter buttons keep the button colours, so their letters show.
  strip_->setStyleSheet(QStringLiteral("QWidget#Picture10 { background-color: black; }"));
  strip_->setAttribute(Qt::WA_StyledBackground);
  controls_.place(strip_, 0, 0, 450, 7500);
  auto *close = controls_.make<QPushButton>(strip_, QStringLiteral("Command16"), 0);
  close->setText(QStringLiteral("x"));
  controls_.place(close, kClose);
  connect(close, &QPushButton::clicked, this, [this] { Command16_Click(0); });
  auto *copy = controls_.make<QPushButton>(this, QStringLiteral("Command21"), 0);
  copy->setText(QStringLiteral("Copy "));
  copy->setToolTip(QStringLiteral("Copy to clipboard"));
  controls_.place(copy, 600, 6240, 1200, 345);
  connect(copy, &QPushButton::clicked, this, [this] { Command21_Click(); });
  resize(TwipsToPixels(9800), TwipsToPixels(7000));
}

// When the gallery has no room, add() returns no index and nothing is made.
void Form10::addd(const QImage &Pic) {
  const std::optional<int> n = gallery_.add();
  if (!n) {
    return;
  }
  auto *picture = controls_.make<QLabel>(this, QStringLiteral("Picture21"), *n);
  controls_.place(picture, kPicture);
  picture->setScaledContents(true);
  picture->setPixmap(QPixmap::fromImage(Pic));
  picture->show();
  auto *button = controls_.make<QPushButton>(strip_, QStringLiteral("Command16"), *n);
  // Each letter button sits 300 twips below the one before it, counted from the close button's top
  // of 60: picture 1 at 420, picture 2 at 720.
  controls_.place(button, {kClose.left, kClose.top + 300 * *n, kClose.width, kClose.height});
  button->setText(QString::fromStdString(SnapshotLetter(*n)));
  connect(button, &QPushButton::clicked, this, [this, i = *n] { Command16_Click(i); });
  button->show();
}

// Index 0 (the "x" button) only hides every picture, since no picture has index 0.
void Form10::Command16_Click(int Index) {
  for (int i = 1; i <= gallery_.count(); ++i) {
    controls_.get<QLabel>(QStringLiteral("Picture21"), i)->hide();
  }
  if (Index >= 1 && Index <= gallery_.count()) {
    controls_.get<QPushButton>(QStringLiteral("Command16"), 0)->show();
    controls_.get<QPushButton>(QStringLiteral("Command21"), 0)->show();
    controls_.get<QLabel>(QStringLiteral("Picture21"), Index)->show();
  }
}

// A new picture from addd is shown without hiding the others, so several may be visible. Each
// visible one replaces the clipboard image, and the highest index wins.
void Form10::Command21_Click() {
  QClipboard *clipboard = QGuiApplication::clipboard();
  clipboard->clear();
  for (int i = 1; i <= gallery_.count(); ++i) {
    const auto *shown = controls_.get<QLabel>(QStringLiteral("Picture21"), i);
    if (!shown->isHidden()) {
      clipboard->setImage(shown->pixmap().toImage());
    }
  }
}

void Form10::closeEvent(QCloseEvent *event) {
  if (programEnding_) {
    event->accept();
    return;
  }
  // The gallery stays for the run: closing only minimises it.
  event->ignore();
  showMinimized();
}

} // namespace orq
