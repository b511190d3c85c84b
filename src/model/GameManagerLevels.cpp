/*
 * Answers questions about a level of the map in play, main or event, from tables that the loaders
 * have filled beforehand. ofCurrentMap chooses between the main table and the event's, and
 * currentEvent decides where the two maps keep the same fact in different forms. Callers count
 * levels from 1 while the tables count rows from 0, so the lookups by level subtract 1. Nothing
 * here changes the model.
 */
#include <algorithm>

#include "model/GameManager.h"
#include "model/LevelColumns.h"
#include "model/utilities/StringUtilities.h"

namespace {

enum IconColumn { kIconX = 1, kIconY, kIconWidth, kIconHeight };

}  // namespace

// The shortest of the three tables sets the count, since a level needs its record, its details and
// its icon place. With 100 records, 100 rows of details and 98 icons, the map has 98 levels.
int GameManager::getTotalLevels() const {
    return static_cast<int>(
        std::min({ofCurrentMap(levels, eventLevels).size(), ofCurrentMap(levelDetails, eventLevelDetails).size(),
                  ofCurrentMap(levelIconCoordinates, eventLevelIconCoordinates).size()}));
}

// A level outside the table, 0 included, gets a shared record of default values. Otherwise the
// reference points into the table itself, so it must not be kept across a reload.
const LevelData& GameManager::getLevelData(int level) const {
    static const LevelData missing;
    const auto& records = ofCurrentMap(levels, eventLevels);
    return level >= 1 && level <= std::ssize(records) ? records[level - 1] : missing;
}

const std::string& GameManager::levelDetail(int level, int column) const {
    return StringUtilities::cell(ofCurrentMap(levelDetails, eventLevelDetails), level - 1, column);
}

std::string GameManager::getLevelNumber(int level) const {
    return isEvent(currentEvent) ? levelDetail(level, LevelColumn::Number) : std::to_string(getLevelData(level).level);
}

std::pair<int, int> GameManager::getGridSize(int level) const {
    const LevelData& record = getLevelData(level);
    return {record.gridWidth, record.gridHeight};
}

int GameManager::getStartingMoves(int level) const {
    return getLevelData(level).moves;
}

// Three goals come back in star order, even for a missing level. setScore counts how many of them
// are reached, and getGoldHeartAvailable takes the size as the full number of stars.
std::vector<int> GameManager::getScoreGoal(int level) const {
    const LevelData& record = getLevelData(level);
    return {record.firstStarScore, record.secondStarScore, record.thirdStarScore};
}

std::vector<int> GameManager::getFlavors(int level) const {
    return StringUtilities::splitToInt(getLevelData(level).flavors, ",");
}

bool GameManager::getPeanutOption(int level) const {
    return getLevelData(level).peanut;
}

// The count of leading items must equal the one that loadLevels is given for the same kind of map,
// as both deal with the same layouts.
std::vector<CellDescription> GameManager::getGridPattern(int level) const {
    return parseLayout(getLevelData(level).layout, isEvent(currentEvent) ? kEventLayoutLeadingItems : 0);
}

int GameManager::checkGoalAmount(int level, const std::string& goalType, int amount) const {
    return capGoalAmount(getGridPattern(level), goalType, amount);
}

std::string GameManager::getLevelZoneSuffix(int level) const {
    return StringUtilities::toLower(levelDetail(level, LevelColumn::Zone));
}

std::string GameManager::getLevelIconColorSuffix(int level) const {
    return StringUtilities::toLower(levelDetail(level, LevelColumn::IconColor));
}

std::string GameManager::getCheerleaderCharacter(int level) const {
    return levelDetail(level, LevelColumn::Cheerleader);
}

engine::Color3 GameManager::getCheerleaderColorMain(int level) const {
    return StringUtilities::stringToColor3B(levelDetail(level, LevelColumn::CheerleaderMainColor));
}

engine::Color3 GameManager::getCheerleaderColorOverlay(int level) const {
    return StringUtilities::stringToColor3B(levelDetail(level, LevelColumn::CheerleaderOverlayColor));
}

std::vector<bool> GameManager::getTreasureChestLevels() const {
    std::vector<bool> chests;
    for (int level = 1; level <= std::ssize(ofCurrentMap(levelDetails, eventLevelDetails)); ++level) {
        chests.push_back(!levelDetail(level, LevelColumn::ChestReward).empty());
    }
    return chests;
}

// Empty content means no chest: the level lies past the last one, or its row names no reward.
GameManager::RewardContent GameManager::getChestRewardContent(int level) const {
    const std::string& key = levelDetail(level, LevelColumn::ChestReward);
    if (level > getTotalLevels() || key.empty()) return {};
    return {StringUtilities::stringToInt(levelDetail(level, LevelColumn::ChestAmount)), key};
}

// Case and outer spaces do not matter and the first letter decides, so " Yes" and "y" both count,
// while an empty cell does not.
bool GameManager::getGoldHeartLevel(int level) const {
    return StringUtilities::toLower(StringUtilities::trimmed(levelDetail(level, LevelColumn::GoldHeart)))
        .starts_with('y');
}

// The pairs hold the row index, not the level number: a name in the row of level 13 is paired with
// 12.
std::vector<std::pair<int, std::string>> GameManager::getZoneInfo() const {
    std::vector<std::pair<int, std::string>> zones;
    for (int index = 0; index < getTotalLevels(); ++index) {
        const std::string& name = StringUtilities::cell(levelDetails, index, LevelColumn::ZoneName);
        if (!name.empty()) zones.emplace_back(index, name);
    }
    return zones;
}

// The cells are percentages, so 25 becomes 0.25.
engine::Rect GameManager::getLevelIconRelativeBoundingBox(int level) const {
    const Table& icons = ofCurrentMap(levelIconCoordinates, eventLevelIconCoordinates);
    const auto fraction = [&](IconColumn column) {
        return StringUtilities::stringToFloat(StringUtilities::cell(icons, level - 1, column)) / 100;
    };
    return {fraction(kIconX), fraction(kIconY), fraction(kIconWidth), fraction(kIconHeight)};
}

// Here the flavor is the row itself, counted from 0, with no 1 subtracted.
engine::Color3 GameManager::getGemColor(int flavor) const {
    const auto channel = [&](int column) {
        return StringUtilities::stringToInt(StringUtilities::cell(gemColors, flavor, column));
    };
    return {channel(0), channel(1), channel(2)};
}
