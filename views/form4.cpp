/*
 * Builds and runs a fixed-size window with two overlapping frames, the array view and the module
 * view, switched by two exclusive buttons or by the hidden "M" button. Every control, menu entry
 * and canvas is created and placed in twips through a control registry, then fetched again by name
 * and index with ctl. Form_Load sizes and centres the window, selects the array frame, fits the
 * array canvas scale and the zoom bar, and draws both pictures. Mouse events on the array canvas
 * reach eventFilter, which turns pixels into canvas units. Dragging pans and the bar zooms, both
 * through the shared view_ state, before DessinSysteme redraws and refills the lists. Programmatic
 * changes use signal blockers so they do not run the Click handlers.
 */
#include "views/form4.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTextOption>

#include "engine/compat.h"
#include "ui/canvaswidget.h"
#include "ui/controlfactory.h"
#include "ui/focuschain.h"
#include "views/core/bumperview.h"

namespace orq {

namespace {

// The frames' place, and what the window adds below them for the warning line.
constexpr TwipRect kFrame{0, 360, 11415, 6855};
// The client height in Form_Load is the frame bottom plus this: 360 + 6855 + 700 = 7915 twips.
// Label1, placed at 7440 with height 255, ends at 7695 and so fits below the frames.
constexpr int kBelowFrames = 700;
// Tab stops of the lists and the summary line, in pixels.
constexpr double kTabStop = 110;

// Draws a list row with its tab as a tab stop.
class TabStopDelegate : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // Lets the style draw the background, selection and focus without any text, then draws the text
  // itself so tab-separated columns line up at 110-pixel stops with no wrapping, 3 pixels in from
  // the left edge.
  void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QString text = opt.text;
    // Clearing the text here keeps drawControl from painting the row's text a second time under
    // the tabbed copy.
    opt.text.clear();
    opt.widget->style()->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
    QTextOption to(Qt::AlignLeft | Qt::AlignVCenter);
    to.setTabStopDistance(kTabStop);
    to.setWrapMode(QTextOption::NoWrap);
    painter->save();
    // Selected rows take the highlighted-text colour so the text stays readable on the selection
    // background.
    painter->setPen(
        opt.palette.color((opt.state & QStyle::State_Selected) != 0 ? QPalette::HighlightedText : QPalette::Text));
    painter->drawText(QRectF(opt.rect.adjusted(3, 0, 0, 0)), text, to);
    painter->restore();
  }
};

QString qs(const std::string &s) { return QString::fromStdString(s); }

} // namespace

// Because CustomizeWindowHint is set, the title bar gets only the listed hints: a title, a system
// menu and a close button, with no minimize or maximize buttons. Controls are built before menus
// and connections, because both of those look controls up by name.
Form4::Form4(Form4Context ctx, QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowCloseButtonHint),
      c_(std::move(ctx)) {
  setWindowTitle(QStringLiteral("Array Window"));
  // The window is deleted once it is closed, so any pointer to it kept elsewhere becomes invalid
  // after Close.
  setAttribute(Qt::WA_DeleteOnClose);
  buildControls();
  buildMenus();
  connectControls();
}

