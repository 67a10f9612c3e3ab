#pragma once

#include <string>
#include <utility>

#include "platform/version_source.h"

namespace qt {

// Reads the version information that the build placed in an executable's ".vantor_version"
// section, from the file on disk (by default the running program's own, /proc/self/exe). The file
// is read afresh at every call; a missing, truncated or corrupt section gives std::nullopt.
class ExecutableVersionSource final : public platform::VersionSource {
 public:
  ExecutableVersionSource() = default;
  explicit ExecutableVersionSource(std::string executable_path)
      : executable_path_(std::move(executable_path)) {}

  [[nodiscard]] std::optional<platform::VersionResource> Read() const override;

 private:
  std::string executable_path_ = "/proc/self/exe";
};

}  // namespace qt
