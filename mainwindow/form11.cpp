/*
 * Shows a modal dialog listing model names, where the row chosen is echoed in Label2 and kept in
 * chosen_. ShowModelChooser fills the list, preselects a row, runs the dialog and returns the
 * chosen row. Selection is caught two ways: through currentRowChanged, and through itemClicked for
 * a click on the row already current. The event filter records the current row at each press so
 * that itemClicked can tell those cases apart.
 */
#include "mainwindow/form11.h"

#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include "engine/language.h"

namespace orq {

Form11::Form11(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Form11"));
  setWindowTitle(QStringLiteral("Choice of models"));
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(TwipsToPixels(4485), TwipsToPixels(3525));
  Label1 = controls_.make<QLabel>(this, QStringLiteral("Label1"));
  Label1->setText(QStringLiteral("Label1"));
  Label1->setWordWrap(true);
  controls_.place(Label1, 120, 60, 4200, 480);
  Label3 = controls_.make<QLabel>(this, QStringLiteral("Label3"));
  Label3->setText(QStringLiteral("Label3"));
  controls_.place(Label3, 120, 560, 4200, 300);
  List1 = controls_.make<QListWidget>(this, QStringLiteral("List1"));
  controls_.place(List1, 120, 900, 2400, 2000);
  Label4 = controls_.make<QLabel>(this, QStringLiteral("Label4"));
  Label4->setText(QStringLiteral("The chosen model"));
  controls_.place(Label4, 2640, 900, 1700, 300);
  Label2 = controls_.make<QLabel>(this, QStringLiteral("Label2"));
  Label2->setText(QStringLiteral("Label2"));
  Label2->setFrameShape(QFrame::Box);
  controls_.place(Label2, 2640, 1250, 1700, 330);
  Command1 = controls_.make<QPushButton>(this, QStringLiteral("Command1"));
  Command1->setText(QStringLiteral("OK"));
  Command1->setDefault(true);
  controls_.place(Command1, 2640, 2500, 1700, 400);
  // Every selection, by mouse or keys, runs the Click; so does a click on the row already selected,
  // which changes no row and so raises only itemClicked.
  connect(List1, &QListWidget::currentRowChanged, this, [this](int) { List1_Click(); });
  // rowAtPress_ was taken before the press moved the selection. A row differing from it has
  // already run List1_Click through currentRowChanged, so it is not run twice.
  connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
    if (List1->row(item) == rowAtPress_) {
      List1_Click();
    }
  });
  List1->viewport()->installEventFilter(this);
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void Form11::Fill(const std::vector<std::string> &models) {
  // A showing starts with no choice, so an empty list leaves no earlier choice behind.
  chosen_ = -1;
  Label2->clear();
  {
    const QSignalBlocker block(List1);
    List1->clear();
    for (const std::string &m : models) {
      List1->addItem(QString::fromStdString(m));
    }
  }
}

void Form11::List1_Click() {
  const int row = List1->currentRow();
  // No row is current after an empty fill. Then Label2 and chosen_ keep their cleared state.
  if (row < 0) {
    return;
  }
  Label2->setText(List1->item(row)->text());
  chosen_ = row;
}

void Form11::Command1_Click() { accept(); }

bool Form11::eventFilter(QObject *watched, QEvent *event) {
  // The filter runs before the viewport handles the press, so currentRow is still the row before
  // the click.
  if (watched == List1->viewport() && event->type() == QEvent::MouseButtonPress) {
    rowAtPress_ = List1->currentRow();
  }
  return QDialog::eventFilter(watched, event);
}

std::optional<int> ShowModelChooser(const ModelChooserRequest &request, QWidget *parent) {
  Form11 chooser(parent);
  chooser.Fill(request.names);
  chooser.Label1->setText(QString::fromStdString(PickLanguage(request.label1)));
  chooser.Label3->setText(QString::fromStdString(PickLanguage(request.label3)));
  // An empty list returns at once without showing the dialog.
  if (request.names.empty()) {
    return std::nullopt;
  }
  const int count = static_cast<int>(request.names.size());
  {
    const QSignalBlocker block(chooser.List1);
    chooser.List1->setCurrentRow(request.preselected >= 0 && request.preselected < count ? request.preselected : 0);
  }
  chooser.List1_Click();
  chooser.exec();
  // The result of exec is not checked: closing by the title-bar button still returns the row last
  // chosen.
  if (chooser.chosen() < 0) {
    return std::nullopt;
  }
  return chooser.chosen();
}

} // namespace orq
