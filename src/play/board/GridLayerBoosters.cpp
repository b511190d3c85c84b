/*
 * Applies the boosters that the player has selected to a tapped cell and does the bookkeeping for
 * them. offerToBoosters tries each active type through activateBooster; a use method either
 * refuses with false, which costs nothing from the inventory, or schedules its hits and returns
 * true. Only then is the booster switched off, spent and reported to the listener, after the delay
 * that the use method filled in. Hits go through aimAt, matchAndClear and chipAt, which the bombs
 * use as well.
 */
#include "model/Settings.h"
#include "platform/SDKHelper.h"
#include "platform/stats/StatsManager.h"
#include "play/board/GridLayer.h"
#include "play/board/pieces/BoardEffects.h"
#include "ui/sound/SoundManager.h"

namespace {

using Booster = BoosterManager::Type;

/// The pace at which the sword and the cat sweep along a line.
constexpr float kSweepSecondsPerCell = 0.05f;
constexpr int kUsesForAchievement = 5;

struct UseCounter {
    Booster booster;
    int (GameManager::*get)() const;
    void (GameManager::*set)(int);
    Achievement achievement;
};

// Each type passed to countBoosterUse needs a row here, because the result of the search is
// dereferenced without a check for the end. Shuffle has no row and is not passed.
constexpr UseCounter kUseCounters[]{
    {Booster::Hammer, &GameManager::getAchievementHammerUsedTime, &GameManager::setAchievementHammerUsedTime,
     Achievement::HammerUses},
    {Booster::Sword, &GameManager::getAchievementSwordUsedTime, &GameManager::setAchievementSwordUsedTime,
     Achievement::SwordUses},
    {Booster::Cat, &GameManager::getAchievementCatUsedTime, &GameManager::setAchievementCatUsedTime,
     Achievement::CatUses},
    {Booster::Rainbow, &GameManager::getAchievementRainbowUsedTime, &GameManager::setAchievementRainbowUsedTime,
     Achievement::RainbowUses},
};

}  // namespace

/// True when a selected booster was used on the cell.
bool GridLayer::offerToBoosters(int cell) {
    BoosterManager* boosters = BoosterManager::getInstance();
    bool used = false;
    // The loop does not stop at the first success, so several active boosters can all be used on
    // one tap. Shuffle always falls to the default in activateBooster, so it is neither spent nor
    // switched off here.
    for (Booster type : {Booster::Shuffle, Booster::Hammer, Booster::Sword, Booster::Cat, Booster::Rainbow}) {
        float seconds = 0;
        if (!boosters->getActive(type) || !activateBooster(type, cell, seconds)) continue;

        boosters->setActive(false, type, false);
        spendBooster(type);
        holdSettling();
        clearHintGems();
        clearTutorial();
        reportBoosterAfter(seconds, type);
        used = true;
    }
    return used;
}

void GridLayer::spendBooster(Booster type) {
    BoosterManager::getInstance()->decrementInventory(type);
    delegate->incrementBoostersUsed();
    StatsManager::getInstance()->logItemUse(BoosterManager::boosterTypeToName(type));
    GameManager::getInstance()->logGameCenterSink(type);
}

void GridLayer::reportBoosterAfter(float seconds, Booster type) {
    scheduleOnce("boosterActivateCallback", seconds, [this, type] {
        // The listener runs from a copy, so it may replace or clear the member during its own
        // call. One that returns false stays for the next booster.
        const auto listener = boosterActivatedCallback;
        if (listener && listener(type)) boosterActivatedCallback = nullptr;
    });
}

// Has to stay static, since the callback in scheduleBoosterSound calls it without capturing the
// board.
void GridLayer::countBoosterUse(Booster type) {
    GameManager* game = GameManager::getInstance();
    const UseCounter* counter = std::ranges::find(kUseCounters, type, &UseCounter::booster);
    const int uses = (game->*counter->get)() + 1;
    (game->*counter->set)(uses);
    // From the fifth use on, awardAchievement is called at each further use too, so it has to put
    // up with repeats.
    if (uses >= kUsesForAchievement) awardAchievement(counter->achievement);
}

bool GridLayer::activateBooster(Booster type, int cell, float& delay) {
    setPlayerHasPlayedTheLevel(true);
    switch (type) {
        case Booster::Hammer: return useHammer(cell, delay);
        case Booster::Sword: return useSword(cell, delay);
        case Booster::Cat: return useCat(cell, delay);
        case Booster::Rainbow: return useRainbow(cell);
        default: return false;
    }
}

bool GridLayer::useHammer(int cell, float& delay) {
    if (cantBeBoosteredAt(cell)) return false;

    // startBonusMode refuses to begin while this count is not zero, so the callback must lower it
    // again on both of its branches.
    ++pendingEffects;
    addBoosterEffectNode(playOnce("booster_mallet_smash_", 6), gemPositionForGridIndex(cell));
    // Whether the piece can be destroyed is settled at the tap, not half a second later when the
    // mallet lands.
    scheduleOnce("destroyHammeredBlocker", 0.5f, [this, cell, gem = gems[cell], destroyable = gemIsDestroyable(cell)] {
        // Comes before chipAt, so that a blocker removed by this hit still shields the jelly
        // beneath it.
        clearExposedJelly(gem, cell);
        if (destroyable) {
            gem->setMatched();
        } else {
            chipAt(cell);
            delegate->checkForLevelCompletion();
        }
        --pendingEffects;
    });
    scheduleBoosterSound("Hammer Sound", 0.2f, "Audio/hammer", Booster::Hammer);
    delay = 0.7f;
    return true;
}

