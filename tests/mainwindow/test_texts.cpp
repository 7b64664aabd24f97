/*
 * Checks how interface texts reach the main window. PickLanguage picks one half of a
 * "first==second" pair, and MainWindowTexts supplies the rows that Form1::Translation applies to a
 * window laid out at 15000 by 12000. ApplyControlText sets a single control. The fixture tests
 * read each caption back through whichever Qt class the named control is. Visibility chosen by a
 * row is mirrored into a "Tag" property that holds "False" for a hidden control.
 */
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "mainwindow/core/texts.h"
#include "mainwindow/form1.h"
#include "ui/controltext.h"

namespace orq {
namespace {

TEST(PickLanguage, HalvesOfTextPairs) {
  struct Case {
    std::string text;
    bool russian;
    std::string shown;
  };
  // The split is at the first "==", so "a==b==c" gives "b==c" by default and "a" when asked for
  // the first half. A text with no "==", or with only a single "=", is shown unchanged either way,
  // and blanks around a half are kept. The 300-character text is expected back whole even though
  // it holds "==".
  const Case cases[] = {
      {"Plain", false, "Plain"},
      {"Plain", true, "Plain"},
      {"Один==One", false, "One"},
      {"a==b==c", false, "b==c"},
      {"a==b==c", true, "a"},
      {"==Start", false, "Start"},
      {"End==", false, ""},
      {"a=b", false, "a=b"},
      {"Сохранить ==Save ", false, "Save "},
      {std::string(300, 'x') + "==tail", false, std::string(300, 'x') + "==tail"},
  };
  for (const Case &c : cases) {
    // The streamed text names the failing case in the report.
    EXPECT_EQ(PickLanguage(c.text, c.russian), c.shown) << c.text;
  }
}

TEST(InterfaceTexts, PairsEverywhereExceptThePlainTexts) {
  const std::vector<TextRow> rows = MainWindowTexts();
  // DebugOnly rows are counted before the label skip below, so label rows count too; the 15
  // matches the fifteen items of the debug test further down.
  int debugOnly = 0;
  for (const TextRow &r : rows) {
    debugOnly += r.also == TextAlso::DebugOnly ? 1 : 0;
    // These rows are exempt only from the tooltip check that follows.
    if (r.control == "Label1" || r.control == "Label2" || r.control == "Label3") {
      continue; // line labels of the project file
    }
    // "Close SPL" is the one tooltip allowed to be a plain text without a pair.
    if (!r.tooltip.empty() && r.tooltip != "Close SPL") {
      EXPECT_NE(r.tooltip.find("=="), std::string::npos) << r.control << r.index;
    }
  }
  EXPECT_EQ(debugOnly, 15);
}

class TranslationTest : public ::testing::Test {
protected:
  Application app;
  Form1 form{app};
  void SetUp() override {
    // Each test starts from a window that is laid out and already translated once, so controls
    // exist by name and carry their texts.
    form.Layout(15000, 12000);
    form.Translation();
  }
  // Tries button, label, action and group box in turn; any other class, or no control, yields an
  // empty string, which then fails the comparisons.
  QString text(const char *name, int index = -1) {
    QObject *o = form.control(name, index);
    if (auto *b = qobject_cast<QAbstractButton *>(o)) {
      return b->text();
    }
    if (auto *l = qobject_cast<QLabel *>(o)) {
      return l->text();
    }
    if (auto *a = qobject_cast<QAction *>(o)) {
      return a->text();
    }
    if (auto *g = qobject_cast<QGroupBox *>(o)) {
      return g->title();
    }
    return {};
  }
  bool hidden(const char *name, int index = -1) {
    QObject *o = form.control(name, index);
    // Actions are not widgets, so their visibility is read through isVisible instead of isHidden.
    if (auto *a = qobject_cast<QAction *>(o)) {
      return !a->isVisible();
    }
    return qobject_cast<QWidget *>(o)->isHidden();
  }
};

TEST_F(TranslationTest, CaptionsKeepTheirBlanksAndLines) {
  // Indexes are zero-based while the shown number is one more: index 25 reads "Hinge  26". The
  // double blank survives translation.
  EXPECT_EQ(text("Label2", 0), "Hinge  1");
  EXPECT_EQ(text("Label2", 25), "Hinge  26");
  EXPECT_EQ(text("Command18", 0), "# 1");
  EXPECT_EQ(text("Command18", 6), "# 7");
  EXPECT_EQ(form.widget("Command18", 6)->toolTip(), "Listening plane  # 7");
  // An embedded CR LF inside a caption is kept as written.
  EXPECT_EQ(text("Command33"), "Splay angles are set up manually in the table \r\n\"Splay angles\"");
  EXPECT_EQ(text("Label1", 20), "Ver. Dispersion");
  EXPECT_EQ(text("Label3", 2), "Yb");
  EXPECT_EQ(text("TabStripOption", 10), "Listening planes");
  EXPECT_EQ(text("MenuGarder"), "Save ");
  // Leading blanks are kept too: 51 spaces, then "X".
  EXPECT_EQ(text("MenuPtClear"), QString(51, ' ') + "X");
  EXPECT_EQ(text("Menu", 4), "Help");
  EXPECT_EQ(form.widget("Command5", 12)->toolTip(), "Exit program");
  // A row can store its text in the "Tag" property instead of a visible caption.
  EXPECT_EQ(form.widget("Command16", 0)->property("Tag").toString(), "View saved snapshot");
}

TEST_F(TranslationTest, DebugOnlyItemsFollowTheDebugMarkAtTheNextRun) {
  const std::vector<std::pair<const char *, int>> debugItems = {{"Label1", 1},
                                                                {"Label1", 2},
                                                                {"Label1", 6},
                                                                {"Label1", 7},
                                                                {"Label1", 11},
                                                                {"Label1", 14},
                                                                {"Label1", 17},
                                                                {"Label1", 18},
                                                                {"Label1", 19},
                                                                {"Label1", 21},
                                                                {"Label1", 24},
                                                                {"MenuCarte", -1},
                                                                {"MenuDistribution", -1},
                                                                {"MenuFont", -1},
                                                                {"MenuNuage", -1}};
  for (auto [n, i] : debugItems) {
    EXPECT_TRUE(hidden(n, i)) << n << i;
    // Hidden debug items record the state as the text "False" in Tag.
    EXPECT_EQ(form.control(n, i)->property("Tag").toString(), "False");
  }
  EXPECT_FALSE(hidden("Label1", 0));
  form.action("MenuDebug")->setChecked(true);
  // Checking MenuDebug alone changes nothing; only the next Translation call reads the mark.
  EXPECT_TRUE(hidden("Label1", 1)); // only the next run shows them
  form.Translation();
  for (auto [n, i] : debugItems) {
    EXPECT_FALSE(hidden(n, i)) << n << i;
  }
}

TEST_F(TranslationTest, EveryRowNamesAControlOfTheWindow) {
  for (const TextRow &r : MainWindowTexts()) {
    QObject *o = form.control(QString::fromStdString(r.control), r.index);
    ASSERT_NE(o, nullptr) << r.control << "(" << r.index << ")";
    if (!r.caption.empty()) {
      // A caption lands on a control that shows one.
      EXPECT_EQ(text(r.control.c_str(), r.index), QString::fromStdString(PickLanguage(r.caption)))
          << r.control << "(" << r.index << ")";
    }
  }
}

TEST_F(TranslationTest, HiddenRowAndFontSizes) {
  EXPECT_TRUE(hidden("Label4", 26));
  EXPECT_EQ(form.widget("Label4", 26)->property("Tag").toString(), "False");
  // Rows can also set a font size per control.
  EXPECT_EQ(form.widget("Combo5")->font().pointSize(), 6);
  EXPECT_EQ(form.widget("TextComment")->font().pointSize(), 12);
}

TEST(ApplyControlText, BlankTextsLeaveThePropertiesAndVisibilityGoesToTag) {
  QLabel l;
  l.setText("old");
  l.setToolTip("old tip");
  // An all-blank caption and an empty tooltip change nothing, and no Tag is created.
  ApplyControlText(&l, "   ", "");
  EXPECT_EQ(l.text(), "old");
  EXPECT_EQ(l.toolTip(), "old tip");
  EXPECT_FALSE(l.property("Tag").isValid());
  // The optional false hides the label and writes Tag "False"; the 9 becomes the point size.
  ApplyControlText(&l, "Новое==New ", "Подсказка==Tip", false, 9);
  EXPECT_EQ(l.text(), "New ");
  EXPECT_EQ(l.toolTip(), "Tip");
  EXPECT_TRUE(l.isHidden());
  EXPECT_EQ(l.property("Tag").toString(), "False");
  EXPECT_EQ(l.font().pointSize(), 9);
  // The trailing true selects the first half of the pair instead of the second.
  ApplyControlText(&l, "Новое==New", "", std::nullopt, std::nullopt, true);
  EXPECT_EQ(l.text(), "Новое");
}

} // namespace
} // namespace orq
