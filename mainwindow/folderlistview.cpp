#include "mainwindow/folderlistview.h"

#include <QLabel>

#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QListWidget>
#include <QSignalBlocker>
#include <QStyle>

namespace orq {

namespace {

constexpr int kPathRole = Qt::UserRole;

QListWidgetItem *folderEntry(const std::string &path, const QString &name, int depth, QStyle::StandardPixmap icon) {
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
  folders->setCurrentRow(folders->count() - 1);
  for (const std::string &sub : browser.subfolders()) {
    folders->addItem(
        folderEntry(browser.folder() + sub + "/", QString::fromStdString(sub), depth, QStyle::SP_DirClosedIcon));
  }
}

std::string FolderOfEntry(const QListWidgetItem *entry) {
  return entry == nullptr ? std::string() : entry->data(kPathRole).toString().toStdString();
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
