/*
 * Joins a version banner and a fixed list of lines into one message. The version comes from a
 * lookup in two steps, string block first and key second, and each missing step raises an
 * assertion failure. ShowHelp runs the lookup, composes the text and passes it to the dialog.
 */
#include "panel/help_message.h"

#include <array>
#include <optional>
#include <string_view>

#include "core/failure.h"
#include "panel/translation.h"

namespace panel {

namespace {

constexpr std::string_view kLineBreak = "\n\r";
constexpr std::string_view kRule = "-----------------------------------------------";
constexpr std::string_view kVersionBlock = "041103A4";
constexpr std::string_view kVersionKey = "FileVersion";

// The lines after the banner line.
constexpr std::array<std::string_view, 15> kBodyLines = {
    kRule,
    "使い方",
    kRule,
    "座標、距離の単位はピクセル。",
    "「＋マーク」移動ポイントは O、A、B の3点",
    " ",
    "「＋マーク」をドラッグ移動",
    " ",
    "一度「＋マーク」をクリックしてから",
    "キーボードの矢印キーで移動",
    " ",
    "Shiftキー押しながらで3点同時移動",
    " ",
    "ポイントA、Bにおいて",
    "Ctrltキー押しながらでポイントOと2点同時移動",
};

}  // namespace

std::string HelpText(const std::string& version) {
  std::string text = "Vantor V" + version + "   (Orbimeter)";
  for (std::string_view line : kBodyLines) {
    // The break goes before each line, which is why the text does not end with one.
    text += kLineBreak;
    // Rules and the single-space spacer lines are copied as they are, so translations need no
    // entry for them.
    text += line == kRule || line == " " ? std::string(line) : Translate("HelpMessage", line);
  }
  return text;
}

std::string GetFileVersionText(const platform::VersionSource& source) {
  const std::optional<platform::VersionResource> resource = source.Read();
  if (!resource) throw core::Failure::Assertion("Unit1", 129);
  const auto block = resource->string_blocks.find(std::string(kVersionBlock));
  if (block == resource->string_blocks.end()) throw core::Failure::Assertion("Unit1", 132);
  const auto value = block->second.find(std::string(kVersionKey));
  if (value == block->second.end()) throw core::Failure::Assertion("Unit1", 132);
  const std::string& text = value->second;
  // Without a NUL, find returns npos and substr takes the whole value.
  return text.substr(0, text.find('\0'));
}

void ShowHelp(platform::Dialogs& dialogs, const platform::VersionSource& source,
              const std::string& title) {
  const std::string text = HelpText(GetFileVersionText(source));
  dialogs.ShowMessage(title, text);
}

}  // namespace panel
