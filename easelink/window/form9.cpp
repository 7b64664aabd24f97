/*
 * A Qt window over Form9State. It builds its controls at twip positions, hands each user action to
 * the matching orq:: core function on env_ and st_, then mirrors the state back into the controls
 * with showState. Whenever code sets a control it blocks that control's signals, so only user
 * edits reach the handlers. Labels are dragged by a private MIME type that carries the row index,
 * or 55 for the main project's label. Form_Load must run before the window is shown; after a
 * successful load a one-second timer refreshes the side controls.
 */
#include "easelink/window/form9.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QSignalBlocker>

#include "easelink/exchange.h"
#include "engine/compat.h"
#include "engine/geometry.h"
#include "engine/module1.h"
#include "engine/projectfile.h"
#include "ui/twips.h"
#include "ui/typedkey.h"

namespace orq {

namespace {

// Positions are in twips and converted by TwipsToPixels; the narrow window is kDivider + 60 = 3900
// twips wide.
constexpr int kDivider = 3840;   // Line1: the narrow window ends here
constexpr int kRowsLeft = 3960;  // the rows' side
constexpr int kRowsWidth = 7440; // Frame5
constexpr int kHeight = 5880;
// Row i starts at 800 + 240 × i, so row 15 starts at 4400.
constexpr int kRowTop = 800; // below the two-line gain header
constexpr int kRowHeight = 240;
// The row's columns on Frame5: the label, the gain box, the cut-off box (wide enough for " 12500 Hz"
// beside its arrow) and the view button.
constexpr int kLabelLeft = 600;
constexpr int kGainLeft = 4560;
constexpr int kGainWidth = 660;
constexpr int kCutOffLeft = 5280;
constexpr int kCutOffWidth = 1680;
constexpr int kViewLeft = 7020;

QString qs(const std::string &s) { return QString::fromStdString(s); }

// Indexed by row number in Command9_MouseMove; entry 0 is never read there because row 0 returns
// early.
const char *const kOrdinals[] = {"",    "1st", "2nd",  "3rd",  "4th",  "5th",  "6th",  "7th",
                                 "8th", "9th", "10th", "11th", "12th", "13th", "14th", "15th"};

} // namespace

// The exchange folder is fixed at construction; Form_Load refuses to run the core when it is
// empty.
Form9::Form9(StartModes &modes, Form1Core &core, EngineState &engine, Form9Host host, QWidget *parent)
    : QWidget(parent, Qt::Window), modes_(modes), core_(core), env_{core, engine, ExchangeFolder()},
      host_(std::move(host)) {
  setObjectName(QStringLiteral("Form9"));
  setWindowTitle(QStringLiteral("ZARN-EASE interface"));
  setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  // close() frees the window, so no code may touch members after close() in Form_Load or
  // Command2_Click.
  setAttribute(Qt::WA_DeleteOnClose);
  buildControls();
  // A message about the list is read over the list it speaks of.
  env_.showNow = [this](const Form9State &) { showState(); };
  Timer1.setInterval(1000);
  connect(&Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
}

Form9::~Form9() {
  // The controls go after the members their handlers use: a box that loses its focus as it goes,
  // or a list that empties, must reach no handler.
  Timer1.stop();
  List1->viewport()->removeEventFilter(this);
  // Each combo's line edit carries its own returnPressed connection, so it is disconnected
  // separately.
  for (QComboBox *combo : Combo1)
    QObject::disconnect(combo->lineEdit(), nullptr, this, nullptr);
  for (QObject *o : controls_.inOrder()) {
    o->removeEventFilter(this);
    QObject::disconnect(o, nullptr, this, nullptr);
  }
}

void Form9::buildControls() {
  buildSide();
  buildRows();
  // The window starts narrow; Check1_Click widens it to show the rows.
  setFixedSize(TwipsToPixels(kDivider + 60), TwipsToPixels(kHeight));
}

void Form9::buildSide() {
  auto *frame1 = controls_.make<QGroupBox>(this, QStringLiteral("Frame1"));
  frame1->setTitle(QStringLiteral("Editing project data set:"));
  controls_.place(frame1, 60, 60, 3720, 3480);
  List1 = controls_.make<QListWidget>(frame1, QStringLiteral("List1"));
  controls_.place(List1, 120, 300, 2880, 2340);
  List2 = controls_.make<QListWidget>(frame1, QStringLiteral("List2"));
  List2->setEnabled(false);
  controls_.place(List2, 3000, 300, 600, 2340);
  Text1 = controls_.make<QLineEdit>(frame1, QStringLiteral("Text1"));
  controls_.place(Text1, 120, 2700, 3480, 315);
  CommandRen = controls_.make<QPushButton>(frame1, QStringLiteral("CommandRen"));
  CommandAdd = controls_.make<QPushButton>(frame1, QStringLiteral("CommandAdd"));
  CommandDel = controls_.make<QPushButton>(frame1, QStringLiteral("CommandDel"));
  const std::pair<QPushButton *, const char *> buttons[] = {
      {CommandRen, "Ren"}, {CommandAdd, "Add"}, {CommandDel, "Del"}};
  int left = 120;
  for (const auto &[button, caption] : buttons) {
    button->setText(QString::fromLatin1(caption));
    controls_.place(button, left, 3060, 1080, 360);
    left += 1200;
  }
  CommandRen->setToolTip(QStringLiteral("Rename project data set"));
  CommandAdd->setToolTip(QStringLiteral("Add project data set"));
  CommandDel->setToolTip(QStringLiteral("Delete project data set"));

  // Two labels share the name Label1: index 1 is the fixed caption, and index 0 shows the active
  // set's name.
  auto *caption = controls_.make<QLabel>(this, QStringLiteral("Label1"), 1);
  caption->setText(QStringLiteral("DLL data is activated for EASE project:"));
  controls_.place(caption, 60, 3660, 3720, 255);
  Label1 = controls_.make<QLabel>(this, QStringLiteral("Label1"), 0);
  QFont bold = Label1->font();
  bold.setBold(true);
  Label1->setFont(bold);
  controls_.place(Label1, 60, 3960, 3120, 300);
  Shape1 = controls_.make<QLabel>(this, QStringLiteral("Shape1"));
  controls_.place(Shape1, 3360, 3900, 360, 360);

  const char *captions[] = {"Activate", "Apply"};
  const char *tips[] = {"Activate DLL data for the EASE project", "To apply changes"};
  for (int i = 0; i < 2; ++i) {
    // The button's index is passed to the core: 0 is Activate and 1 is Apply.
    auto *b = controls_.make<QPushButton>(this, QStringLiteral("Command22"), i);
    b->setText(QString::fromLatin1(captions[i]));
    b->setToolTip(QString::fromLatin1(tips[i]));
    controls_.place(b, i == 0 ? 60 : 1320, 4440, i == 0 ? 1200 : 1080, 420);
    connect(b, &QPushButton::clicked, this, [this, i] { Command22_Click(i); });
    Command22.push_back(b);
  }
  auto *ret = controls_.make<QPushButton>(this, QStringLiteral("Command2"));
  ret->setText(QStringLiteral("ZARN"));
  ret->setToolTip(QStringLiteral("Return to ZARN"));
  controls_.place(ret, 2460, 4440, 540, 420);
  // A checkable push button, not a check box; its toggled signal resizes the window.
  Check1 = controls_.make<QPushButton>(this, QStringLiteral("Check1"));
  Check1->setText(QStringLiteral("Details"));
  Check1->setCheckable(true);
  controls_.place(Check1, 3060, 4440, 720, 420);
  // The transfers into the room view are present and never shown.
  for (const auto &[name, text] : {std::pair{"Command1", "To LLC"}, std::pair{"Command19", "Import to LLC"}}) {
    auto *hidden = controls_.make<QPushButton>(this, QString::fromLatin1(name));
    hidden->setText(QString::fromLatin1(text));
    hidden->hide();
  }
  // The hidden buttons stay connected, so a click issued from code still runs the transfers.
  connect(controls_.get<QPushButton>(QStringLiteral("Command1")), &QPushButton::clicked, this,
          [this] { Command1_Click(); });
  connect(controls_.get<QPushButton>(QStringLiteral("Command19")), &QPushButton::clicked, this,
          [this] { Command19_Click(); });

  connectList();
  // Every keystroke is copied into the state; textEdited is not emitted by setText, so showState
  // does not loop back here.
  connect(Text1, &QLineEdit::textEdited, this, [this](const QString &t) { st_.Text1 = t.toStdString(); });
  Text1->installEventFilter(this);
  connect(CommandRen, &QPushButton::clicked, this, [this] { CommandRen_Click(); });
  connect(CommandAdd, &QPushButton::clicked, this, [this] { CommandAdd_Click(); });
  connect(CommandDel, &QPushButton::clicked, this, [this] { CommandDel_Click(); });
  connect(ret, &QPushButton::clicked, this, [this] { Command2_Click(); });
  connect(Check1, &QPushButton::toggled, this, [this] { Check1_Click(); });
}

void Form9::connectList() {
  // The viewport filter clears the flag on each mouse press. If the press moves the row, this
  // handler sets the flag, and the pressed handler below then skips a second read. Keyboard moves
  // also come through here.
  connect(List1, &QListWidget::currentRowChanged, this, [this](int row) {
    listMovedByPress_ = true;
    st_.ListIndex = row;
    List1_Click();
  });
  // A press on the set already selected moves nothing, and still reads the set again.
  List1->viewport()->installEventFilter(this);
  connect(List1, &QListWidget::pressed, this, [this](const QModelIndex &index) {
    if (listMovedByPress_ || index.row() != List1->currentRow())
      return;
    st_.ListIndex = index.row();
    List1_Click();
  });
  // A double click rereads the set list from the folder.
  connect(List1, &QListWidget::itemDoubleClicked, this, [this] {
    ReloadSetList(env_, st_);
    showState();
  });
}

void Form9::buildRows() {
  auto *frame2 = controls_.make<QGroupBox>(this, QStringLiteral("Frame2"));
  frame2->setTitle(QStringLiteral("Specify array configuration:"));
  controls_.place(frame2, kRowsLeft, 60, kRowsWidth, 900);
  // Index 55 marks the main window's project as a drag source, as dragIndex also returns.
  Label3 = controls_.make<QLabel>(frame2, QStringLiteral("Label3"), 55);
  Label3->installEventFilter(this);
  controls_.place(Label3, 120, 300, 2040, 255);
  auto *browse = controls_.make<QPushButton>(frame2, QStringLiteral("Command23"));
  browse->setText(QStringLiteral("..."));
  browse->setToolTip(QStringLiteral("Browse"));
  controls_.place(browse, 2160, 270, 360, 315);
  connect(browse, &QPushButton::clicked, this, [this] { Command23_Click(); });
  auto *label5 = controls_.make<QLabel>(frame2, QStringLiteral("Label5"));
  label5->setText(QStringLiteral("Arrays in data set"));
  label5->setToolTip(QStringLiteral("Numbers of arrays in data set"));
  controls_.place(label5, 2640, 300, 1800, 255);
  Text2 = controls_.make<QLineEdit>(frame2, QStringLiteral("Text2"));
  controls_.place(Text2, 4500, 270, 480, 315);
  Check2 = controls_.make<QCheckBox>(frame2, QStringLiteral("Check2"));
  Check2->setText(QStringLiteral("without path"));
  Check2->setToolTip(QStringLiteral("View only names of array .LLA whouth path"));
  controls_.place(Check2, 120, 600, 1800, 255);
  Check6 = controls_.make<QCheckBox>(frame2, QStringLiteral("Check6"));
  Check6->setText(QStringLiteral("Butterworth HP filter 6 dB/oct."));
  // Starts from the state's default, which is checked.
  Check6->setChecked(st_.Check6);
  controls_.place(Check6, 2640, 600, 3200, 255);
  buildRelation(frame2);

  Frame5 = controls_.make<QGroupBox>(this, QStringLiteral("Frame5"));
  Frame5->setTitle(QStringLiteral("Set"));
  // Tall enough for 16 rows: 800 + 16 × 240 + 120 = 4760 twips.
  controls_.place(Frame5, kRowsLeft, 1020, kRowsWidth, kRowTop + 16 * kRowHeight + 120);
  auto *label4 = controls_.make<QLabel>(Frame5, QStringLiteral("Label4"));
  label4->setText(QStringLiteral("ZARN project file"));
  controls_.place(label4, kLabelLeft, 500, 3000, 255);
  // Its caption is set at load, from the high-pass switch.
  Label2 = controls_.make<QLabel>(Frame5, QStringLiteral("Label2"));
  Label2->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
  controls_.place(Label2, kGainLeft, 240, 1500, 520);
  for (int i = 0; i < kSetRows; ++i)
    makeRow(i);
  // A label dropped onto the frame outside the row labels adds a row.
  Frame5->setAcceptDrops(true);
  Frame5->installEventFilter(this);
  auto *add = controls_.make<QPushButton>(Frame5, QStringLiteral("Command6"));
  add->setText(QStringLiteral("Add"));
  add->setToolTip(QStringLiteral("Add specify array to Set"));
  add->hide();
  connect(add, &QPushButton::clicked, this, [this] { Command6_Click(); });

  // Code sets the box under a blocker and runs the change itself (the core does it for what it shows).
  connect(Text2, &QLineEdit::textChanged, this, [this] { Text2_Change(); });
  Text2->installEventFilter(this);
  // showState leaves a focused Text2 alone, so the clamped count is written back here under a
  // blocker. An example is a typed 20 shown as 15.
  connect(Text2, &QLineEdit::returnPressed, this, [this] {
    st_.Text2 = Text2->text().toStdString();
    Text2_Enter(env_, st_);
    showState();
    // The box keeps the focus, and shows the count it now holds.
    const QSignalBlocker block(Text2);
    Text2->setText(qs(st_.Text2));
  });
  connect(Check2, &QCheckBox::toggled, this, [this] { Check2_Click(); });
  connect(Check6, &QCheckBox::toggled, this, [this] { Check6_Click(); });
}

void Form9::makeRow(int i) {
  const int top = kRowTop + i * kRowHeight;
  auto *button = controls_.make<QPushButton>(Frame5, QStringLiteral("Command9"), i);
  // Row 0 is the "Dim" button; the others show " n", the same text Command9_MouseMove writes.
  button->setText(i == 0 ? QStringLiteral("Dim") : QStringLiteral(" %1").arg(i));
  button->setToolTip(i == 0 ? QStringLiteral("Apply specified array configuration for visual geometry in the EASE "
                                             "project ")
                            : QString());
  controls_.place(button, 120, top, 420, kRowHeight);
  button->setMouseTracking(true);
  button->installEventFilter(this);
  auto *label = controls_.make<QLabel>(Frame5, QStringLiteral("Label13"), i);
  // The label fills up to 60 twips before the gain box: 4560 − 60 − 600 = 3900 twips.
  controls_.place(label, kLabelLeft, top, kGainLeft - 60 - kLabelLeft, kRowHeight);
  label->setAcceptDrops(true);
  label->installEventFilter(this);
  auto *gain = controls_.make<QLineEdit>(Frame5, QStringLiteral("Text3"), i);
  controls_.place(gain, kGainLeft, top, kGainWidth, kRowHeight);
  gain->installEventFilter(this);
  auto *combo = controls_.make<QComboBox>(Frame5, QStringLiteral("Combo1"), i);
  for (const std::string &entry : CutOffEntries())
    combo->addItem(qs(entry));
  // A typed frequency and Enter choose the entry that starts with it.
  combo->setEditable(true);
  // Typed text is never added as an entry; Enter only picks an existing one.
  combo->setInsertPolicy(QComboBox::NoInsert);
  controls_.place(combo, kCutOffLeft, top, kCutOffWidth, kRowHeight);
  auto *view = controls_.make<QPushButton>(Frame5, QStringLiteral("Command7"), i);
  view->setText(QStringLiteral("\u25B3"));
  view->setToolTip(QStringLiteral("View array geometry"));
  controls_.place(view, kViewLeft, top, 300, kRowHeight);
  Command9.push_back(button);
  Label13.push_back(label);
  Text3.push_back(gain);
  Combo1.push_back(combo);
  Command7.push_back(view);
  connectRow(i);
}

void Form9::connectRow(int i) {
  const auto ui = static_cast<std::size_t>(i);
  connect(Command9[ui], &QPushButton::clicked, this, [this, i] { Command9_Click(i); });
  connect(Command7[ui], &QPushButton::clicked, this, [this, i] { Command7_Click(i); });
  // textEdited fires only on user typing, so text shown by showState does not mark the set
  // changed.
  connect(Text3[ui], &QLineEdit::textEdited, this, [this, ui](const QString &t) {
    st_.Text3[ui] = t.toStdString();
    markChanged();
  });
  // activated fires only on a user choice, not on setCurrentIndex from showState.
  connect(Combo1[ui], &QComboBox::activated, this, [this, ui](int index) {
    st_.Combo1[ui] = index;
    markChanged();
  });
  connect(Combo1[ui]->lineEdit(), &QLineEdit::returnPressed, this, [this, ui] {
    // The typed text is mapped to an entry index and shown under a blocker, so that choice raises
    // no combo signals.
    st_.Combo1[ui] = CutOffFromTyped(Combo1[ui]->lineEdit()->text().toStdString());
    {
      const QSignalBlocker block(Combo1[ui]);
      Combo1[ui]->setCurrentIndex(st_.Combo1[ui]);
    }
    markChanged();
  });
}

// Turns the lamp red and enables Apply, redrawing only those marks; the rest of the window is left
// as it is.
void Form9::markChanged() {
  st_.LampGreen = false;
  st_.ApplyEnabled = true;
  showMarks();
}

void Form9::showMarks() {
  // The radius is 180 twips, half of the 360-twip square of Shape1, so the lamp is drawn round.
  Shape1->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid black; border-radius: %2px;")
                            .arg(st_.LampGreen ? QStringLiteral("#00ff00") : QStringLiteral("#ff0000"))
                            .arg(TwipsToPixels(180)));
  Command22[0]->setEnabled(st_.ActivateEnabled);
  Command22[1]->setEnabled(st_.ApplyEnabled);
}

void Form9::showLabel3() {
  // Elided in the middle to the label's width; the tooltip carries the whole path.
  Label3->setText(Label3->fontMetrics().elidedText(qs(st_.Label3), Qt::ElideMiddle, Label3->contentsRect().width()));
  Label3->setToolTip(qs(st_.Label3Tip));
}

void Form9::Form_Load() {
  // The main window is hidden before anything can fail or show a message.
  if (host_.hideMain)
    host_.hideMain();
  LoadOutcome outcome = LoadOutcome::Failed;
  if (env_.folder.empty())
    core_.dlg.MsgBox("No exchange folder can be named: set EASE_HXQ_DIR or HOME.", MsgButtons::OK, MsgIcon::Exclamation,
                     "ZARN");
  else
    outcome = orq::Form_Load(env_, st_);
  // This caption follows the high-pass switch only here; Check6_Click changes which rows are
  // visible, not this caption.
  Label2->setText(Check6->isChecked() ? QStringLiteral("Gain\nBase  Tail") : QStringLiteral("Gain"));
  // ending_ makes closeEvent end the program as well; the window is never shown.
  if (outcome == LoadOutcome::EndProgram) {
    ending_ = true;
    if (host_.endProgram)
      host_.endProgram();
    return;
  }
  // The list and timer state are brought up to date once. ModeEASE is cleared so that closeEvent
  // brings the main window back rather than ending the program.
  if (outcome == LoadOutcome::Failed) {
    ReloadSetList(env_, st_);
    orq::Timer1_Timer(env_, st_);
    modes_.ModeEASE = false;
    close();
    return;
  }
  orq::Timer1_Timer(env_, st_);
  showState();
  // The periodic refresh starts only after a successful load.
  Timer1.start();
  show();
}

void Form9::showState() {
  {
    const QSignalBlocker block(List1);
    // The list is rebuilt only when the count or the first name differs; otherwise items are
    // renamed in place. The blocker keeps setCurrentRow from running List1_Click.
    if (List1->count() != static_cast<int>(st_.List1.size()) ||
        (List1->count() > 0 && List1->item(0)->text().toStdString() != st_.List1.front())) {
      List1->clear();
      for (const std::string &name : st_.List1)
        List1->addItem(qs(name));
    } else {
      for (int k = 0; k < List1->count(); ++k)
        List1->item(k)->setText(qs(st_.List1[static_cast<std::size_t>(k)]));
    }
    List1->setCurrentRow(st_.ListIndex);
  }
  List2->clear();
  for (const std::string &n : st_.List2)
    List2->addItem(qs(n));
  // Boxes that have the focus are not overwritten, so text being typed is kept.
  if (!Text1->hasFocus())
    Text1->setText(qs(st_.Text1));
  if (!Text2->hasFocus()) {
    const QSignalBlocker block(Text2);
    Text2->setText(qs(st_.Text2));
  }
  Label1->setText(qs(st_.Label1));
  showLabel3();
  showMarks();
  CommandDel->setEnabled(st_.DelEnabled);
  CommandRen->setEnabled(st_.RenEnabled);
  CommandAdd->setEnabled(st_.AddEnabled);
  // Blocked so that showing the checks does not rerun Check2_Click's reload or Check6_Click.
  for (QCheckBox *box : {Check2, Check6}) {
    const QSignalBlocker block(box);
    box->setChecked(box == Check2 ? st_.Check2 : st_.Check6);
  }
  {
    const QSignalBlocker block(Check1);
    Check1->setChecked(st_.Check1);
  }
  for (std::size_t i = 0; i < kSetRows; ++i) {
    // A path wider than its row keeps its file name in sight; the tooltip holds it whole.
    Label13[i]->setText(
        Label13[i]->fontMetrics().elidedText(qs(st_.Label13[i]), Qt::ElideMiddle, Label13[i]->contentsRect().width()));
    Label13[i]->setToolTip(qs(st_.Label13Tip[i]));
    Label13[i]->setEnabled(!st_.Grey[i]);
    const QSignalBlocker blockGain(Text3[i]);
    Text3[i]->setText(qs(st_.Text3[i]));
    const QSignalBlocker blockCombo(Combo1[i]);
    Combo1[i]->setCurrentIndex(st_.Combo1[i]);
  }
  showRelation();
  ShowRows();
  // Applies the window width for st_.Check1, which was just put on the button.
  Check1_Click();
}

void Form9::ShowRows() {
  for (int i = 0; i < kSetRows; ++i) {
    const auto ui = static_cast<std::size_t>(i);
    // Row i is in use when i ≤ ArrayCount; with ArrayCount 3, rows 0 to 3 show. Gain boxes show
    // only for rows 1 to 3, and cut-off boxes only when the high-pass switch is on.
    const bool used = i <= st_.ArrayCount;
    Label13[ui]->setVisible(used);
    Command9[ui]->setVisible(used);
    Command7[ui]->setVisible(used);
    Text3[ui]->setVisible(used && i > 0);
    Combo1[ui]->setVisible(used && i > 0 && st_.Check6);
  }
}

// These handlers all follow the same pattern: run the core command on the shared state, then
// redraw the whole window from it.
void Form9::List1_Click() {
  orq::List1_Click(env_, st_);
  showState();
}

void Form9::CommandAdd_Click() {
  orq::CommandAdd_Click(env_, st_);
  showState();
}

void Form9::CommandDel_Click() {
  orq::CommandDel_Click(env_, st_);
  showState();
}

void Form9::CommandRen_Click() {
  orq::CommandRen_Click(env_, st_);
  showState();
}

void Form9::Command9_Click(int Index) {
  orq::Command9_Click(env_, st_, Index);
  showState();
}

void Form9::Frame5_DragDrop(int source) {
  orq::Frame5_DragDrop(env_, st_, source);
  showState();
}

void Form9::Command6_Click() {
  orq::Command6_Click(env_, st_);
  showState();
}

void Form9::Command7_Click(int Index) {
  // The row's project, solved with its top element vertical, in the Array window.
  const std::string &path = st_.SlotPaths[static_cast<std::size_t>(Index)];
  // Nothing happens for a missing file or one that InFile rejects.
  if (FileExists(path) && InFile(core_, path)) {
    // The row's tail gain is taken from the freshly loaded project before it is solved.
    st_.Label6[static_cast<std::size_t>(Index)] = PlainNumber(core_.p.GainQueue);
    orq::Timer1_Timer(env_, st_);
    showState();
    SAPR(core_.p, env_.e, 0.0);
    if (host_.showArray)
      host_.showArray();
  }
}

void Form9::Command22_Click(int Index) {
  // The wait cursor covers only the core call, which may write every data file.
  setCursor(Qt::WaitCursor);
  orq::Command22_Click(env_, st_, Index);
  unsetCursor();
  showState();
}

void Form9::Command2_Click() {
  // Cleared before close so that closeEvent shows the main window instead of ending the program.
  modes_.ModeEASE = false;
  orq::Command2_Click(env_);
  close();
}

void Form9::Command23_Click() {
  orq::Command23_Click(env_, st_);
  showState();
}

void Form9::Check1_Click() {
  st_.Check1 = Check1->isChecked();
  // With Details the window is 3960 + 7440 + 240 = 11640 twips wide; without, it is 3900.
  const int width = st_.Check1 ? kRowsLeft + kRowsWidth + 240 : kDivider + 60;
  setFixedSize(TwipsToPixels(width), TwipsToPixels(kHeight));
}

void Form9::Check2_Click() {
  st_.Check2 = Check2->isChecked();
  ReloadSetList(env_, st_);
  showState();
}

// Only row visibility changes; nothing is reloaded or marked changed.
void Form9::Check6_Click() {
  st_.Check6 = Check6->isChecked();
  ShowRows();
}

// Only the side controls are refreshed, so rows and lists being edited are not overwritten every
// second.
void Form9::Timer1_Timer() {
  orq::Timer1_Timer(env_, st_);
  CommandRen->setEnabled(st_.RenEnabled);
  CommandAdd->setEnabled(st_.AddEnabled);
  Label1->setText(qs(st_.Label1));
  showLabel3();
  // The tooltips name the old and new set only while renaming is possible; otherwise they keep
  // their last text.
  if (st_.RenEnabled) {
    CommandRen->setToolTip(
        qs("Rename project data set \"" + TrimBlanks(st_.SetName) + "\" in \"" + TrimBlanks(st_.Text1) + "\""));
    CommandAdd->setToolTip(qs("Add project data set " + TrimBlanks(st_.Text1)));
  }
}

void Form9::Command9_MouseMove(int Index) {
  // Row 0 keeps its "Dim" caption and tooltip; indexes outside the rows are ignored.
  if (Index < 1 || Index >= kSetRows)
    return;
  QPushButton *button = Command9[static_cast<std::size_t>(Index)];
  button->setText(QStringLiteral(" %1").arg(Index));
  button->setToolTip(qs("Apply " + st_.Label3 + " for " + kOrdinals[Index] + " system in the EASE project"));
}

// Gives 55 for the main project's label, the row index for a row label, and -1 for any other
// object.
int Form9::dragIndex(QObject *o) const {
  if (o == Label3)
    return 55;
  for (std::size_t i = 0; i < Label13.size(); ++i)
    if (Label13[i] == o)
      return static_cast<int>(i);
  return -1;
}

// The core may change the text (a value above 15 becomes "15"), so the box is rewritten under a
// blocker to avoid running this again.
void Form9::Text2_Change() {
  st_.Text2 = Text2->text().toStdString();
  orq::Text2_Change(env_, st_);
  if (Text2->text().toStdString() != st_.Text2) {
    const QSignalBlocker block(Text2);
    Text2->setText(qs(st_.Text2));
  }
  showState();
}

// CommitGain turns a positive value negative, so "3" becomes "-3". Unchanged text marks nothing as
// changed.
void Form9::commitGain(int i) {
  const auto ui = static_cast<std::size_t>(i);
  const std::string typed = Text3[ui]->text().toStdString();
  st_.Text3[ui] = CommitGain(typed);
  if (st_.Text3[ui] == typed)
    return;
  {
    const QSignalBlocker block(Text3[ui]);
    Text3[ui]->setText(qs(st_.Text3[ui]));
  }
  markChanged();
}

bool Form9::gainBoxEvent(int i, QEvent *event) {
  QLineEdit *box = Text3[static_cast<std::size_t>(i)];
  switch (event->type()) {
  case QEvent::FocusIn:
    // A click would place the cursor after the focus has selected the text, so the click selects.
    if (static_cast<QFocusEvent *>(event)->reason() == Qt::MouseFocusReason)
      selectOnPress_ = box;
    else
      box->selectAll();
    return false;
  // The press that gave the focus is consumed after selecting all, so the click does not move the
  // cursor and undo the selection.
  case QEvent::MouseButtonPress:
    if (selectOnPress_ != box)
      return false;
    selectOnPress_ = nullptr;
    box->selectAll();
    return true;
  case QEvent::FocusOut:
    selectOnPress_ = nullptr;
    commitGain(i);
    return false;
  case QEvent::MouseButtonDblClick:
    commitGain(i);
    return true;
  case QEvent::KeyPress: {
    const int key = static_cast<QKeyEvent *>(event)->key();
    // Enter commits and is consumed, so it goes no further.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      commitGain(i);
      return true;
    }
    if (key != Qt::Key_Up && key != Qt::Key_Down)
      return FilterTypedKey(box, static_cast<QKeyEvent *>(event), NumericKeyFilter);
    // Up and Down move to the neighbouring visible gain box. At the first or last row, or at a
    // hidden box, the key is still consumed and nothing moves.
    const int next = key == Qt::Key_Up ? i - 1 : i + 1;
    if (next >= 0 && next < kSetRows && !Text3[static_cast<std::size_t>(next)]->isHidden())
      Text3[static_cast<std::size_t>(next)]->setFocus(Qt::OtherFocusReason);
    return true;
  }
  default:
    return false;
  }
}

