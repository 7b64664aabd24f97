/*
 * Applies one interface-text entry to a QWidget or a QAction: font family, caption, tooltip,
 * visibility and point size. Caption and tooltip pass through PickLanguage with the russian flag.
 * A caption reaches only actions, buttons, labels and group-box titles. A caption or tooltip that
 * TrimBlanks leaves empty changes nothing.
 */
#include "ui/controltext.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QVariant>
#include <QWidget>

#include "engine/language.h"
#include "engine/module1.h"

namespace orq {

void ApplyControlText(QObject *ctl, const std::string &caption, const std::string &toolTip,
                      std::optional<bool> visibleTag, std::optional<int> fontSize, bool russian,
                      const std::string &fontName) {
  if (ctl == nullptr) {
    return;
  }
  auto *w = qobject_cast<QWidget *>(ctl);
  auto *a = qobject_cast<QAction *>(ctl);
  // The family is set first. The size step later reads the font back, so it keeps this family.
  if (!fontName.empty() && w != nullptr) {
    QFont f = w->font();
    f.setFamily(QString::fromStdString(fontName));
    w->setFont(f);
  }
  if (!TrimBlanks(caption).empty()) {
    const QString text = QString::fromStdString(PickLanguage(caption, russian));
    if (a != nullptr) {
      a->setText(text);
    } else if (auto *b = qobject_cast<QAbstractButton *>(ctl)) {
      b->setText(text);
    } else if (auto *l = qobject_cast<QLabel *>(ctl)) {
      l->setText(text);
    } else if (auto *g = qobject_cast<QGroupBox *>(ctl)) {
      g->setTitle(text);
    }
  }
  if (!TrimBlanks(toolTip).empty()) {
    const QString tip = QString::fromStdString(PickLanguage(toolTip, russian));
    if (a != nullptr) {
      a->setToolTip(tip);
    } else if (w != nullptr) {
      w->setToolTip(tip);
    }
  }
  if (visibleTag) {
    if (a != nullptr) {
      a->setVisible(*visibleTag);
    } else if (w != nullptr) {
      w->setVisible(*visibleTag);
    }
    // Tag is written as the text "True" or "False" on both actions and widgets, whether or not the
    // cast succeeded.
    ctl->setProperty("Tag", *visibleTag ? QStringLiteral("True") : QStringLiteral("False"));
  }
  // A size without a widget, as on an action, is ignored.
  if (fontSize && w != nullptr) {
    QFont f = w->font();
    f.setPointSize(*fontSize);
    w->setFont(f);
  }
}

} // namespace orq
