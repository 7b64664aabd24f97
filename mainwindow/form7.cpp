/*
 * A caption editor for another window. It lists every control of target_.controls, makes the
 * chosen one blink, and edits its caption and tooltip in the two Text6 boxes. ReadControlTexts
 * turns any QObject into a ControlTexts record; the list entries, the lookup by key and the saved
 * caption files are all built from these records. The three Command21 buttons erase the caption
 * files kept under ViaExe_, load them back into the target's controls, or apply and save the
 * edited control. While the window is loaded the target's timer is stopped. Form_Unload restarts
 * it and restores the blinking control exactly once, whether the window is closed, finished or
 * destroyed.
 */
#include "mainwindow/form7.h"

#include <QAbstractButton>
#include <QAction>
#include <QCloseEvent>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <filesystem>

#include "engine/compat.h"
#include "mainwindow/folderlistview.h"

namespace orq {

namespace {

// Controls without a caption give nullopt, which leaves the caption box disabled and showing
// kAbsent.
std::optional<std::string> captionOf(const QObject *o) {
  if (const auto *b = qobject_cast<const QAbstractButton *>(o)) {
    return b->text().toStdString();
  }
  if (const auto *l = qobject_cast<const QLabel *>(o)) {
    return l->text().toStdString();
  }
  if (const auto *g = qobject_cast<const QGroupBox *>(o)) {
    return g->title().toStdString();
  }
  if (const auto *a = qobject_cast<const QAction *>(o)) {
    return a->text().toStdString();
  }
  return std::nullopt;
}

// Objects of any other type are left unchanged.
void setControlCaption(QObject *o, const QString &text) {
  if (auto *b = qobject_cast<QAbstractButton *>(o)) {
    b->setText(text);
  } else if (auto *l = qobject_cast<QLabel *>(o)) {
    l->setText(text);
  } else if (auto *g = qobject_cast<QGroupBox *>(o)) {
    g->setTitle(text);
  } else if (auto *a = qobject_cast<QAction *>(o)) {
    a->setText(text);
  }
}

// The picture a control shows: a button's or menu entry's icon, a label's pixmap.
QPixmap pictureOf(const QObject *o, QSize size) {
  // Icons are rendered at the requested size; a label's pixmap is returned as it is; any other
  // object gives a null pixmap.
  if (const auto *b = qobject_cast<const QAbstractButton *>(o)) {
    return b->icon().pixmap(size);
  }
  if (const auto *a = qobject_cast<const QAction *>(o)) {
    return a->icon().pixmap(size);
  }
  if (const auto *l = qobject_cast<const QLabel *>(o)) {
    return l->pixmap();
  }
  return {};
}

// Only widgets and actions carry a tooltip; other objects are skipped.
void setControlToolTip(QObject *o, const QString &text) {
  if (auto *w = qobject_cast<QWidget *>(o)) {
    w->setToolTip(text);
  } else if (auto *a = qobject_cast<QAction *>(o)) {
    a->setToolTip(text);
  }
}

} // namespace

ControlTexts ReadControlTexts(const QObject *o) {
  ControlTexts c;
  c.Name = o->objectName().toStdString();
  // Index stays empty unless the object has an "Index" property, as controls registered as array
  // elements do.
  if (const QVariant index = o->property("Index"); index.isValid()) {
    c.Index = index.toInt();
  }
  c.Caption = captionOf(o);
  if (const auto *w = qobject_cast<const QWidget *>(o)) {
    c.ToolTip = w->toolTip().toStdString();
  } else if (const auto *a = qobject_cast<const QAction *>(o)) {
    c.ToolTip = a->toolTip().toStdString();
  }
  // A missing "Tag" property converts to an empty string.
  c.Tag = o->property("Tag").toString().toStdString();
  return c;
}

Form7::Form7(Form7Target target, std::string ViaExe, Dialogs &dialogs, QWidget *parent)
    : QDialog(parent), target_(std::move(target)), ViaExe_(std::move(ViaExe)), dialogs_(dialogs),
      targetTimer_(target_.timer) {
  setObjectName(QStringLiteral("Form7"));
  setWindowTitle(QStringLiteral("Zirez Izezu Vudave"));
  // The selector names this dialog's object name, so the green background does not spread to its
  // child controls.
  setStyleSheet(QStringLiteral("QDialog#Form7 { background-color: rgb(192, 255, 192); }"));
  resize(TwipsToPixels(6240), TwipsToPixels(7440));
  Label2 = controls_.make<QLabel>(this, QStringLiteral("Label2"));
  Label2->setStyleSheet(QStringLiteral("color: blue;"));
  controls_.place(Label2, 120, 60, 5900, 285);
  Label1 = controls_.make<QLabel>(this, QStringLiteral("Label1"));
  controls_.place(Label1, 120, 400, 5900, 285);
  const char *labels[] = {"Caption", "ToolTipText"};
  // Element 0 is the caption and element 1 the tooltip, 700 twips apart: the labels sit at 760 and
  // 1460, the boxes at 1060 and 1760.
  for (int i = 0; i < 2; ++i) {
    auto *caption = controls_.make<QLabel>(this, QStringLiteral("Label3"), i);
    caption->setText(QString::fromUtf8(labels[i]));
    controls_.place(caption, 120, 760 + 700 * i, 2000, 285);
    Text6[i] = controls_.make<QLineEdit>(this, QStringLiteral("Text6"), i);
    controls_.place(Text6[i], 120, 1060 + 700 * i, 5900, 315);
    // textEdited fires only on typing, so text filled in by ListComTip_Click does not reveal
    // Adopt.
    connect(Text6[i], &QLineEdit::textEdited, this, [this] { Text6_Change(); });
  }
  const char *texts[][2] = {
      {"Erase", "Clear new interface"}, {"Load", "load new interface"}, {"Adopt", "Adopte new interface"}};
  for (int i = 0; i < 3; ++i) {
    Command21[i] = controls_.make<QPushButton>(this, QStringLiteral("Command21"), i);
    Command21[i]->setText(QString::fromUtf8(texts[i][0]));
    Command21[i]->setToolTip(QString::fromUtf8(texts[i][1]));
    // The buttons sit 1400 twips apart at lefts 120, 1520 and 2920, each 1300 twips wide.
    controls_.place(Command21[i], 120 + 1400 * i, 2260, 1300, 345);
    // No button is the default: Enter in a box must not press "Erase" (or any other).
    Command21[i]->setAutoDefault(false);
    connect(Command21[i], &QPushButton::clicked, this, [this, i] { Command21_Click(i); });
  }
  // Adopting waits for a change in a box.
  Command21[2]->hide();
  // Index 2 continues the Label3 array after the two box captions.
  auto *picture = controls_.make<QLabel>(this, QStringLiteral("Label3"), 2);
  picture->setText(QStringLiteral("Picture"));
  controls_.place(picture, 4320, 2290, 800, 285);
  Image3 = controls_.make<QLabel>(this, QStringLiteral("Image3"));
  Image3->setAlignment(Qt::AlignCenter);
  controls_.place(Image3, 5220, 2160, 480, 480);
  ListComTip = controls_.make<QListWidget>(this, QStringLiteral("ListComTip"));
  QFont mono(QStringLiteral("Courier New"));
  mono.setStyleHint(QFont::Monospace);
  mono.setPointSizeF(10.5);
  ListComTip->setFont(mono);
  controls_.place(ListComTip, 120, 2700, 5900, 4300);
  ConnectListClick(ListComTip, [this] { ListComTip_Click(); });
  // Each 500 ms tick either hides the chosen control or restores it, so it blinks once a second.
  Timer1.setInterval(500);
  connect(&Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
  // The list is filled and a control chosen before the first tick.
  Form_Load();
  Timer1.start();
}

// Destruction also restores the target, even if the window was never closed; unloaded_ prevents a
// second run.
Form7::~Form7() { Form_Unload(); }

void Form7::Form_Load() {
  // Resetting unloaded_ lets the next close run Form_Unload again.
  unloaded_ = false;
  Label2->setText(target_.caption);
  {
    const QSignalBlocker block(ListComTip);
    ListComTip->clear();
  }
  // The target's own timer waits while the editor is loaded and restarts in Form_Unload.
  if (targetTimer_) {
    targetTimer_->stop();
  }
  // Without controls only the title and the emptied list remain.
  if (target_.controls == nullptr) {
    return;
  }
  std::vector<ControlTexts> all;
  for (const QObject *o : target_.controls->inOrder()) {
    all.push_back(ReadControlTexts(o));
  }
  {
    const QSignalBlocker block(ListComTip);
    for (const std::string &entry : ListEntries(all)) {
      ListComTip->addItem(QString::fromStdString(entry));
    }
  }
  // The first row is set with signals blocked, then the handler is called directly, so it runs
  // exactly once.
  if (ListComTip->count() > 0) {
    {
      const QSignalBlocker block(ListComTip);
      ListComTip->setCurrentRow(0);
    }
    ListComTip->scrollToTop();
    ListComTip_Click();
  } else {
    // Nothing to edit: no control chosen, the boxes closed and nothing to adopt.
    ControleChoisi = nullptr;
    Label1->clear();
    Image3->clear();
    for (QLineEdit *box : Text6) {
      box->clear();
      box->setEnabled(false);
    }
    Command21[2]->hide();
  }
}

void Form7::ListComTip_Click() {
  // The control that blinks goes back to its state before another is chosen.
  if (VisibleSauve && ControleCache) {
    ControleCache->setVisible(*VisibleSauve);
  }
  VisibleSauve.reset();
  const QListWidgetItem *item = ListComTip->currentItem();
  const std::string key = item != nullptr ? KeyOfEntry(item->text().toStdString()) : std::string();
  Label1->setText(QString::fromStdString(key));
  Image3->clear();
  ControleChoisi = nullptr;
  // The first control whose key equals the entry's key is chosen; without a match nothing is
  // chosen.
  if (target_.controls != nullptr) {
    for (QObject *o : target_.controls->inOrder()) {
      if (CleControle(ReadControlTexts(o)) == key) {
        ControleChoisi = o;
        break;
      }
    }
  }
  // When nothing matches, c stays default-constructed, and the boxes show its empty values.
  ControlTexts c;
  if (ControleChoisi) {
    c = ReadControlTexts(ControleChoisi);
    Image3->setPixmap(pictureOf(ControleChoisi, Image3->size()));
  }
  const std::optional<std::string> values[] = {c.Caption, c.ToolTip};
  for (int i = 0; i < 2; ++i) {
    Text6[i]->setText(QString::fromStdString(values[i] ? *values[i] : std::string(kAbsent)));
    Text6[i]->setEnabled(values[i].has_value());
  }
  Command21[2]->hide();
}

void Form7::Text6_Change() { Command21[2]->show(); }

void Form7::Timer1_Timer() {
  // A non-widget choice such as a QAction, or a control that no longer exists, gives null and does
  // not blink.
  auto *w = qobject_cast<QWidget *>(ControleChoisi.data());
  if (!VisibleSauve) {
    if (w == nullptr) {
      return;
    }
    // The visibility is saved before hiding, so a control that was already hidden is restored as
    // hidden.
    VisibleSauve = !w->isHidden();
    ControleCache = w;
    w->hide();
  } else {
    // The saved state is dropped even when the control is gone, so the next tick starts a new
    // blink.
    if (ControleCache) {
      ControleCache->setVisible(*VisibleSauve);
    }
    VisibleSauve.reset();
  }
}

void Form7::Command21_Click(int Index) {
  const std::string name = target_.name.toStdString();
  // Both files are named from ViaExe_ and the target's name.
  const std::string logPath = CaptionChangeLogPath(ViaExe_, name);
  const std::string tablePath = CaptionTablePath(ViaExe_, name);
  if (Index == 0) {
    if (dialogs_.MsgBox("You want to clear the new interface ", MsgButtons::YesNo, MsgIcon::Question) ==
        MsgAnswer::Yes) {
      std::error_code ec;
      // The error_code overloads report through ec instead of throwing, so a file that does not
      // exist does not stop the erase.
      std::filesystem::remove(logPath, ec);
      std::filesystem::remove(tablePath, ec);
    }
  } else if (Index == 1) {
    const Result<std::string> table = ReadFileBytes(tablePath);
    // Without a caption table or any controls, loading changes nothing.
    if (!table || target_.controls == nullptr) {
      return;
    }
    for (const CaptionRecord &r : ReadCaptionTable(*table)) {
      for (QObject *o : target_.controls->inOrder()) {
        const ControlTexts c = ReadControlTexts(o);
        // A record matches on name and on the index written in decimal, empty for controls outside
        // an array; for example Command21 element 2 matches Index "2". Only the first matching
        // control is changed.
        if (c.Name == r.Name && (c.Index ? std::to_string(*c.Index) : std::string()) == r.Index) {
          setControlCaption(o, QString::fromStdString(r.Caption));
          setControlToolTip(o, QString::fromStdString(r.ToolTip));
          break;
        }
      }
    }
  } else if (Index == 2 && ControleChoisi && target_.controls != nullptr) {
    // The edited texts are applied before all controls are read, so the saved table already holds
    // them.
    setControlCaption(ControleChoisi, Text6[0]->text());
    setControlToolTip(ControleChoisi, Text6[1]->text());
    std::vector<ControlTexts> all;
    for (const QObject *o : target_.controls->inOrder()) {
      all.push_back(ReadControlTexts(o));
    }
    const Status written =
        AdoptCaptionFiles(ViaExe_, name, ChangeLogLine(ReadControlTexts(ControleChoisi)), CaptionTableText(all));
    if (!written) {
      // The change stays applied in the window; only the files failed.
      dialogs_.MsgBox(written.message(), MsgButtons::OK, MsgIcon::Exclamation);
    }
    Command21[2]->hide();
    // Reloading rebuilds the list with the new texts and chooses row 0 again.
    Form_Load();
  }
}

void Form7::Form_Unload() {
  if (unloaded_) {
    return;
  }
  unloaded_ = true;
  // Stopping the timer first keeps a late tick from hiding the control after it is restored.
  Timer1.stop();
  if (VisibleSauve && ControleCache) {
    ControleCache->setVisible(*VisibleSauve);
  }
  VisibleSauve.reset();
  if (targetTimer_) {
    targetTimer_->start();
  }
}

void Form7::closeEvent(QCloseEvent *event) {
  Form_Unload();
  // closeEvent covers the close box.
  QDialog::closeEvent(event);
}

void Form7::done(int r) {
  // done covers accept, reject and Esc, which hide the dialog without a close event.
  Form_Unload();
  QDialog::done(r);
}

} // namespace orq
