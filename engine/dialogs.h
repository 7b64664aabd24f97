// The one small interface through which the core asks the user something: message boxes, the
// input box, the file dialog and the model chooser. The main window backs it with real dialogs;
// tests back it with scripted answers.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace orq {

enum class MsgButtons { OK, OKCancel, YesNo, YesNoCancel };
enum class MsgIcon { None, Information, Exclamation, Question, Critical };
enum class MsgAnswer { OK, Cancel, Yes, No };

// How the file dialog window is prepared for one showing.
struct FileDialogSetup {
  std::string title;        // the window's title (the caller's caption)
  std::string okCaption;    // the caption's first word, or all of it
  std::string pattern;      // "*" and the extension: the file list's pattern
  bool openExisting = true; // choose an existing file (name box disabled) or name a file to write
  bool newFolderShown = false;
  std::string nameText; // the name box: the pattern when choosing, the proposed name when writing
  std::string typeText; // the file-type text under the lists
  std::string folder;   // where the lists open; empty leaves them where they were
  std::string proposed; // the file to select in the list, compared without regard to case; may be empty
};

// What the model chooser shows: two message lines over the list, and the preselected entry.
struct ModelChooserRequest {
  std::string label1;
  std::string label3;
  std::vector<std::string> names;
  int preselected = 0;
};

class Dialogs {
public:
  virtual ~Dialogs() = default;
  // Shows a modal message. Texts may be pairs "Russian==English"; the window shows the English half.
  virtual MsgAnswer MsgBox(const std::string &text, MsgButtons buttons = MsgButtons::OK, MsgIcon icon = MsgIcon::None,
                           const std::string &title = "ORQ") = 0;
  // A one-line input box with a proposed text; empty when cancelled.
  virtual std::optional<std::string> InputBox(const std::string &prompt, const std::string &title,
                                              const std::string &proposed) = 0;
  // The model chooser: the index of the chosen name in models, empty when cancelled.
  virtual std::optional<int> ChooseModel(const std::vector<std::string> &models, int current) = 0;
  // The model chooser with its message lines; by default the plain chooser above.
  virtual std::optional<int> ChooseModelWithLabels(const ModelChooserRequest &request) {
    return ChooseModel(request.names, request.preselected);
  }
  // Shows the file dialog prepared as setup and waits until it closes: the confirmed path (the
  // folder with its final separator and the name box's text), empty when it was cancelled or
  // closed. By default every showing is cancelled.
  virtual std::string FileDialogWindow(const FileDialogSetup &setup) {
    (void)setup;
    return {};
  }
};

// Answers from a script, in order, and records every question asked.
class ScriptedDialogs : public Dialogs {
public:
  struct Message {
    std::string text;
    MsgButtons buttons;
    MsgIcon icon;
    std::string title;
  };

  MsgAnswer MsgBox(const std::string &text, MsgButtons buttons = MsgButtons::OK, MsgIcon icon = MsgIcon::None,
                   const std::string &title = "ORQ") override {
    messages.push_back({text, buttons, icon, title});
    if (answers.empty())
      return buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoCancel ? MsgAnswer::Yes : MsgAnswer::OK;
    const MsgAnswer a = answers.front();
    answers.pop_front();
    return a;
  }

  std::optional<std::string> InputBox(const std::string &prompt, const std::string &,
                                      const std::string &proposed) override {
    prompts.push_back(prompt);
    if (inputs.empty())
      return proposed;
    auto a = inputs.front();
    inputs.pop_front();
    return a;
  }

  std::optional<int> ChooseModel(const std::vector<std::string> &models, int current) override {
    chooserShown.push_back(models);
    if (choices.empty())
      return current;
    auto c = choices.front();
    choices.pop_front();
    return c;
  }

  std::optional<int> ChooseModelWithLabels(const ModelChooserRequest &request) override {
    chooserRequests.push_back(request);
    return ChooseModel(request.names, request.preselected);
  }

  std::string FileDialogWindow(const FileDialogSetup &setup) override {
    fileSetups.push_back(setup);
    if (files.empty())
      return {};
    std::string a = files.front();
    files.pop_front();
    return a;
  }

  // The last message's text, empty when none was shown.
  std::string lastMessage() const { return messages.empty() ? std::string() : messages.back().text; }

  std::deque<MsgAnswer> answers;
  std::deque<std::optional<std::string>> inputs;
  std::deque<std::optional<int>> choices;
  std::vector<Message> messages;
  std::vector<std::string> prompts;
  std::vector<std::vector<std::string>> chooserShown;
  std::vector<ModelChooserRequest> chooserRequests;
  std::deque<std::string> files; // paths the file dialog confirms in turn; an empty one, or none, cancels
  std::vector<FileDialogSetup> fileSetups;
};

} // namespace orq
