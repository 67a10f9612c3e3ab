/*
 * Chains two steps: the named section's bytes are extracted from the executable, then parsed;
 * without a section nothing is parsed.
 */
#include "qt/services/executable_version_source.h"

#include "qt/services/elf_section_reader.h"
#include "platform/version_blob.h"

namespace qt {

std::optional<platform::VersionResource> ExecutableVersionSource::Read() const {
  auto section = ReadElfSectionFromFile(executable_path_, platform::kVersionSectionName);
  if (!section) return std::nullopt;
  return platform::ParseVersionBlob(*section);
}

}  // namespace qt
