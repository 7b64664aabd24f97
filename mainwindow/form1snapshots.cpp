// The snapshot album: pictures of the section view and of the band plot, behind letter buttons.
#include <QClipboard>
#include <QFont>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <algorithm>

#include "canvas/canvas.h"
#include "mainwindow/form1.h"
#include "ui/canvaswidget.h"

namespace orq {

namespace {

// The place of w in the coordinates of another widget of the window.
QRect placeIn(const QWidget *w, const QWidget *other) {
  return {other->mapFromGlobal(w->mapToGlobal(QPoint(0, 0))), w->size()};
}

} // namespace

void Form1::Command12_Click() {
  if (!(proportionVue_ > 1.0 / 32767)) {
    proportionVue_ = 2;
  }
  const std::optional<SnapshotButton> b =
      Album.take(ctl<QLabel>("Label16")->text().toStdString(), ctl<QPushButton>("TabStripOption", 13)->isChecked(),
                 ctl<QPushButton>("Command16", 0)->property("Tag").toString().toStdString());
  if (!b) {
    return;
  }
  if (b->disableTaking) {
    ctl<QPushButton>("Command12")->setEnabled(false);
  }
  const int n = b->index;
  // The section view with its read-out and level labels printed in.
  auto *view = ctl<CanvasWidget>("Picture1");
  Canvas shot(view->width(), view->height());
  shot.SetPicture(view->canvas().Image());
  const Project &p = app_.project;
  // A view without extent has no scale to place the labels by; the picture alone is kept.
  if (p.LargeurVue > 1.0 / 32767) {
    shot.Scale(p.GaucheVue, p.LargeurVue / proportionVue_, p.GaucheVue + p.LargeurVue, 0);
    std::vector<const QLabel *> labels{ctl<QLabel>("Label16")};
    for (int i = 0; const auto *spl = controls_.find<QLabel>("SPL", i); ++i) {
      if (!spl->isHidden()) {
        labels.push_back(spl);
      }
    }
    for (const QLabel *label : labels) {
      const QRect at = placeIn(label, view);
      PrintLabel(shot, {shot.FromPixelX(at.x()), shot.FromPixelY(at.y()), label->text().toStdString()});
    }
  }
  auto *picture = controls_.make<QLabel>(client_, QStringLiteral("Picture21"), n);
  picture->setPixmap(QPixmap::fromImage(shot.Image()));
  picture->setAutoFillBackground(true);
  picture->setGeometry(placeIn(view, client_));
  // Under the drawing frame: it shows once the album view hides the frame.
  picture->show();
  picture->lower();

  auto *plot = controls_.make<QLabel>(ctl<QGroupBox>("Frame6"), QStringLiteral("Picture22"), n);
  plot->setPixmap(QPixmap::fromImage(ctl<CanvasWidget>("PictureFrec")->canvas().Image()));
  // A picture shows from its top left corner, as the band plot it was taken from.
  plot->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  plot->setAutoFillBackground(true);
  plot->hide();

  auto *button = controls_.make<QPushButton>(ctl<QWidget>("Picture10"), QStringLiteral("Command16"), n);
  const TwipRect close = controls_.twips(ctl<QPushButton>("Command16", 0));
  controls_.place(button, {close.left, close.top + 300 * n, close.width, close.height});
  button->setText(QString::fromStdString(b->caption));
  QFont f = button->font();
  f.setUnderline(b->underlined);
  button->setFont(f);
  button->setToolTip(QString::fromStdString(b->tooltip));
  connect(button, &QPushButton::clicked, this, [this, n] { Command16_Click(n); });
  button->show();
}

void Form1::Command16_Click(int Index) {
  for (int i = 1; i <= Album.count(); ++i) {
    ctl<QLabel>("Picture21", i)->hide();
    ctl<QLabel>("Picture22", i)->hide();
  }
  ctl<QWidget>("Picture6")->hide();
  auto *frame6 = ctl<QGroupBox>("Frame6");
  auto *copyPlots = ctl<QPushButton>("Command21", 1);
  // "Copy Plots" stands just above the panel and right of the snapshot strip, whose letters and
  // slot marks reach down to the panel on a low window.
  const QWidget *strip = ctl<QWidget>("Picture10");
  copyPlots->move(strip->mapTo(copyPlots->parentWidget(), QPoint(strip->width(), 0)).x(),
                  frame6->y() - copyPlots->height() * 3 / 2);
  const bool open = Index >= 1 && Index <= Album.count();
  for (QWidget *w : {static_cast<QWidget *>(ctl<QPushButton>("Command16", 0)),
                     static_cast<QWidget *>(ctl<QPushButton>("Command21", 0)), static_cast<QWidget *>(copyPlots)}) {
    w->setVisible(open);
  }
  auto *frame2 = ctl<QGroupBox>("Frame2");
  const bool frameShown = !frame2->isHidden();
  if (!open) {
    for (const char *name : {"Frame2", "ToolBar1", "ToolBar2"}) {
      ctl<QWidget>(name)->show();
    }
    frame6->hide();
    frame6->setTitle(QString::fromStdString(Album.close(frame6->title().toStdString())));
    return;
  }
  auto *picture = ctl<QLabel>("Picture21", Index);
  picture->setGeometry(placeIn(ctl<QWidget>("Picture1"), client_));
  picture->show();
  picture->raise();
  auto *plot = ctl<QLabel>("Picture22", Index);
  plot->setGeometry(ctl<QWidget>("Picture6")->geometry());
  plot->show();
  for (const char *name : {"Frame2", "ToolBar1", "ToolBar2"}) {
    ctl<QWidget>(name)->hide();
  }
  ctl<QLabel>("Label15")->setText(QString::fromStdString(Album.text(Index)));
  frame6->setTitle(QString::fromStdString(Album.open(frameShown, frame6->title().toStdString())));
  ShowResponsePanel();
}

void Form1::ShowResponsePanel() {
  auto *frame6 = ctl<QGroupBox>("Frame6");
  // The panel lies over the tab panels: its caption line and margins hide what is beneath.
  frame6->setAutoFillBackground(true);
  QStyleOptionGroupBox option;
  option.initFrom(frame6);
  option.text = frame6->title();
  option.subControls = QStyle::SC_GroupBoxLabel;
  const QRect caption = frame6->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame6);
  auto *readOut = ctl<QLabel>("Label15");
  const int left = std::max(TwipsToPixels(controls_.twips(readOut).left),
                            caption.right() + frame6->fontMetrics().horizontalAdvance(QLatin1Char(' ')));
  const int close = ctl<QPushButton>("Command9", 1)->x();
  readOut->setGeometry(left, readOut->y(), std::max(0, close - left - 2), readOut->height());
  frame6->show();
  frame6->raise();
}

void Form1::Command21_Click(int Index) {
  QClipboard *clipboard = QGuiApplication::clipboard();
  clipboard->clear();
  const char *name = Index == 0 ? "Picture21" : "Picture22";
  for (int i = 1; i <= Album.count(); ++i) {
    const QLabel *shown = ctl<QLabel>(name, i);
    if (!shown->isHidden()) {
      clipboard->setImage(shown->pixmap().toImage());
    }
  }
}

} // namespace orq