void Form4::buildControls() {
  auto *client = new QWidget(this);
  client->setObjectName(QStringLiteral("Client"));
  client->setBackgroundRole(QPalette::Dark);
  client->setAutoFillBackground(true);
  setCentralWidget(client);
  // Both buttons are registered as Option1, with indices 0 (Array) and 1 (Module). Auto-exclusive
  // buttons with the same parent behave like radio buttons. They are placed at 0 and 1440 twips.
  for (int i = 0; i < 2; ++i) {
    auto *b = controls_.make<QPushButton>(client, QStringLiteral("Option1"), i);
    b->setText(i == 0 ? QStringLiteral("Array") : QStringLiteral("Module"));
    b->setCheckable(true);
    b->setAutoExclusive(true);
    controls_.place(b, 1440 * i, 0, 1455, 375);
  }
  auto *text = controls_.make<QPlainTextEdit>(client, QStringLiteral("Text1"));
  text->setTabStopDistance(kTabStop);
  text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  text->setLineWrapMode(QPlainTextEdit::NoWrap);
  // Tab and Shift+Tab move on to the window's other controls; a keyword never holds a tab.
  text->setTabChangesFocus(true);
  // The summary box starts at 2880 twips, just right of the two buttons, which end at 1440 + 1455
  // = 2895 twips.
  controls_.place(text, 2880, 0, 8535, 405);

  buildArrayFrame(client);
  buildModuleFrame(client);
  // These lookups succeed only because the two build calls above have already registered the lists
  // and canvases under these names.
  auto *list1 = ctl<QListWidget>("List1");
  auto *list2 = ctl<QListWidget>("List2");
  auto *p1 = ctl<CanvasWidget>("Picture1");
  auto *p2 = ctl<CanvasWidget>("Picture2");
  for (QListWidget *l : {list1, list2}) {
    l->setItemDelegate(new TabStopDelegate(l));
    QPalette pal = l->palette();
    // List backgrounds take the button colour instead of the usual base colour.
    pal.setColor(QPalette::Base, pal.color(QPalette::Button));
    l->setPalette(pal);
  }

  auto *warning = controls_.make<QLabel>(client, QStringLiteral("Label1"));
  warning->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0)"));
  controls_.place(warning, 1800, 7440, 9000, 255);
  // The "M" toggle starts hidden; only the List command in Text1_Change shows it.
  auto *m = controls_.make<QPushButton>(client, QStringLiteral("Check1"));
  m->setText(QStringLiteral("M"));
  m->setCheckable(true);
  controls_.place(m, 11520, 1200, 276, 288);
  m->hide();
  // Hidden canvases get no resize event until shown: size them now so they can be drawn and saved.
  for (CanvasWidget *w : {p1, p2}) {
    w->canvas().Resize(w->width(), w->height());
  }
}

void Form4::buildArrayFrame(QWidget *client) {
  auto *array = controls_.make<QGroupBox>(client, QStringLiteral("Frame2"));
  array->setTitle(QStringLiteral("Array"));
  // Both frames take the same rectangle, and only one is visible at a time; Option1_Click and
  // Check1_Click switch between them.
  controls_.place(array, kFrame);
  auto *p1 = controls_.make<CanvasWidget>(array, QStringLiteral("Picture1"));
  p1->setCursor(Qt::OpenHandCursor);
  controls_.place(p1, 240, 240, 6480, 5835);
  auto *bar = controls_.make<QScrollBar>(array, QStringLiteral("Slider1"));
  bar->setOrientation(Qt::Horizontal);
  TakeFocusOnClick(bar);
  bar->setPageStep(10);
  controls_.place(bar, 600, 6240, 2775, 360);
  auto *arrayProps = controls_.make<QGroupBox>(array, QStringLiteral("Frame3"));
  arrayProps->setTitle(QStringLiteral("Properties of Array"));
  controls_.place(arrayProps, 7320, 120, 3255, 6015);
  auto *list2 = controls_.make<QListWidget>(arrayProps, QStringLiteral("List2"));
  controls_.place(list2, 120, 240, 3015, 5655);
}

void Form4::buildModuleFrame(QWidget *client) {
  auto *module = controls_.make<QGroupBox>(client, QStringLiteral("Frame4"));
  module->setTitle(QStringLiteral("Module"));
  controls_.place(module, kFrame);
  auto *p2 = controls_.make<CanvasWidget>(module, QStringLiteral("Picture2"));
  p2->canvas().FontName = "Serif";
  p2->canvas().FontSize = 6.75;
  controls_.place(p2, 480, 240, 5775, 6375);
  auto *moduleProps = controls_.make<QGroupBox>(module, QStringLiteral("Frame5"));
  moduleProps->setTitle(QStringLiteral("Properties of Modul"));
  controls_.place(moduleProps, 7080, 240, 3975, 5895);
  auto *list1 = controls_.make<QListWidget>(moduleProps, QStringLiteral("List1"));
  controls_.place(list1, 120, 240, 3735, 5535);
  auto *desc = controls_.make<QLabel>(module, QStringLiteral("Label2"));
  desc->setFrameShape(QFrame::Box);
  desc->setWordWrap(true);
  controls_.place(desc, 7080, 6240, 3975, 375);
}

