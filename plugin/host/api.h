// Our stand-in for EASE loads Kestrune by path and calls it only through these pointers.
#pragma once

#include <string>
#include <vector>

#include "plugin/kestrune.h"

namespace kestrune::host {

struct Api {
// NOLINTNEXTLINE(bugprone-macro-parentheses): the argument is a name, not an expression
#define KESTRUNE_HOST_FIELD(name) decltype(&::name) name = nullptr;
  KESTRUNE_EXPORTS(KESTRUNE_HOST_FIELD)
#undef KESTRUNE_HOST_FIELD
};

// Loads the library and resolves every export; the names it could not resolve go to `missing`.
// False when the library does not load or any name is missing.
bool loadApi(const std::string &path, Api &api, std::string &error, std::vector<std::string> &missing);

} // namespace kestrune::host
