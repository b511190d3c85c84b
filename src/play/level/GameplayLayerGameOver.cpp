#include <algorithm>
#include <numeric>

#include "model/Constants.h"
#include "model/Settings.h"
#include "model/storage/SavedState.h"
#include "platform/SDKHelper.h"
#include "platform/social/GameCenterHelper.h"
#include "platform/stats/StatsManager.h"
#include "play/board/GridLayer.h"
#include "play/level/GameplayLayer.h"
#include "play/level/ResultsPopup.h"
#include "play/level/hud/HUDLayer.h"
#include "play/level/hud/ScoreProgressBar.h"
#include "popups/CommonPopups.h"
#include "screens/friends/RankingUpLayer.h"
#include "ui/PopupManager.h"
#include "ui/sound/SoundManager.h"

namespace {

/// Winning more levels than each of these is an achievement.
constexpr int kLevelMilestones[] = {400, 382, 361, 346, 323, 300, 282, 266, 246, 226, 208,
                                    188, 173, 156, 138, 120, 99,  79,  62,  41,  26,  8};
/// The levels that count toward the achievement for all stars.
constexpr int kAllStarsLevels = 401;

void reportStars() {
    const std::vector<int> stars = GameManager::getInstance()->getStars();
    const int levelsWon = static_cast<int>(stars.size());
    const auto starsOfFirst = [&](int levels) {
        return std::accumulate(stars.begin(), stars.begin() + std::min(levels, levelsWon), 0);
    };
    const int total = starsOfFirst(levelsWon);
    GameCenterHelper::postScore(settings().starLeaderboardId, total);
    if (total >= 50) GameCenterHelper::unlock(Achievement::FiftyStars);
    if (total >= 100) GameCenterHelper::unlock(Achievement::HundredStars);
    if (starsOfFirst(kAllStarsLevels) >= 3 * kAllStarsLevels) GameCenterHelper::unlock(Achievement::AllStars);
    for (const int milestone : kLevelMilestones) {
        if (levelsWon <= milestone) continue;
        GameCenterHelper::postAchievement(settings().levelsAchievementId(milestone),
                                          GameCenterHelper::kAchievementComplete);
    }
}

void awardGoldHeart(int level) {
    auto* game = GameManager::getInstance();
    const int hearts = game->getGoldHeartInventory() + 1;
    game->setGoldHeartInventory(hearts);
    game->newGoldHeartLevel = level;
    if (hearts >= 3) GameCenterHelper::unlock(Achievement::ThreeGoldHearts);
    if (hearts >= 6) GameCenterHelper::unlock(Achievement::SixGoldHearts);
}

bool overtookAFriend(const LevelResult& result) {
    return std::ranges::any_of(GameManager::getInstance()->facebookFriends, [&](const auto& rival) {
        if (std::ssize(rival->scores) < result.level) return false;
        const int rivalScore = rival->scores[result.level - 1];
        return result.previousBest < rivalScore && rivalScore < result.score;
    });
}

}  // namespace

void GameplayLayer::showGameOver(bool final) {
    if (gameOverShown && !final) return;
    gameOverShown = true;
    // A board that has run out of arrangements has not paused itself, and the back key would close the results.
    grid->levelEnded = true;

    // Play saved the win when the goals were met; a level ended from outside play may not have.
    if (goalsAreMet()) saveWin();
    LevelResult result = judgeLevel();
    if (!result.won && !final) {
        offerExtraMoves();
        return;
    }
    if (result.won) {
        raiseSavedWin();
        result.reviewWanted = savedWin.reviewWanted;
    } else {
        // Only the decided level takes away the first move's mark on an event, not the offer of moves before it.
        GameManager::getInstance()->loseEventLevel(level);
    }
    SoundManager::playEffect(result.won ? "Audio/you_win" : "Audio/you_lose");
    reportResult(result);

    if (result.failsEvent()) {
        GameManager::getInstance()->gotoMap(false, false, false, "");
    } else {
        presentResults(result);
    }
}

LevelResult GameplayLayer::judgeLevel() const {
    const GameManager* game = GameManager::getInstance();
    const std::vector<int> starScores = game->getScoreGoal(level);
    const auto firstMissed = std::ranges::find_if(starScores, [this](int needed) { return score < needed; });
    LevelResult result{.level = level,
                       .inEvent = game->currentEvent > 0,
                       .won = goalsAreMet(),
                       .lifeTaken = tookALife(),
                       .score = score,
                       .previousBest = savedWin.saved ? savedWin.previousBest : std::max(game->getScore(level), 0),
                       .stars = static_cast<int>(firstMissed - starScores.begin())};
    if (savedWin.saved ? savedWin.goldHeartOnOffer : game->getGoldHeartAvailable(level)) {
        result.goldHeart = score >= starScores.back() ? LevelResult::GoldHeart::Earned : LevelResult::GoldHeart::Missed;
    }
    if (result.won) return result;

    if (moves > 0) {
        result.failure = "You don't have any available match!";
    } else if (result.failsEvent()) {
        result.failure = "You didn’t reach the tree filled with boosters!";
    } else {
        result.failure = targetScore > 0 ? "You didn't reach the target score!" : goals.firstFailure();
    }
    return result;
}

void GameplayLayer::offerExtraMoves() {
    const auto onAnswer = [this](bool accepted) {
        SoundManager::resumeBackgroundMusic();
        if (!accepted) {
            showGameOver(true);
            return;
        }
        addExtraMoves();
        ++continuesUsed;
        gameOverShown = false;
        grid->levelEnded = false;
    };
    SoundManager::pauseBackgroundMusic();
    CommonPopups::showOutOfMoves(level, continuesUsed, whileAlive(this, onAnswer));
}