void Form4::buildMenus() {
  QMenu *view = menuBar()->addMenu(QStringLiteral("View"));
  // Registers each menu entry under a name and optional index, so ctl can find it like any other
  // control; -1 marks an entry that has no index.
  auto action = [this](QMenu *menu, const char *name, const char *caption, int index = -1) {
    QAction *a = menu->addAction(QString::fromUtf8(caption));
    controls_.add(a, QString::fromUtf8(name), index);
    return a;
  };
  connect(action(view, "Optimum", "Fit on screen"), &QAction::triggered, this, [this] { Optimum_Click(); });
  QAction *siluet = action(view, "MenuSiluet", "Profile for EASE");
  siluet->setCheckable(true);
  // The entry stays hidden and disabled, but DessinSysteme still reads its check state for the
  // profile drawing.
  siluet->setVisible(false);
  siluet->setEnabled(false);
  connect(siluet, &QAction::triggered, this, [this] { MenuSiluet_Click(); });
  connect(action(view, "MenuRefrech", "Refrech"), &QAction::triggered, this, [this] { MenuRefrech_Click(); });
  QMenu *clip = menuBar()->addMenu(QStringLiteral("Clipboard"));
  controls_.add(clip->menuAction(), QStringLiteral("MenuClipboard"));
  const char *copies[] = {"Copy Module", "Copy System", "Copy Param Module", "Copy Param System"};
  // All four entries share the name MenuCopy and differ by index 0 to 3; only the first two are
  // shown.
  for (int i = 0; i < 4; ++i) {
    QAction *a = action(clip, "MenuCopy", copies[i], i);
    a->setVisible(i < 2);
    connect(a, &QAction::triggered, this, [this, i] { MenuCopy_Click(i); });
  }
  QAction *close = menuBar()->addAction(QStringLiteral("Close"));
  controls_.add(close, QStringLiteral("Close"));
  connect(close, &QAction::triggered, this, [this] { Close_Click(); });
}

void Form4::connectControls() {
  for (int i = 0; i < 2; ++i) {
    connect(ctl<QPushButton>("Option1", i), &QPushButton::clicked, this, [this, i] { Option1_Click(i); });
  }
  connect(ctl<QPushButton>("Check1"), &QPushButton::clicked, this, [this] { Check1_Click(); });
  // Every selection, by mouse or keys, runs the Click; so does a click on the row already selected,
  // which changes no row and so raises only itemClicked.
  auto *list1 = ctl<QListWidget>("List1");
  // Runs the Click only for a real row; -1 means that nothing is current.
  connect(list1, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0) {
      List1_Click();
    }
  });
  // Example: with row 3 current, a click on row 3 records 3 at press time, raises no
  // currentRowChanged, and matches here, so the Click runs once. A click on row 5 runs it through
  // currentRowChanged(5), and here 5 ≠ 3, so it does not run twice.
  connect(list1, &QListWidget::itemClicked, this, [this, list1](QListWidgetItem *item) {
    if (list1->row(item) == rowAtPress_) {
      List1_Click();
    }
  });
  // The list receives its mouse presses on the viewport, so the press filter that sets rowAtPress_
  // must sit there.
  list1->viewport()->installEventFilter(this);
  connect(ctl<QListWidget>("List1"), &QListWidget::itemDoubleClicked, this, [this] { List1_DblClick(); });
  auto *bar = ctl<QScrollBar>("Slider1");
  connect(bar, &QScrollBar::valueChanged, this, [this] { Slider1_Change(); });
  connect(ctl<QPlainTextEdit>("Text1"), &QPlainTextEdit::textChanged, this, [this] { Text1_Change(); });
  ctl<CanvasWidget>("Picture1")->installEventFilter(this);
  ctl<CanvasWidget>("Picture2")->installEventFilter(this);
}

