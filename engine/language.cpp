#include "engine/language.h"

namespace orq {

namespace {

// The last position at which the picker still takes a separator.
constexpr std::size_t kLastSeparator = 254;

} // namespace

std::string PickLanguage(std::string_view text, bool russian) {
  const std::size_t sep = text.find("==");
  if (sep == std::string_view::npos || sep > kLastSeparator) {
    return std::string(text);
  }
  return std::string(russian ? text.substr(0, sep) : text.substr(sep + 2));
}

std::string JoinPair(std::string_view russian, std::string_view english) {
  if (russian.find("==") == std::string_view::npos && russian.size() <= kLastSeparator)
    return std::string(russian) + "==" + std::string(english);
  // The English wording alone; one that holds "==" itself is kept whole behind an empty Russian one.
  if (english.find("==") != std::string_view::npos)
    return "==" + std::string(english);
  return std::string(english);
}

} // namespace orq
