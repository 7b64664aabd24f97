// The modal dialogs the commands use: message boxes, the one-line input box, the file dialog
// and the model chooser. Command logic talks to this interface only, so it runs in tests with
// scripted answers; the windows implement it with real dialogs.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orq {

enum class MsgButtons { OK, OKCancel, YesNo, YesNoCancel };
enum class MsgIcon { None, Information, Exclamation, Question, Critical };
enum class MsgAnswer { OK, Cancel, Yes, No };

inline constexpr const char *kMessageTitle = "ORQ";

// The file dialog's arguments, all in and out: the dialog may change each of them.
struct FileDialogRequest {
  std::string title;
  std::string folder;   // ends in a separator
  std::string fileName; // without folder
  std::string pattern;  // such as "*.PLR"
  bool save = false;    // a save dialog asks for a new name, an open dialog for an existing file
};

// What the model chooser shows, and its preselected entry.
struct ModelChooserRequest {
  std::string label1;
  std::string label3;
  std::vector<std::string> names;
  int preselected = 0;
};

struct ModelChoice {
  int index = 0;
  std::string name;
};

class Dialogs {
public:
  virtual ~Dialogs() = default;
  // text may be a pair "Russian==English"; the window shows the half of the interface language.
  virtual MsgAnswer messageBox(const std::string &text, MsgButtons buttons, MsgIcon icon,
                               const std::string &title = kMessageTitle) = 0;
  // The typed text, or nothing when the box was cancelled.
  virtual std::optional<std::string> inputBox(const std::string &prompt, const std::string &title,
                                              const std::string &proposed) = 0;
  // True when a file was chosen; the request then holds the choice.
  virtual bool fileDialog(FileDialogRequest &request) = 0;
  // Modal; every click records the choice, so closing without a click keeps the preselection.
  virtual ModelChoice chooseModel(const ModelChooserRequest &request) = 0;
};

// A dialog stand-in for tests: records every request and answers from queues. A message box
// without a scripted answer gives OK (OK, OK/Cancel), Yes (Yes/No, Yes/No/Cancel); an input box
// without one is cancelled; a file dialog without one is cancelled; the chooser without one
// keeps its preselection.
class ScriptedDialogs : public Dialogs {
public:
  struct Message {
    std::string text;
    MsgButtons buttons;
    MsgIcon icon;
    std::string title;
  };

  std::vector<Message> messages;
  std::vector<std::pair<std::string, std::string>> inputs; // prompt, proposed
  std::vector<FileDialogRequest> fileRequests;
  std::vector<ModelChooserRequest> chooserRequests;

  std::deque<MsgAnswer> answers;
  std::deque<std::optional<std::string>> inputAnswers;
  std::deque<std::optional<FileDialogRequest>> fileAnswers;
  std::deque<int> chooserAnswers; // the position the user clicks

  MsgAnswer messageBox(const std::string &text, MsgButtons buttons, MsgIcon icon, const std::string &title) override {
    messages.push_back({text, buttons, icon, title});
    if (!answers.empty()) {
      const MsgAnswer a = answers.front();
      answers.pop_front();
      return a;
    }
    return (buttons == MsgButtons::OK || buttons == MsgButtons::OKCancel) ? MsgAnswer::OK : MsgAnswer::Yes;
  }

  std::optional<std::string> inputBox(const std::string &prompt, const std::string &title,
                                      const std::string &proposed) override {
    (void)title;
    inputs.emplace_back(prompt, proposed);
    if (inputAnswers.empty())
      return std::nullopt;
    auto a = inputAnswers.front();
    inputAnswers.pop_front();
    return a;
  }

  bool fileDialog(FileDialogRequest &request) override {
    fileRequests.push_back(request);
    if (fileAnswers.empty())
      return false;
    auto a = fileAnswers.front();
    fileAnswers.pop_front();
    if (!a)
      return false;
    request = *a;
    return true;
  }

  ModelChoice chooseModel(const ModelChooserRequest &request) override {
    chooserRequests.push_back(request);
    int pick = request.preselected;
    if (!chooserAnswers.empty()) {
      pick = chooserAnswers.front();
      chooserAnswers.pop_front();
    }
    ModelChoice c;
    c.index = pick;
    if (pick >= 0 && static_cast<std::size_t>(pick) < request.names.size())
      c.name = request.names[static_cast<std::size_t>(pick)];
    return c;
  }

  // The last message's text, or empty when none was shown.
  std::string lastMessage() const { return messages.empty() ? std::string() : messages.back().text; }
};

} // namespace orq
