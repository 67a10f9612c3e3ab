#pragma once

#include <string>

#include "platform/version_source.h"

namespace win32 {

// Reads the VERSIONINFO resource of an executable file (by default the running program's own),
// afresh at every call, through the system's version functions.
class ResourceVersionSource final : public platform::VersionSource {
 public:
  ResourceVersionSource() = default;
  // `path` is UTF-8.
  explicit ResourceVersionSource(std::string path) : path_(std::move(path)) {}

  [[nodiscard]] std::optional<platform::VersionResource> Read() const override;

 private:
  std::string path_;
};

}  // namespace win32
