#pragma once
// Keys the game's text entry and controls read.

namespace engine {

enum class KeyCode { None, Backspace, Return, KeypadEnter, Escape, Tab, Space, LeftArrow, RightArrow, UpArrow, DownArrow };

}  // namespace engine
