// Property: ParseCommandLine reads every argument list. The first input byte chooses the decimal
// separator; the rest, split at its zero bytes, is the argument list, the program's name first.
// A refusal, and only a refusal, has a reason, in one of the known forms. Every text it returns
// is well-formed UTF-8, whatever the arguments hold. A command line that is not refused
// starts in pixels, millimetres or inches, or at a scale of one pixel to a positive, finite amount
// of a unit of 1 to kMaxUnitLength characters; the monitor it names reads back alone.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.h"
#include "units/length_scale.h"
#include "core/text.h"
#include "fuzz/fuzz_separators.h"
#include "fuzz/fuzz_utf8.h"

namespace {

bool IsWellFormed(std::string_view text) {
  return Utf8Characters(text).has_value();
}

// Every reason for a refusal has one of these forms.
bool IsKnownReason(std::string_view error) {
  for (const std::string_view whole :
       {"The monitor's name is empty.", "--unit and --scale cannot be given together.",
        "The command line lacks the program's name."}) {
    if (error == whole) return true;
  }
  for (const std::string_view start :
       {"Unknown option '", "Missing value after '", "Unexpected value after '",
        "Unexpected argument '", "Unknown unit '", "Bad scale '", "Unknown language '"}) {
    if (error.starts_with(start) && error.size() > start.size() && error.ends_with('.')) {
      return true;
    }
  }
  return false;
}

void Check(const std::vector<std::string>& arguments, const std::string& separator) {
  const app::CommandLine line = app::ParseCommandLine(arguments, separator);
  const bool refused = line.action == app::CommandLine::Action::Refuse;
  if (refused == line.error.empty()) __builtin_trap();
  if (!IsWellFormed(line.error) || !IsWellFormed(line.monitor)) __builtin_trap();
  if (refused) {
    if (!IsKnownReason(line.error)) __builtin_trap();
    return;
  }
  if (line.unit == units::DistanceUnit::Calibrated) __builtin_trap();
  if (line.scale) {
    const units::LengthScale& scale = *line.scale;
    const std::size_t characters = Utf8Characters(scale.unit).value_or(0);
    if (characters < 1 || characters > units::kMaxUnitLength) __builtin_trap();
    if (!(scale.x.amount > 0) || !std::isfinite(scale.x.amount)) __builtin_trap();
    if (scale.x.pixels != 1.0 || !(scale.x == scale.y)) __builtin_trap();
    if (line.unit != units::DistanceUnit::Pixels) __builtin_trap();
  }
  // The monitor's name, given alone, is read back as it is (unless it starts with a byte-order
  // mark, which reading drops).
  if (!line.monitor.empty() && !line.monitor.starts_with("\xEF\xBB\xBF")) {
    const app::CommandLine alone = app::ParseCommandLine({"vantor", "--monitor", line.monitor});
    if (alone.action != app::CommandLine::Action::Run || alone.monitor != line.monitor) {
      __builtin_trap();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  core::SetDecimalSeparator(FuzzSeparator(data[0]));
  const std::string separator = core::DecimalSeparatorText();
  const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::vector<std::string> arguments;
  for (std::size_t start = 0;;) {
    const std::size_t end = rest.find('\0', start);
    arguments.emplace_back(rest.substr(start, end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  Check(arguments, separator);
  return 0;
}