bool GridLayer::useSword(int cell, float& delay) {
    const Cells row = shape().rowCells(shape().row(cell));
    // One cell that can be boosted is enough to use the sword, and the rest of the row is struck
    // with it.
    if (std::ranges::all_of(row, [this](int target) { return cantBeBoosteredAt(target); })) return false;

    for (int target : row) {
        const bool destroyable = aimAt(target);
        // The strike follows the blade from column 0: column 4 is hit after 0.4 + 4 * 0.05 = 0.6
        // seconds, well before the report at 1.1.
        after(0.4f + shape().column(target) * kSweepSecondsPerCell, [=, this, gem = gems[target]] {
            unfreezeGem(target);
            clearExposedJelly(gem, target);
            if (destroyable) {
                matchAndClear(gem, target);
                gem->removeAllBlockers();
            } else {
                chipAt(target);
                delegate->checkForLevelCompletion();
            }
        });
    }
    addBoosterEffectNode(playOnce("booster_sword_slash_", 10), {gridCenter.x, gemPositionForGridIndex(cell).y});
    scheduleBoosterSound("Sword Sound", 0.1f, "Audio/sword", Booster::Sword);
    delay = 1.1f;
    return true;
}

bool GridLayer::useCat(int cell, float& delay) {
    if (cantBeBoosteredAt(cell)) return false;
    delegate->animateEvent(GridLayerDelegate::EventAnimationType::CatAttack, {});

    const int row = shape().row(cell);
    const int column = shape().column(cell);
    // The longest arm of the cross sets the time. On a 9 by 9 board, row 2 and column 4 give
    // max(2, 7, 4, 5) = 7 cells, so 0.35 seconds for the sweep and 0.45 for the delay.
    const float sweepSeconds = std::max({row, height - row, column, width - column}) * kSweepSecondsPerCell;
    delay = sweepSeconds + 0.1f;

    const auto claw = [&](int target) {
        const bool destroyable = aimAt(target);
        after(shape().distance(cell, target) * kSweepSecondsPerCell, [=, this, gem = gems[target]] {
            clearExposedJelly(gem, target);
            if (destroyable) {
                gem->setMatched();
            } else {
                chipAt(target);
            }
        });
        // Unlike the sword, the cat lets go of all its cells together, once the sweep is over, and
        // not one by one as they are hit.
        after(delay, [this, target] { unfreezeGem(target); });
    };
    claw(cell);
    for (bool vertical : {true, false}) std::ranges::for_each(shape().outwardFrom(cell, vertical), claw);

    catEffect(cell, sweepSeconds);
    scheduleBoosterSound("Cat Sound", 0.5f, "Audio/meow", Booster::Cat);
    return true;
}

bool GridLayer::useRainbow(int cell) {
    // A peanut may be picked even when it is not matchable. The delay is not passed in, so the
    // listener hears of a rainbow after zero seconds.
    if (!gemIsMatchable(cell) && !gems[cell]->is(Gem::Type::Peanut)) return false;

    const Cells targets = cellsWhere(
        [&](int other) { return gemsFlavorsAndTypesMatch(cell, other) && gemIsSwappableAndMatchable(other); });
    holdSettling(kRainbowSeconds);
    for (int target : targets) {
        freezeGem(target);
        after(kRainbowSeconds, [=, this, gem = gems[target]] {
            unfreezeGem(target);
            matchAndClear(gem, target, gems[cell]->isPoisoned());
        });
    }
    SoundManager::playEffect("Audio/rainbow_setoff");
    // Counted at once, because the rainbow plays its sound directly and not through
    // scheduleBoosterSound, which counts for the other three.
    countBoosterUse(Booster::Rainbow);
    rainbowBombEffect(cell, targets);
    return true;
}

/// The use counts towards the booster's achievement as it is heard.
void GridLayer::scheduleBoosterSound(const std::string& key, float seconds, const char* sound, Booster type) {
    scheduleOnce(key, seconds, [sound, type] {
        SoundManager::playEffect(sound);
        countBoosterUse(type);
    });
}

void GridLayer::clearExposedJelly(const Gem* gem, int cell) {
    if (!gem->hasBlocker() && !gemIsGrassCovered(cell)) clearJelly(cell);
}

/// Over the tutorial's mask while there is one.
void GridLayer::addBoosterEffectNode(Node* effect, Vec2 position) {
    Node* host = tutorialOverlay ? tutorialOverlay.get() : this;
    host->add(effect, position, kZOverEffects);
}

void GridLayer::setPlayerHasPlayedTheLevel(bool played) {
    // Only the change from false to true goes on, so a life is taken once however many boosters
    // follow. Passing false just resets the flag, and the next true would take a life again.
    if (std::exchange(playerHasPlayed, played) || !played) return;

    GameManager* game = GameManager::getInstance();
    lifeTaken = game->takeLife();
    game->registerLevelAttempted(false, level, delegate->getBoostersUsed());
    // An event is marked for failing as soon as play begins, but only on a level that has no score
    // above zero yet.
    if (game->currentEvent > 0 && game->getScore(level) <= 0) game->setEventNeedsToBeFailed(game->currentEvent);
    SDKHelper::logLevelStartedNew(level, game->getABTestGroupStr());
}