// Also reached from "Fit on screen", so each step must give the same result when run on a window
// that is already shown.
void Form4::Form_Load() {
  if (parentWidget() != nullptr) {
    setWindowIcon(parentWidget()->windowIcon());
  }
  // Stacks the module frame exactly over the array frame.
  ctl<QGroupBox>("Frame4")->move(ctl<QGroupBox>("Frame2")->pos());
  // Fixes the client area at the frame width and at the 7915-twip height; adjustSize then adds the
  // menu bar, and setFixedSize locks the result.
  centralWidget()->setFixedSize(TwipsToPixels(kFrame.width), TwipsToPixels(kFrame.height + kFrame.top + kBelowFrames));
  adjustSize();
  setFixedSize(size());
  if (const QScreen *s = screen()) {
    move(s->availableGeometry().center() - rect().center());
  }
  auto *arrayButton = ctl<QPushButton>("Option1", 0);
  // setChecked does not emit clicked, so Option1_Click is called directly to show the array frame;
  // the blocker also silences toggled.
  if (!arrayButton->isChecked()) {
    {
      const QSignalBlocker block(arrayButton);
      arrayButton->setChecked(true);
    }
    Option1_Click(0);
  }
  FillPropertyLists();
  setWindowTitle(qs("Array Window [" + c_.f.ViaFichierLLA + "]"));
  Canvas &pic = ctl<CanvasWidget>("Picture1")->canvas();
  // The fit is computed from the project's DemiCorde and Centre and from the canvas size in
  // pixels.
  const ArrayFit fit = FitArrayView(c_.p.DemiCorde, c_.p.Centre, pic.WidthPx(), pic.HeightPx());
  applyScale(fit.scale);
  // The bar takes the fitted view's range quietly: "Fit on screen" shows the fitted view, not a
  // zoom of the view saved before it.
  auto *bar = ctl<QScrollBar>("Slider1");
  {
    const QSignalBlocker block(bar);
    bar->setRange(fit.bar.minimum, fit.bar.maximum);
    bar->setValue(fit.bar.value);
  }
  // LastZoom is zeroed and the fitted scale is passed to SaveView with view_, the same state that
  // ZoomView and PanView read later.
  view_.LastZoom = 0;
  SaveView(view_, fit.scale);
  // The window is shown before drawing, because Slider1_Scroll only zooms while the window is
  // visible.
  show();
  DessinSysteme();
  DessinCanon(-1);
}

void Form4::Optimum_Click() { Form_Load(); }

// Index 1 shows the module frame and index 0 the array frame; the module picture is then redrawn
// with no highlighted row.
void Form4::Option1_Click(int Index) {
  ctl<QGroupBox>("Frame4")->setVisible(Index == 1);
  ctl<QGroupBox>("Frame2")->setVisible(Index == 0);
  DessinCanon(-1);
}

// Same switch as Option1_Click, driven by the M toggle: checked shows the module frame.
void Form4::Check1_Click() {
  const bool checked = ctl<QPushButton>("Check1")->isChecked();
  ctl<QGroupBox>("Frame4")->setVisible(checked);
  ctl<QGroupBox>("Frame2")->setVisible(!checked);
  DessinCanon(-1);
}

void Form4::List1_Click() {
  auto *list = ctl<QListWidget>("List1");
  const int row = list->currentRow();
  DessinCanon(row);
  // The rows are rebuilt from the same source that fills List1, so a list row and a description
  // index stay aligned; a row out of range leaves Label2 unchanged.
  const std::vector<PropertyRow> rows = ModulePropertyRows(c_.p.ModelePrincipal, c_.u);
  if (row >= 0 && row < static_cast<int>(rows.size())) {
    ctl<QLabel>("Label2")->setText(qs(rows[static_cast<std::size_t>(row)].description));
  }
}

void Form4::List1_DblClick() {
  if (QListWidgetItem *item = ctl<QListWidget>("List1")->currentItem()) {
    // Writing into Text1 raises textChanged, so a double-clicked row can trigger a command in
    // Text1_Change.
    ctl<QPlainTextEdit>("Text1")->setPlainText(item->text());
  }
}

void Form4::Picture2_Click() { DessinCanon(-1); }

void Form4::MenuRefrech_Click() { FillPropertyLists(); }

// Qt has already moved the tick when the entry is triggered; the drawing reads it.
void Form4::MenuSiluet_Click() { DessinSysteme(); }

void Form4::MenuCopy_Click(int Index) {
  QClipboard *cb = QGuiApplication::clipboard();
  if (cb == nullptr) {
    return;
  }
  // The clipboard is cleared first, so an index with no case of its own leaves it empty.
  cb->clear();
  switch (Index) {
  case 0:
    ctl<CanvasWidget>("Picture2")->canvas().CopyToClipboard();
    break;
  case 1:
    ctl<CanvasWidget>("Picture1")->canvas().CopyToClipboard();
    break;
  case 2: {
    QString text;
    auto *list = ctl<QListWidget>("List1");
    for (int i = 0; i < list->count(); ++i) {
      // Every row, including the last one, ends with CRLF.
      text += list->item(i)->text() + QStringLiteral("\r\n");
    }
    cb->setText(text);
    break;
  }
  default:
    break;
  }
}

void Form4::Close_Click() { close(); }

