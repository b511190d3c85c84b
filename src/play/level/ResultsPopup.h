#pragma once

#include <string>

/// How a level ended.
struct LevelResult {
    enum class GoldHeart { NotOnOffer, Earned, Missed };

    int level = 0;
    bool inEvent = false;
    bool won = false;
    /// The first move took a life, which a level left unwon shows dropping off the lives meter.
    bool lifeTaken = false;
    int score = 0;
    /// 0 for a level that had never been won.
    int previousBest = 0;
    int stars = 0;
    GoldHeart goldHeart = GoldHeart::NotOnOffer;
    /// Why the level was lost, untranslated.
    std::string failure;
    /// The player is asked for a review on the way back to the map.
    bool reviewWanted = false;

    /// An event is over once a level is lost that was never won.
    bool failsEvent() const { return inEvent && !won && previousBest == 0; }
};

/// The node names of the two results popups.
inline constexpr char kLevelWonPopupName[] = "Level won";
inline constexpr char kLevelLostPopupName[] = "Level lost";

/// Shows the stars and the score of a won level, or the reason for a lost one, with the ways to go on.
void showResultsPopup(const LevelResult& result);