/// What the screen has shown since the goals were met reaches the disk: the goal, once its frame has scored the match
/// that met it, and the next frame, which scores what met it after that; the board at rest, which ends the winning
/// move; each star that the bar lights. Points made while the board keeps moving, as it does through the bonus phase,
/// wait for the next rest, star, trip to the background or the results. A system may end a game in the background
/// without a word, so on the way there the saved win catches up with the screen whatever the board is doing, in a
/// flush of its own before the one that the background makes.
void GameplayLayer::keepSavedWinAsShown(bool leaving) {
    if (!goalReached || gameOverShown) return;
    if (!savedWin.saved) return saveWin();

    const int lit = starsLit();
    const bool starLit = lit > std::exchange(savedWin.starsLit, lit);
    const bool nextTurnScored = savedWin.raiseAfterTheTurnOf >= 0 && grid->frameScored >= savedWin.raiseAfterTheTurnOf;
    if (nextTurnScored) savedWin.raiseAfterTheTurnOf = -1;
    const bool shownSinceTheLastSave = leaving || grid->settleTime > 0 || starLit || nextTurnScored;
    if (shownSinceTheLastSave && scoreToSave() > savedWin.score) raiseSavedWin();
}

/// The director's listeners last as long as the process, so one listener serves every level screen: the one on show.
void GameplayLayer::listenForTheBackground() {
    static bool listening = false;
    if (std::exchange(listening, true)) return;
    director().addEventListener(kEventEnteredBackground, 0, [] {
        const Scene* scene = runningScene();
        auto* screen = scene ? dynamic_cast<GameplayLayer*>(scene->childByTag(kMainLayerTag)) : nullptr;
        if (screen) screen->keepSavedWinAsShown(true);
    });
}

/// On an event a score of 0 means a level not done, so a win whose points have yet to come is saved with one.
int GameplayLayer::scoreToSave() const {
    constexpr int kLeastWinningScore = 1;
    return std::max(score, kLeastWinningScore);
}

int GameplayLayer::starsLit() const {
    return hud->scoreBar ? hud->scoreBar->litStars() : 0;
}

/// Everything the win earns, but what the rest of play adds to the score, in one flush: a kill from here on finds the
/// level won, the next one open and the first move's life given back.
void GameplayLayer::saveWin() {
    if (std::exchange(savedWin.saved, true)) return;
    auto* game = GameManager::getInstance();
    const saved::Together win;
    savedWin.previousBest = std::max(game->getScore(level), 0);
    savedWin.goldHeartOnOffer = game->getGoldHeartAvailable(level);
    savedWin.score = scoreToSave();
    savedWin.starsLit = starsLit();
    // The move that meets the goals may clear its goop or blockers before its match reaches the first-move hook,
    // which would then take a life that this win had already settled.
    grid->setPlayerHasPlayedTheLevel(true);
    // Unlimited lives that have begun since keep the life for when they end.
    if (grid->lifeTaken) game->addLives(1);
    savedWin.reviewWanted = game->registerLevelAttempted(true, level, boostersUsed);
    game->setLastLevel(level, game->setScore(savedWin.score, level));
    // The first move marked an event level that was never won to fail the event at the next start.
    if (game->currentEvent > 0) game->setEventNeedsToBeFailed(0);
    awardGoldHeartOnce();
}

/// The rest of play may raise the score, the stars and so earn the gold heart.
void GameplayLayer::raiseSavedWin() {
    // The stars mark the gold heart as won, so the heart goes in their flush, or a kill between them would lose it.
    const saved::Together raise;
    savedWin.score = scoreToSave();
    GameManager::getInstance()->setScore(savedWin.score, level);
    awardGoldHeartOnce();
}

void GameplayLayer::awardGoldHeartOnce() {
    if (!savedWin.goldHeartOnOffer || savedWin.goldHeartAwarded) return;
    if (score < GameManager::getInstance()->getScoreGoal(level).back()) return;
    savedWin.goldHeartAwarded = true;
    awardGoldHeart(level);
}

void GameplayLayer::reportResult(const LevelResult& result) const {
    auto* stats = StatsManager::getInstance();
    SDKHelper::logLevelCompletedNew(level, score, result.won);
    stats->logAvgStars(level, result.stars, score);
    reportStars();
    if (result.won) {
        stats->logLevel(level);
        stats->logLevelLeftData(true, level, movesLeftAtGoal, 0, 0, 0, 0);
        if (level <= kLastConversionLevel) stats->logConversion(levelWonStep(level));
    } else if (!result.failsEvent()) {
        reportGoalsLeft();
    }
}

void GameplayLayer::reportGoalsLeft() const {
    constexpr int kUnusedSlot = -1;
    std::vector<int> left;
    for (const auto& [key, amount] : GameManager::getInstance()->getLevelData(level).goals()) {
        const std::optional<int> code = goalCodeForKey(key);
        left.push_back(code ? goals[*code] : key.empty() ? kUnusedSlot : amount);
    }
    StatsManager::getInstance()->logLevelLeftData(false, level, 0, left[0], left[1], left[2], left[3]);
}

/// The word, the golden heart, the friends overtaken and the results, chained from the last to the first.
void GameplayLayer::presentResults(const LevelResult& result) {
    Callback next = whileAlive(this, [result] { showResultsPopup(result); });
    if (result.won && !result.inEvent && overtookAFriend(result)) {
        next = [result, next] {
            PopupManager::getInstance()->showPopup(
                RankingUpLayer::create(result.level, result.previousBest, result.score), {.onClose = next});
        };
    }
    if (result.won && hud->goldHeartEarned) {
        next = [this, next] { hud->animateGoldHeartCollect(next); };
    }
    animateEvent(result.won ? EventAnimationType::LevelWon : EventAnimationType::LevelLost, next);
}
