// Captions, tooltips, visibility and font size of a control or menu entry from an interface-text
// pair, as every window's translation applies them.
#pragma once

#include <optional>
#include <string>

class QObject;

namespace orq {

// Gives a control or menu entry its caption and tooltip through the language picker, and, when
// asked, its visibility (mirrored as text in its "Tag" property) and font size. An empty caption
// or tooltip leaves that property as it is.
void ApplyControlText(QObject *ctl, const std::string &caption, const std::string &toolTip,
                      std::optional<bool> visibleTag = std::nullopt, std::optional<int> fontSize = std::nullopt,
                      bool russian = false, const std::string &fontName = {});

} // namespace orq
