#pragma once

// The keys the window's key preview reports, numbered as Windows' virtual-key codes so that one
// numbering serves every platform. A platform maps its own key events onto these.
namespace toolkit {

enum class KeyCode : int {
  Other = 0,
  Left = 0x25,
  Up = 0x26,
  Right = 0x27,
  Down = 0x28,
  C = 0x43,
  L = 0x4C,
  S = 0x53,
  Menu = 0x5D,
  F10 = 0x79,
};

}  // namespace toolkit
