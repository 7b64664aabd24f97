// The Modules tab's commands in the working window: saving under another name, the splitting and
// its end, and the panel's layout.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionFrame>
#include <gtest/gtest.h>

#include "engine/fronts.h"
#include "engine/modelfile.h"
#include "engine/module1.h"
#include "engine/modulecommands.h"
#include "engine/tablemodel.h"
#include "tests/mainwindow/startup_fixture.h"

namespace orq {
namespace {

// Each test starts from the window loaded with the sizes 15000 and 12000 and past the start
// screen, so every test begins on the default project.
class ModulesWindow : public StartUp {
protected:
  void SetUp() override {
    StartUp::SetUp();
    form->Form_Load(env(), 15000, 12000);
    form->MenuContinue_Click();
    // The messages are cleared last, so a test that expects no message sees only what its own
    // calls raised, not what loading and continuing reported.
    dialogs.messages.clear();
  }
  // True only when all five save commands are enabled: the three menu actions and the two buttons.
  // The tests read false as saving withdrawn without saying which command is off.
  bool saveOffered() const {
    return form->action("MenuGarder")->isEnabled() && form->action("MenuGarderA")->isEnabled() &&
           form->action("MenuDefault")->isEnabled() && form->widget("Command5", 2)->isEnabled() &&
           form->widget("Command23")->isEnabled();
  }
};

// The queued file name answers the file dialog that Command15 index 4 opens. The test then expects
// the file on disk, the principal model renamed to the base name without extension, and both
// combos showing that name.
TEST_F(ModulesWindow, SaveAsWritesTheModelAndTheListsSelectIt) {
  dialogs.files.push_back(exe() + "QA100B.lspk");
  form->Command15_Click(4);
  EXPECT_TRUE(dialogs.messages.empty()) << dialogs.lastMessage();
  EXPECT_TRUE(FileExists(exe() + "QA100B.lspk"));
  EXPECT_EQ(ModeleName(app.project.ModelePrincipal), "QA100B");
  EXPECT_EQ(static_cast<QComboBox *>(form->widget("Combo3"))->currentText(), "QA100B");
  EXPECT_EQ(static_cast<QComboBox *>(form->widget("Combo1"))->currentText(), "QA100B");
}

TEST_F(ModulesWindow, ASplitDisablesSavingTheProjectForTheRun) {
  EXPECT_TRUE(saveOffered());
  // A flat model splits nothing.
  form->MenuLaboratoire_Click();
  EXPECT_TRUE(saveOffered());

  // Type 7 with a sagitta of 3 makes a curved front. On this project the splitting then yields 25
  // elements with none queued, records element 1 as off, and withdraws saving.
  app.project.ModelePrincipal.Type = 7;
  app.project.ModelePrincipal.Sagitta = 3;
  form->MenuLaboratoire_Click();
  EXPECT_EQ(app.project.NbElements, 25);
  EXPECT_EQ(app.project.NbQueue, 0);
  EXPECT_EQ(app.project.ElementsOff, " 1 ");
  EXPECT_FALSE(saveOffered());
  // With a split project, "Save" of the model is refused with the split-model message instead of
  // writing.
  form->Command15_Click(1);
  EXPECT_EQ(dialogs.lastMessage(), kSplitModelNotSaved);
  dialogs.messages.clear();
  // cancel starts true, so seeing it cleared shows that the window closes without asking anything
  // about the split project.
  bool cancel = true;
  form->Form_Unload(cancel);
  EXPECT_FALSE(cancel);
  EXPECT_TRUE(dialogs.messages.empty());

  // "Cancel" loads the chosen model again from its file: that model may be saved again, the
  // project may not.
  form->Command15_Click(5);
  // Reloading resets Type to 0 and lets the engine save the model again, yet the project commands
  // stay off. So saveOffered remains false while "Save" (index 1) now passes without a message.
  EXPECT_FALSE(saveOffered());
  EXPECT_EQ(app.project.ModelePrincipal.Type, 0);
  EXPECT_TRUE(ModelSaveAllowed(app.engine));
  dialogs.messages.clear();
  form->Command15_Click(1);
  EXPECT_TRUE(dialogs.messages.empty()) << dialogs.lastMessage();
}

TEST_F(ModulesWindow, TheSchemeMarginAndTheFrontShapes) {
  form->Command1_Click();
  EXPECT_FALSE(form->widget("Picture9")->isHidden());
  // Two clicks of Command13 index 1 leave MargeSchema at 0.4, and closing the scheme with Command1
  // sets it back to 0.2.
  form->Command13_Click(1);
  form->Command13_Click(1);
  EXPECT_FLOAT_EQ(form->MargeSchema, 0.4F);
  form->Command1_Click();
  EXPECT_TRUE(form->widget("Picture9")->isHidden());
  EXPECT_FLOAT_EQ(form->MargeSchema, 0.2F);
  auto *shapes = static_cast<QComboBox *>(form->widget("Combo4"));
  ASSERT_EQ(shapes->count(), 25);
  EXPECT_EQ(shapes->itemText(24), "Up-Bow-Flat");
  // Choosing item 5 sets the model's Type to 5 and writes the same value as text into VarMod row
  // 20.
  form->Combo4_Scroll(5);
  EXPECT_EQ(app.project.ModelePrincipal.Type, 5);
  EXPECT_EQ(app.table.VarMod[20].Text, "5");
}

TEST_F(ModulesWindow, NoTwoShownControlsOfThePanelOverlap) {
  std::vector<std::pair<std::string, QRect>> placed;
  // Records each shown widget's rectangle in twips, labelled name(index) for the failure message.
  // Absent or hidden widgets are skipped, so the loops may name indexes that do not exist; index
  // -1 asks for a control that has no index.
  const auto add = [&](const char *name, int index) {
    const QWidget *w = form->widget(name, index);
    if (w != nullptr && !w->isHidden()) {
      placed.emplace_back(std::string(name) + "(" + std::to_string(index) + ")", form->twips(w));
    }
  };
  for (int i = 0; i <= 26; ++i) {
    add("Label4", i);
    add("VarMod", i);
  }
  for (int i = 1; i <= 5; ++i) {
    add("Command15", i);
  }
  for (const char *name : {"Combo2", "Combo3", "Combo4", "Command1", "Command7", "File1", "Command23"}) {
    add(name, -1);
  }
  // Requiring more than 40 rectangles stops a lookup that finds nothing from passing the overlap
  // check with nothing compared.
  ASSERT_GT(placed.size(), 40u);
  // Each unordered pair is compared once: j starts after i, so n rectangles give n(n-1)/2 checks.
  for (std::size_t i = 0; i < placed.size(); ++i) {
    for (std::size_t j = i + 1; j < placed.size(); ++j) {
      EXPECT_FALSE(placed[i].second.intersects(placed[j].second))
          << placed[i].first << " and " << placed[j].first << " " << placed[i].second.x() << "," << placed[i].second.y()
          << " " << placed[i].second.width() << "x" << placed[i].second.height() << " / " << placed[j].second.x() << ","
          << placed[j].second.y() << " " << placed[j].second.width() << "x" << placed[j].second.height();
    }
  }
}

TEST_F(ModulesWindow, EveryCaptionOfThePanelAndThePolarFromFileBoxShowsWhole) {
  for (int i = 0; i <= 26; ++i) {
    const auto *label = static_cast<const QLabel *>(form->widget("Label4", i));
    if (label != nullptr && !label->isHidden()) {
      EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
          << i << " " << label->text().toStdString();
    }
  }
  const auto *fromFile = static_cast<const QCheckBox *>(form->widget("Check4"));
  EXPECT_LE(fromFile->sizeHint().width(), fromFile->width());
  EXPECT_LE(fromFile->geometry().right(), form->widget("Picture7")->geometry().left());
}

// The width a line edit has for its text: inside its frame, its margins and the edit's own
// two-pixel margin on each side.
int textRoom(const QLineEdit *edit) {
  QStyleOptionFrame opt;
  opt.initFrom(edit);
  opt.rect = edit->rect();
  // The frame width is set as the line edit sets it for itself, so the style returns the contents
  // rectangle the widget draws in.
  opt.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, edit);
  const QRect inner = edit->style()->subElementRect(QStyle::SE_LineEditContents, &opt, edit);
  const QMargins m = edit->textMargins();
  // For example, a 100-pixel contents rectangle with no text margins leaves 96 pixels for text.
  return inner.width() - m.left() - m.right() - 4;
}

TEST_F(ModulesWindow, ModuleBoxesShowTheirWholeValues) {
  Modele &model = app.project.ModelePrincipal;
  model.SplLF = 134;
  model.SplHF = 141.5F;
  model.Piston = 40.64F;
  model.Weight = 117.9F;
  model.WeightBB = 105.25F;
  // RenouvelerTable with 16 and then ShowTable carry the edited values into the boxes. The assert
  // on row 16 confirms the display changed before any width is measured.
  RenouvelerTable(form->core(), 16);
  form->ShowTable();
  ASSERT_EQ(static_cast<QLineEdit *>(form->widget("VarMod", 16))->text(), "134.0 dB");
  // Box 0 gives the design width against which every other box is measured.
  const int designWidth = form->twips(form->widget("VarMod", 0)).width();
  for (int i = 1; i <= 25; ++i) {
    const auto *box = static_cast<const QLineEdit *>(form->widget("VarMod", i));
    if (box->isHidden()) {
      continue;
    }
    EXPECT_LE(box->fontMetrics().horizontalAdvance(box->text()), textRoom(box))
        << i << " " << box->text().toStdString();
    const int width = form->twips(box).width();
    // Row 20 is laid out at half the design width, rounded up: a design width of 1801 twips gives
    // 901. Every other shown box must be wider than 1000 twips and no wider than the design width.
    if (i == 20) {
      EXPECT_EQ(width, (designWidth + 1) / 2);
    } else {
      EXPECT_GT(width, 1000) << i;
      EXPECT_LE(width, designWidth) << i;
    }
  }
}

} // namespace
} // namespace orq
