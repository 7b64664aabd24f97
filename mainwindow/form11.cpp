#include "mainwindow/form11.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace orq {

namespace {
int px(int twips) { return twips / 15; }
} // namespace

Form11::Form11(ModelChoice &choice, QWidget *parent) : QDialog(parent), choice_(choice) {
  setObjectName(QStringLiteral("Form11"));
  setWindowTitle(QStringLiteral("Choice of models"));
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(px(4485), px(3525));
  Label1 = new QLabel(QStringLiteral("Label1"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setWordWrap(true);
  Label1->setGeometry(px(120), px(60), px(4200), px(480));
  Label3 = new QLabel(QStringLiteral("Label3"), this);
  Label3->setObjectName(QStringLiteral("Label3"));
  Label3->setGeometry(px(120), px(560), px(4200), px(300));
  List1 = new QListWidget(this);
  List1->setObjectName(QStringLiteral("List1"));
  List1->setGeometry(px(120), px(900), px(2400), px(2000));
  Label4 = new QLabel(QStringLiteral("The chosen model"), this);
  Label4->setObjectName(QStringLiteral("Label4"));
  Label4->setGeometry(px(2640), px(900), px(1700), px(300));
  Label2 = new QLabel(QStringLiteral("Label2"), this);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->setFrameShape(QFrame::Box);
  Label2->setGeometry(px(2640), px(1250), px(1700), px(330));
  Command1 = new QPushButton(QStringLiteral("OK"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command1->setDefault(true);
  Command1->setGeometry(px(2640), px(2500), px(1700), px(400));
  connect(List1, &QListWidget::currentRowChanged, this, [this](int) { List1_Click(); });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void Form11::Fill(const std::vector<std::string> &models) {
  // A showing starts with no choice, so an empty list leaves no earlier choice behind.
  choice_ = ModelChoice{};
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
  if (row < 0) {
    return;
  }
  const QString text = List1->item(row)->text();
  Label2->setText(text);
  choice_.ChoixModeleIndex = row;
  choice_.ChoixModeleNom = text.toStdString();
}

void Form11::Command1_Click() { accept(); }

} // namespace orq
