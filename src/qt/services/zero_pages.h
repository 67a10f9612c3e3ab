#pragma once

#include <cstddef>
#include <span>

namespace qt {

// Gives the operating system back the whole pages of `memory` that are resident and hold only
// zero bytes. The memory reads as zeros afterwards, and such a page takes memory again only when
// it is written. Pages that are not resident are not read, so that no page is brought in. Returns
// the number of pages given back.
std::size_t ReleaseZeroPages(std::span<const std::byte> memory);

}  // namespace qt
