/*
 * Looks over a laid-out window's widget tree for faults a user would see and returns each as one
 * line of text. LookOver walks every descendant of top. It keeps the named, visible controls and
 * named group boxes that are not parts of another control, and checks each one's text room and
 * edges. It then compares each kept non-group control with those kept before it for overlap. After
 * that pass it checks group captions against the kept controls, overlay panels against one grab of
 * the whole window, and the disabled list against every child. Every pattern in WindowCheck goes
 * through matches, so "*", "in:", bare names and indexed names work alike in each list.
 */
#include "tests/ui/windowcheck.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <algorithm>

#include "ui/canvaswidget.h"

namespace orq {
namespace {

// A pattern matches by "*", by "in:" and an ancestor's object name, or by equality with the
// indexed ControlName or the bare object name, so "Label2" matches every indexed Label2 while
// "Label2(3)" matches one.
bool matches(const QString &pattern, const QWidget *w) {
  if (pattern == QLatin1String("*")) {
    return true;
  }
  // Only ancestors are searched, so "in:Frame3" does not match Frame3 itself; the walk does not
  // stop at top or at any window.
  if (pattern.startsWith(QLatin1String("in:"))) {
    const QString container = pattern.mid(3);
    for (const QWidget *p = w->parentWidget(); p != nullptr; p = p->parentWidget()) {
      if (p->objectName() == container) {
        return true;
      }
    }
    return false;
  }
  const QString name = ControlName(w);
  return pattern == name || pattern == w->objectName();
}

// True when any one pattern matches; an empty list matches nothing.
bool matchesAny(const QStringList &patterns, const QWidget *w) {
  return std::any_of(patterns.begin(), patterns.end(), [w](const QString &p) { return matches(p, w); });
}

// A control the user reads or uses, as opposed to the containers that hold controls and the parts
// Qt makes inside a control (they carry no name of the window's own).
bool isControl(const QWidget *w) {
  // Unnamed widgets, Qt's own "qt_" children and windows are rejected before the type test, so an
  // unnamed label is never looked at.
  if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")) || w->isWindow()) {
    return false;
  }
  // Group boxes are not in this list; LookOver admits named ones separately.
  return qobject_cast<const QLabel *>(w) != nullptr || qobject_cast<const QAbstractButton *>(w) != nullptr ||
         qobject_cast<const QLineEdit *>(w) != nullptr || qobject_cast<const QComboBox *>(w) != nullptr ||
         qobject_cast<const QAbstractSpinBox *>(w) != nullptr || qobject_cast<const QAbstractSlider *>(w) != nullptr ||
         qobject_cast<const QAbstractItemView *>(w) != nullptr || qobject_cast<const QTextEdit *>(w) != nullptr ||
         qobject_cast<const QPlainTextEdit *>(w) != nullptr || qobject_cast<const CanvasWidget *>(w) != nullptr;
}

// True when a control is part of another control (a line edit inside a combo box).
bool insideControl(const QWidget *w, const QWidget *top) {
  // The walk stops below top. Only combo boxes, spin boxes and item views make their children
  // parts of themselves; a control in a plain panel stays its own.
  for (const QWidget *p = w->parentWidget(); p != nullptr && p != top; p = p->parentWidget()) {
    if (qobject_cast<const QComboBox *>(p) != nullptr || qobject_cast<const QAbstractSpinBox *>(p) != nullptr ||
        qobject_cast<const QAbstractItemView *>(p) != nullptr) {
      return true;
    }
  }
  return false;
}

// The part of w the user can see, in top's coordinates: its own rectangle cut by every container's.
QRect visibleRect(const QWidget *w, const QWidget *top) {
  // Starts from w's whole rectangle in top's coordinates, intersects it with each ancestor below
  // top, then with top's rect. For example, a 100 px wide label at x 50 in a 120 px panel at x 0
  // keeps 70 px; an empty result means nothing of w is seen.
  QRect r(w->mapTo(top, QPoint(0, 0)), w->size());
  for (const QWidget *p = w->parentWidget(); p != nullptr && p != top; p = p->parentWidget()) {
    r &= QRect(p->mapTo(top, QPoint(0, 0)), p->size());
  }
  return r & top->rect();
}

// Strict: a widget is not its own ancestor; insideOf adds the equality.
bool isAncestor(const QWidget *a, const QWidget *b) {
  for (const QWidget *p = b->parentWidget(); p != nullptr; p = p->parentWidget()) {
    if (p == a) {
      return true;
    }
  }
  return false;
}

// The text as shown: mnemonic marks dropped, rich text as plain text.
QString shownText(QString text, bool mnemonics, bool rich) {
  // Rich text becomes plain text first so tags do not count towards the width; the mnemonic marks
  // are then dropped from the plain text.
  if (rich) {
    QTextDocument doc;
    doc.setHtml(text);
    text = doc.toPlainText();
  }
  if (mnemonics) {
    // Each "&&" is parked as a control character while every single ampersand is removed, then
    // restored as one "&": "Save && &Quit" becomes "Save & Quit".
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
  }
  return text;
}

// Width of the widest newline-separated line; an empty text gives 0.
int widestLine(const QFontMetrics &fm, const QString &text) {
  int widest = 0;
  for (const QString &line : text.split(QLatin1Char('\n'))) {
    widest = std::max(widest, fm.horizontalAdvance(line));
  }
  return widest;
}

// The width the control has for its text, and the text it shows; width -1 when it shows no text.
struct TextRoom {
  // The text as the control shows it, after shownText.
  QString text;
  // -1 tells checkText there is nothing to measure.
  int width = -1;
  // Only labels set a height, and checkText reads it only when wraps is set.
  int height = -1;
  bool wraps = false;
};

TextRoom labelRoom(const QLabel *l) {
  TextRoom room;
  // A label with no text or showing a pixmap keeps width -1 and is skipped.
  if (l->text().isEmpty() || !l->pixmap().isNull()) {
    return room;
  }
  const bool rich =
      l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
  // Ampersand marks are dropped only for a label with a buddy; without one they are measured as
  // typed.
  room.text = shownText(l->text(), l->buddy() != nullptr, rich);
  const QRect cr = l->contentsRect();
  // The margin counts on both sides and a negative indent adds nothing: margin 2 and indent 4 take
  // 8 px from the contents width.
  const int margin = 2 * l->margin() + std::max(0, l->indent());
  room.width = cr.width() - margin;
  room.height = cr.height() - 2 * l->margin();
  room.wraps = l->wordWrap();
  return room;
}

TextRoom buttonRoom(const QAbstractButton *b) {
  TextRoom room;
  if (b->text().isEmpty()) {
    return room;
  }
  // Button captions always lose their mnemonic marks and are never parsed as rich text.
  room.text = shownText(b->text(), true, false);
  if (const auto *push = qobject_cast<const QPushButton *>(b)) {
    QStyleOptionButton opt;
    opt.initFrom(push);
    opt.text = push->text();
    opt.icon = push->icon();
    opt.iconSize = push->iconSize();
    if (push->isFlat()) {
      opt.features |= QStyleOptionButton::Flat;
    }
    // The style's contents rectangle for this text, icon and flatness; when an icon is set, its
    // width plus 4 px is taken off as well.
    room.width = push->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, push).width();
    if (!push->icon().isNull()) {
      room.width -= push->iconSize().width() + 4;
    }
  } else if (qobject_cast<const QCheckBox *>(b) != nullptr || qobject_cast<const QRadioButton *>(b) != nullptr) {
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    const bool check = qobject_cast<const QCheckBox *>(b) != nullptr;
    // The style's contents rectangle for check boxes and option buttons leaves out the indicator.
    const QRect contents =
        b->style()->subElementRect(check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &opt, b);
    room.width = contents.width();
  } else if (const auto *tool = qobject_cast<const QToolButton *>(b)) {
    if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull()) {
      // An icon-only tool button with an icon shows no text, so its room stays at width -1.
      return {};
    }
    // Other tool buttons get their width less 6 px; any other button type gets its whole width.
    room.width = tool->width() - 6;
  } else {
    room.width = b->width();
  }
  return room;
}

