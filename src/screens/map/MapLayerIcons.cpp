/*
 * Draws an icon for each level and dresses it according to the player's progress. Levels are added
 * in ascending order, because each new icon is appended and level n is later looked up at icons_[n
 * - 1]. If a level waits to be unlocked, its icon is first covered up and the animation is stored
 * in unlockAnimation_. A later call to animateLevelUnlock plays it and passes on the callback that
 * hears when it is done.
 */
#include "model/Constants.h"
#include "model/GameManager.h"
#include "screens/ScreenParts.h"
#include "screens/map/MapLayer.h"
#include "ui/CommonUIElements.h"

namespace {

constexpr char kLockedIcon[] = "level_space_gray";
constexpr Color3 kWonTint{230, 230, 230};
constexpr float kUnlockSeconds = 2;

/// The level on which the player's marker stands, or will once the level is unlocked.
int markerLevel(const GameManager& game) {
    // With latest level 12 and last level 7 the marker stands on 7, but on 12 while an unlock is
    // pending. A last level of 0 also falls back to the latest.
    return game.levelUnlockPending || game.getLastLevel() == 0 ? game.getLatestLevel() : game.getLastLevel();
}

void addStars(Sprite* icon, int count) {
    icon->setColor(kWonTint);
    // Clamping keeps the frame name within the range of star counts, so a negative count is drawn
    // as 0.
    auto* stars = Sprite::fromFrame("level_space_" + std::to_string(std::clamp(count, 0, kStarsPerLevel)) + "star");
    icon->add(stars, icon->at(0.5f, 1), kAnchorTop);
    if (count < kStarsPerLevel) return;
    icon->add(Sprite::fromFrame("level_space_crowndetail"), icon->center());
    stars->add(Sprite::fromFrame("level_space_3star_banner"), stars->at(0.5f, 0), kAnchorBottom, -1);
}

void addNumber(Sprite* icon, int level) {
    icon->add(CommonUIElements::ruderLabel(LabelStyle::ButtonText, std::to_string(level), 0.75f * icon->height(),
                                           {.maxSize = {0.72f * icon->width(), 0}, .align = TextAlign::Center}),
              icon->center());
}

/// Sparks that fly one icon's width.
ParticleSystem* addSparks(Sprite* icon) {
    auto* sparks = icon->add(ParticleSystem::fromFile("Particles/currentLevel.plist"), icon->center(), -1);
    sparks->setPositionType(ParticleSystem::PositionType::Grouped);
    // Speed times life is the distance a spark covers: 60 times 2 gives 120, so an icon 90 wide
    // scales the system by 0.75. The check below avoids a division by zero.
    const float range = sparks->config().speed.base * sparks->config().life.base;
    if (range > 0) sparks->setScale(icon->width() / range);
    return sparks;
}

void openChest(Sprite* chest, MapLayer::UnlockCallback callback) {
    // The breathing has to stop and the scale return to 1 before the box is measured, or the
    // callback would get a size caught in mid-breath. The callback runs once the opening frames
    // are over, before the chest fades out.
    chest->stopAllActions();
    chest->setScale(1);
    const Rect box = chest->worldBox();
    chest->run(sequence(delay(kUnlockSeconds), playFrames("boosterchest_open_", 1, 5, 0.1f),
                        call([box, callback = std::move(callback)] { callback(box.center(), box.size); }), delay(0.5f),
                        sineInOut(fadeOut(0.5f))));
}

}  // namespace

void MapLayer::addLevelIcons() {
    const GameManager& game = *GameManager::getInstance();
    const int latest = game.getLatestLevel();
    const int current = markerLevel(game);
    // With latest level 12, a chest on 12 is still closed while the unlock is pending; otherwise
    // closed chests begin at 13.
    const int firstClosedChest = game.levelUnlockPending ? latest : latest + 1;
    const std::vector<bool> chestLevels = game.getTreasureChestLevels();
    std::vector<int> stars = game.getStars();
    // Pads missing results with 0, so that the lookup below is valid for each level before the
    // latest.
    stars.resize(latest);

    bool firstChest = true;
    for (int level = 1; level <= game.getTotalLevels(); ++level) {
        Sprite* icon = addLevelIcon(level, level <= latest);
        Sprite* chest = nullptr;
        if (level >= firstClosedChest && chestLevels[level - 1]) {
            // The exchange hands out true once, so only the lowest closed chest jumps. A level
            // with a closed chest gets no bubble.
            chest = addChest(icon, std::exchange(firstChest, false));
        } else if (game.getGoldHeartAvailable(level)) {
            icon->add(thoughtBubble("doorminigame_mapmarker_bubble", 0.5f, 0.5f), icon->at(0.5f, 0.9f), 1);
        }
        if (level == current) markCurrentLevel(level, chest);
        if (level < latest) addStars(icon, stars[level - 1]);
        if (level <= latest) addNumber(icon, level);
    }
}

Sprite* MapLayer::addLevelIcon(int level, bool reached) {
    const GameManager* game = GameManager::getInstance();
    // The place is a fraction of the map's size, so the size must be set before icons are added.
    const Vec2 place = game->getLevelIconRelativeBoundingBox(level).origin;
    auto* icon = Sprite::fromFrame(reached ? "level_space_" + game->getLevelIconColorSuffix(level) : kLockedIcon);
    return icons_.emplace_back(add(icon, at(place.x, place.y), kAnchorBottomLeft, kZIcons));
}

Sprite* MapLayer::addChest(Sprite* icon, bool jumps) {
    auto* chest = icon->add(Sprite::fromFrame("boosterchest_idle"), icon->at(0.5f, 0), kAnchorBottom, 1);
    chest->run(breathe(randomIdleSeconds(), 0.025f));
    if (jumps) {
        chest->run(sequence(delay(1), playFrames("boosterchest_jump_", 1, 10, 0.1f, AfterFrames::RestoreOriginal)));
    }
    return chest;
}

/// A level that waits to be unlocked still looks locked, and the marker stands on the level before.
void MapLayer::markCurrentLevel(int level, Sprite* chest) {
    Sprite* icon = icons_[level - 1];
    Node* marker = add(createPlayerMarker(icon), icon->position(), kZAboveIcons);
    ParticleSystem* sparks = addSparks(icon);
    if (!GameManager::getInstance()->levelUnlockPending) return;

    // Icons are anchored at their bottom left, so this corner and icon->position() are the same
    // kind of point, and the marker can slide from one icon to the next.
    marker->setPosition(getIconLocationForLevel(level - 1));
    auto* overlay = icon->add(Sprite::fromFrame(kLockedIcon), {}, kAnchorBottomLeft);
    sparks->stop();
    unlockAnimation_ = [this, icon, marker, sparks, overlay, chest](UnlockCallback callback) {
        sparks->restart();
        marker->run(sineInOut(moveTo(kUnlockSeconds, icon->position())));
        overlay->run(sequence(sineInOut(fadeOut(kUnlockSeconds)), removeSelf()));
        // openChest waits the same kUnlockSeconds itself, so the lid opens when the marker has
        // arrived. Without a chest the map's own action does the waiting.
        if (chest) return openChest(chest, std::move(callback));
        run(sequence(delay(kUnlockSeconds), call([callback] { callback({}, {}); })));
    };
}

bool MapLayer::animateLevelUnlock(UnlockCallback callback) {
    if (!unlockAnimation_) return false;
    // The member is emptied before the animation starts, so a second call returns false instead of
    // playing it again.
    std::exchange(unlockAnimation_, {})(std::move(callback));
    return true;
}
