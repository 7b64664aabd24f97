/*
 * Keeps the names of the program folder's usable model files and one selection index per list, and
 * turns each selection made from code into that list's click, which loads a model through
 * LoadModelFile and then calls the window hooks. Combo2 positions are one higher than name indexes
 * because "None" sits at position 0. RemplirModeles must run first: it fills names_ and may have
 * the table reader make the model files. SelectModelInMemory only sets indexes, while select and
 * selectIfDifferent can load files.
 */
#include "engine/modellists.h"

#include <algorithm>
#include <filesystem>

#include "engine/compat.h"
#include "engine/module1.h"

namespace orq {

namespace {

bool hasModelExtension(const std::string &fileName) {
  const std::size_t n = std::string_view(kModelExtension).size();
  // The name must be longer than the extension, so a file named only ".lspk" is refused. Only the
  // suffix is lowered before it is compared with the lower-case extension.
  return fileName.size() > n && LowerAscii(fileName.substr(fileName.size() - n)) == kModelExtension;
}

// Files of the folder (not folders), by name.
std::vector<std::string> folderFiles(const std::string &folder) {
  namespace fs = std::filesystem;
  std::vector<std::string> out;
  std::error_code ec;
  // An empty folder lists the current directory, and a folder that cannot be opened gives an empty
  // list. Names are joined to the folder by plain concatenation, both here and in ListModelFiles.
  fs::directory_iterator it(folder.empty() ? "." : folder, ec);
  if (ec)
    return out;
  for (const auto &entry : it) {
    const std::string name = entry.path().filename().string();
    if (FileExists(folder + name))
      out.push_back(name);
  }
  return out;
}

// A digit from 1 to 4 picks entry digit - 1, so "3" gives "QA300".
const char *const kBuiltInByDigit[] = {"QA100", "QA200", "QA300", "QA500"};

} // namespace

std::vector<std::string> ListModelFiles(const std::string &folder) {
  std::vector<std::string> names;
  for (const std::string &file : folderFiles(folder)) {
    if (!hasModelExtension(file))
      continue;
    std::error_code ec;
    const auto size = std::filesystem::file_size(folder + file, ec);
    // Only exact-size records are offered, and a file whose size cannot be read is skipped.
    if (ec || size != kModelFileSize)
      continue;
    const std::string base = file.substr(0, file.size() - std::string_view(kModelExtension).size());
    if (!IsValidUtf8(base) || !CheckModelFileName(base))
      continue;
    names.push_back(base);
  }
  // Case-insensitive order, with ties broken by byte order: "AB" sorts before "ab" because 'A' <
  // 'a'.
  std::sort(names.begin(), names.end(), [](const std::string &a, const std::string &b) {
    const std::string la = LowerAscii(a), lb = LowerAscii(b);
    return la != lb ? la < lb : a < b;
  });
  return names;
}

bool FolderHasModelFiles(const std::string &folder) {
  const auto files = folderFiles(folder);
  return std::any_of(files.begin(), files.end(), hasModelExtension);
}

int &ModelLists::selection(ModelCombo combo) {
  switch (combo) {
  case ModelCombo::Combo1:
    return combo1_;
  case ModelCombo::Combo2:
    return combo2_;
  case ModelCombo::Combo3:
    // Combo3, and any value outside the three names, falls through to combo3_.
    break;
  }
  return combo3_;
}

int ModelLists::selected(ModelCombo combo) const { return const_cast<ModelLists *>(this)->selection(combo); }

int ModelLists::count(ModelCombo combo) const {
  // Three names give Combo1 and Combo3 a count of 3 and Combo2 a count of 4.
  return static_cast<int>(names_.size()) + (combo == ModelCombo::Combo2 ? 1 : 0);
}

std::string ModelLists::text(ModelCombo combo) const {
  const int pos = selected(combo);
  if (pos < 0 || pos >= count(combo))
    return {};
  if (combo == ModelCombo::Combo2)
    return pos == 0 ? std::string(kNoTail) : names_[static_cast<std::size_t>(pos - 1)];
  return names_[static_cast<std::size_t>(pos)];
}

void ModelLists::select(ModelCombo combo, int position) {
  // Any out-of-range position, -1 included, clears the list without a click. An in-range position
  // clicks even when it is already selected.
  if (position < 0 || position >= count(combo)) {
    selection(combo) = -1;
    return;
  }
  selection(combo) = position;
  click(combo);
}

void ModelLists::selectIfDifferent(ModelCombo combo, int position) {
  // An out-of-range request becomes -1 first, so clearing a list that is already cleared does
  // nothing.
  const int wanted = (position < 0 || position >= count(combo)) ? -1 : position;
  if (wanted != selected(combo))
    select(combo, wanted);
}

void ModelLists::click(ModelCombo combo) {
  switch (combo) {
  case ModelCombo::Combo1:
    Combo1_Click();
    break;
  case ModelCombo::Combo2:
    Combo2_Click();
    break;
  case ModelCombo::Combo3:
    Combo3_Click();
    break;
  }
}

TableOutcome ModelLists::RemplirModeles(std::string_view date) {
  bool refilled = false;
  int current = -1;
  int tail = 0;
  // At most two passes. The first reads the table only when the folder has no ".lspk" at all. If
  // such files exist but none is usable (say, the wrong length), the second pass forces one table
  // read, and refilled stops any further pass.
  while (true) {
    names_.clear();
    combo1_ = combo2_ = combo3_ = -1;
    if (!FolderHasModelFiles(f_.ViaExe) && ReadModelTable(p_, f_, dialogs_, date) == TableOutcome::EndProgram)
      return TableOutcome::EndProgram;
    names_ = ListModelFiles(f_.ViaExe);
    current = -1;
    tail = 0;
    const std::string mainName = ModeleName(p_.ModelePrincipal);
    const std::string tailName = ModeleName(p_.ModeleQueue);
    for (std::size_t i = 0; i < names_.size(); ++i) {
      if (names_[i] == mainName)
        current = static_cast<int>(i);
      // The tail entry is matched against the tail record's own Name here, not against the main
      // record's TailName. With several equal names, the last one wins.
      if (names_[i] == tailName)
        tail = static_cast<int>(i) + 1;
    }
    if (!names_.empty() || refilled)
      break;
    refilled = true;
    if (ReadModelTable(p_, f_, dialogs_, date) == TableOutcome::EndProgram)
      return TableOutcome::EndProgram;
  }
  // When current is -1, both lists are cleared and no load happens.
  select(ModelCombo::Combo3, current);
  select(ModelCombo::Combo1, current);
  select(ModelCombo::Combo2, tail);
  return TableOutcome::Read;
}

void ModelLists::SelectionnerModeles() {
  const std::string mainName = ModeleName(p_.ModelePrincipal);
  const std::string tailName = ModeleTailName(p_.ModelePrincipal);
  int current = -1;
  int tail = 0;
  for (std::size_t i = 0; i < names_.size(); ++i) {
    // Entries are cleaned before comparison, as the record names are.
    const std::string entry = CleanFixedString(names_[i]);
    if (entry == mainName)
      current = static_cast<int>(i);
    if (entry == tailName)
      tail = static_cast<int>(i) + 1;
  }
  selectIfDifferent(ModelCombo::Combo3, current);
  selectIfDifferent(ModelCombo::Combo1, current);
  selectIfDifferent(ModelCombo::Combo2, tail);
}

void ModelLists::SelectModelInMemory() {
  const std::string mainName = ModeleName(p_.ModelePrincipal);
  const std::string tailName = ModeleTailName(p_.ModelePrincipal);
  // Indexes are written directly so that no click runs and nothing is reloaded. The tail falls
  // back to 0 ("None").
  combo1_ = combo3_ = -1;
  combo2_ = 0;
  for (std::size_t i = 0; i < names_.size(); ++i) {
    const std::string entry = CleanFixedString(names_[i]);
    if (entry == mainName)
      combo1_ = combo3_ = static_cast<int>(i);
    if (entry == tailName)
      combo2_ = static_cast<int>(i) + 1;
  }
}

void ModelLists::Combo1_Click() {
  const std::string name = text(ModelCombo::Combo1);
  // Nothing is selected, so there is no name and nothing to load.
  if (name.empty())
    return;
  const ModelLoadResult r = LoadModelFile(name, p_.ModelePrincipal, true, p_, f_, dialogs_);
  hooks_.modelLoaded(r);
  hooks_.refreshModelRow();
  hooks_.refreshVariables();
  // When Combo3 differs, this runs Combo3_Click, which loads the same file a second time.
  selectIfDifferent(ModelCombo::Combo3, combo1_);
}

// Only the record's TailName is set, to the chosen name or "None"; no tail model is loaded here.
void ModelLists::Combo2_Click() { SetFixedText(p_.ModelePrincipal.TailName, text(ModelCombo::Combo2)); }

void ModelLists::Combo3_Click() {
  // Saved because selecting position 0 of Combo2 runs Combo2_Click, which overwrites TailName with
  // "None".
  const auto tailBefore = p_.ModelePrincipal.TailName;
  select(ModelCombo::Combo2, 0);
  const ModelLoadResult r = LoadModelFile(text(ModelCombo::Combo3), p_.ModelePrincipal, true, p_, f_, dialogs_);
  if (!r.loaded)
    p_.ModelePrincipal.TailName = tailBefore; // the forced "None" belonged to the model that did not come
  hooks_.modelLoaded(r);
  hooks_.refreshModelRow();
  SelectionnerModeles();
  hooks_.drawModelScheme();
}

void ModelLists::ChoixModele(std::string &text, const std::string &projectPath) {
  text = TrimBlanks(text);
  // Any other single character below 5 becomes empty text, which equals no listed name, so the
  // chooser is shown.
  if (CharCount(text) == 1 && ParseNumber(text) < 5) {
    const int digit = text[0] - '0';
    text = (digit >= 1 && digit <= 4) ? kBuiltInByDigit[digit - 1] : "";
  }
  if (names_.empty()) {
    dialogs_.MsgBox("No loudspeaker model exists in the program folder " + f_.ViaExe + ": the model \"" + text +
                        "\" cannot be loaded, and the current model stays.",
                    MsgButtons::OK, MsgIcon::Exclamation);
    return;
  }
  int p = -1;
  const std::string wanted = LowerAscii(text);
  // The first case-insensitive match wins, which after sorting is the upper-case spelling of a
  // tie.
  for (std::size_t i = 0; i < names_.size(); ++i)
    if (LowerAscii(names_[i]) == wanted) {
      p = static_cast<int>(i);
      break;
    }
  if (p < 0) {
    ModelChooserRequest request;
    request.label1 = "Model " + text + " does not exist. " + projectPath;
    request.label3 = "Please will choose model which exists.";
    request.names = names_;
    request.preselected = 0;
    // Closing the chooser without a click keeps the preselection.
    const std::optional<int> choice = dialogs_.ChooseModelWithLabels(request);
    // A cancel or an out-of-range answer takes the first name.
    p = (choice && *choice >= 0 && *choice < static_cast<int>(names_.size())) ? *choice : 0;
    ChoixModeleIndex = p;
    ChoixModeleNom = names_[static_cast<std::size_t>(p)];
    text = ChoixModeleNom;
  }
  // A name matched without regard to case keeps the project's spelling; ModelFilePath resolves the
  // file without regard to case.
  const ModelLoadResult r = LoadModelFile(text, p_.ModelePrincipal, true, p_, f_, dialogs_);
  hooks_.modelLoaded(r);
  // Selecting an entry runs Combo1_Click, which loads the listed file again.
  select(ModelCombo::Combo1, p);
  // The model read from its file brings its own tail: the tail list shows that one, not a pick
  // made for the model that was there before.
  SelectionnerModeles();
}

} // namespace orq