TextRoom editRoom(const QLineEdit *e) {
  TextRoom room;
  if (e->displayText().isEmpty()) {
    return room;
  }
  room.text = e->displayText();
  QStyleOptionFrame opt;
  opt.initFrom(e);
  // A frameless edit gets line width 0, so its contents rectangle is wider.
  opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
  const QRect contents = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e);
  // The text margins narrow it further: a 120 px contents rectangle with margins 3 and 5 leaves
  // 120 - 3 - 5 - 4 = 108 px.
  const QMargins m = e->textMargins();
  // A line edit keeps two pixels free on either side of its text.
  room.width = contents.width() - m.left() - m.right() - 4;
  return room;
}

// Where the group's caption is drawn, in the group's coordinates, cut by the group's edges; empty
// without a caption.
QRect captionRect(const QGroupBox *g) {
  // No caption gives an empty rect, which checkCaption skips.
  if (g->title().isEmpty()) {
    return {};
  }
  QStyleOptionGroupBox opt;
  opt.initFrom(g);
  opt.text = g->title();
  // The check box subcontrol is added for checkable groups so the style places the label after it.
  opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
  if (g->isCheckable()) {
    opt.subControls |= QStyle::SC_GroupBoxCheckBox;
  }
  // Cut to the group's rectangle so a caption wider than the group is measured only where it is
  // drawn.
  return g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g) & g->rect();
}