void Form4::Picture1_MouseDown(Qt::MouseButton button, double X, double Y) {
  // Only a left press sets the pan start point that PanView later uses from view_.
  if (button == Qt::LeftButton) {
    view_.PressX = X;
    view_.PressY = Y;
  }
  auto *p1 = ctl<CanvasWidget>("Picture1");
  p1->raise();
  p1->update();
}

void Form4::Picture1_MouseMove(bool leftHeld, double X, double Y) {
  if (!leftHeld) {
    return;
  }
  // PanView gives no scale when there is nothing to move, and then nothing is redrawn.
  if (const std::optional<ViewScale> s = PanView(view_, currentScale(), X, Y)) {
    applyScale(*s);
    DessinSysteme();
  }
}

void Form4::Picture1_MouseUp(Qt::MouseButton button, double, double) {
  if (button != Qt::RightButton) {
    return;
  }
  auto *clip = qobject_cast<QAction *>(controls_.find(QStringLiteral("MenuClipboard")));
  if (clip != nullptr && clip->menu() != nullptr) {
    QMenu *menu = clip->menu();
    // Shifts the popup by half its size hint, so the clipboard menu opens centred on the cursor.
    menu->popup(QCursor::pos() - QPoint(menu->sizeHint().width() / 2, menu->sizeHint().height() / 2));
  }
}

void Form4::Slider1_Change() { Slider1_Scroll(); }

void Form4::Slider1_Scroll() {
  auto *bar = ctl<QScrollBar>("Slider1");
  // Range changes made before show, such as a window that is not yet visible, only repaint and do
  // not zoom.
  if (isVisible()) {
    const ZoomBar range{bar->minimum(), bar->maximum(), bar->value()};
    if (const std::optional<ViewScale> s = ZoomView(view_, range, bar->value())) {
      applyScale(*s);
      DessinSysteme();
    }
  }
  auto *p1 = ctl<CanvasWidget>("Picture1");
  p1->raise();
  p1->update();
}

void Form4::Text1_Change() {
  const std::string text = ctl<QPlainTextEdit>("Text1")->toPlainText().toStdString();
  // The same text is read as a command in light of whether the array view is selected.
  switch (TextCommand(text, arraySelected())) {
  case Form4Command::Export: {
    // With no modelListName callback, an empty name is passed.
    const Status written = ExportModuleProperties(c_.f.ViaExe, c_.modelListName ? c_.modelListName() : std::string(),
                                                  ModulePropertyRows(c_.p.ModelePrincipal, c_.u));
    if (!written) {
      c_.dlg.MsgBox(written.message(), MsgButtons::OK, MsgIcon::Exclamation);
    }
    // The lists are refilled even after a failed export.
    FillPropertyLists();
    break;
  }
  case Form4Command::Kovu:
    c_.modes.ModeLSPK = true;
    if (c_.showModulesTab) {
      c_.showModulesTab();
    }
    FillPropertyLists();
    break;
  case Form4Command::List:
    // Reveals the hidden M toggle along with the module list.
    ctl<QPushButton>("Check1")->show();
    FillPropertyLists();
    ctl<QListWidget>("List1")->show();
    break;
  case Form4Command::None:
    break;
  }
}

void Form4::DessinSysteme() {
  // Draws nothing while the half-chord is not positive or the zoom bar is at zero or below.
  if (!(c_.p.DemiCorde > 0 && ctl<QScrollBar>("Slider1")->value() > 0)) {
    return;
  }
  auto *p1 = ctl<CanvasWidget>("Picture1");
  p1->canvas().Cls();
  BatterieOptions o;
  o.EnDetail = true;
  o.Siluet = ctl<QAction>("MenuSiluet")->isChecked();
  o.ModeEASE = c_.modes.ModeEASE;
  // 0 is used when the main window provides no width callback.
  o.InnerWidthTwips = c_.innerWidthTwips ? c_.innerWidthTwips() : 0;
  orq::DessinBatterie(p1->canvas(), c_.p, c_.u, o, c_.suspension);
  // The lists and warning read the shared suspension that the drawing has just updated, so they
  // are refilled after it.
  FillPropertyLists();
  p1->update();
}

