#pragma once

#include "engine/core/Color.h"

/// Text colours. Brown is the standard one.
inline constexpr engine::Color3 kColorBlue = engine::Color3::hex(0x40478d);
inline constexpr engine::Color3 kColorBrown = engine::Color3::hex(0x673122);
inline constexpr engine::Color3 kColorTan = engine::Color3::hex(0xb48b56);

/// Button tints: green confirms, pink dismisses, and black keeps the frame's own colours.
inline constexpr engine::Color3 kTintGreen{70, 197, 52};
inline constexpr engine::Color3 kTintPink{213, 50, 109};
inline constexpr engine::Color3 kNoTint = engine::kBlack;
