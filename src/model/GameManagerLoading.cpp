/*
 * Fills the tables that the rest of the model reads: levels, details, icons, characters, dialogs,
 * events, gem colors and daily rewards. Two of the tables may come from a cached copy, which must
 * first match the packaged one. Level documents are read one by one, and their number is taken
 * from the rows of the details table, so the details have to be loaded before the levels. Loading
 * events also settles a level that was abandoned when the game closed.
 */
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/io/Files.h"
#include "model/GameManager.h"
#include "model/storage/SavedState.h"
#include "model/utilities/StringUtilities.h"
#include "platform/DeviceQueries.h"

namespace {

using Table = GameManager::Table;
using DialogLocation = GameManager::DialogLocation;

// Column 2 is not read, and the dialog's own cells start at column 3.
enum DialogColumn { kDialogLevel = 0, kDialogLocation = 1, kDialogFirstCell = 3 };

Table loadScrambledTable(const std::string& path, const std::string& separator = ",") {
    return StringUtilities::loadCSVFile(path, separator, true, true);
}

bool haveSameRowCount(const Table& one, const Table& other) {
    return one.size() == other.size();
}

// Only the first rows are compared for width. Checking one table for emptiness is enough before
// front(), because by then both are known to have the same number of rows.
bool haveSameShape(const Table& one, const Table& other) {
    return haveSameRowCount(one, other) && (one.empty() || one.front().size() == other.front().size());
}

/// The cached copy of a table when it matches the packaged one. A copy that does not is deleted.
Table loadCachedOrPackaged(const std::string& cachedPath, const std::string& packagedPath,
                           bool (*match)(const Table&, const Table&)) {
    // Loaded even when a cached copy exists, since it is both the measure for that copy and the
    // fallback.
    Table packaged = loadScrambledTable(packagedPath);
    if (!engine::files().exists(cachedPath)) return packaged;
    if (Table cached = loadScrambledTable(cachedPath); match(cached, packaged)) return cached;
    engine::files().remove(cachedPath);
    return packaged;
}

/// The records of the documents `prefix`1.json and on. They end before the first bad one, since leaving it out
/// would give every later level the wrong number.
std::vector<LevelData> loadLevels(const std::string& prefix, size_t count, int leadingItems) {
    // Entry 0 comes from document 1. If document 7 of 50 is bad, six records are returned and the
    // rest are not read.
    std::vector<LevelData> levels;
    for (size_t number = 1; number <= count; ++number) {
        const std::string path = prefix + std::to_string(number) + ".json";
        ParsedLevel parsed = parseLevelDocument(StringUtilities::loadJSONFile(path), leadingItems);
        if (!parsed.level) {
            engine::logLine("The levels end before %s: %s", path.c_str(), parsed.problem.c_str());
            break;
        }
        levels.push_back(std::move(*parsed.level));
    }
    return levels;
}

// The start of the word decides, whatever its case. Any other word gives None, and
// loadDialogScripts then skips the row.
DialogLocation dialogLocationOf(const std::string& word) {
    const std::string place = StringUtilities::toLower(word);
    if (place.starts_with("pre")) return DialogLocation::PreLevel;
    if (place.starts_with("level")) return DialogLocation::Level;
    if (place.starts_with("post")) return DialogLocation::PostLevel;
    return DialogLocation::None;
}

// Cells are split at "#", so a comma stays part of a cell. The scripts are keyed by location and
// level, and a later row with the same key replaces the earlier one.
GameManager::DialogScripts loadDialogScripts(const std::string& path) {
    GameManager::DialogScripts scripts;
    for (auto& row : loadScrambledTable(path, "#")) {
        // A short row is padded to three cells, which keeps the two reads below and the start of
        // the copy within its bounds. Such a row yields an empty dialog.
        if (row.size() < kDialogFirstCell) row.resize(kDialogFirstCell);
        const DialogLocation location = dialogLocationOf(row[kDialogLocation]);
        if (location == DialogLocation::None) continue;
        // Empty cells are dropped from the end alone, so one between two texts keeps its place.
        // Six cells with the last two empty leave one.
        GameManager::Dialog cells(row.begin() + kDialogFirstCell, row.end());
        while (!cells.empty() && cells.back().empty()) cells.pop_back();
        scripts[{location, StringUtilities::stringToInt(row[kDialogLevel])}] = std::move(cells);
    }
    return scripts;
}

}  // namespace

void GameManager::loadLevelData() {
    // Must come first, since its row count tells loadLevels how many documents to look for. A
    // cached copy with other rows or columns is refused.
    levelDetails = loadCachedOrPackaged(getCachedLevelDetailsPath(), kLevelDetailsFilename, haveSameShape);
    levels = loadLevels(kEncryptedFolderpath, levelDetails.size(), 0);
    lastLevel = saved::number(kDefaultsKeyLastPlayedLevel);
    levelUnlockPending = saved::flag(kDefaultsKeyLevelUnlockPending);
}

void GameManager::loadLevelIconCoordinates() {
    levelIconCoordinates = loadScrambledTable(kLevelIconCoordinatesFilename);
}

void GameManager::loadCharacterData() {
    characterDetails = loadScrambledTable(kCharacterDetailsFilename);
    characterLevels.clear();
    checkCharacterUpgrade();
}

void GameManager::loadDialogData() {
    dialogs = loadDialogScripts(kDialogFilename);
}

void GameManager::loadEventData() {
    for (int index = 0; index < kEventCount; ++index) {
        // Events are numbered from 1 and the arrays from 0, so index 0 reads the files of event 1.
        const std::string suffix = "_" + StringUtilities::intToFixedLengthString(index + 1, 2);
        eventLevelDetails[index] = loadScrambledTable(kEventLevelDetailsFileprefix + suffix + ".csv");
        eventLevelIconCoordinates[index] = loadScrambledTable(kEventLevelIconCoordinatesFileprefix + suffix + ".csv");
        eventDialogs[index] = loadDialogScripts(kEventDialogFileprefix + suffix + ".csv");
        // Each event's own details, loaded just above, set the number of its level documents.
        eventLevels[index] = loadLevels(kEventLevelLayoutsFileprefix + suffix + "_", eventLevelDetails[index].size(),
                                        kEventLayoutLeadingItems);
    }
    // Closing the game in the middle of an event's level does not spare the player the loss.
    if (const int abandoned = getEventNeedsToBeFailed(); abandoned > 0) {
        setEventFailed(abandoned, true);
        // With 0 the check above no longer holds, so the same loss is not counted again at the
        // next load.
        setEventNeedsToBeFailed(0);
    }
}

void GameManager::loadGemColors() {
    gemColors = StringUtilities::loadCSVFile(kGemColorFilename, ",", false, false);
}

void GameManager::loadDailyRewardsData() {
    // Only the number of rows has to match here, so a cached copy with other columns is accepted.
    dailyRewards = loadCachedOrPackaged(getCachedDailyRewardsDataPath(), kDailyRewardsDataFilename, haveSameRowCount);
}

std::string GameManager::getCachedLevelDetailsPath() const {
    return getGameDataDir() + "/levelDetails.csv";
}

std::string GameManager::getCachedDailyRewardsDataPath() const {
    return getGameDataDir() + "/dailyRewardsData.csv";
}

std::string GameManager::getCachedCharacterDetailsPath() const {
    return getGameDataDir() + "/characterDetails.csv";
}
