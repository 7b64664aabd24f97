// The drive and folder lists of the file and folder dialogs on screen: a drop-down list of the
// drives and a list of the folder chain with the open folder's subfolders below it.
#pragma once

#include "ui/controlregistry.h"

#include <QString>
#include <functional>

#include "mainwindow/core/filelists.h"

class QComboBox;
class QFont;
class QListWidget;
class QLabel;
class QListWidgetItem;

namespace orq {

// Fills the drive list with the browser's drives and selects its drive, without signals.
void ShowDriveList(QComboBox *drives, const FolderBrowser &browser);
// Fills the folder list: the chain from the root to the open folder (selected), then its
// subfolders indented below it, without signals. Each entry carries its folder's path.
void ShowFolderList(QListWidget *folders, const FolderBrowser &browser);
// The folder an entry of the folder list stands for.
std::string FolderOfEntry(const QListWidgetItem *entry);
// Enter in a folder list opens the highlighted folder through open and does nothing more. On the
// folder already open there is nothing to open, so Enter goes on to the window's default button.
void ConnectFolderListEnter(QListWidget *folders, std::function<void()> open);
// Runs click on every selection in the list: a new entry chosen by the mouse, the keys or code
// that does not block signals, and also the user's click on the entry already selected, which
// changes no selection and so raises no selection signal of its own.
void ConnectListClick(QListWidget *list, std::function<void()> click);
// The small bold serif font of the dialogs' labels and lists (6.75 points).
QFont DialogListFont(const QFont &base);
// A caption of the file and folder dialogs in that font, registered under name and placed at
// (left, top) twips, one line high.
QLabel *DialogLabel(ControlRegistry &controls, QWidget *parent, const char *name, const char *text, const QFont &font,
                    int left, int top, int width);

} // namespace orq
