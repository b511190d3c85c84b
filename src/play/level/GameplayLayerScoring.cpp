#include "model/Settings.h"
#include "platform/social/GameCenterHelper.h"
#include "play/board/GridLayer.h"
#include "play/level/GameplayLayer.h"
#include "play/level/cheerleader/Cheerleader.h"
#include "play/level/hud/HUDLayer.h"

namespace {

constexpr int kPointsPerPiece = 5;
constexpr int kVipFactor = 2;
/// With its alternate art this colour is the coin.
constexpr int kCoinFlavor = 5;

constexpr int kCoinsForAchievement = 100;
constexpr int kDropsForAchievement = 50;

/// One more than `count`, with the achievement posted once that is enough.
int countToward(Achievement achievement, int count, int needed) {
    if (++count >= needed) GameCenterHelper::unlock(achievement);
    return count;
}

}  // namespace

int GameplayLayer::getPoints(int pieces) {
    return kPointsPerPiece * pieces * (GameManager::getInstance()->isVIPEnabled() ? kVipFactor : 1);
}

bool GameplayLayer::incrementScore(Gem* piece) {
    score += getPoints(1);
    hud->setScore(score, grid->bonusRunning);
    const int code = goalCodeForPiece(*piece);
    return code < 0 ? collectElement(piece, code) : collectColour(piece);
}

bool GameplayLayer::collectElement(Gem* piece, int code) {
    const bool spoiled = code == kGoalBubble && piece->isPoisoned();
    if (goals[code] <= 0 || spoiled) {
        checkForLevelCompletion();
        return false;
    }
    --goals[code];
    flyToCounter(piece, [this, code] {
        const bool relative = code != kGoalBubble;
        hud->setFlavorCounter(code, relative ? -1 : goals[code], relative);
    });
    return true;
}

/// Plain pieces fly to their counter or to the jar; stripes and bombs count on the spot.
bool GameplayLayer::collectColour(Gem* piece) {
    const int flavor = piece->flavor;
    const bool quest = piece->quest;
    if (goals[flavor] > 0 || quest) {
        if (piece->pendingType != Gem::Type::None || piece->isPoisoned()) return false;
        const bool counts = piece->isJubby() && !quest;
        if (counts) --goals[flavor];
        if (piece->is(Gem::Type::Normal)) {
            flyToCounter(piece, [this, flavor, quest] { bookColourArrival(flavor, quest); });
            return true;
        }
        if (counts) {
            hud->setFlavorCounter(flavor, -1, true);
        } else if (goals[flavor] <= 0) {
            return false;
        }
    }
    checkForLevelCompletion();
    return false;
}

void GameplayLayer::flyToCounter(Gem* piece, Callback updateCounter) {
    const bool placedInWorld = piece->is(Gem::Type::Bone) || !piece->parent();
    const Vec2 from = placedInWorld ? piece->position() : piece->parent()->toWorld(piece->position());
    piece->removeFromParent(Cleanup::No);
    hud->animateCounter(piece, from, [this, piece, updateCounter = std::move(updateCounter)] {
        piece->setReadyToRemove(true);
        piece->setVisible(false);
        hud->cheerleader->animateState(Cheerleader::State::Match);
        updateCounter();
        checkForLevelCompletion();
    });
}

void GameplayLayer::bookColourArrival(int flavor, bool quest) {
    if (quest) {
        hud->setQuestCounter(flavor, 1, true);
    } else {
        hud->setFlavorCounter(flavor, -1, true);
    }
    if (flavor == kCoinFlavor && getAlternateGemSprite(flavor)) {
        auto* game = GameManager::getInstance();
        game->setAchievementCoinAmount(
            countToward(Achievement::CoinsCollected, game->getAchievementCoinAmount(), kCoinsForAchievement));
    }
}

void GameplayLayer::lowerGoal(int code, int count) {
    int& left = goals[code];
    if (left <= 0) return;
    left = std::max(left - count, 0);
    hud->setFlavorCounter(code, left, false);
}

void GameplayLayer::collect(int code, int count) {
    lowerGoal(code, count);
    checkForLevelCompletion();
}

void GameplayLayer::cactusDropped(int count) {
    auto* game = GameManager::getInstance();
    game->setAchievementCactusAmount(
        countToward(Achievement::CactiCollected, game->getAchievementCactusAmount(), kDropsForAchievement));
    collect(kGoalCactus, count);
}

void GameplayLayer::bugDropped(int count) {
    auto* game = GameManager::getInstance();
    game->setAchievementBugAmount(
        countToward(Achievement::BugsCollected, game->getAchievementBugAmount(), kDropsForAchievement));
    collect(kGoalBug, count);
}

void GameplayLayer::decrementMovesInternal(int count) {
    moves = std::max(moves - count, 0);
    if (moves == 0) grid->levelEnded = true;
    hud->setMoves(moves, true);
}

void GameplayLayer::addExtraMoves() {
    moves += kExtraMoves;
    hud->setMoves(moves, true);
}

void GameplayLayer::checkForLevelCompletion() {
    if (goalReached || !goalsAreMet()) return;
    // The match that meets the goals may be scored later in this frame's turn, so unless that has run the win is
    // saved at the end of the frame. What meets them may also leave pieces to the next turn: the hammer's blow lands
    // after the turn of its frame, and a stripe or a bomb counts as it fires and sets off its cells for the next one.
    // The win is raised by what that turn scores.
    goalReached = true;
    savedWin.raiseAfterTheTurnOf = director().frameCount() + 1;
    if (grid->hasScoredThisFrame()) saveWin();
    if (targetScore > 0) hud->showScoreGoalCompleteEffect();

    movesLeftAtGoal = moves;
    if (moves == 0) {
        grid->levelEnded = true;
        return;
    }
    animateEvent(EventAnimationType::GoalReached, [this] {
        if (!grid->bonusRunning) grid->bonusRequested = true;
    });
}
