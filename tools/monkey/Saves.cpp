/*
 * Makes up a player's progress from dice and writes it to the saved state, and separately trims
 * the goals and moves of the loaded levels. makeUpSave wins the main map first, because later
 * steps ask the game for the latest level and the characters' levels. The helpers work on the one
 * GameManager, whose currentEvent winLevels borrows and sets back to 0.
 */
#include "monkey/Saves.h"

#include "model/Constants.h"
#include "model/GameManager.h"
#include "model/storage/SavedState.h"
#include "model/utilities/Calendar.h"

namespace {

using Keys = DefaultsKeys;

GameManager& game() {
    return *GameManager::getInstance();
}

// The offset is at least one second, so the time lies in the past; with 3 for most it reaches back
// up to three days.
long daysAgo(Dice& dice, int most) {
    return currentTime() - dice.roll(1, most * kSecondsPerDay);
}

/// Often one whose win brings something about: the berry quest, a chest, a heart, a character, the rating prompt or the
/// finale.
int nextLevelToWin(Dice& dice) {
    // With 100 levels the integer division gives 6, so the multiples drawn run from 15 to 90 and
    // never pass the total.
    constexpr int kLevelsBetweenRatingPrompts = 15;
    const int total = game().getTotalLevels();
    const std::vector<bool> hasChest = game().getTreasureChestLevels();
    std::vector<int> beforeChests;
    std::vector<int> withHearts;
    for (int level = 2; level < total; ++level) {
        if (hasChest[level]) beforeChests.push_back(level);
        if (game().getGoldHeartLevel(level)) withHearts.push_back(level);
    }
    // Each candidate is worked out before one is drawn, so both lists need entries whichever is
    // taken. The lists ascend, so the first quarter of beforeChests holds the earliest chests: of
    // 40, one of the first 10.
    const int level = dice.oneOf({dice.roll(2, 50), dice.roll(2, 50), dice.roll(12, 13), dice.roll(2, total),
                                  dice.roll(total - 2, total + 1), dice.pick(beforeChests),
                                  beforeChests[dice.below(beforeChests.size() / 4)], dice.pick(withHearts),
                                  kLevelsBetweenRatingPrompts * dice.roll(1, total / kLevelsBetweenRatingPrompts),
                                  game().getCharacterMapLevel(dice.below(game().getCharacterCount()))});
    // makeUpSave wins one level fewer than this, so the floor of 2 leaves at least level 1 won.
    return std::max(level, 2);
}

/// On the map of this event, or on the main map for 0.
void winLevels(Dice& dice, int event, int count) {
    // The total and the score goals are asked for below without naming a map, so the event is made
    // current first.
    game().currentEvent = event;
    // One floor for the whole map: 3 makes a player with full stars everywhere, 1 a mixed record.
    const int fewestStars = dice.roll(1, 3);
    std::vector<int> scores;
    std::vector<int> stars;
    for (int level = 1; level <= std::min(count, game().getTotalLevels()); ++level) {
        stars.push_back(dice.roll(fewestStars, 3));
        // The score is exactly the goal for the stars drawn, 2 stars taking entry 1, so the two
        // lists agree level by level.
        scores.push_back(game().getScoreGoal(level)[stars.back() - 1]);
    }
    saved::set(event > 0 ? saved::eventKey(Keys::kDefaultsKeyEventScore, event) : Keys::kDefaultsKeyScore, scores);
    saved::set(event > 0 ? saved::eventKey(Keys::kDefaultsKeyEventStars, event) : Keys::kDefaultsKeyStars, stars);
    game().currentEvent = 0;
}

void fillPockets(Dice& dice) {
    game().setWallet(dice.oneOf({0, 0, 14, 40, 300, 99999}), false);
    game().setLives(dice.oneOf({0, 1, 5, 5, 30}));
    game().setGoldHeartInventory(dice.oneOf({0, 2, 3, 10}));
    const int mostBoosters = dice.oneOf({0, 2, 20});
    for (const auto& [booster, level] : BoosterManager::getInstance()->unlockLevels) {
        // Boosters that the player has not reached yet get no stock here, which is why the wins
        // must be written before.
        if (level <= game().getLatestLevel())
            BoosterManager::getInstance()->setInventory(dice.roll(0, mostBoosters), booster);
    }
    if (dice.chance(10)) saved::set(BoosterManager::kDefaultsKeyBoostersInventory, "discontinued:4");
    if (dice.chance(25)) game().setQuestBerries(dice.oneOf({0, 97, kBerryQuestBerries}));
}

void joinClubs(Dice& dice) {
    game().setHasPurchased(dice.chance(40));
    game().setShowDailyRewards(dice.chance(70));
    saved::set(Keys::kDefaultsKeyDailyRewardLastAwardedNumber, dice.below(game().dailyRewards.size()));
    saved::set(Keys::kDefaultsKeyDailyRewardLastAwardedTime, daysAgo(dice, 3));
    if (dice.chance(70)) return;
    // The membership ran out a day ago, or has one more day or 25 to go.
    saved::set(Keys::kDefaultsKeyVIPExpirationDate,
               localDateText(currentTime() + dice.oneOf({-1, 1, 25}) * kSecondsPerDay));
    saved::set(Keys::kDefaultsKeyVIPLastWeeklyAvailableDate, localDateText(daysAgo(dice, 20)));
}

void collectCards(Dice& dice) {
    if (dice.chance(20)) game().setPumpkingCardUnlockedTime(daysAgo(dice, 8));
    game().checkCharacterUpgrade();
    std::vector<int> active;
    for (int character = 0; character < game().getCharacterCount(); ++character) {
        // Once the list is full the rest are passed over, so characters early in the order have
        // the better chance.
        if (game().getCharacterLevel(character) < 1 || std::ssize(active) == GameManager::kMaxActiveCharacters)
            continue;
        if (dice.chance(60)) continue;
        active.push_back(character);
        game().setCharacterRewardLastAwardedTime(character, daysAgo(dice, 4));
    }
    game().setActivatedCharacters(active);
}

void enterEvents(Dice& dice) {
    for (int event = 1; event <= GameManager::kEventCount; ++event) {
        const int levels = static_cast<int>(game().eventLevels[event - 1].size());
        // With 20 levels this draws 0, 0 to 19, 19 (listed twice) or 20, which favours players one
        // win short of the end.
        const int won = dice.oneOf({0, dice.below(levels), levels - 1, levels - 1, levels});
        winLevels(dice, event, won);
        // A prize needs all levels won and a failure needs one missing, so no event gets both.
        game().setEventPrizeCollected(event, won == levels && dice.chance(50));
        game().setEventFailed(event, won < levels && dice.chance(15));
    }
}

void shorten(LevelData& level, Dice& dice) {
    constexpr int kFraction = 12;
    // These levels keep their full goals and run out of moves soon instead.
    if (dice.chance(25)) {
        level.moves = dice.roll(3, 5);
        return;
    }
    // Rounded up, 25 becomes 36 / 12 = 3 and 1 stays 1, so no goal shrinks to nothing, while 0
    // stays 0.
    for (int* amount : {&level.goalAmount1, &level.goalAmount2, &level.goalAmount3, &level.goalAmount4}) {
        *amount = (*amount + kFraction - 1) / kFraction;
    }
    // Here the constant is a cap, not a divisor: 30 moves become 12, but 8 stay 8.
    level.moves = std::min(level.moves, kFraction);
    for (int* score : {&level.firstStarScore, &level.secondStarScore, &level.thirdStarScore}) *score /= 3;
}

}  // namespace

void makeUpSave(Dice& dice) {
    winLevels(dice, 0, nextLevelToWin(dice) - 1);
    fillPockets(dice);
    joinClubs(dice);
    collectCards(dice);
    enterEvents(dice);
    saved::flush();
}

// Only the loaded level data changes and nothing is saved here, so a new launch has to cut its
// levels again.
void shortenLevels(Dice& dice) {
    for (LevelData& level : game().levels) shorten(level, dice);
    for (auto& levels : game().eventLevels) {
        for (LevelData& level : levels) shorten(level, dice);
    }
}
