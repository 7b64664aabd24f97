// The exchange folder that ORQ shares with the plug-in, the names of the files in it, and the
// writing of a base and tail file as one pair.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/result.h"

namespace orq {

// The exchange folder with a final separator: EASE_HXQ_DIR when it is set and not empty; else the
// folder the plug-in reads under wine, <prefix>/drive_c/ease-hxq/ of the wine prefix (WINEPREFIX
// when set, else ~/.wine when it exists); else "ease-hxq" in the user's home folder. Empty when
// none can be named.
std::string ExchangeFolder();

// "HXQ-S0.Datt" for slot 0 (the outline), "HXQ-S<k>.Datt" (base) and "HXQ=S<k>.Datt" (tail) for
// slots 1 to 15, k the slot as one upper-case hexadecimal digit. Empty for a slot outside 0..15.
std::string PluginFileName(int slot, bool tail);

// Writes both files whole beside their targets under temporary names that cannot be taken for a
// data file, and renames them over the targets only once both are complete. A failure at any
// step leaves both old files (or their absence) as they were and names the file in its message.
// A read-only target or a folder in a target's place is refused before anything is written.
Status WriteFilePair(const std::string &firstPath, std::string_view firstBytes, const std::string &secondPath,
                     std::string_view secondBytes);

namespace detail {
// The same with the rename step supplied, so a test can make one rename fail.
using RenameStep = std::function<int(const char *from, const char *to)>;
Status WriteFilePair(const std::string &firstPath, std::string_view firstBytes, const std::string &secondPath,
                     std::string_view secondBytes, const RenameStep &renameStep);
} // namespace detail

} // namespace orq
