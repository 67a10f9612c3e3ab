#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace platform {

// The executable's own version information: string blocks by name ("041103A4"), each a map of
// keys ("FileVersion") to values.
struct VersionResource {
  std::map<std::string, std::map<std::string, std::string>> string_blocks;
  std::uint16_t language = 0;
  std::uint16_t code_page = 0;
  std::uint16_t file_version[4] = {0, 0, 0, 0};
};

class VersionSource {
 public:
  virtual ~VersionSource() = default;
  // std::nullopt when the executable carries no version information or it cannot be read.
  [[nodiscard]] virtual std::optional<VersionResource> Read() const = 0;
};

}  // namespace platform
