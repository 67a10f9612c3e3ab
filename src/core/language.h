#pragma once

namespace core {

// The language of every text the program shows.
enum class Language { Japanese, English };

}  // namespace core
