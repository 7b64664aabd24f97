// Whole-file reads and writes for tests that look at the bytes on disk.
#pragma once

#include <fstream>
#include <string>

#include "engine/compat.h"

namespace orq::testing {

// The file's bytes, or a text naming it when it cannot be read.
inline std::string slurp(const std::string &path) {
  const Result<std::string> r = ReadFileBytes(path);
  return r ? *r : std::string("<unreadable " + path + ">");
}

inline void spit(const std::string &path, const std::string &bytes) { std::ofstream(path, std::ios::binary) << bytes; }

} // namespace orq::testing
