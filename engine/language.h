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

// A text pair joined at run time from its Russian and its English wording. Each wording is built
// from the matching halves of the pieces it quotes (a message that is a pair itself, as every
// result of JoinPair is, goes in as PickLanguage(message, true) and PickLanguage(message); a plain
// one as it is), so that the picker's separator is the one placed here. A Russian wording that
// holds "==" (a path, say) or runs past the picker's reach could not be told from the English one;
// the English wording then stands alone.
std::string JoinPair(std::string_view russian, std::string_view english);

} // namespace orq
