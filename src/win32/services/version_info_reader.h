#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>

// Reads the string tables of a version resource as GetFileVersionInfoW returns it: the tree of
// VS_VERSIONINFO, StringFileInfo, StringTable and String entries. VerQueryValueW answers only for
// names asked for; this lists every block and key that the resource holds.
namespace win32 {

using VersionStringBlocks = std::map<std::string, std::map<std::string, std::string>>;

// The blocks by name ("041103A4"), each a map of keys to values (UTF-8, each value up to its first
// NUL). Nothing when the bytes are not a version resource; an entry that runs past its parent ends
// the reading of that parent.
[[nodiscard]] std::optional<VersionStringBlocks> ReadVersionStrings(
    std::span<const unsigned char> info);

}  // namespace win32
