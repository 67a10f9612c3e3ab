/*
 * Reads the version resource of a file, by default the running program, into a
 * platform::VersionResource. Read loads the whole block into memory, takes the strings from it
 * first and then the numbers. Missing strings make the whole read fail, while missing numbers
 * leave their fields as they were.
 */
#include "win32/services/resource_version_source.h"

#include <windows.h>

#include <span>
#include <vector>

#include "win32/services/version_info_reader.h"
#include "win32/text.h"

namespace win32 {
namespace {

// The running program's full file name; the buffer grows until the name fits.
[[nodiscard]] std::wstring ExecutablePath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    // A name that does not fit is cut and the buffer's full size returned, so only a smaller
    // length proves it complete. The buffer then doubles, from 260 to 520 and on.
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(path.size() * 2);
  }
}

// The first translation, and the fixed file version, where the resource holds them.
void ReadNumbers(const std::vector<unsigned char>& info, platform::VersionResource& resource) {
  void* value = nullptr;
  UINT size = 0;
  // Each translation is a pair of WORDs, language then code page, so 4 bytes are the least that
  // can be read. The pointer leads into info, hence the values are copied.
  if (VerQueryValueW(info.data(), L"\\VarFileInfo\\Translation", &value, &size) && size >= 4) {
    const auto* words = static_cast<const WORD*>(value);
    resource.language = words[0];
    resource.code_page = words[1];
  }
  if (VerQueryValueW(info.data(), L"\\", &value, &size) && size >= sizeof(VS_FIXEDFILEINFO)) {
    const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
    // Each DWORD packs two parts, the higher one first: 0x00010002 in dwFileVersionMS gives 1 and
    // 2.
    resource.file_version[0] = HIWORD(fixed->dwFileVersionMS);
    resource.file_version[1] = LOWORD(fixed->dwFileVersionMS);
    resource.file_version[2] = HIWORD(fixed->dwFileVersionLS);
    resource.file_version[3] = LOWORD(fixed->dwFileVersionLS);
  }
}

}  // namespace

std::optional<platform::VersionResource> ResourceVersionSource::Read() const {
  const std::wstring path = path_.empty() ? ExecutablePath() : ToUtf16(path_);
  if (path.empty()) return std::nullopt;
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
  // Zero covers both a file that cannot be read and one without a version resource.
  if (size == 0) return std::nullopt;
  std::vector<unsigned char> info(size);
  if (!GetFileVersionInfoW(path.c_str(), 0, size, info.data())) return std::nullopt;
  std::optional<VersionStringBlocks> blocks = ReadVersionStrings(std::span(info));
  if (!blocks) return std::nullopt;
  platform::VersionResource resource;
  resource.string_blocks = std::move(*blocks);
  ReadNumbers(info, resource);
  return resource;
}

}  // namespace win32