bool Form9::countBoxEvent(QEvent *event) {
  // Escape restores the count held in the state, with a leading blank when it is not negative (5
  // shows as " 5", -1 as "-1"), then runs the change as an edit would.
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
    {
      const QSignalBlocker block(Text2);
      Text2->setText(qs((st_.ArrayCount >= 0 ? " " : "") + std::to_string(st_.ArrayCount)));
    }
    Text2_Change();
    return true;
  }
  if (event->type() == QEvent::KeyPress)
    return FilterTypedKey(Text2, static_cast<QKeyEvent *>(event), NumericKeyFilter);
  // Whatever the key did, the set on screen now differs from the folder until it is applied.
  if (event->type() == QEvent::KeyRelease)
    markChanged();
  return false;
}

bool Form9::eventFilter(QObject *watched, QEvent *event) {
  // Clears the flag before the list's own handling of the press can set it in currentRowChanged.
  if (watched == List1->viewport() && event->type() == QEvent::MouseButtonPress)
    listMovedByPress_ = false;
  if (watched == Text2)
    return countBoxEvent(event) || QWidget::eventFilter(watched, event);
  for (std::size_t i = 0; i < Text3.size(); ++i)
    if (watched == Text3[i])
      return gainBoxEvent(static_cast<int>(i), event) || QWidget::eventFilter(watched, event);
  for (std::size_t i = 0; i < Command9.size(); ++i)
    if (watched == Command9[i] && (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter))
      Command9_MouseMove(static_cast<int>(i));
  // Escape restores the name box to the set's trimmed name; the key is not consumed.
  if (watched == Text1 && event->type() == QEvent::KeyRelease &&
      static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
    st_.Text1 = TrimBlanks(st_.SetName);
    Text1->setText(qs(st_.Text1));
    return false;
  }
  if (watched == Text8 && event->type() == QEvent::MouseButtonDblClick) {
    Text8_DblClick();
    return true;
  }
  if (watched == Frame5)
    return frameDropEvent(event) || QWidget::eventFilter(watched, event);
  const int index = dragIndex(watched);
  if (index < 0)
    return QWidget::eventFilter(watched, event);
  switch (event->type()) {
  // A press on any draggable label starts a copy drag that carries its index as decimal text. exec
  // blocks until the drag ends, and the press is consumed.
  case QEvent::MouseButtonPress: {
    auto *drag = new QDrag(watched);
    auto *mime = new QMimeData;
    mime->setData(QStringLiteral("application/x-orq-row"), QByteArray::number(index));
    drag->setMimeData(mime);
    drag->exec(Qt::CopyAction);
    return true;
  }
  case QEvent::DragEnter: {
    auto *e = static_cast<QDragEnterEvent *>(event);
    // The main project's label accepts no drops; row labels accept only this format. The event is
    // consumed either way.
    if (index != 55 && e->mimeData()->hasFormat(QStringLiteral("application/x-orq-row")))
      e->acceptProposedAction();
    return true;
  }
  case QEvent::Drop: {
    auto *e = static_cast<QDropEvent *>(event);
    // The source index written at the press, either a row or 55.
    const int source = e->mimeData()->data(QStringLiteral("application/x-orq-row")).toInt();
    e->acceptProposedAction();
    // The question comes once the drag has ended.
    QTimer::singleShot(0, this, [this, index, source] {
      Label13_DragDrop(env_, st_, index, source);
      showState();
    });
    return true;
  }
  default:
    return QWidget::eventFilter(watched, event);
  }
}

bool Form9::frameDropEvent(QEvent *event) {
  const QString format = QStringLiteral("application/x-orq-row");
  // Accepting both enter and move lets the drop reach the frame; other formats are refused.
  if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
    auto *e = static_cast<QDragMoveEvent *>(event);
    if (e->mimeData()->hasFormat(format))
      e->acceptProposedAction();
    return true;
  }
  if (event->type() != QEvent::Drop)
    return false;
  auto *e = static_cast<QDropEvent *>(event);
  // A foreign drop is consumed and ignored.
  if (!e->mimeData()->hasFormat(format))
    return true;
  const int source = e->mimeData()->data(format).toInt();
  e->acceptProposedAction();
  // The count box's Enter applies once the drag has ended.
  QTimer::singleShot(0, this, [this, source] { Frame5_DragDrop(source); });
  return true;
}

void Form9::closeEvent(QCloseEvent *event) {
  Timer1.stop();
  event->accept();
  // ModeEASE is still set unless Command2_Click or a failed load cleared it, so any other close
  // ends the program; otherwise the main window comes back.
  if (modes_.ModeEASE || ending_) {
    if (host_.endProgram)
      host_.endProgram();
    return;
  }
  if (host_.showMain)
    host_.showMain();
}

} // namespace orq
