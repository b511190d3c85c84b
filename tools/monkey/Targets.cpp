/*
 * Lists what could be tapped now, each with a world position, a name and an appeal by which the
 * monkey weighs its choice. The collectors walk the shown nodes and add buttons or known pictures,
 * level icons are computed from the map's layout, and whatever has its centre off the screen is
 * dropped.
 */
#include "monkey/Targets.h"

#include "monkey/Sights.h"
#include "screens/map/MapLayer.h"
#include "screens/map/MenuLayer.h"
#include "support/NodeSearch.h"
#include "ui/widgets/Meter.h"

namespace {

/// Pictures that take taps without being buttons, by how their frames' names begin.
constexpr const char* kTappablePictures[] = {"collection_card", "level_space_", "event04_levelmarker",
                                             "map_navigation_icon_"};
/// The ways forward, which would otherwise be lost among the many ways aside.
constexpr const char* kInvitingCaptions[] = {"PLAY", "NEXT", "FREE      ", "splash_button_play"};
// chooseTarget divides appeal by the root of one plus the taps so far: at eagerness 1, a target of
// 6 tapped 35 times weighs 6 / 6 = 1, like an untouched plain button.
constexpr float kInviting = 6;
constexpr float kAppealOfOldLevels = 0.15f;

bool isOnScreen(Vec2 world) {
    return Rect{{}, visibleSize()}.contains(world);
}

/// Its caption, or else its frontmost picture.
std::string nameOfButton(Node* button) {
    // A label with text ends the search at once; a picture only replaces the one before it, so the
    // last remains. With neither, the name is empty.
    std::string name;
    for (Node* part : shownNodes(button)) {
        if (const auto* label = dynamic_cast<Label*>(part); label && !label->text().empty()) return label->text();
        if (std::string frame = frameNameOf(part); !frame.empty()) name = std::move(frame);
    }
    return name;
}

void addButton(Node* node, std::vector<Target>& found) {
    const auto* button = dynamic_cast<MenuItem*>(node);
    if (!button || !button->isEnabled()) return;
    const std::string name = nameOfButton(node);
    // The caption must match in full, so a longer one that merely contains "PLAY" stays at 1.
    found.push_back({node->toWorld(node->center()), name, std::ranges::count(kInvitingCaptions, name) ? kInviting : 1});
}

void addPicture(Node* node, std::vector<Target>& found) {
    const std::string frame = frameNameOf(node);
    if (std::ranges::any_of(kTappablePictures, [&](const char* start) { return frame.starts_with(start); })) {
        found.push_back({node->toWorld(node->center()), frame});
    }
}

std::vector<Target> thoseOnScreen(std::vector<Target> found) {
    std::erase_if(found, [](const Target& target) { return !isOnScreen(target.world); });
    return found;
}

}  // namespace

std::vector<Target> levelIcons() {
    const auto* screen = currentScreen<MenuLayer>();
    if (!screen) return {};
    const MapLayer& map = *screen->mapLayer;
    const GameManager* game = GameManager::getInstance();
    // The latest level can lie beyond the last one: with 100 levels and 101 as the latest, icon
    // 100 is the inviting one.
    const int latest = std::min(game->getLatestLevel(), game->getTotalLevels());
    std::vector<Target> found;
    for (int level = 1; level <= latest; ++level) {
        const Vec2 world = map.toWorld(map.getIconLocationForLevel(level) + map.getIconSizeForLevel(level).center());
        if (!isOnScreen(world)) continue;
        found.push_back({world, "level " + std::to_string(level), level == latest ? kInviting : kAppealOfOldLevels});
    }
    return found;
}

std::vector<Target> targets() {
    // False as soon as a popup covers the map, so the level icons behind it are not offered.
    const bool onMainMap = dynamic_cast<MenuLayer*>(foremost()) != nullptr;
    std::vector<Target> found = onMainMap ? levelIcons() : std::vector<Target>();
    for (Node* root : runningScene()->children()) {
        // What lies behind a popup is left out, except for meters, whose buttons count whatever is
        // in front.
        if (root != foremost() && !dynamic_cast<Meter*>(root)) continue;
        for (Node* node : shownNodes(root)) {
            addButton(node, found);
            if (!onMainMap) addPicture(node, found);
        }
    }
    return thoseOnScreen(std::move(found));
}

// Unlike targets, this searches the whole scene without asking what is foremost, and it adds no
// pictures.
std::vector<Target> allButtons() {
    std::vector<Target> found;
    for (Node* node : shownNodes()) addButton(node, found);
    return thoseOnScreen(std::move(found));
}
