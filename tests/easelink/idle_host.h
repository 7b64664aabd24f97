// An EASE window's links to the rest of the program that answer nothing: a window tested on its own.
#pragma once

#include <array>
#include <string>

#include "easelink/window/form9.h"

namespace orq {

inline Form9Host IdleForm9Host() {
  Form9Host host;
  host.hideMain = [] {};
  host.showMain = [] {};
  host.endProgram = [] {};
  host.showArray = [] {};
  host.toRoom = [](const std::string &, const std::array<std::string, kSetRows> &, EaseRelation &) {};
  host.importToRoom = [](const std::array<std::string, kSetRows> &, int, const std::string &) {};
  return host;
}

} // namespace orq
