#include "monkey/Checks.h"

#include <array>
#include <cctype>
#include <tuple>
#include <utility>

#include "engine/backends/headless/MemoryStore.h"
#include "model/boosters/BoosterManager.h"
#include "model/storage/SavedState.h"
#include "model/storage/SimpleXOR.h"
#include "model/utilities/StringUtilities.h"
#include "monkey/Sights.h"
#include "play/board/GridLayer.h"
#include "play/level/GameplayLayer.h"
#include "popups/dialog/DialogLayer.h"
#include "screens/events/EventLayer.h"
#include "support/NodeSearch.h"
#include "ui/LoadingLayer.h"

namespace {

/// Reading every label takes longer than a step.
constexpr int kStepsBetweenReadings = 8;

void requireCount(int count, const std::string& what) {
    if (count < 0) throw Fault("negative count: " + what + " " + std::to_string(count));
}

std::string nameOfMap(int map) {
    return map == 0 ? "the main map" : "event " + std::to_string(map);
}

/// The catalogue counts the levels of the current map only, so the model is on the other map for that moment alone.
int levelsOfMap(int map) {
    GameManager* game = GameManager::getInstance();
    const int current = std::exchange(game->currentEvent, map);
    const int levels = game->getTotalLevels();
    game->currentEvent = current;
    return levels;
}

MemoryStore& memoryStore() {
    return dynamic_cast<MemoryStore&>(store());
}

/// An entry as the disk holds it, which is what the next launch reads; the fallback when it is missing or unreadable.
template <typename Value>
Value onDisk(const std::string& key,
             Value (SimpleXOR::*decode)(const std::string&, SimpleXOR::SimpleXORError&, bool) const,
             const Value& fallback) {
    const MemoryStore::Entries& disk = memoryStore().committed();
    const auto entry = disk.find(SimpleXORUserDefaults::storedName(key));
    if (entry == disk.end()) return fallback;
    SimpleXOR::SimpleXORError error{};
    const Value value = (SimpleXOR::getInstance()->*decode)(entry->second, error, true);
    return error == SimpleXOR::SimpleXORError::NoError ? value : fallback;
}

std::size_t lengthOnDisk(const std::string& key) {
    const std::string list = onDisk<std::string>(key, &SimpleXOR::decodeString, saved::kNone);
    return list == saved::kNone ? 0 : StringUtilities::splitToInt(list, ",").size();
}

/// No map has scores or stars saved for more levels than it has.
void checkSavedLevels() {
    using Keys = DefaultsKeys;
    constexpr std::array kLists = {std::tuple{Keys::kDefaultsKeyScore, Keys::kDefaultsKeyEventScore, "scores"},
                                   std::tuple{Keys::kDefaultsKeyStars, Keys::kDefaultsKeyEventStars, "stars"}};
    for (int map = 0; map <= GameManager::kEventCount; ++map) {
        const int levels = levelsOfMap(map);
        for (const auto& [mainKey, eventKey, what] : kLists) {
            const std::size_t saved = lengthOnDisk(map == 0 ? mainKey : saved::eventKey(eventKey, map));
            if (std::cmp_less_equal(saved, levels)) continue;
            throw Fault("the save holds " + std::string(what) + " of " + std::to_string(saved) + " levels for " +
                        nameOfMap(map) + ", which has " + std::to_string(levels));
        }
    }
}

/// Otherwise a level would be played from one map and scored on another.
void checkEvent() {
    if (LoadingLayer::isBusy || currentScreen<GameplayLayer>()) return;
    if ((GameManager::getInstance()->currentEvent != 0) != (currentScreen<EventLayer>() != nullptr)) {
        throw Fault("the model is on another map than the screen");
    }
}

/// A minus sign that does not join two words or numbers, as in "Levels 1-20".
bool showsNegativeNumber(const std::string& text) {
    for (std::size_t at = 0; at + 1 < text.size(); ++at) {
        const auto character = [&](std::size_t index) { return static_cast<unsigned char>(text[index]); };
        if (text[at] == '-' && std::isdigit(character(at + 1)) && (at == 0 || !std::isalnum(character(at - 1)))) {
            return true;
        }
    }
    return false;
}

/// The title of a level whose map has no number for it.
bool isLevelWithoutNumber(const std::string& text) {
    constexpr std::string_view kLevel = "Level";
    return text.starts_with(kLevel) && text.find_first_not_of(' ', kLevel.size()) == std::string::npos;
}

void checkLabels() {
    for (const std::string& text : visibleTexts()) {
        if (showsNegativeNumber(text)) throw Fault("negative count on screen: \"" + text + "\"");
        if (isLevelWithoutNumber(text)) throw Fault("a level without a number on screen: \"" + text + "\"");
    }
}

}  // namespace

Checks::Checks(Journal& journal) : journal_(journal) {
    memoryStore().afterCommit = [this](const Store::Changes& flushed) { countVideosAnswered(flushed); };
}

Checks::~Checks() {
    memoryStore().afterCommit = {};
}

void Checks::afterFrame() {
    ++journal_.frames;
    Node* screen = currentScreen();
    if (!screen) throw Fault("there is no screen");
    checkLevelChange(screen);
    countAdvertRainbows(screen);
    for (Node* child : screen->children()) {
        if (dynamic_cast<DialogLayer*>(child)) notice(child);
    }
    place_ = notice(screen);
    if (Node* popup = currentPopup()) place_ = notice(popup);
}

