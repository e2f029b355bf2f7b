#include "platform/windowKeys.h"

#include <gtest/gtest.h>

#include "platform/keyboardBuffer.h"
#include "windowKeyTable.h"

namespace {

using platform::BiosKeyOfPress;

std::vector<uint8_t> BytesOf(const std::optional<platform::BiosKey>& key) {
  if (!key) return {};
  if (key->IsExtended()) return {0, key->scanCode};
  return {key->character};
}

TEST(WindowKeysTest, EveryKeyOfTheKeyboardTable) {
  for (const auto& row : window_test::KeyboardTable()) {
    SDL_Keysym key{};
    key.scancode = row.scancode;
    key.sym = row.sym;
    key.mod = row.mod;
    EXPECT_EQ(BytesOf(BiosKeyOfPress(key)), row.bytes) << row.xdotool;
  }
}

TEST(WindowKeysTest, KeypadTypesDigitsWithNumLockAndTheCursorBlockWithShift) {
  SDL_Keysym seven{SDL_SCANCODE_KP_7, SDLK_KP_7, KMOD_NUM, 0};
  EXPECT_EQ(BytesOf(BiosKeyOfPress(seven)), std::vector<uint8_t>{}) << "typed as text";
  seven.mod = KMOD_NUM | KMOD_LSHIFT;
  EXPECT_EQ(BytesOf(BiosKeyOfPress(seven)), (std::vector<uint8_t>{0, 71})) << "Shift turns the keypad over";
}

TEST(WindowKeysTest, ShiftFlagsOfTheKeysHeld) {
  using platform::HeldBitOf;
  struct Case {
    std::vector<SDL_Scancode> keys;
    uint8_t flags;
  };
  const Case cases[] = {
      {{}, 0},
      {{SDL_SCANCODE_RSHIFT}, platform::shift::kRightShift},
      {{SDL_SCANCODE_LSHIFT}, platform::shift::kLeftShift},
      {{SDL_SCANCODE_LCTRL}, platform::shift::kCtrl},
      {{SDL_SCANCODE_RCTRL}, platform::shift::kCtrl},
      {{SDL_SCANCODE_LCTRL, SDL_SCANCODE_RCTRL}, platform::shift::kCtrl},
      {{SDL_SCANCODE_LALT}, platform::shift::kAlt},
      {{SDL_SCANCODE_RALT}, platform::shift::kAlt},
      {{SDL_SCANCODE_LALT, SDL_SCANCODE_RSHIFT}, 9},  // the free memory display
      {{SDL_SCANCODE_CAPSLOCK, SDL_SCANCODE_A}, 0},  // no modifier keys
  };
  for (const Case& c : cases) {
    uint8_t keys = 0;
    for (SDL_Scancode key : c.keys) keys |= HeldBitOf(key);
    EXPECT_EQ(platform::ShiftFlagsOfHeld(keys), c.flags) << c.keys.size() << " keys, first " << (c.keys.empty() ? 0 : c.keys[0]);
  }
}

TEST(WindowKeysTest, TypedTextCountsWithoutAltAndCtrl) {
  struct Case {
    uint16_t mod;
    bool text;
  };
  const Case cases[] = {{0, true},          {KMOD_LSHIFT, true}, {KMOD_RSHIFT | KMOD_CAPS, true}, {KMOD_NUM, true},
                        {KMOD_LCTRL, false}, {KMOD_RCTRL, false}, {KMOD_LALT, false},             {KMOD_RALT, false}};
  for (const Case& c : cases) EXPECT_EQ(platform::TextTaken(c.mod), c.text) << std::hex << c.mod;
}

}  // namespace
