/*
 * Builds the About box: the constructor creates its controls at fixed positions through the
 * control registry, and Form_Load fills them from the version constants and disables the main
 * window. The close paths end in done, which calls Form_Unload to enable the main window again. An
 * event filter on the picture turns a mouse release into Image1_Click, which swaps in the start
 * picture when one is supplied. showEvent gives OK the focus and raises the box on the next pass
 * of the event loop.
 */
#include "mainwindow/frmabout.h"

#include "mainwindow/brandpicture.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>

#include "engine/version.h"

namespace orq {

// Each empty QString adds a blank separator row to the list. The bit count comes from the pointer
// size: 8-byte pointers give "64-bit".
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

// mainWindow is both the dialog's parent and the window that Form_Load disables.
frmAbout::frmAbout(QWidget *mainWindow, std::function<QPixmap()> startPicture)
    : QDialog(mainWindow), mainWindow_(mainWindow), startPicture_(std::move(startPicture)) {
  setObjectName(QStringLiteral("frmAbout"));
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  // The box is deleted once it closes, so a caller must not use its pointer after that.
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(TwipsToPixels(7590), TwipsToPixels(4170));
  lblCompanyName = controls_.make<QLabel>(this, QStringLiteral("lblCompanyName"));
  QFont bold = lblCompanyName->font();
  bold.setBold(true);
  lblCompanyName->setFont(bold);
  controls_.place(lblCompanyName, 240, 120, 4800, 300);
  List1 = controls_.make<QListWidget>(this, QStringLiteral("List1"));
  controls_.place(List1, 240, 480, 4800, 2200);
  lblVersion = controls_.make<QLabel>(this, QStringLiteral("lblVersion"));
  QFont italic = lblVersion->font();
  italic.setItalic(true);
  lblVersion->setFont(italic);
  controls_.place(lblVersion, 240, 2740, 4800, 300);
  Image1 = controls_.make<QLabel>(this, QStringLiteral("Image1"));
  Image1->setFrameShape(QFrame::Box);
  controls_.place(Image1, 5300, 480, 2000, 2200);
  Image1->setScaledContents(true);
  Image1->setPixmap(BrandPicture(200, 220, 28, QString::fromUtf8(version::ProductName)));
  // A QLabel has no click signal, so the dialog watches the label's events and eventFilter turns
  // them into a click.
  Image1->installEventFilter(this);
  auto *line0 = controls_.make<QFrame>(this, QStringLiteral("Line1"), 0);
  line0->setFrameShape(QFrame::HLine);
  // A rule two pixels high whatever the twip rounding.
  line0->setGeometry(TwipsToPixels(120), TwipsToPixels(3100), TwipsToPixels(7300), 2);
  Label1 = controls_.make<QLabel>(this, QStringLiteral("Label1"));
  Label1->setAlignment(Qt::AlignRight | Qt::AlignTop);
  controls_.place(Label1, 240, 3180, 5200, 900);
  cmdOK = controls_.make<QPushButton>(this, QStringLiteral("cmdOK"));
  cmdOK->setText(QStringLiteral("OK"));
  cmdOK->setDefault(true);
  controls_.place(cmdOK, 5900, 3400, 1300, 400);
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
}

// Runs after construction. The main window is disabled until Form_Unload enables it again.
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

// With no supplier, or a null pixmap from it, the brand picture stays.
void frmAbout::Image1_Click() {
  if (!startPicture_) {
    return;
  }
  const QPixmap start = startPicture_();
  if (!start.isNull()) {
    Image1->setPixmap(start);
  }
}

// Enables the main window whatever the box's result was.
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

void frmAbout::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  // The box takes the keyboard as it opens: Enter and Esc reach "OK" without a click into it.
  // The window can be activated once it is on screen, just after this event.
  cmdOK->setFocus(Qt::ActiveWindowFocusReason);
  // Deferred to the event loop, after which the window is on screen and can be activated. The
  // visibility check skips the step if the box closed in between.
  QTimer::singleShot(0, this, [this] {
    if (isVisible()) {
      raise();
      activateWindow();
    }
  });
}

// Only a mouse release on the picture is consumed. All other events pass on unchanged.
bool frmAbout::eventFilter(QObject *watched, QEvent *event) {
  if (watched == Image1 && event->type() == QEvent::MouseButtonRelease) {
    Image1_Click();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

} // namespace orq
