/*
 * Shows the folder browser's drives and folder chain in Qt list widgets and wires keyboard and
 * mouse behaviour onto those lists. Each folder entry stores its full path under kPathRole, and
 * the open folder's entry is marked under kOpenRole. FolderOfEntry reads the path back, and the
 * Enter filter reads the mark to decide whether Enter opens a folder or passes on. The fill
 * functions block signals, so refilling a list does not by itself trigger the click handler.
 */
#include "mainwindow/folderlistview.h"

#include <QLabel>

#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QStyle>

namespace orq {

namespace {

constexpr int kPathRole = Qt::UserRole;
constexpr int kOpenRole = Qt::UserRole + 1;

class FolderEnter : public QObject {
public:
  // Parented to the list, so the filter is deleted along with it.
  FolderEnter(QListWidget *folders, std::function<void()> open)
      : QObject(folders), folders_(folders), open_(std::move(open)) {}

protected:
  bool eventFilter(QObject *, QEvent *event) override {
    if (event->type() != QEvent::KeyPress) {
      return false;
    }
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) {
      return false;
    }
    // With no current entry, or on the open folder's entry, there is nothing for Enter to open.
    const QListWidgetItem *item = folders_->currentItem();
    if (item == nullptr || item->data(kOpenRole).toBool()) {
      // Left unaccepted, the key travels on to the window, whose default button takes it.
      key->ignore();
      return true;
    }
    // Accepted and consumed, so neither the list nor the window sees this Enter after open runs.
    key->accept();
    open_();
    return true;
  }

private:
  QListWidget *folders_;
  std::function<void()> open_;
};

// Notes at each press whether it falls on the entry already selected, so the click that follows
// can run the list's Click although the selection stays as it was.
class SameEntryPress : public QObject {
public:
  explicit SameEntryPress(QListWidget *list) : QObject(list), list_(list) {}
  // Set at each press and cleared by the click handler when it uses it.
  bool onSelected = false;

protected:
  bool eventFilter(QObject *, QEvent *event) override {
    if (event->type() == QEvent::MouseButtonPress) {
      const QModelIndex at = list_->indexAt(static_cast<QMouseEvent *>(event)->position().toPoint());
      // Evaluated before the list handles the press, so it reflects the selection as it was: true
      // only when the pressed row is both current and selected.
      onSelected = at.isValid() && at == list_->currentIndex() && list_->selectionModel()->isSelected(at);
    }
    // Returns false so the list still receives the press.
    return false;
  }

private:
  QListWidget *list_;
};

QListWidgetItem *folderEntry(const std::string &path, const QString &name, int depth, QStyle::StandardPixmap icon) {
  // Indents the name by two blanks per level of depth; the list takes ownership of the item once
  // it is added.
  auto *item = new QListWidgetItem(QApplication::style()->standardIcon(icon), QString(depth * 2, ' ') + name);
  item->setData(kPathRole, QString::fromStdString(path));
  return item;
}

} // namespace

void ShowDriveList(QComboBox *drives, const FolderBrowser &browser) {
  const QSignalBlocker block(drives);
  drives->clear();
  for (const std::string &d : browser.drives()) {
    drives->addItem(QString::fromStdString(d));
  }
  // findText gives -1 for a drive that is not in the list, which leaves no entry selected.
  drives->setCurrentIndex(drives->findText(QString::fromStdString(browser.drive())));
}

void ShowFolderList(QListWidget *folders, const FolderBrowser &browser) {
  const QSignalBlocker block(folders);
  folders->clear();
  const std::vector<std::string> &chain = browser.chain();
  int depth = 0;
  for (const std::string &f : chain) {
    const QString name =
        depth == 0 ? QString::fromStdString(f) : QString::fromStdString(f.substr(0, f.size() - 1)).section('/', -1);
    folders->addItem(folderEntry(f, name, depth, QStyle::SP_DirOpenIcon));
    ++depth;
  }
  // The last chain entry is the open folder, so it is the one flagged for the Enter filter.
  if (folders->count() > 0) {
    folders->item(folders->count() - 1)->setData(kOpenRole, true);
  }
  // On an empty chain this sets row -1, which leaves no current row.
  folders->setCurrentRow(folders->count() - 1);
  // Subfolders get a depth equal to the chain length, one level below the open folder, and a path
  // built from the open folder plus the name and a trailing "/".
  for (const std::string &sub : browser.subfolders()) {
    folders->addItem(
        folderEntry(browser.folder() + sub + "/", QString::fromStdString(sub), depth, QStyle::SP_DirClosedIcon));
  }
}

std::string FolderOfEntry(const QListWidgetItem *entry) {
  return entry == nullptr ? std::string() : entry->data(kPathRole).toString().toStdString();
}

void ConnectFolderListEnter(QListWidget *folders, std::function<void()> open) {
  folders->installEventFilter(new FolderEnter(folders, std::move(open)));
}

void ConnectListClick(QListWidget *list, std::function<void()> click) {
  auto *press = new SameEntryPress(list);
  // Mouse presses arrive at the viewport rather than the list itself, so the filter is installed
  // there.
  list->viewport()->installEventFilter(press);
  QObject::connect(list, &QListWidget::itemSelectionChanged, list, [list, click] {
    if (!list->selectedItems().isEmpty()) {
      click();
    }
  });
  // A click that changed the selection has already been handled by the selection signal; only a
  // press on the entry that was already selected runs click here, so one click never runs it
  // twice.
  QObject::connect(list, &QListWidget::itemClicked, list, [press, click](QListWidgetItem *) {
    if (press->onSelected) {
      press->onSelected = false;
      click();
    }
  });
}

QFont DialogListFont(const QFont &base) {
  QFont f = base;
  f.setFamily(QStringLiteral("Serif"));
  f.setStyleHint(QFont::Serif);
  f.setPointSizeF(6.75);
  f.setBold(true);
  return f;
}

QLabel *DialogLabel(ControlRegistry &controls, QWidget *parent, const char *name, const char *text, const QFont &font,
                    int left, int top, int width) {
  auto *l = controls.make<QLabel>(parent, QString::fromLatin1(name));
  l->setText(QString::fromLatin1(text));
  l->setFont(font);
  controls.place(l, left, top, width, 240);
  return l;
}

} // namespace orq