/// A popup that outlives its screen is looked at again on the next one, where it may be another sight.
const std::string& Checks::notice(Node* node) {
    std::erase_if(seen_, [](const Seen& seen) { return !seen.node; });
    auto known = std::ranges::find(seen_, node, [](const Seen& seen) { return seen.node.get(); });
    if (known != seen_.end() && known->screen.get() == currentScreen()) return known->name;

    const std::size_t sight = identify(node);
    const std::string& name = sights()[sight].name;
    if (known == seen_.end()) known = seen_.insert(seen_.end(), Seen{node});
    known->screen = currentScreen();
    if (known->name != name) {
        ++journal_.sightings.at(sight);
        journal_.note("  appears: " + name);
        known->name = name;
    }
    return known->name;
}

/// A level is left for another only once it has ended. A level screen is built on its map, and the model stays there.
void Checks::checkLevelChange(Node* screen) {
    const auto* level = dynamic_cast<GameplayLayer*>(screen);
    if (screen != screen_.get() && level) {
        if (levelInPlay_ != 0) {
            throw Fault("level " + std::to_string(levelInPlay_) + " gave way to level " + std::to_string(level->level) +
                        " while it was being played");
        }
        mapOfLevel_ = GameManager::getInstance()->currentEvent;
    }
    screen_ = screen;
    levelInPlay_ = level && !level->gameOverShown ? level->level : 0;
}

/// A level of one map played as a level of another has neither its own record nor a place to keep its score.
void Checks::checkLevel(const GameplayLayer& level) const {
    requireCount(level.moves, "moves");
    requireCount(level.score, "score");
    if (const int levels = levelsOfMap(mapOfLevel_); level.level < 1 || level.level > levels) {
        throw Fault("a level is in play on a map that does not have it: level " + std::to_string(level.level) + " of " +
                    nameOfMap(mapOfLevel_) + ", which has " + std::to_string(levels));
    }
    const GameManager* game = GameManager::getInstance();
    if (LoadingLayer::isBusy) return;
    if (game->currentEvent != mapOfLevel_) throw Fault("the model is on another map than the level");
    if (mapOfLevel_ == 0 && level.level > game->getLatestLevel()) {
        throw Fault("a level is in play that the player cannot have reached");
    }
}

/// Each answer stores the time at which it came, in a form that differs from one write to the next, so each flush that
/// writes it is one answer: also where two answers store the same second, or come between two of the checks, as they
/// can in one search for the way back. The journal holds the count from that flush on, whatever kill follows.
void Checks::countVideosAnswered(const Store::Changes& flushed) {
    const auto time = flushed.find(SimpleXORUserDefaults::storedName(DefaultsKeys::kDefaultsKeyUnityAdsWatchedTime));
    if (time != flushed.end() && time->second) ++journal_.videosAnswered;
}

/// A board turns each owed rainbow in a frame of its own, while its level is on screen.
void Checks::countAdvertRainbows(Node* screen) {
    const auto* level = dynamic_cast<GameplayLayer*>(screen);
    if (!level || !level->grid) return;
    if (board_.get() != level->grid) {
        board_ = level->grid;
        rainbowsTurnedOnBoard_ = 0;
    }
    journal_.advertRainbowsTurned += level->grid->advertBonusesTurned - rainbowsTurnedOnBoard_;
    rainbowsTurnedOnBoard_ = level->grid->advertBonusesTurned;
}

/// An answer's rainbow is owed on disk from the answer's flush on, until the flush in which a board turns a piece
/// into it.
void Checks::checkAdvertRainbows() const {
    const int owed = onDisk<int>(BoosterManager::kDefaultsKeyAdvertBonusesOwed, &SimpleXOR::decodeInt, 0);
    if (journal_.advertRainbowsTurned + owed == journal_.videosAnswered) return;
    throw Fault("advert rainbows: " + std::to_string(journal_.videosAnswered) + " videos answered, but " +
                std::to_string(journal_.advertRainbowsTurned) + " rainbows turned on boards and " +
                std::to_string(owed) + " owed on disk");
}

void Checks::afterStep() {
    // A level on the wrong map misses its art too, but this says more.
    if (const auto* level = currentScreen<GameplayLayer>()) checkLevel(*level);
    if (!missingAssets().empty()) throw Fault("missing asset: " + missingAssets().front());
    checkEvent();
    if (journal_.steps % kStepsBetweenReadings == 0) checkLabels();

    const int saves = memoryStore().commitCount();
    if (std::exchange(savesChecked_, saves) != saves) checkSavedCounts();
}

/// The entries are read directly, because the model's own questions may write.
void Checks::checkSavedCounts() {
    requireCount(saved::number(DefaultsKeys::kDefaultsKeyWallet), "gems");
    requireCount(saved::number(DefaultsKeys::kDefaultsKeyLives), "lives");
    requireCount(saved::number(DefaultsKeys::kDefaultsKeyGoldHeartInventory), "gold hearts");
    const std::string boosters = saved::elements(BoosterManager::kDefaultsKeyBoostersInventory);
    if (showsNegativeNumber(boosters)) throw Fault("negative count: boosters " + boosters);
    checkSavedLevels();
    checkAdvertRainbows();

    const int won = GameManager::getInstance()->getLatestLevel() - 1;
    if (won < journal_.levelsWon) {
        throw Fault("lost progress: " + std::to_string(won) + " of " + std::to_string(journal_.levelsWon) + " levels");
    }
    journal_.levelsWon = won;
}

void Checks::onRestingMap() const {
    for (const auto& [node, name, screen] : seen_) {
        if (node && node.get() != currentScreen()) throw Fault("leak: the " + name + " is still alive");
    }
    for (const Node* child : runningScene()->children()) {
        if (child != currentScreen() && child->isVisible() && child->opacity() > 0) {
            throw Fault(std::string("leak: a node was left over the map: ") + typeid(*child).name());
        }
    }
}
