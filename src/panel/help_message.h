#pragma once

#include <string>

#include "platform/dialogs.h"
#include "platform/version_source.h"

// The usage text shown by the "?" button, with the program's version read from its own version
// information.
namespace panel {

// The help text for a version text: lines separated by LF then CR, with no final line break.
[[nodiscard]] std::string HelpText(const std::string& version);

// The FileVersion value of the string block "041103A4", up to its first NUL. Throws the assertion
// failure of Unit1 line 129 when there is no version information, and of line 132 when the block
// or its FileVersion value is missing.
[[nodiscard]] std::string GetFileVersionText(const platform::VersionSource& source);

// Reads the version afresh and shows the help text in a message box captioned `title`, the
// application's title. A failed lookup throws before anything is shown.
void ShowHelp(platform::Dialogs& dialogs, const platform::VersionSource& source,
              const std::string& title);

}  // namespace panel
