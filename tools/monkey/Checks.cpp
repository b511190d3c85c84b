#include "monkey/Checks.h"

#include <cctype>

#include "engine/backends/headless/MemoryStore.h"
#include "model/storage/SavedState.h"
#include "monkey/Sights.h"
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

void checkLevel(const GameplayLayer& level) {
    requireCount(level.moves, "moves");
    requireCount(level.score, "score");
    const GameManager* game = GameManager::getInstance();
    if (LoadingLayer::isBusy) return;
    if (level.level < 1 || level.level > (game->currentEvent == 0 ? game->getLatestLevel() : game->getTotalLevels())) {
        throw Fault("a level is in play that the player cannot have reached");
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

void checkLabels() {
    for (const std::string& text : visibleTexts()) {
        if (showsNegativeNumber(text)) throw Fault("negative count on screen: \"" + text + "\"");
    }
}

}  // namespace

void Checks::afterFrame() {
    ++journal_.frames;
    Node* screen = currentScreen();
    if (!screen) throw Fault("there is no screen");
    for (Node* child : screen->children()) {
        if (dynamic_cast<DialogLayer*>(child)) notice(child);
    }
    place_ = notice(screen);
    if (Node* popup = currentPopup()) place_ = notice(popup);
}

const std::string& Checks::notice(Node* node) {
    std::erase_if(seen_, [](const Seen& seen) { return !seen.node; });
    const auto known = std::ranges::find(seen_, node, [](const Seen& seen) { return seen.node.get(); });
    if (known != seen_.end()) return known->name;

    const std::size_t sight = identify(node);
    ++journal_.sightings.at(sight);
    journal_.note("  appears: " + sights()[sight].name);
    return seen_.emplace_back(Seen{node, sights()[sight].name}).name;
}

void Checks::afterStep() {
    if (!missingAssets().empty()) throw Fault("missing asset: " + missingAssets().front());
    if (const auto* level = currentScreen<GameplayLayer>()) checkLevel(*level);
    checkEvent();
    if (journal_.steps % kStepsBetweenReadings == 0) checkLabels();

    const int saves = dynamic_cast<const MemoryStore&>(store()).commitCount();
    if (std::exchange(savesChecked_, saves) != saves) checkSavedCounts();
}

/// The entries are read directly, because the model's own questions may write.
void Checks::checkSavedCounts() {
    requireCount(saved::number(DefaultsKeys::kDefaultsKeyWallet), "gems");
    requireCount(saved::number(DefaultsKeys::kDefaultsKeyLives), "lives");
    requireCount(saved::number(DefaultsKeys::kDefaultsKeyGoldHeartInventory), "gold hearts");
    const std::string boosters = saved::elements(BoosterManager::kDefaultsKeyBoostersInventory);
    if (showsNegativeNumber(boosters)) throw Fault("negative count: boosters " + boosters);

    const int won = GameManager::getInstance()->getLatestLevel() - 1;
    if (won < journal_.levelsWon) {
        throw Fault("lost progress: " + std::to_string(won) + " of " + std::to_string(journal_.levelsWon) + " levels");
    }
    journal_.levelsWon = won;
}

void Checks::onRestingMap() const {
    for (const auto& [node, name] : seen_) {
        if (node && node.get() != currentScreen()) throw Fault("leak: the " + name + " is still alive");
    }
    for (const Node* child : runningScene()->children()) {
        if (child != currentScreen() && child->isVisible() && child->opacity() > 0) {
            throw Fault(std::string("leak: a node was left over the map: ") + typeid(*child).name());
        }
    }
}
