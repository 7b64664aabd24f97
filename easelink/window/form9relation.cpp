// The EASE window's relation panel Frame3: present, hidden, and shown only by the hidden "Set
// relation"; its commands run in the window's core.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "easelink/window/form9.h"

namespace orq {

// Builds the relation panel inside frame2 and the "Set relation" button beside it, both hidden,
// then wires their clicks to the core's commands. It must run before showRelation, which
// dereferences Frame3, Label8 and Text8.
void Form9::buildRelation(QWidget *frame2) {
  // Over the count box's place: the refresh shows the count box again when it hides the panel.
  Frame3 = controls_.make<QGroupBox>(frame2, QStringLiteral("Frame3"));
  Frame3->setTitle(QStringLiteral("Relation"));
  Frame3->setToolTip(QStringLiteral("Communication of a data set with EASE project"));
  controls_.place(Frame3, 2580, 150, 4740, 720);
  Label8 = controls_.make<QLabel>(Frame3, QStringLiteral("Label8"));
  controls_.place(Label8, 120, 240, 4500, 225);
  Text8 = controls_.make<QLineEdit>(Frame3, QStringLiteral("Text8"));
  Text8->setToolTip(QStringLiteral("Path to EASE project"));
  controls_.place(Text8, 120, 420, 2940, 255);
  // Routes Text8's events through the window's eventFilter as well.
  Text8->installEventFilter(this);
  struct Button {
    const char *name;
    const char *caption;
    const char *tip;
    int left;
  };
  for (const Button &b : {Button{"Command11", "...", "Relation with EASE project", 3120},
                          Button{"Command12", "Refresh", "", 3480}, Button{"Command13", "Del", "", 4080}}) {
    auto *button = controls_.make<QPushButton>(Frame3, QString::fromLatin1(b.name));
    button->setText(QString::fromLatin1(b.caption));
    button->setToolTip(QString::fromLatin1(b.tip));
    // The "..." button (left 3120) is 360 wide and the other two are 600, so "Refresh" spans 3480
    // to 4080, exactly where "Del" starts.
    controls_.place(button, b.left, 390, b.left == 3120 ? 360 : 600, 300);
  }
  // "Refresh" stays hidden even when Frame3 is shown.
  controls_.get<QPushButton>(QStringLiteral("Command12"))->hide();
  Frame3->hide();
  auto *set = controls_.make<QPushButton>(frame2, QStringLiteral("Command14"));
  set->setText(QStringLiteral("Set relation"));
  set->setToolTip(QStringLiteral("Set of communication of a data set with EASE project"));
  controls_.place(set, 5100, 600, 1500, 255);
  set->hide();

  // Looks each button up by its registered name, so every name passed here must match one made
  // above; the captured member pointer makes the click run that method on this window.
  const auto on = [this](const char *name, void (Form9::*step)()) {
    connect(controls_.get<QPushButton>(QString::fromLatin1(name)), &QPushButton::clicked, this,
            [this, step] { (this->*step)(); });
  };
  on("Command11", &Form9::Command11_Click);
  on("Command12", &Form9::Command12_Click);
  on("Command13", &Form9::Command13_Click);
  on("Command14", &Form9::Command14_Click);
  // Only user edits (textEdited, not textChanged) copy the text into st_.Text8, so the text that
  // showRelation sets is never written back.
  connect(Text8, &QLineEdit::textEdited, this, [this](const QString &t) { st_.Text8 = t.toStdString(); });
}

// Skips Text8 while it has focus, so a state refresh does not overwrite what the user is typing
// there.
void Form9::showRelation() {
  Frame3->setVisible(st_.Frame3Visible);
  Label8->setText(QString::fromStdString(st_.Label8));
  if (!Text8->hasFocus())
    Text8->setText(QString::fromStdString(st_.Text8));
}

// Each relation handler runs the core command of the same name on st_ (and env_ where it takes
// one), then showState mirrors the whole state back, including Frame3's visibility.
void Form9::Command11_Click() {
  orq::Command11_Click(env_, st_);
  showState();
}

void Form9::Command12_Click() {
  orq::Command12_Click(st_);
  showState();
}

void Form9::Command13_Click() {
  orq::Command13_Click(env_, st_);
  showState();
}

void Form9::Command14_Click() {
  orq::Command14_Click(st_);
  showState();
}

void Form9::Text8_DblClick() {
  orq::Text8_DblClick(env_, st_);
  showState();
}

} // namespace orq
