#include "views/form2.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QPushButton>
#include <QTimer>

#include "ui/twips.h"

namespace orq {

Form2::Form2(Form2Links links) : links_(std::move(links)) {
  setObjectName(QStringLiteral("Form2"));
  setWindowTitle(QStringLiteral("Stop mapping"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setModal(false);
  // With the ORQ windows hidden it is the only window shown: closing it stops the run, not ORQ.
  setAttribute(Qt::WA_QuitOnClose, false);
  setFixedSize(TwipsToPixels(2325), TwipsToPixels(1095));
  move(TwipsToPixels(7830), TwipsToPixels(795));
  if (links_.mainWindow != nullptr) {
    setWindowIcon(links_.mainWindow->windowIcon());
  }
  Check1 = controls_.make<QCheckBox>(this, QStringLiteral("Check1"));
  Check1->setText(QStringLiteral("Hide ORQ Windows"));
  controls_.place(Check1, 258, 60, 1812, 372);
  Command1 = controls_.make<QPushButton>(this, QStringLiteral("Command1"));
  Command1->setText(QStringLiteral("Stop Mapping"));
  Command1->setAutoDefault(false);
  controls_.place(Command1, 258, 660, 1812, 372);
  connect(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void Form2::Check1_Click() {
  const bool hide = Check1->isChecked();
  bool ok = false;
  const double tag = Tag.trimmed().toDouble(&ok);
  QWidget *running = nullptr;
  if (ok && tag == 1) {
    running = links_.mainWindow;
  } else if (ok && tag == 8 && links_.roomWindow) {
    running = links_.roomWindow();
  }
  if (running != nullptr) {
    running->setVisible(!hide);
  }
  raise();
  activateWindow();
  if (links_.mainTimer != nullptr && links_.mainWindow != nullptr) {
    if (links_.mainWindow->isHidden()) {
      links_.mainTimer->stop();
    } else {
      links_.mainTimer->start();
    }
  }
}

void Form2::Command1_Click() {
  if (links_.engine != nullptr) {
    links_.engine->TapiageEnCours = 0;
  }
}

void Form2::reject() { Command1->click(); }

void Form2::closeEvent(QCloseEvent *event) {
  event->accept();
  if (!loaded_) {
    return;
  }
  loaded_ = false;
  if (links_.engine != nullptr) {
    links_.engine->TapiageEnCours = 0;
  }
  deleteLater();
}

void Form2::Unload() {
  if (loaded_) {
    close();
  }
}

} // namespace orq
