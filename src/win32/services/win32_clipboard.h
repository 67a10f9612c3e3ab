#pragma once

#include "platform/clipboard.h"

namespace win32 {

// The Windows clipboard, as CF_UNICODETEXT. The text is left as it was when the clipboard is held
// by another program.
class Win32Clipboard final : public platform::Clipboard {
 public:
  void SetText(const std::string& text) override;
};

}  // namespace win32