void Form4::FillPropertyLists() {
  auto *list1 = ctl<QListWidget>("List1");
  {
    // Refilling selects nothing, so it runs no Click.
    const QSignalBlocker block(list1);
    list1->clear();
    for (const PropertyRow &r : ModulePropertyRows(c_.p.ModelePrincipal, c_.u)) {
      list1->addItem(qs(r.text));
    }
  }
  // Empties the summary box without running Text1_Change.
  setTextQuietly("");
  auto *list2 = ctl<QListWidget>("List2");
  list2->clear();
  for (const std::string &r : ArrayPropertyRows(c_.p, c_.u)) {
    list2->addItem(qs(r));
  }
  auto *warning = ctl<QLabel>("Label1");
  warning->setText(qs(RiggingWarning(c_.suspension.EtatSuspension)));
  // Resizes the label to fit the new warning text.
  warning->adjustSize();
  // This write is not blocked, so Text1_Change runs on the summary line as well.
  ctl<QPlainTextEdit>("Text1")->setPlainText(qs(SummaryLine(c_.p, c_.u, c_.suspension)));
}

void Form4::DessinCanon(int LineSug) {
  auto *p2 = ctl<CanvasWidget>("Picture2");
  if (p2->isHidden()) {
    return;
  }
  // -1 draws the module with no highlighted row; any other value is passed through as the
  // highlighted row.
  orq::DessinCanon(p2->canvas(), c_.p.ModelePrincipal, c_.u, c_.suspension, LineSug);
  p2->update();
}

std::string Form4::SavePictures(const std::string &arrayPath, const std::string &modulePath) {
  // Stops at the first failure, so the module picture is not saved when the array picture fails.
  const Status array = ctl<CanvasWidget>("Picture1")->canvas().SavePicture(arrayPath);
  if (!array) {
    return array.message();
  }
  const Status module = ctl<CanvasWidget>("Picture2")->canvas().SavePicture(modulePath);
  return module ? std::string() : module.message();
}

bool Form4::focusNextPrevChild(bool next) { return FocusNextSeen(this, next); }

bool Form4::eventFilter(QObject *watched, QEvent *event) {
  auto *p1 = ctl<CanvasWidget>("Picture1");
  const QEvent::Type t = event->type();
  auto *list1 = ctl<QListWidget>("List1");
  if (watched == list1->viewport() && t == QEvent::MouseButtonPress) {
    // Returns false so the list still handles the press after the current row has been noted.
    rowAtPress_ = list1->currentRow();
    return false;
  }
  if (t != QEvent::MouseButtonPress && t != QEvent::MouseMove && t != QEvent::MouseButtonRelease) {
    return QMainWindow::eventFilter(watched, event);
  }
  // The cast is valid because only mouse press, move and release events get this far.
  const auto *me = static_cast<QMouseEvent *>(event);
  if (watched == ctl<CanvasWidget>("Picture2")) {
    if (t == QEvent::MouseButtonRelease) {
      Picture2_Click();
    }
    return false;
  }
  if (watched != p1) {
    return QMainWindow::eventFilter(watched, event);
  }
  const Canvas &pic = p1->canvas();
  // Pixel positions are converted into the canvas's own scale units before dispatch.
  const double X = pic.FromPixelX(me->position().x());
  const double Y = pic.FromPixelY(me->position().y());
  if (t == QEvent::MouseButtonPress) {
    Picture1_MouseDown(me->button(), X, Y);
  } else if (t == QEvent::MouseMove) {
    Picture1_MouseMove((me->buttons() & Qt::LeftButton) != 0, X, Y);
  } else {
    Picture1_MouseUp(me->button(), X, Y);
  }
  // The events are never consumed, so the canvas keeps its own mouse handling.
  return false;
}

void Form4::setTextQuietly(const std::string &text) {
  auto *box = ctl<QPlainTextEdit>("Text1");
  const QSignalBlocker block(box);
  box->setPlainText(qs(text));
}

void Form4::applyScale(const ViewScale &s) {
  // Converts left, top, width and height into the corner pairs that Scale takes.
  ctl<CanvasWidget>("Picture1")->canvas().Scale(s.left, s.top, s.left + s.width, s.top + s.height);
}

ViewScale Form4::currentScale() const {
  const Canvas &pic = ctl<CanvasWidget>("Picture1")->canvas();
  return {pic.ScaleLeft(), pic.ScaleTop(), pic.ScaleWidth(), pic.ScaleHeight()};
}

// True when the Array button, index 0, is checked.
bool Form4::arraySelected() const { return ctl<QPushButton>("Option1", 0)->isChecked(); }

} // namespace orq
