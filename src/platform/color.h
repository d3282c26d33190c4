/*
 * Names a fixed palette as compile-time constants in 0xRRGGBB order, so kTeal, 0x008080, has no
 * red and 0x80 each of green and blue; inline gives all including sources one definition.
 */
#pragma once

#include <cstdint>

namespace vorta {

// 0xRRGGBB.
using Color = std::uint32_t;

namespace colors {
inline constexpr Color kNavy = 0x000080;
inline constexpr Color kWhite = 0xFFFFFF;
inline constexpr Color kYellow = 0xFFFF00;
inline constexpr Color kAqua = 0x00FFFF;
inline constexpr Color kTeal = 0x008080;
inline constexpr Color kPurple = 0x800080;
inline constexpr Color kGreen = 0x008000;
inline constexpr Color kMaroon = 0x800000;
inline constexpr Color kBlack = 0x000000;
inline constexpr Color kLime = 0x00FF00;
inline constexpr Color kRed = 0xFF0000;
}  // namespace colors

}  // namespace vorta
