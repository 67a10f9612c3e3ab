#include "qt/services/executable_version_source.h"

#include "qt/services/elf_section_reader.h"
#include "platform/version_blob.h"

namespace qt {

std::optional<VersionResource> ExecutableVersionSource::Read() const {
  auto section = ReadElfSectionFromFile(executable_path_, kVersionSectionName);
  if (!section) return std::nullopt;
  return ParseVersionBlob(*section);
}

}  // namespace qt