TextRoom groupRoom(const QGroupBox *g) {
  TextRoom room;
  if (g->title().isEmpty()) {
    return room;
  }
  room.text = shownText(g->title(), true, false);
  // The style places the caption at its full width where its alignment says; the frame cuts
  // what lies beyond its edges.
  room.width = captionRect(g).width();
  return room;
}

// Only labels, buttons, line edits and group boxes have a room; combo boxes, spin boxes, sliders
// and views return width -1 and their text is not measured.
TextRoom textRoom(const QWidget *w) {
  if (const auto *l = qobject_cast<const QLabel *>(w)) {
    return labelRoom(l);
  }
  if (const auto *b = qobject_cast<const QAbstractButton *>(w)) {
    return buttonRoom(b);
  }
  if (const auto *e = qobject_cast<const QLineEdit *>(w)) {
    return editRoom(e);
  }
  if (const auto *g = qobject_cast<const QGroupBox *>(w)) {
    return groupRoom(g);
  }
  return {};
}

// A button with neither a caption nor a picture tells the user nothing.
bool blankButton(const QWidget *w) {
  // Check boxes and option buttons are excused because they draw an indicator; a caption of only
  // spaces counts as blank.
  const auto *b = qobject_cast<const QAbstractButton *>(w);
  return b != nullptr && qobject_cast<const QCheckBox *>(w) == nullptr &&
         qobject_cast<const QRadioButton *>(w) == nullptr && b->text().trimmed().isEmpty() && b->icon().isNull();
}

void checkText(const QWidget *w, const QWidget *top, const WindowCheck &check, QStringList &findings) {
  // A control listed in scrolls skips every text check, the blank-button test included.
  if (matchesAny(check.scrolls, w)) {
    return;
  }
  // A blank button gets this one finding and no width check; listing it in blank excuses it.
  if (blankButton(w) && !matchesAny(check.blank, w)) {
    findings << QStringLiteral("%1 shows neither a caption nor a picture").arg(ControlName(w));
    return;
  }
  TextRoom room = textRoom(w);
  if (room.width < 0) {
    return;
  }
  // What a container cuts off the control is not shown either.
  room.width -= w->width() - visibleRect(w, top).width();
  const QFontMetrics fm(w->font());
  const QString where = ControlName(w) + " \"" + room.text + "\"";
  if (room.wraps) {
    // Wrapped text is laid out at the room's width with an unbounded height; the width is clamped
    // to 1 so the rectangle is never empty.
    const QRect needed = fm.boundingRect(QRect(0, 0, std::max(1, room.width), 100000), Qt::TextWordWrap, room.text);
    // Each word is measured on a line of its own, because a word wider than the room cannot wrap;
    // the larger of that word and the layout width is reported.
    const int word = widestLine(fm, QString(room.text).replace(QLatin1Char(' '), QLatin1Char('\n')));
    if (word > room.width || needed.height() > room.height) {
      findings << QStringLiteral("%1: wrapped text needs %2 x %3 px, the box has %4 x %5")
                      .arg(where)
                      .arg(std::max(word, needed.width()))
                      .arg(needed.height())
                      .arg(room.width)
                      .arg(room.height);
    }
    return;
  }
  // Without wrapping, each line of a multi-line text must fit on its own.
  const int needed = widestLine(fm, room.text);
  if (needed > room.width) {
    findings << QStringLiteral("%1: text is %2 px wide, its box shows %3 px").arg(where).arg(needed).arg(room.width);
  }
}

