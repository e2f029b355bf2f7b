// Every key of the keyboard table as pressed in the window: its xdotool name,
// what SDL reports for it (scan code, key code, modifiers), and the bytes the
// BIOS keyboard gives for it (0 and the scan code for an extended key).
// Shared by the key mapping's table test and the one with real key events.
#pragma once

#include <SDL_keyboard.h>

#include <cstdint>
#include <string>
#include <vector>

namespace window_test {

struct KeyRow {
  std::string xdotool;
  SDL_Scancode scancode;
  SDL_Keycode sym;
  uint16_t mod;
  std::vector<uint8_t> bytes;  // empty: the press gives nothing by itself (typed text does)
};

inline std::vector<uint8_t> Ext(int scan) { return {0, static_cast<uint8_t>(scan)}; }
inline std::vector<uint8_t> Ch(int c) { return {static_cast<uint8_t>(c)}; }

inline std::vector<KeyRow> KeyboardTable() {
  std::vector<KeyRow> rows = {
      {"BackSpace", SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, 0, Ch(8)},
      {"Tab", SDL_SCANCODE_TAB, SDLK_TAB, 0, Ch(9)},
      {"shift+Tab", SDL_SCANCODE_TAB, SDLK_TAB, KMOD_LSHIFT, Ext(15)},
      {"Return", SDL_SCANCODE_RETURN, SDLK_RETURN, 0, Ch(13)},
      {"KP_Enter", SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, 0, Ch(13)},
      {"Escape", SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, 0, Ch(27)},
      {"Home", SDL_SCANCODE_HOME, SDLK_HOME, 0, Ext(71)},
      {"End", SDL_SCANCODE_END, SDLK_END, 0, Ext(79)},
      {"Up", SDL_SCANCODE_UP, SDLK_UP, 0, Ext(72)},
      {"Down", SDL_SCANCODE_DOWN, SDLK_DOWN, 0, Ext(80)},
      {"Left", SDL_SCANCODE_LEFT, SDLK_LEFT, 0, Ext(75)},
      {"Right", SDL_SCANCODE_RIGHT, SDLK_RIGHT, 0, Ext(77)},
      {"Prior", SDL_SCANCODE_PAGEUP, SDLK_PAGEUP, 0, Ext(73)},
      {"Next", SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN, 0, Ext(81)},
      {"Insert", SDL_SCANCODE_INSERT, SDLK_INSERT, 0, Ext(82)},
      {"Delete", SDL_SCANCODE_DELETE, SDLK_DELETE, 0, Ext(83)},
      {"ctrl+Left", SDL_SCANCODE_LEFT, SDLK_LEFT, KMOD_LCTRL, Ext(115)},
      {"ctrl+Right", SDL_SCANCODE_RIGHT, SDLK_RIGHT, KMOD_LCTRL, Ext(116)},
      {"ctrl+Prior", SDL_SCANCODE_PAGEUP, SDLK_PAGEUP, KMOD_LCTRL, Ext(132)},
      {"ctrl+Next", SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN, KMOD_LCTRL, Ext(118)},
      {"ctrl+Home", SDL_SCANCODE_HOME, SDLK_HOME, KMOD_LCTRL, Ext(119)},
      {"ctrl+End", SDL_SCANCODE_END, SDLK_END, KMOD_LCTRL, Ext(117)},
      // The keypad without Num Lock is the cursor block.
      {"KP_Home", SDL_SCANCODE_KP_7, SDLK_KP_7, 0, Ext(71)},
      {"KP_Up", SDL_SCANCODE_KP_8, SDLK_KP_8, 0, Ext(72)},
      {"KP_Prior", SDL_SCANCODE_KP_9, SDLK_KP_9, 0, Ext(73)},
      {"KP_Left", SDL_SCANCODE_KP_4, SDLK_KP_4, 0, Ext(75)},
      {"KP_Right", SDL_SCANCODE_KP_6, SDLK_KP_6, 0, Ext(77)},
      {"KP_End", SDL_SCANCODE_KP_1, SDLK_KP_1, 0, Ext(79)},
      {"KP_Down", SDL_SCANCODE_KP_2, SDLK_KP_2, 0, Ext(80)},
      {"KP_Next", SDL_SCANCODE_KP_3, SDLK_KP_3, 0, Ext(81)},
      {"KP_Insert", SDL_SCANCODE_KP_0, SDLK_KP_0, 0, Ext(82)},
      {"KP_Delete", SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD, 0, Ext(83)},
      {"ctrl+KP_Prior", SDL_SCANCODE_KP_9, SDLK_KP_9, KMOD_LCTRL, Ext(132)},
      // Typed text comes as text, not from the press.
      {"a", SDL_SCANCODE_A, SDLK_a, 0, {}},
      {"shift+a", SDL_SCANCODE_A, SDLK_a, KMOD_LSHIFT, {}},
      {"ctrl+a", SDL_SCANCODE_A, SDLK_a, KMOD_LCTRL, Ch(1)},
      {"ctrl+z", SDL_SCANCODE_Z, SDLK_z, KMOD_RCTRL, Ch(26)},
      {"alt+1", SDL_SCANCODE_1, SDLK_1, KMOD_LALT, Ext(59)},  // Alt-digit stands for F1..F10
      {"alt+0", SDL_SCANCODE_0, SDLK_0, KMOD_LALT, Ext(68)},
  };
  static constexpr const char* kShifts[] = {"", "shift+", "ctrl+", "alt+"};
  static constexpr uint16_t kMods[] = {0, KMOD_LSHIFT, KMOD_LCTRL, KMOD_LALT};
  static constexpr int kFirstScan[] = {59, 84, 94, 104};
  for (int shift = 0; shift < 4; ++shift)
    for (int f = 0; f < 10; ++f)
      rows.push_back({std::string(kShifts[shift]) + "F" + std::to_string(f + 1),
                      static_cast<SDL_Scancode>(SDL_SCANCODE_F1 + f), SDLK_F1 + f, kMods[shift],
                      Ext(kFirstScan[shift] + f)});
  // Alt-letters, the scan codes of their places: Q W E R T Y U I O P = 16-25,
  // A S D F G H J K L = 30-38, Z X C V B N M = 44-50.
  const std::string lines[] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
  const int firstScan[] = {16, 30, 44};
  for (int line = 0; line < 3; ++line)
    for (size_t i = 0; i < lines[line].size(); ++i) {
      const char letter = lines[line][i];
      rows.push_back({std::string("alt+") + letter, static_cast<SDL_Scancode>(SDL_SCANCODE_A + (letter - 'a')),
                      letter, KMOD_LALT, Ext(firstScan[line] + static_cast<int>(i))});
    }
  return rows;
}

}  // namespace window_test
