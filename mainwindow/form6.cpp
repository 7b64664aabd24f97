/*
 * A folders window with one row per folder: a caption, the folder shown in a white boxed label,
 * and a "..." button. It also has a panel, Frame1, that covers the whole window to browse drives
 * and folders for one row at a time. Row and panel state lives in rows_, a Form6Core built from
 * core.f. Each handler passes the event to rows_ and then redraws with showRows and/or showPanel.
 * Form_Load must run before showing, because it builds the rows after the first, captions them,
 * chains the tab order and raises the panel over them. Command5 stores through rows_, runs
 * afterOK_ with the result and closes; closing deletes the window.
 */
#include "mainwindow/form6.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>

#include "mainwindow/folderlistview.h"
#include "ui/controltext.h"
#include "ui/focuschain.h"

namespace orq {

namespace {

// Rows stack without gaps: row i starts at 120 + i × 315 twips, so row 2 starts at 750.
constexpr int kRowTop = 120;
constexpr int kRowHeight = 315;

QString qs(const std::string &s) { return QString::fromStdString(s); }

} // namespace

Form6::Form6(Application &app, Form1Core &core, AfterOK afterOK, QWidget *parent)
    : QDialog(parent), app_(app), core_(core), afterOK_(std::move(afterOK)),
      rows_(core.f, DriveList(), QDir::currentPath().toStdString()) {
  setObjectName(QStringLiteral("Form6"));
  setWindowTitle(QStringLiteral("Folders"));
  // A fixed border without minimize and maximize buttons.
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  // Closing deletes the window, so the owner must not keep its pointer afterwards; afterOK_ runs
  // before close for this reason.
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(TwipsToPixels(5820), TwipsToPixels(3360));
  buildControls();
}

Form6::~Form6() = default;

void Form6::buildControls() {
  // Only row 0 is built here; Form_Load adds the rest up to kFolderRowCount.
  makeRow(0);
  Command5 = controls_.make<QPushButton>(this, QStringLiteral("Command5"));
  Command5->setText(QStringLiteral("OK"));
  Command5->setDefault(true);
  controls_.place(Command5, 3000, 2760, 1260, 375);
  Command6 = controls_.make<QPushButton>(this, QStringLiteral("Command6"));
  Command6->setText(QStringLiteral("Cancel"));
  controls_.place(Command6, 4440, 2760, 1260, 375);

  // Frame1 covers the full window, and its filled background hides the rows beneath it while it is
  // shown.
  Frame1 = controls_.make<QGroupBox>(this, QStringLiteral("Frame1"));
  controls_.place(Frame1, 0, 0, 5820, 3360);
  Frame1->setAutoFillBackground(true);
  Frame1->hide();
  const QFont small = DialogListFont(font());
  auto label = [this, &small](const char *name, const char *text, int left, int top, int width) {
    return DialogLabel(controls_, Frame1, name, text, small, left, top, width);
  };
  Label1 = label("Label1", "Path", 120, 330, 600);
  Text2 = controls_.make<QLineEdit>(Frame1, QStringLiteral("Text2"));
  // The path box only displays rows_.pathText(); the user cannot type into it.
  Text2->setEnabled(false);
  controls_.place(Text2, 720, 300, 4980, 315);
  Label3 = label("Label3", "Folders", 120, 690, 3000);
  Dir1 = controls_.make<QListWidget>(Frame1, QStringLiteral("Dir1"));
  controls_.place(Dir1, 120, 930, 3600, 2280);
  Label5 = label("Label5", "Drives", 3840, 690, 1860);
  Drive1 = controls_.make<QComboBox>(Frame1, QStringLiteral("Drive1"));
  controls_.place(Drive1, 3840, 930, 1860, 315);
  Command3 = controls_.make<QPushButton>(Frame1, QStringLiteral("Command3"));
  Command3->setIcon(QApplication::style()->standardIcon(QStyle::SP_FileDialogNewFolder));
  controls_.place(Command3, 3840, 1380, 480, 420);
  DirOK = controls_.make<QPushButton>(Frame1, QStringLiteral("DirOK"));
  DirOK->setText(QStringLiteral("OK"));
  controls_.place(DirOK, 3840, 2340, 1860, 375);
  Command2 = controls_.make<QPushButton>(Frame1, QStringLiteral("Command2"));
  Command2->setText(QStringLiteral("Cancel"));
  Command2->setToolTip(
      QStringLiteral("Closing of a window of dialogue without preservation of changes in values of parameters"));
  controls_.place(Command2, 3840, 2820, 1860, 375);

  connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
  connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
  connect(Drive1, &QComboBox::activated, this, [this](int) { Drive1_Change(); });
  connect(Dir1, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *) { Dir1_Change(); });
  ConnectFolderListEnter(Dir1, [this] { Dir1_Change(); });
  connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
  connect(DirOK, &QPushButton::clicked, this, [this] { DirOK_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

void Form6::makeRow(int i) {
  const int top = kRowTop + i * kRowHeight;
  // All rows share the names Label2, Label4 and Command4 and are told apart by the index i.
  auto *caption = controls_.make<QLabel>(this, QStringLiteral("Label2"), i);
  controls_.place(caption, 120, top, 900, kRowHeight);
  auto *folder = controls_.make<QLabel>(this, QStringLiteral("Label4"), i);
  folder->setFrameShape(QFrame::Box);
  folder->setAutoFillBackground(true);
  // A white Window colour combined with auto-fill gives the folder label its white background.
  QPalette white = folder->palette();
  white.setColor(QPalette::Window, Qt::white);
  folder->setPalette(white);
  controls_.place(folder, 1080, top, 4200, kRowHeight);
  auto *pick = controls_.make<QPushButton>(this, QStringLiteral("Command4"), i);
  pick->setText(QStringLiteral("..."));
  // Enter keeps pressing the dialog's OK, which stays drawn as the default button while the
  // keyboard is on a "..."; Space presses the "..." itself.
  pick->setAutoDefault(false);
  controls_.place(pick, 5340, top, 360, kRowHeight);
  // i is captured by value, so each "..." reports its own row.
  connect(pick, &QPushButton::clicked, this, [this, i] { Command4_Click(i); });
  // The vectors stay in row order, so element i matches rows_.Label4[i] in showRows and panelRow
  // in returnToRow.
  Label2.push_back(caption);
  Label4.push_back(folder);
  Command4.push_back(pick);
}

void Form6::Form_Load() {
  if (parentWidget() != nullptr) {
    setWindowIcon(parentWidget()->window()->windowIcon());
  }
  // Counting from the rows already built means only the missing rows are added. With row 0 built
  // in the constructor, rows 1 to kFolderRowCount − 1 are made here.
  for (int i = static_cast<int>(Label2.size()); i < kFolderRowCount; ++i) {
    makeRow(i);
  }
  for (int i = 0; i < kFolderRowCount; ++i) {
    // Captions come from kFolderRows in the chosen language and screen font.
    ApplyControlText(Label2[static_cast<std::size_t>(i)], kFolderRows[static_cast<std::size_t>(i)].caption, "",
                     std::nullopt, std::nullopt, app_.LangueRusse, app_.PoliceEcran);
  }
  // Tab reads the rows top to bottom, then OK and Cancel.
  for (int i = 1; i < kFolderRowCount; ++i) {
    // Each "..." links to the next; row i − 1 comes before row i.
    QWidget::setTabOrder(Command4[static_cast<std::size_t>(i - 1)], Command4[static_cast<std::size_t>(i)]);
  }
  QWidget::setTabOrder(Command4.back(), Command5);
  QWidget::setTabOrder(Command5, Command6);
  showRows();
  showPanel();
  // Rows made here are created after Frame1 and so stack above it; raise puts the panel back on
  // top.
  Frame1->raise();
}

void Form6::Command4_Click(int Index) {
  // rows_ opens the panel for row Index; showPanel then shows it with that row's folder.
  rows_.Command4_Click(Index);
  showPanel();
  // The panel lies over the "..." just pressed: the keyboard goes to the folder list.
  if (rows_.panelShown()) {
    Dir1->setFocus(Qt::OtherFocusReason);
  }
}

void Form6::Dir1_Change() {
  rows_.Dir1_Change(FolderOfEntry(Dir1->currentItem()));
  showPanel();
}

void Form6::Drive1_Change() {
  rows_.Drive1_Change(Drive1->currentText().toStdString());
  showPanel();
}

void Form6::Text2_Change() {
  rows_.Text2_Change(Text2->text().toStdString());
  showPanel();
}

void Form6::DirOK_Click() {
  // Storing the panel's folder changes the row text, so showRows runs before the panel is hidden.
  rows_.DirOK_Click();
  showRows();
  showPanel();
  returnToRow();
}

void Form6::Command2_Click() {
  // The panel's Cancel leaves the row unchanged, so only the panel is redrawn.
  rows_.Command2_Click();
  showPanel();
  returnToRow();
}

void Form6::Command3_Click() {
  // The new-folder questions go through the main window's dialogs; the panel is redrawn only when
  // rows_ reports a change.
  if (rows_.Command3_Click(core_.dlg)) {
    showPanel();
  }
}

void Form6::Command5_Click() {
  // The language and the size and space units are passed so that rows_ can rewrite the parameter
  // rows and the stored settings.
  const UserSettings settings{app_.LangueRusse, app_.units.UniteTaille, app_.units.UniteEspace};
  const FoldersApplied applied = rows_.Command5_Click(core_, app_.settings, settings);
  if (afterOK_) {
    afterOK_(applied);
  }
  // afterOK_ has already run; close now deletes the window.
  close();
}

void Form6::Command6_Click() { close(); }

void Form6::keyPressEvent(QKeyEvent *event) {
  // Accepting the event keeps Esc from reaching QDialog, which would otherwise reject the whole
  // window while only the panel was meant to close.
  if (rows_.panelShown() && event->matches(QKeySequence::Cancel)) {
    event->accept();
    Command2_Click();
    return;
  }
  QDialog::keyPressEvent(event);
}

bool Form6::focusNextPrevChild(bool next) { return FocusNextSeen(this, next); }

void Form6::returnToRow() {
  const int row = rows_.panelRow();
  // panelRow is checked against the buttons built, so -1 or a row out of range moves no focus.
  if (!rows_.panelShown() && row >= 0 && row < static_cast<int>(Command4.size())) {
    QPushButton *pick = Command4[static_cast<std::size_t>(row)];
    pick->setFocus(Qt::ShortcutFocusReason);
    // The keyboard is there as after a move by the keyboard, also when the focus passed to it as the
    // panel's focused control was hidden: the button shows the focus mark.
    setAttribute(Qt::WA_KeyboardFocusChange);
    // The repaint draws the focus mark right away, since setting the attribute alone does not
    // redraw the button.
    pick->update();
  }
}

void Form6::showRows() {
  // Label4 holds every built row, and each is shown with the text rows_ keeps for that row.
  for (std::size_t i = 0; i < Label4.size(); ++i) {
    Label4[i]->setText(qs(rows_.Label4[i]));
  }
}

void Form6::showPanel() {
  Frame1->setTitle(qs(rows_.panelCaption()));
  ShowDriveList(Drive1, rows_.browser());
  ShowFolderList(Dir1, rows_.browser());
  {
    // The blocker keeps the programmatic path from reaching any handler as an edit.
    const QSignalBlocker block(Text2);
    Text2->setText(qs(rows_.pathText()));
  }
  Frame1->setVisible(rows_.panelShown());
  // While the panel is open, Enter confirms the panel, not the whole dialog.
  DirOK->setDefault(rows_.panelShown());
  Command5->setDefault(!rows_.panelShown());
}

} // namespace orq