// A control of the group over its caption: both are drawn into one another.
void checkCaption(const QGroupBox *g, const QWidget *top, const WindowCheck &check,
                  const std::vector<const QWidget *> &shown, const std::vector<QRect> &places, QStringList &findings) {
  const QRect caption = captionRect(g);
  if (caption.isEmpty()) {
    return;
  }
  // The caption is moved into top's coordinates to compare it with the places LookOver kept.
  const QRect at(g->mapTo(top, caption.topLeft()), caption.size());
  const QString name = ControlName(g) + QStringLiteral(" caption");
  for (std::size_t k = 0; k < shown.size(); ++k) {
    const QRect both = at & places[k];
    // Only the order caption-then-control excuses here, with "Name caption" as the first name,
    // unlike intended, which accepts either order.
    const bool excused = std::any_of(check.overlaps.begin(), check.overlaps.end(), [&](const IntendedOverlap &o) {
      return o.first == name && matches(o.second, shown[k]);
    });
    // Only the group's own descendants are reported, and shared areas under 2 px either way are
    // ignored.
    if (both.width() >= 2 && both.height() >= 2 && isAncestor(g, shown[k]) && !excused) {
      findings << QStringLiteral("%1 lies over the caption of %2 by %3 x %4 px")
                      .arg(ControlName(shown[k]), ControlName(g))
                      .arg(both.width())
                      .arg(both.height());
    }
  }
}

bool intended(const WindowCheck &check, const QWidget *a, const QWidget *b) {
  return std::any_of(check.overlaps.begin(), check.overlaps.end(), [a, b](const IntendedOverlap &o) {
    // Either pairing of the two patterns excuses the pair, so the order in the list does not
    // matter.
    return (matches(o.first, a) && matches(o.second, b)) || (matches(o.first, b) && matches(o.second, a));
  });
}

bool pastEdgeIntended(const WindowCheck &check, const QWidget *w, const QString &panel) {
  return std::any_of(check.pastEdge.begin(), check.pastEdge.end(), [w, &panel](const IntendedOverlap &o) {
    // The second name is compared as plain text with the name checkEdges builds: "window", "its
    // panel" or the panel's ControlName; "*" accepts any.
    return matches(o.first, w) && (o.second == QLatin1String("*") || o.second == panel);
  });
}

// How far a rectangle reaches past another one on its farthest side, in pixels.
int reachPast(const QRect &inner, const QRect &outer) {
  // Each term is how far inner passes outer on one side; 0 caps the result when inner lies within.
  // Inner left -3 and right 110 in an outer spanning 0 to 100 gives 10.
  return std::max({outer.left() - inner.left(), inner.right() - outer.right(), outer.top() - inner.top(),
                   inner.bottom() - outer.bottom(), 0});
}

// A control shown past the edge of the panel that holds it is cut there; one past the window's
// edge is not seen at all. Both are placed wrong.
void checkEdges(const QWidget *w, const QWidget *top, const WindowCheck &check, QStringList &findings) {
  // Only the direct parent is checked, in its own coordinates; the window check runs only when the
  // panel check reports nothing.
  const QWidget *panel = w->parentWidget();
  if (panel != nullptr && panel != top) {
    const int past = reachPast(w->geometry(), panel->rect());
    const QString name = panel->objectName().isEmpty() ? QStringLiteral("its panel") : ControlName(panel);
    // One pixel past the edge is tolerated.
    if (past > 1 && !pastEdgeIntended(check, w, name)) {
      findings << QStringLiteral("%1 runs %2 px past %3").arg(ControlName(w)).arg(past).arg(name);
      return;
    }
  }
  // The window's edge is measured in top's coordinates, so a control deep in nested panels is
  // still caught.
  const int past = reachPast(QRect(w->mapTo(top, QPoint(0, 0)), w->size()), top->rect());
  if (past > 1 && !pastEdgeIntended(check, w, QStringLiteral("window"))) {
    findings << QStringLiteral("%1 runs %2 px past the window").arg(ControlName(w)).arg(past);
  }
}

// True when w is the panel or lies inside it.
bool insideOf(const QWidget *w, const QWidget *panel) { return w == panel || isAncestor(panel, w); }

