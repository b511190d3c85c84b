#pragma once

#include "engine/core/Color.h"

/// The game's three text colours; brown is the standard one.
inline constexpr engine::Color3 kColorBrown{0x67, 0x31, 0x22};
inline constexpr engine::Color3 kColorBlue{0x40, 0x47, 0x8d};
inline constexpr engine::Color3 kColorTan{0xb4, 0x8b, 0x56};

inline constexpr int kStarsPerLevel = 3;

/// The golden hearts that open the chest game.
inline constexpr int kGoldHeartsForChests = 3;
/// What the berry quest asks for, and what it pays.
inline constexpr int kBerryQuestBerries = 100;
inline constexpr int kBerryQuestGems = 10;

/// The tag of the one child of the running scene that is the current screen.
inline constexpr int kMainLayerTag = 123;

/// The director's event for a trip to the background, sent before anything is saved on the way there: a screen that
/// keeps something owed to the player in memory puts it on the disk, since the system may end the game unheard after.
inline constexpr char kEventEnteredBackground[] = "event_entered_background";
