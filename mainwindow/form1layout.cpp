// The main window's layout and interface texts: the places come from the layout function, the
// widget work of each panel from the panel itself.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVariant>

#include "mainwindow/core/form1design.h"
#include "mainwindow/core/texts.h"
#include "mainwindow/form1.h"
#include "mainwindow/tabpanels.h"
#include "ui/controltext.h"

namespace orq {

void Form1::applyLayout(const Form1LayoutResult &layout) {
  for (const Form1Placement &p : layout.places) {
    const ControlName c = ParseControlKey(p.key);
    controls_.place(ctl<QWidget>(c.name.c_str(), c.index), p.place);
  }
  for (const Form1Visibility &v : layout.visibility) {
    const ControlName c = ParseControlKey(v.key);
    ctl<QWidget>(c.name.c_str(), c.index)->setVisible(v.visible);
  }
}

void Form1::Layout(int W, int H) {
  const Form1LayoutResult layout = ComputeForm1Layout(W, H, app_.Marge);
  applyLayout(layout);
  metrics_ = layout.metrics;
  proportionVue_ = layout.ProportionVue;
  tabStripHeight_ = layout.TabStripHeight;
  app_.table.ProportionVue = proportionVue_;

  ctl<QLabel>("Label5")->setBackgroundRole(QPalette::Button);
  for (int i = 1; i < 7; ++i) {
    ctl<QLabel>("Label10", i)->setText(QString::number(i));
  }
  for (const auto &panel : panels_) {
    panel->arrange(metrics_);
  }
  // The band lists run from the highest band.
  auto *combo = ctl<QComboBox>("Combo5");
  auto *list4 = ctl<QListWidget>("List4");
  combo->clear();
  list4->clear();
  for (int i = 0; i <= 22; ++i) {
    const QString item = QString::fromStdString(BandListItem(i));
    combo->addItem(item);
    list4->addItem(item);
  }
  connectEdits();
}

void Form1::Translation() {
  const bool debug = ctl<QAction>("MenuDebug")->isChecked();
  for (const TextRow &row : MainWindowTexts()) {
    QObject *c = control(QString::fromStdString(row.control), row.index);
    std::optional<bool> visible;
    std::optional<int> size;
    if (row.also == TextAlso::DebugOnly) {
      visible = debug;
      // The parameter captions follow the table model, which must keep them as hidden as this.
      if (row.control == "Label1" && row.index >= 0 && row.index < kParRows) {
        app_.table.Label1[static_cast<std::size_t>(row.index)].Visible = debug;
      }
    } else if (row.also == TextAlso::Hidden) {
      visible = false;
    } else if (row.also == TextAlso::FontSize) {
      size = row.fontSize;
    }
    ApplyControlText(c, row.caption, row.tooltip, visible, size, app_.LangueRusse, app_.PoliceEcran);
  }
  ctl<QPushButton>("Command16", 0)
      ->setProperty("Tag", QString::fromStdString(PickLanguage(kSnapshotTooltipPair, app_.LangueRusse)));
}

} // namespace orq
