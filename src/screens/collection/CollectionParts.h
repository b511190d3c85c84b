#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"

// What the cards, the collection and a character's popup have in common.

inline constexpr char kFullStarFrame[] = "collection_info_star_full";
inline constexpr char kEmptyStarFrame[] = "collection_info_star_empty";
inline constexpr char kFullMiniStarFrame[] = "collection_info_star_mini_full";
inline constexpr float kMiniStarScale = 0.956f;
inline constexpr char kCollectionPaper[] = "fffae2";
inline constexpr int kMaxCharacterLevel = 3;

struct StarArc {
    float scale = 1;
    /// How far the outer stars stand beside and below the middle one, in their unscaled size, and their tilt.
    float spread = 1;
    float droop = 0;
    float tilt = 0;
};

/// Puts a character's three stars on a ribbon, the first `filled` of them full.
std::vector<Sprite*> addStarArc(Node* ribbon, int filled, const StarArc& arc);
/// Stars count from 0.
void playStarSound(int star);

/// Hands `show` the days, hours and minutes that the event card has left, now and until it has expired.
void followEventCardTime(Node* owner, const std::string& key,
                         std::function<void(const std::vector<std::string>&)> show);
