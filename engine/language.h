// Interface texts come as pairs of a Russian and an English wording joined by "=="; this picks the
// half the interface shows.
#pragma once

#include <string>
#include <string_view>

namespace orq {

// The half of a text pair for the interface language: the text before its first "==" in Russian,
// the text after it otherwise; a text without "==" in either language. Only a separator that
// begins within the first 255 characters counts, so a long composed text is shown whole.
std::string PickLanguage(std::string_view text, bool russian = false);

} // namespace orq
