#include "mainwindow/frmabout.h"

#include "mainwindow/brandpicture.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "engine/version.h"

namespace orq {

namespace {
int px(int twips) { return twips / 15; }
} // namespace

QStringList AboutLines() {
  const QString product = QString::fromUtf8(version::ProductName);
  const QString company = QString::fromUtf8(version::CompanyName);
  return {product,
          QStringLiteral("is a special CAD program"),
          QStringLiteral("developed by ") + company,
          QString(),
          QStringLiteral("It provides visualization and SPL analysis"),
          QStringLiteral("of a direct sound field in a vertical plane"),
          QStringLiteral("for various loudspeaker arrays."),
          QString(),
          QStringLiteral("It is a %1-bit desktop application").arg(static_cast<int>(sizeof(void *) * 8)),
          QStringLiteral("for Linux, built with Qt %1.").arg(QString::fromUtf8(QT_VERSION_STR))};
}

frmAbout::frmAbout(QWidget *mainWindow) : QDialog(mainWindow), mainWindow_(mainWindow) {
  setObjectName(QStringLiteral("frmAbout"));
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(px(7590), px(4170));
  lblCompanyName = new QLabel(this);
  lblCompanyName->setObjectName(QStringLiteral("lblCompanyName"));
  QFont bold = lblCompanyName->font();
  bold.setBold(true);
  lblCompanyName->setFont(bold);
  lblCompanyName->setGeometry(px(240), px(120), px(4800), px(300));
  List1 = new QListWidget(this);
  List1->setObjectName(QStringLiteral("List1"));
  List1->setGeometry(px(240), px(480), px(4800), px(2200));
  lblVersion = new QLabel(this);
  lblVersion->setObjectName(QStringLiteral("lblVersion"));
  QFont italic = lblVersion->font();
  italic.setItalic(true);
  lblVersion->setFont(italic);
  lblVersion->setGeometry(px(240), px(2740), px(4800), px(300));
  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setFrameShape(QFrame::Box);
  Image1->setGeometry(px(5300), px(480), px(2000), px(2200));
  Image1->setScaledContents(true);
  Image1->setPixmap(BrandPicture(200, 220, 28, QString::fromUtf8(version::ProductName)));
  Image1->installEventFilter(this);
  auto *line0 = new QFrame(this);
  line0->setObjectName(QStringLiteral("Line1"));
  line0->setProperty("Index", 0);
  line0->setFrameShape(QFrame::HLine);
  line0->setGeometry(px(120), px(3100), px(7300), 2);
  Label1 = new QLabel(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setAlignment(Qt::AlignRight | Qt::AlignTop);
  Label1->setGeometry(px(240), px(3180), px(5200), px(900));
  cmdOK = new QPushButton(QStringLiteral("OK"), this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  cmdOK->setDefault(true);
  cmdOK->setGeometry(px(5900), px(3400), px(1300), px(400));
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
}

void frmAbout::Form_Load() {
  setWindowTitle(QStringLiteral("About ") + QString::fromUtf8(version::ProductName));
  if (mainWindow_ != nullptr) {
    mainWindow_->setEnabled(false);
  }
  // The box itself stays usable while its parent window is disabled.
  setEnabled(true);
  List1->clear();
  List1->addItems(AboutLines());
  lblVersion->setText(
      QStringLiteral("Version %1.%2.%3").arg(version::Major).arg(version::Minor).arg(version::Revision));
  lblCompanyName->setText(QString::fromUtf8(version::CompanyName));
  Label1->setText(QStringLiteral("The programm is distributed by \n") + QString::fromUtf8(version::CompanyName) + '\n' +
                  QString::fromUtf8(version::FileDescription));
}

void frmAbout::cmdOK_Click() { close(); }

void frmAbout::Image1_Click() {
  if (mainWindow_ == nullptr) {
    return;
  }
  if (auto *start = mainWindow_->findChild<QLabel *>(QStringLiteral("Image3"))) {
    Image1->setPixmap(start->pixmap());
  }
}

void frmAbout::Form_Unload() {
  if (mainWindow_ != nullptr) {
    mainWindow_->setEnabled(true);
  }
}

void frmAbout::done(int r) {
  // OK, Esc and the close box all end here.
  Form_Unload();
  QDialog::done(r);
}

bool frmAbout::eventFilter(QObject *watched, QEvent *event) {
  if (watched == Image1 && event->type() == QEvent::MouseButtonRelease) {
    Image1_Click();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

} // namespace orq
