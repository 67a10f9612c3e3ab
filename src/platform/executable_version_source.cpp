/*
 * Looks up the version section in the executable and parses its bytes; a missing section and a
 * malformed blob both give std::nullopt.
 */
#include "platform/executable_version_source.h"

#include "platform/elf_section_reader.h"
#include "platform/version_blob.h"

namespace platform {

std::optional<VersionResource> ExecutableVersionSource::Read() const {
  auto section = ReadElfSectionFromFile(executable_path_, kVersionSectionName);
  if (!section) return std::nullopt;
  return ParseVersionBlob(*section);
}

}  // namespace platform
