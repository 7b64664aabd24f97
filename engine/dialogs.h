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

// The file dialog's arguments, all in and out: the dialog may change each of them.
struct FileDialogRequest {
  std::string title;
  std::string folder;   // ends in a separator
  std::string fileName; // without folder
  std::string pattern;  // such as "*.PLR"
  bool save = false;    // a save dialog asks for a new name, an open dialog for an existing file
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
  // The file dialog: true when a file was chosen, the request then holding the choice. By default
  // every request is cancelled.
  virtual bool FileDialog(FileDialogRequest &request) {
    (void)request;
    return false;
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

  bool FileDialog(FileDialogRequest &request) override {
    fileRequests.push_back(request);
    if (files.empty())
      return false;
    auto a = files.front();
    files.pop_front();
    if (!a)
      return false;
    request = *a;
    return true;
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
  std::deque<std::optional<FileDialogRequest>> files; // answers of the file dialog; none cancels
  std::vector<FileDialogRequest> fileRequests;
};

} // namespace orq
