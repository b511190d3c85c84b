#pragma once

#include <string>

#include "engine/Engine.h"
#include "model/GameManager.h"

/// One card in the friends' scores under a popup: picture, rank, first name and score, centred on its position.
class LevelFriendScore : public Node {
public:
    /// Ranks count from 0.
    LevelFriendScore(const GameManager::FacebookFriend& player, int rank);

    /// "blue", "red", "green" or "purple": the ending of the avatar frames of this rank.
    static std::string rankColor(int rank);
    /// The picture at `path`, or the default one when that gives no image.
    static Sprite* profilePicture(const std::string& path, const std::string& defaultFrame = "level_space_profile");
};
