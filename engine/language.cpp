#include "engine/language.h"

namespace orq {

std::string PickLanguage(std::string_view text, bool russian) {
  const std::size_t sep = text.find("==");
  if (sep == std::string_view::npos || sep > 254) {
    return std::string(text);
  }
  return std::string(russian ? text.substr(0, sep) : text.substr(sep + 2));
}

} // namespace orq
