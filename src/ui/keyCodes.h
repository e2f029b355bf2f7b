// Names for the key codes the toolkit and its callers rely on: ordinary keys
// are their character, an extended key is 128 plus its scan code.
#pragma once

#include "keySet.h"

namespace ui::key {

inline constexpr KeyCode kClick = 0;  // a click outside the key rows
inline constexpr KeyCode kBackspace = 8;
inline constexpr KeyCode kTab = 9;
inline constexpr KeyCode kEnter = 13;
inline constexpr KeyCode kEsc = 27;
inline constexpr KeyCode kNothing = 128;  // a click that names no key
inline constexpr KeyCode kCtrlPgUp = 132;
inline constexpr KeyCode kShiftTab = 143;
inline constexpr KeyCode kAltE = 146;
inline constexpr KeyCode kAltU = 150;
inline constexpr KeyCode kAltI = 151;
inline constexpr KeyCode kAltO = 152;
inline constexpr KeyCode kAltP = 153;
inline constexpr KeyCode kAltA = 158;
inline constexpr KeyCode kAltS = 159;
inline constexpr KeyCode kAltD = 160;
inline constexpr KeyCode kAltC = 174;
inline constexpr KeyCode kAltN = 177;
inline constexpr KeyCode kAltM = 178;
inline constexpr KeyCode kF1 = 187;
inline constexpr KeyCode kF2 = 188;
inline constexpr KeyCode kF3 = 189;
inline constexpr KeyCode kF4 = 190;
inline constexpr KeyCode kF5 = 191;
inline constexpr KeyCode kF6 = 192;
inline constexpr KeyCode kF7 = 193;
inline constexpr KeyCode kF8 = 194;
inline constexpr KeyCode kF9 = 195;
inline constexpr KeyCode kF10 = 196;
inline constexpr KeyCode kHome = 199;
inline constexpr KeyCode kUp = 200;
inline constexpr KeyCode kPgUp = 201;
inline constexpr KeyCode kLeft = 203;
inline constexpr KeyCode kRight = 205;
inline constexpr KeyCode kEnd = 207;
inline constexpr KeyCode kDown = 208;
inline constexpr KeyCode kPgDn = 209;
inline constexpr KeyCode kIns = 210;
inline constexpr KeyCode kDel = 211;
inline constexpr KeyCode kCtrlF1 = 222;
inline constexpr KeyCode kCtrlF7 = 228;
inline constexpr KeyCode kCtrlF8 = 229;
inline constexpr KeyCode kAltF1 = 232;
inline constexpr KeyCode kAltF2 = 233;
inline constexpr KeyCode kAltF4 = 235;
inline constexpr KeyCode kAltF9 = 240;
inline constexpr KeyCode kCtrlLeft = 243;
inline constexpr KeyCode kCtrlRight = 244;
inline constexpr KeyCode kCtrlPgDn = 246;

}  // namespace ui::key
