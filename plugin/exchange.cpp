// The exchange folder and the files in it.
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <system_error>

#if defined(_WIN32)
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#endif

#include "plugin/core.h"

namespace kestrune {

namespace fs = std::filesystem;

namespace {

bool sameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size())
    return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i];
    char y = b[i];
    if (x >= 'A' && x <= 'Z')
      x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z')
      y = static_cast<char>(y - 'A' + 'a');
    if (x != y)
      return false;
  }
  return true;
}

#if defined(_WIN32)
// Wine's own ntdll exports wine_get_version; Windows' does not.
bool runningUnderWine() {
  const HMODULE ntdll = GetModuleHandleA("ntdll.dll");
  return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}
#endif

// The end of path's chain of symbolic links (a relative one read against its own folder); empty
// for a chain that loops. Writing there keeps a link a link.
fs::path linkEnd(fs::path path) {
  for (int n = 0; n <= 40; ++n) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(path, ec)))
      return path;
    const fs::path to = fs::read_symlink(path, ec);
    if (ec)
      return {};
    path = to.is_absolute() ? to : path.parent_path() / to;
  }
  return {};
}

} // namespace

fs::path exchangeFolder() {
  const char *over = std::getenv("EASE_HXQ_DIR");
  if (over != nullptr && *over != '\0') {
#if defined(_WIN32)
    // One setting for ORQ on Linux and the plug-in under wine: a Unix path is read through drive
    // Z:, wine's view of the Unix root.
    if (over[0] == '/' && runningUnderWine()) {
      std::string path = std::string("Z:") + over;
      std::replace(path.begin(), path.end(), '/', '\\');
      return fs::path(path);
    }
#endif
    return fs::path(over);
  }
#if defined(_WIN32)
  return fs::path("C:\\ease-hxq\\");
#else
  // Where the plug-in inside wine looks: "C:\ease-hxq\" of the wine prefix, when there is one.
  const char *prefix = std::getenv("WINEPREFIX");
  if (prefix != nullptr && *prefix != '\0')
    return fs::path(prefix) / "drive_c" / "ease-hxq";
  const char *home = std::getenv("HOME");
  if (home == nullptr || *home == '\0')
    return {};
  std::error_code ec;
  const fs::path wine = fs::path(home) / ".wine";
  if (fs::is_directory(wine, ec))
    return wine / "drive_c" / "ease-hxq";
  return fs::path(home) / "ease-hxq";
#endif
}

std::optional<fs::path> findFile(const fs::path &folder, std::string_view name) {
  if (folder.empty())
    return std::nullopt;
  std::error_code ec;
  const fs::path exact = folder / fs::path(std::string(name));
  if (fs::is_regular_file(exact, ec))
    return exact;
  std::optional<std::string> best;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string entry = it->path().filename().string();
    if (!sameIgnoringCase(entry, name))
      continue;
    std::error_code kind;
    if (!it->is_regular_file(kind))
      continue;
    if (!best || entry < *best)
      best = entry;
  }
  if (!best)
    return std::nullopt;
  return folder / fs::path(*best);
}

bool readWholeFile(const fs::path &path, std::string &out, std::size_t limit) {
  std::ifstream in(path, std::ios::binary);
  if (!in)
    return false;
  std::string bytes;
  char buffer[65536];
  while (in) {
    in.read(buffer, sizeof buffer);
    const std::streamsize got = in.gcount();
    if (got > 0) {
      if (bytes.size() + static_cast<std::size_t>(got) > limit)
        return false;
      bytes.append(buffer, static_cast<std::size_t>(got));
    }
  }
  if (in.bad())
    return false;
  out = std::move(bytes);
  return true;
}

bool writeWholeFile(const fs::path &given, std::string_view bytes) {
  const fs::path path = linkEnd(given);
  if (path.empty())
    return false;
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (fs::exists(status) && (status.permissions() & fs::perms::owner_write) == fs::perms::none)
    return false;
  fs::path temp = path;
  temp += ".tmp~";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out)
      return false;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) {
      out.close();
      fs::remove(temp, ec);
      return false;
    }
  }
  fs::rename(temp, path, ec);
  if (ec) {
    std::error_code ignored;
    fs::remove(temp, ignored);
    return false;
  }
  return true;
}

std::string slotFileName(int slot, int part, bool log) {
  const char digit = slot < 9 ? static_cast<char>('1' + slot) : static_cast<char>('A' + (slot - 9));
  std::string name = part == 0 ? "HXQ-S" : "HXQ=S";
  name += digit;
  name += log ? ".log" : ".Datt";
  return name;
}

} // namespace kestrune