// The pixels in which two pictures of one size differ (all of them when the sizes differ).
long differingPixels(const QImage &first, const QImage &second) {
  // Pictures of different sizes count every pixel of the first one.
  if (first.size() != second.size()) {
    return static_cast<long>(first.width()) * first.height();
  }
  // After converting both pictures to RGB32, each pixel is one QRgb, compared as an integer
  // whatever the source formats were.
  const QImage a = first.convertToFormat(QImage::Format_RGB32);
  const QImage b = second.convertToFormat(QImage::Format_RGB32);
  long differ = 0;
  for (int y = 0; y < a.height(); ++y) {
    const auto *la = reinterpret_cast<const QRgb *>(a.constScanLine(y));
    const auto *lb = reinterpret_cast<const QRgb *>(b.constScanLine(y));
    for (int x = 0; x < a.width(); ++x) {
      differ += la[x] != lb[x] ? 1 : 0;
    }
  }
  return differ;
}

// The overlay must show exactly its own picture where it is seen, lie above every sibling shown
// across it, and get the clicks made within it. (Grabbing paints, which Qt does not count as a
// constant operation.)
void checkOverlay(const QWidget *o, const QWidget *top, const QImage &window, QStringList &findings) {
  const QRect seen = visibleRect(o, top);
  if (seen.isEmpty()) {
    return;
  }
  // Grabs only the visible part, mapped back into o's coordinates, to compare with the same
  // rectangle of the window's grab; grab is not const, hence the cast.
  const QImage own = const_cast<QWidget *>(o)->grab(QRect(o->mapFrom(top, seen.topLeft()), seen.size())).toImage();
  const QImage shown = window.copy(seen);
  if (const long differ = differingPixels(own, shown); differ > 0) {
    findings << QStringLiteral("%1 shows %2 of %3 pixels that are not its own")
                    .arg(ControlName(o))
                    .arg(differ)
                    .arg(static_cast<long>(own.width()) * own.height());
  }
  const QWidget *parent = o->parentWidget();
  if (parent != nullptr) {
    const QObjectList &siblings = parent->children();
    // Siblings after o in the child list paint above it, so any visible one that intersects o is
    // reported.
    for (auto k = siblings.indexOf(const_cast<QWidget *>(o)) + 1; k < siblings.size(); ++k) {
      const auto *s = qobject_cast<const QWidget *>(siblings[k]);
      if (s != nullptr && !s->isWindow() && s->isVisibleTo(top) && s->geometry().intersects(o->geometry())) {
        findings << QStringLiteral("%1 lies over the panel %2").arg(ControlName(s), ControlName(o));
      }
    }
  }
  constexpr int kSteps = 8;
  int lost = 0;
  for (int i = 0; i <= kSteps; ++i) {
    for (int j = 0; j <= kSteps; ++j) {
      // A 9 x 9 grid of points runs from corner to corner of the seen part: 81 px wide gives x
      // steps of 80 * i / 8 = 10 px.
      const QPoint at(seen.left() + (seen.width() - 1) * i / kSteps, seen.top() + (seen.height() - 1) * j / kSteps);
      const QWidget *hit = top->childAt(at);
      // childAt gives the deepest child under the point; a miss, or a widget outside o, counts as
      // a click lost.
      lost += hit == nullptr || !insideOf(hit, o) ? 1 : 0;
    }
  }
  if (lost > 0) {
    findings << QStringLiteral("%1 lets %2 of %3 clicks within it through")
                    .arg(ControlName(o))
                    .arg(lost)
                    .arg((kSteps + 1) * (kSteps + 1));
  }
}

} // namespace

QString ControlName(const QWidget *w) {
  // A non-negative "Index" property adds the index: object name "VarPar" with Index 3 gives
  // "VarPar(3)"; otherwise the bare name.
  const QVariant index = w->property("Index");
  if (index.isValid() && index.toInt() >= 0) {
    return QStringLiteral("%1(%2)").arg(w->objectName()).arg(index.toInt());
  }
  return w->objectName();
}

QRect ShownRect(const QWidget *w, const QWidget *top) { return visibleRect(w, top); }

