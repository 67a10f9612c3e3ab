#include "qt/services/zero_pages.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace qt {
namespace {

bool HoldsOnlyZeros(const std::byte* page, std::size_t size) {
  static constexpr std::byte kZeros[256]{};
  for (std::size_t offset = 0; offset < size; offset += sizeof kZeros) {
    if (std::memcmp(page + offset, kZeros, sizeof kZeros) != 0) return false;
  }
  return true;
}

void Release(std::byte* begin, std::size_t length) {
  // Shared memory, such as a window buffer shared with the X server, is freed by punching a hole
  // in it; private memory refuses that and is freed by dropping its pages.
  if (madvise(begin, length, MADV_REMOVE) != 0) madvise(begin, length, MADV_DONTNEED);
}

}  // namespace

std::size_t ReleaseZeroPages(std::span<const std::byte> memory) {
  const long page_size = sysconf(_SC_PAGESIZE);
  if (page_size <= 0 || memory.empty()) return 0;
  const auto page = static_cast<std::uintptr_t>(page_size);
  const auto start = reinterpret_cast<std::uintptr_t>(memory.data());
  const std::uintptr_t first = (start + page - 1) / page * page;
  const std::uintptr_t end = (start + memory.size()) / page * page;
  if (first >= end) return 0;
  const std::size_t pages = (end - first) / page;
  // The memory is given back, not changed: its bytes read as zeros before and after.
  auto* base = reinterpret_cast<std::byte*>(first);
  std::vector<unsigned char> resident(pages);
  if (mincore(base, end - first, resident.data()) != 0) return 0;

  std::size_t released = 0;
  std::size_t run = 0;  // zero pages in a row just before page i
  for (std::size_t i = 0; i <= pages; ++i) {
    if (i < pages && (resident[i] & 1U) != 0 && HoldsOnlyZeros(base + i * page, page)) {
      ++run;
      continue;
    }
    if (run > 0) {
      Release(base + (i - run) * page, run * page);
      released += run;
      run = 0;
    }
  }
  return released;
}

}  // namespace qt
