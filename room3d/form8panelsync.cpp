// The panel values copied out of the room window's widgets before a step and shown again after it.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>

#include "room3d/core/areaspanel.h"
#include "room3d/form8.h"
#include "room3d/form8panels.h"

namespace orq {

namespace {

// Converts a std::string to a QString for the widget calls below.
QString q(const std::string &s) { return QString::fromStdString(s); }
std::string text(const QLineEdit *e) { return e->text().toStdString(); }

// Writes the text only when it differs, so a box that already shows the value is left untouched.
// The blocker keeps the box's change signals from running their handlers while the panel is being
// filled.
void show(QLineEdit *e, const std::string &s) {
  if (e->text() != q(s)) {
    const QSignalBlocker block(e);
    e->setText(q(s));
  }
}

// Any non-zero value counts as checked, so 2 or -1 tick the button as 1 does. Signals are blocked,
// so toggling here does not start the button's own step.
void tick(QAbstractButton *b, int v) {
  const QSignalBlocker block(b);
  b->setChecked(v != 0);
}

// A name longer than its label ends in "…"; the tooltip carries it whole.
void showName(QLabel *l, const std::string &name, const std::string &whole) {
  // Width is measured on the trimmed name, but a name that fits keeps its spaces. With a contents
  // width of 100 px and a margin of 2, room is 96 px. A name 130 px wide is cut to fit 96 px and
  // ends in "…".
  const QString text = q(name);
  const QString trimmed = text.trimmed();
  const int room = l->contentsRect().width() - 2 * l->margin();
  const QFontMetrics fm = l->fontMetrics();
  l->setText(fm.horizontalAdvance(trimmed) <= room ? text : fm.elidedText(trimmed, Qt::ElideRight, room));
  // The tooltip comes from the second argument. Label8 passes its own text, while Label13 passes a
  // separate caption.
  l->setToolTip(q(whole).trimmed());
}

// The blocker keeps a scroll bar's value handler from running when its value is restored from the
// panel.
void slide(QScrollBar *s, int v) {
  const QSignalBlocker block(s);
  s->setValue(v);
}

} // namespace

// Copies every value the user can edit out of the widgets into ui, with each check box stored as 1
// or 0. Visibility, labels and radio selections are not read back; scatter only writes those.
void Form8Panels::gather() {
  LoudspeakerPanel &sp = ui.speaker;
  for (int i = 0; i < 5; ++i) {
    sp.Text3[static_cast<std::size_t>(i)] = text(w_.ctl<QLineEdit>("Text3", i));
    sp.HScroll3[static_cast<std::size_t>(i)] = w_.ctl<QScrollBar>("HScroll3", i)->value();
  }
  sp.Check11 = w_.ctl<QCheckBox>("Check11")->isChecked() ? 1 : 0;
  // Check3 is a checkable push button rather than a check box, but it is read the same way.
  sp.Check3 = w_.ctl<QPushButton>("Check3")->isChecked() ? 1 : 0;
  AreasPanel &a = ui.areas;
  for (int i = 0; i < 28; ++i) {
    a.Text1[static_cast<std::size_t>(i)] = text(w_.ctl<QLineEdit>("Text1", i));
  }
  for (int i = 0; i < 8; ++i) {
    a.Text4[static_cast<std::size_t>(i)] = text(w_.ctl<QLineEdit>("Text4", i));
  }
  a.Check9 = w_.ctl<QCheckBox>("Check9")->isChecked() ? 1 : 0;
  a.Check7 = w_.ctl<QCheckBox>("Check7")->isChecked() ? 1 : 0;
  a.Check4 = w_.ctl<QCheckBox>("Check4")->isChecked() ? 1 : 0;
  for (int i = 0; i < kText5Count; ++i) {
    ui.stack.Text5[static_cast<std::size_t>(i)] = text(w_.ctl<QLineEdit>("Text5", i));
  }
  ui.stack.Check6 = w_.ctl<QCheckBox>("Check6")->isChecked() ? 1 : 0;
  for (int i = 0; i < 3; ++i) {
    ui.options.Text2[static_cast<std::size_t>(i)] = text(w_.ctl<QLineEdit>("Text2", i));
  }
  for (int i = 0; i < kCheck5Count; ++i) {
    ui.options.Check5[static_cast<std::size_t>(i)] = w_.ctl<QCheckBox>("Check5", i)->isChecked() ? 1 : 0;
  }
  for (int i = 0; i < 2; ++i) {
    ui.reference.HScroll5[static_cast<std::size_t>(i)] = w_.ctl<QScrollBar>("HScroll5", i)->value();
  }
}

// Writes ui back into the widgets in the same panel order. The Check1 indices 3, 0, 4 and 7 are
// the same buttons that connectControls wires to Check1_Click.
void Form8Panels::scatter() {
  scatterSpeaker();
  scatterAreas();
  scatterStackAndOptions();
  for (int i : {3, 0, 4, 7}) {
    tick(w_.ctl<QPushButton>("Check1", i), ui.Check1[static_cast<std::size_t>(i)]);
  }
  w_.LastToolButton = ui.LastToolButton;
  auto *closer = w_.ctl<QPushButton>("Command3");
  closer->setVisible(ui.closeAllVisible);
  // Raising puts a widget above its siblings. The four panel frames are raised after the close
  // button.
  closer->raise();
  for (const char *panel : {"Frame3", "Frame4", "Frame6", "FrameNids"}) {
    w_.ctl<QWidget>(panel)->raise();
  }
}

// Fills the loudspeaker frame and its radio buttons from ui.speaker.
void Form8Panels::scatterSpeaker() {
  const LoudspeakerPanel &sp = ui.speaker;
  w_.ctl<QGroupBox>("Frame3")->setVisible(sp.visible);
  // A black frame tells that the panel is being filled.
  const QString frame5 = sp.filling ? QStringLiteral("background: black") : QString();
  // The style sheet is set only when it changes, so a panel whose state has not changed is not
  // styled again.
  if (w_.ctl<QWidget>("Frame5")->styleSheet() != frame5) {
    w_.ctl<QWidget>("Frame5")->setStyleSheet(frame5);
  }
  for (int i = 0; i < 5; ++i) {
    show(w_.ctl<QLineEdit>("Text3", i), sp.Text3[static_cast<std::size_t>(i)]);
    slide(w_.ctl<QScrollBar>("HScroll3", i), sp.HScroll3[static_cast<std::size_t>(i)]);
  }
  tick(w_.ctl<QCheckBox>("Check11"), sp.Check11);
  tick(w_.ctl<QPushButton>("Check3"), sp.Check3);
  w_.ctl<QPushButton>("Check3")->setVisible(sp.check3Visible);
  showName(w_.ctl<QLabel>("Label8"), sp.Label8, sp.Label8);
  showName(w_.ctl<QLabel>("Label13"), sp.Label13, sp.Label13Caption);
  // Option3 creates its buttons on first use, so this loop makes sure all kLastEme + 1 of them
  // exist. At most one is ticked. If option3Selected is outside 0..kLastEme, none is.
  for (int n = 0; n <= kLastEme; ++n) {
    QRadioButton *b = w_.Option3(n);
    b->setVisible(sp.option3Visible[static_cast<std::size_t>(n)]);
    tick(b, sp.option3Selected == n ? 1 : 0);
  }
}

// Fills the areas frame. Each Text1 box gets its text, visibility and enabled state from the panel
// for its index.
void Form8Panels::scatterAreas() {
  const AreasPanel &a = ui.areas;
  w_.ctl<QGroupBox>("Frame4")->setVisible(a.visible);
  for (int i = 0; i < 28; ++i) {
    auto *box = w_.ctl<QLineEdit>("Text1", i);
    show(box, a.Text1[static_cast<std::size_t>(i)]);
    box->setVisible(Text1Visible(a, i));
    box->setEnabled(Text1Enabled(a, i));
  }
  for (int i = 0; i < 8; ++i) {
    show(w_.ctl<QLineEdit>("Text4", i), a.Text4[static_cast<std::size_t>(i)]);
  }
  // The eighth Text4 box and the sixteenth Label4 both follow baseVisible.
  w_.ctl<QLineEdit>("Text4", 7)->setVisible(a.baseVisible);
  w_.ctl<QLabel>("Label4", 15)->setVisible(a.baseVisible);
  tick(w_.ctl<QCheckBox>("Check9"), a.Check9);
  tick(w_.ctl<QCheckBox>("Check7"), a.Check7);
  tick(w_.ctl<QCheckBox>("Check4"), a.Check4);
  w_.ctl<QCheckBox>("Check4")->setVisible(a.check4Visible);
  w_.ctl<QLabel>("Label7")->setText(q(a.Label7));
  for (int n = 0; n <= kLastTapi; ++n) {
    const bool shown = a.option4Visible[static_cast<std::size_t>(n)];
    // A button is created only for a shown option. Buttons that already exist are updated even
    // when hidden, so they really get hidden. For example, with three buttons made, a hidden
    // option 5 creates no widget.
    if (shown || n < static_cast<int>(option4_.size())) {
      QRadioButton *b = Option4(n);
      b->setVisible(shown);
      tick(b, a.option4Selected == n ? 1 : 0);
    }
  }
}

void Form8Panels::scatterStackAndOptions() {
  const StackPanel &st = ui.stack;
  w_.ctl<QGroupBox>("FrameNids")->setVisible(st.visible);
  for (int i = 0; i < kText5Count; ++i) {
    show(w_.ctl<QLineEdit>("Text5", i), st.Text5[static_cast<std::size_t>(i)]);
  }
  tick(w_.ctl<QCheckBox>("Check6"), st.Check6);
  {
    auto *spin = w_.ctl<QScrollBar>("VScroll1");
    const QSignalBlocker block(spin);
    // The maximum is kept at least as large as the minimum. A minimum of 4 with a maximum of 2
    // gives the range 4..4. The blocker stops the value change that setRange may cause from
    // reaching a handler.
    spin->setRange(st.VScroll1Min, std::max(st.VScroll1Min, st.VScroll1Max));
  }
  const OptionsPanel &op = ui.options;
  w_.ctl<QGroupBox>("Frame6")->setVisible(op.visible);
  for (int i = 0; i < 3; ++i) {
    show(w_.ctl<QLineEdit>("Text2", i), op.Text2[static_cast<std::size_t>(i)]);
  }
  for (int i = 0; i < kCheck5Count; ++i) {
    tick(w_.ctl<QCheckBox>("Check5", i), op.Check5[static_cast<std::size_t>(i)]);
  }
  // The seventh Check5 box follows reliefVisible, and Frame8 has its own flag.
  w_.ctl<QCheckBox>("Check5", 6)->setVisible(op.reliefVisible);
  w_.ctl<QGroupBox>("Frame8")->setVisible(op.frame8Visible);
  const ReferencePanel &ref = ui.reference;
  for (int i = 0; i < 2; ++i) {
    slide(w_.ctl<QScrollBar>("HScroll5", i), ref.HScroll5[static_cast<std::size_t>(i)]);
  }
  w_.ctl<QLabel>("Label3")->setText(q(ref.Label3));
  w_.ctl<QLabel>("Label9")->setText(q(ref.Label9));
}

} // namespace orq