QStringList LookOver(const QWidget *top, const WindowCheck &check, int *looked) {
  QStringList findings;
  std::vector<const QWidget *> shown;
  std::vector<QRect> places;
  // findChildren collects every descendant, so each overlap is named with the control seen earlier
  // first.
  const QList<QWidget *> all = top->findChildren<QWidget *>();
  for (const QWidget *w : all) {
    // Named group boxes get the text and edge checks but stay out of the overlap list.
    const bool group = qobject_cast<const QGroupBox *>(w) != nullptr && !w->objectName().isEmpty();
    if ((!isControl(w) && !group) || insideControl(w, top) || !w->isVisibleTo(top)) {
      continue;
    }
    const QRect seen = visibleRect(w, top);
    if (seen.isEmpty()) {
      continue;
    }
    checkText(w, top, check, findings);
    checkEdges(w, top, check, findings);
    if (looked != nullptr) {
      // Only controls that got as far as the checks are counted.
      ++*looked;
    }
    if (group) {
      continue;
    }
    // Each control is compared only with the controls kept before it, so each pair is tested once;
    // a parent and its child are never a finding.
    for (std::size_t k = 0; k < shown.size(); ++k) {
      const QRect both = seen & places[k];
      // Controls that only touch at an edge, as twips rounded to pixels leave them, do not cover each other.
      if (both.width() < 2 || both.height() < 2 || isAncestor(shown[k], w) || isAncestor(w, shown[k]) ||
          intended(check, shown[k], w)) {
        continue;
      }
      findings << QStringLiteral("%1 and %2 overlap by %3 x %4 px")
                      .arg(ControlName(shown[k]), ControlName(w))
                      .arg(both.width())
                      .arg(both.height());
    }
    shown.push_back(w);
    places.push_back(seen);
  }
  // Captions are checked once every kept control is in the list.
  for (const QWidget *w : all) {
    const auto *g = qobject_cast<const QGroupBox *>(w);
    if (g != nullptr && !g->objectName().isEmpty() && g->isVisibleTo(top) && !insideControl(g, top)) {
      checkCaption(g, top, check, shown, places, findings);
    }
  }
  if (!check.overlays.isEmpty()) {
    // The window is grabbed, which paints it, only when overlays are listed.
    const QImage window = const_cast<QWidget *>(top)->grab().toImage();
    for (const QWidget *w : all) {
      if (!w->isWindow() && w->isVisibleTo(top) && matchesAny(check.overlays, w)) {
        checkOverlay(w, top, window, findings);
      }
    }
  }
  // Each disabled pattern must match a named widget, even a hidden one or one inside a control; a
  // pattern that matches none is reported too.
  for (const QString &name : check.disabled) {
    bool found = false;
    for (const QWidget *w : all) {
      if (!w->objectName().isEmpty() && matches(name, w)) {
        found = true;
        if (w->isEnabled()) {
          findings << QStringLiteral("%1 is enabled; it must stay disabled").arg(ControlName(w));
        }
      }
    }
    if (!found) {
      findings << QStringLiteral("%1: no such control to be disabled").arg(name);
    }
  }
  return findings;
}

QStringList FitsWorkingArea(const QWidget *window, QSize workingArea, int titleBar) {
  QStringList findings;
  // The title bar comes off the height only: a 1280 x 1024 area with a 30 px bar leaves 1280 x
  // 994.
  const QSize room(workingArea.width(), workingArea.height() - titleBar);
  // An unnamed window is named by its title.
  const QString name = window->objectName().isEmpty() ? window->windowTitle() : window->objectName();
  // The inner size: a window manager's title bar is counted by titleBar, its thin borders not. A
  // maximised window has the size the window manager gives it (offscreen, the whole screen): only
  // its minimum is its own.
  const QSize size = window->size();
  if (!window->isMaximized() && (size.width() > room.width() || size.height() > room.height())) {
    findings << QStringLiteral("%1 is %2 x %3 px; the working area less a title bar is %4 x %5")
                    .arg(name)
                    .arg(size.width())
                    .arg(size.height())
                    .arg(room.width())
                    .arg(room.height());
  }
  // The minimum size is checked even for a maximised window.
  const QSize least = window->minimumSize();
  if (least.width() > room.width() || least.height() > room.height()) {
    findings << QStringLiteral("%1 takes no less than %2 x %3 px; the working area less a title bar is %4 x %5")
                    .arg(name)
                    .arg(least.width())
                    .arg(least.height())
                    .arg(room.width())
                    .arg(room.height());
  }
  return findings;
}

QStringList Unexpected(const QStringList &findings, const std::vector<KnownFinding> &known) {
  QStringList left;
  for (const QString &f : findings) {
    // A finding is dropped when any known start is a prefix of it; the rest keep their order.
    if (std::none_of(known.begin(), known.end(), [&f](const KnownFinding &k) { return f.startsWith(k.start); })) {
      left << f;
    }
  }
  return left;
}

} // namespace orq
