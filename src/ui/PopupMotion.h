#pragma once

// The pace that popups, their shrouds and their meters share.

inline constexpr float kPopupFlightSeconds = 0.5f;
inline constexpr float kPopupFadeSeconds = 0.25f;
