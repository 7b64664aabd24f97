/*
 * A file-choosing dialog whose drive, folder, file and name logic lives in core_, a Form5Core. The
 * window builds its controls in twips through controls_, passes each user event to the matching
 * core_ method, and then redraws from core_ through showLists or showName. The constructor fills
 * everything from the setup. Form_Load must run before the dialog is shown, because it sizes the
 * name box and puts the keyboard in it. ShowFileDialogWindow runs these steps in order and returns
 * ViaFichierExt, which is set only when core_ confirms a non-empty path.
 */
#include "mainwindow/form5.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>

#include "mainwindow/folderlistview.h"
#include "ui/qtdialogs.h"

namespace orq {

namespace {

// QString::fromStdString reads the bytes as UTF-8.
QString qs(const std::string &s) { return QString::fromStdString(s); }

} // namespace

Form5::Form5(const FileDialogSetup &setup, Dialogs *ask, QWidget *parent)
    : QDialog(parent), core_(setup, DriveList(), QDir::currentPath().toStdString()), ask_(ask) {
  // Without a caller's Dialogs, the window owns a QtDialogs parented to itself and held in
  // ownAsk_, so ask_ always points to a live object for Command1_Click.
  if (ask_ == nullptr) {
    ownAsk_ = std::make_unique<QtDialogs>(this);
    ask_ = ownAsk_.get();
  }
  setObjectName(QStringLiteral("Form5"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  // The size is fixed so that the twip positions given in buildControls keep their place.
  setFixedSize(TwipsToPixels(6750), TwipsToPixels(4080));
  buildControls();
  // Step 6: title, OK caption, new-folder button, name box and file-type text.
  setWindowTitle(qs(setup.title));
  CommandFait->setText(qs(setup.okCaption));
  Command1->setVisible(setup.newFolderShown);
  Label6->setText(qs(setup.typeText));
  // Steps 7 to 9: the lists on the folder, the proposal selected, the name box.
  showLists();
  // showName runs after showLists, so the name box shows the proposal that the file list has just
  // selected.
  showName();
  Text1->setEnabled(core_.nameEnabled());
}

Form5::~Form5() = default;

void Form5::buildControls() {
  const QFont small = DialogListFont(font());
  // Every label shares the smaller list font and is registered in controls_ under its name.
  auto label = [this, &small](const char *name, const char *text, int left, int top, int width) {
    return DialogLabel(controls_, this, name, text, small, left, top, width);
  };
  Label1 = label("Label1", "File Name", 120, 120, 3000);
  Text1 = controls_.make<QLineEdit>(this, QStringLiteral("Text1"));
  controls_.place(Text1, 120, 360, 3000, 315);
  File1 = controls_.make<QListWidget>(this, QStringLiteral("File1"));
  File1->setFont(small);
  controls_.place(File1, 120, 720, 3000, 2160);
  Label3 = label("Label3", "Folders", 3240, 120, 2040);
  Dir1 = controls_.make<QListWidget>(this, QStringLiteral("Dir1"));
  controls_.place(Dir1, 3240, 360, 2040, 2520);
  Label2 = label("Label2", "List Files of Type", 120, 2960, 3000);
  Label6 = label("Label6", "", 120, 3200, 3000);
  Label6->setFrameShape(QFrame::Box);
  controls_.place(Label6, 120, 3200, 3000, 315);
  Label5 = label("Label5", "Drives", 3240, 2960, 2040);
  Drive1 = controls_.make<QComboBox>(this, QStringLiteral("Drive1"));
  controls_.place(Drive1, 3240, 3200, 2040, 315);
  CommandFait = controls_.make<QPushButton>(this, QStringLiteral("CommandFait"));
  CommandFait->setText(QStringLiteral("OK"));
  CommandFait->setDefault(true);
  controls_.place(CommandFait, 5400, 360, 1200, 375);
  // CommandCancel is registered as element 0 of a control array, which is why its handler takes an
  // index.
  CommandCancel = controls_.make<QPushButton>(this, QStringLiteral("CommandCancel"), 0);
  CommandCancel->setText(QStringLiteral("Cancel"));
  controls_.place(CommandCancel, 5400, 840, 1200, 375);
  Command1 = controls_.make<QPushButton>(this, QStringLiteral("Command1"));
  Command1->setIcon(QApplication::style()->standardIcon(QStyle::SP_FileDialogNewFolder));
  controls_.place(Command1, 5400, 1320, 480, 420);

  // activated fires only on a user's choice, so refilling Drive1 in showLists does not call
  // Drive1_Change again.
  connect(Drive1, &QComboBox::activated, this, [this](int) { Drive1_Change(); });
  connect(Dir1, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *) { Dir1_Change(); });
  ConnectFolderListEnter(Dir1, [this] { Dir1_Change(); });
  // A file counts as clicked when it is selected, by the mouse, the keys or the dialog itself, and
  // when the file already selected is clicked again (its name comes back into the name box); the
  // current row that the list takes on when it merely gets the focus selects nothing.
  ConnectListClick(File1, [this] { File1_Click(); });
  connect(File1, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *) { File1_DblClick(); });
  // textEdited fires only for typing, never for the setText in showName.
  connect(Text1, &QLineEdit::textEdited, this, [this](const QString &) { Text1_Change(); });
  connect(CommandFait, &QPushButton::clicked, this, [this] { CommandFait_Click(); });
  connect(CommandCancel, &QPushButton::clicked, this, [this] { CommandCancel_Click(0); });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void Form5::Form_Load() {
  if (parentWidget() != nullptr) {
    setWindowIcon(parentWidget()->window()->windowIcon());
  }
  // The name box is as wide as the file-type text.
  TwipRect name = controls_.twips(Text1);
  // The name box keeps its position and height and takes only the width of the file-type label.
  name.width = controls_.twips(Label6).width;
  controls_.place(Text1, name);
  // A file to write is named by typing: the keyboard starts in the name box with the proposal
  // selected, so the first key typed replaces it.
  if (Text1->isEnabled()) {
    Text1->setFocus();
    Text1->selectAll();
  }
  setVisible(true);
}

void Form5::Drive1_Change() {
  core_.Drive1_Change(Drive1->currentText().toStdString());
  showLists();
}

void Form5::Dir1_Change() {
  core_.Dir1_Change(FolderOfEntry(Dir1->currentItem()));
  showLists();
}

void Form5::File1_Click() {
  const QList<QListWidgetItem *> chosen = File1->selectedItems();
  // When nothing is selected, the current row is passed instead, which is -1 on an empty list.
  core_.File1_Click(chosen.isEmpty() ? File1->currentRow() : File1->row(chosen.front()));
  showName();
}

void Form5::File1_DblClick() {
  // The click comes first so that core_ holds the double-clicked file before OK reads it.
  File1_Click();
  CommandFait_Click();
}

void Form5::Text1_Change() {
  core_.Text1_Change(Text1->text().toStdString());
  // OK follows core_'s rule for the typed name after every keystroke.
  CommandFait->setEnabled(core_.okEnabled());
}

void Form5::CommandFait_Click() {
  const std::string path = core_.CommandFait_Click();
  // An empty path means core_ refused the name, so the dialog stays open for another try.
  if (path.empty()) {
    return;
  }
  ViaFichierExt = path;
  accept();
}

// The index is ignored; any Cancel rejects, leaving ViaFichierExt empty.
void Form5::CommandCancel_Click(int) { reject(); }

void Form5::Command1_Click() {
  // The lists are redrawn only when core_ reports that a folder was made.
  if (core_.Command1_Click(*ask_)) {
    showLists();
  }
}

void Form5::showLists() {
  ShowDriveList(Drive1, core_.browser());
  ShowFolderList(Dir1, core_.browser());
  {
    // Clearing and refilling the list would otherwise emit selection signals that ConnectListClick
    // can turn into File1_Click, rewriting the name box.
    const QSignalBlocker block(File1);
    File1->clear();
    for (const std::string &f : core_.files()) {
      File1->addItem(qs(f));
    }
    // core_.selected() may be -1, which leaves the list without a current row.
    File1->setCurrentRow(core_.selected());
  }
  CommandFait->setEnabled(core_.okEnabled());
}

void Form5::showName() {
  // The blocker keeps this programmatic text from reaching any handler of the box as an edit.
  const QSignalBlocker block(Text1);
  Text1->setText(qs(core_.nameText()));
  CommandFait->setEnabled(core_.okEnabled());
}

std::string ShowFileDialogWindow(const FileDialogSetup &setup, QWidget *parent) {
  Form5 dialog(setup, nullptr, parent);
  // Without a parent the primary screen is used; if no screen is found at all, the dialog keeps
  // its default position.
  const QScreen *screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
  if (screen != nullptr) {
    // The dialog is centred on the screen's area free of task bars. For example, an available area
    // of 1920×1040 at (0,0) has centre (959,519); a dialog whose rect centre is (224,135)
    // therefore moves to (735,384).
    dialog.move(screen->availableGeometry().center() - dialog.rect().center());
  }
  dialog.setWindowModality(Qt::ApplicationModal);
  // Form_Load runs before exec so that focus, the name-box width and the icon are set when the
  // window first appears.
  dialog.Form_Load();
  dialog.exec();
  // exec has returned, so this holds the accepted path, or stays empty after Cancel or the close
  // box.
  return dialog.ViaFichierExt;
}

} // namespace orq
