/*
 * Shows a popup list of the map's zones with their level ranges and stars, and takes the map to
 * the zone whose row is tapped. The zones are read first and the rows built from them in the same
 * order, so one index serves zones_, rowBackgrounds_ and the rows on screen. A tap moves the map
 * at once, slides the popup away and puts up a loading ring. The ring polls until the tile in view
 * is loaded or the checks run out; then it is removed and the popup dismissed.
 */
#include "screens/map/MapNavigationLayer.h"

#include "model/Constants.h"
#include "screens/ScreenParts.h"
#include "screens/map/MapLayer.h"
#include "screens/map/MapTiles.h"
#include "screens/map/MenuLayer.h"
#include "text/I18N.h"
#include "ui/CommonUIElements.h"
#include "ui/PopupManager.h"
#include "ui/widgets/ScrollLayer.h"

namespace {

constexpr char kRowFrame[] = "map_navigation_base";
/// In row heights: from one row's middle to the next, and from the top of the list to the first.
constexpr float kRowPitch = 1.04f;
// With rows 100 high, the first middle lies 82 below the top of the list and the second 186.
constexpr float kFirstRowDepth = 0.82f;

constexpr float kSlideSeconds = 0.5f;
constexpr float kTileCheckSeconds = 0.5f;
// Together with the slide, nine checks half a second apart limit the wait to about five seconds.
constexpr int kMostTileChecks = 9;

void greyOut(Label* label) {
    label->setShader(GraphicsManager::getInstance()->getCustomGLProgram(GraphicsManager::kGemShader));
    label->setUniform("u_saturation", 0.5f);
    label->setUniform("u_lightnessFactor", 1);
}

}  // namespace

bool MapNavigationLayer::init(MenuLayer* mapScreen) {
    // Must be set before addList, which asks the map which zone is in view.
    mapScreen_ = mapScreen;
    rowSize_ = frameSize(kRowFrame);
    zones_ = readZones();
    Node* frame = CommonUIElements::backgroundWithBorder({.title = I18N::_x("Navigation", "Map Navigation Popup Title"),
                                                          .size = {1.1f * rowSize_.width, 4.7f * rowSize_.height},
                                                          .zOrder = 1});
    if (!frame) return false;
    addList(frame);
    addEventListener();
    wrapPopupFrame(this, frame);
    return true;
}

/// The first zone begins with level 1 whatever the table says, and each runs up to the next.
std::vector<MapNavigationLayer::Zone> MapNavigationLayer::readZones() {
    const GameManager* game = GameManager::getInstance();
    std::vector<Zone> zones;
    for (const auto& [firstIndex, name] : game->getZoneInfo()) {
        // The table counts levels from 0, so an index is also the number of the last level before
        // the zone. Entries 0, 20 and 45 on a map of 60 levels give 1-20, 21-45 and 46-60; the
        // last zone keeps the total as its end.
        if (!zones.empty()) zones.back().lastLevel = firstIndex;
        zones.push_back({name, zones.empty() ? 1 : firstIndex + 1, game->getTotalLevels()});
    }
    std::vector<int> stars = game->getStars();
    stars.resize(game->getTotalLevels());
    for (Zone& zone : zones) {
        // A negative entry counts as no stars, so it can't lower the zone's sum.
        for (int level = zone.firstLevel; level <= zone.lastLevel; ++level) zone.stars += std::max(stars[level - 1], 0);
    }
    return zones;
}

/// The zone of the level that is nearest to the middle of the screen.
int MapNavigationLayer::zoneInView() const {
    const MapLayer* map = mapScreen_->mapLayer;
    int nearest = 0;
    float nearestDistance = std::numeric_limits<float>::max();
    for (int index = 0; index < std::ssize(zones_); ++index) {
        for (int level = zones_[index].firstLevel; level <= zones_[index].lastLevel; ++level) {
            // Adding the map's own offset turns the icon's height on the map into its height on
            // the screen.
            const float distance =
                std::abs(map->getIconLocationForLevel(level).y + map->y() - visibleSize().height / 2);
            if (distance >= nearestDistance) continue;
            nearest = index;
            // The stored distance loses its fraction, so a later level must be nearer than the
            // whole number: after 40.7 is kept as 40, 40.3 does not replace it.
            nearestDistance = std::trunc(distance);
        }
    }
    return nearest;
}

void MapNavigationLayer::addList(Node* frame) {
    const auto [rowWidth, rowHeight] = rowSize_;
    list_ = Node::create();
    list_->setSize({1.05f * rowWidth, (0.4f + kRowPitch * zones_.size()) * rowHeight});
    const auto rowY = [&](int index) {
        // Heights count from the bottom, so the first zone gets the largest. Three zones with rows
        // 100 high make a list of 352, with rows at 270, 166 and 62.
        return list_->height() - (kFirstRowDepth + kRowPitch * index) * rowSize_.height;
    };
    for (int index = 0; index < std::ssize(zones_); ++index) list_->add(createRow(index), {0, rowY(index)});

    scrollView_ =
        frame->add(ScrollLayer::create({1.1f * rowWidth, 5 * rowHeight}, ScrollLayer::MoveDirection::Vertical), {});
    scrollView_->clippingEnabled = true;
    scrollView_->setMovingNode(list_);
    const float view = scrollView_->height();
    // Centres the row of the zone in view as far as the ends of the list allow. With ten zones and
    // rows 100 high, the view is 500 and the list 1080: the sixth row, at 478, gives -228, while
    // the first, at 998, would give -748 and is held at -580. A list shorter than the view rests
    // at 0.
    list_->setPosition(frame->width() / 2,
                       std::min(std::max(view / 2 - rowY(zoneInView()), view - list_->height()), 0.0f));
}

/// A zone without a star looks locked, though the map can be taken there all the same.
Node* MapNavigationLayer::createRow(int index) {
    const Zone& zone = zones_[index];
    const bool begun = zone.stars > 0;
    const std::string look = begun ? "" : "_grey";
    auto* row = Node::create();
    // rowAt returns positions in this vector as zone indices, so rows must be created in zone
    // order, one background each.
    rowBackgrounds_.push_back(row->add(Sprite::fromFrame(kRowFrame + look), {}));
    row->add(Sprite::fromFrame(numberedName("map_navigation_icon_", index + 1)), {});
    if (!begun) row->add(Sprite::fromFrame("map_navigation_lock"), rowSize_.at(-0.35f, 0.05f));

    const float height = rowSize_.height;
    const Size room{0.4f * rowSize_.width, 0.5f * height};
    row->add(CommonUIElements::ruderLabel(LabelStyle::MapTitles, zone.name, 0.24f * height,
                                          {.maxSize = room, .wrap = false}),
             rowSize_.at(-0.19f, 0.13f), kAnchorLeft);
    const std::string range =
        I18N::I18nUtils::formatMatch(I18N::_x("Levels %s1-%s2", "%s1 is from-level, %s2 is to-level"),
                                     std::to_string(zone.firstLevel), std::to_string(zone.lastLevel));
    row->add(
        CommonUIElements::ruderLabel(LabelStyle::Solid, range, 0.17f * height, {.color = kColorBrown, .maxSize = room}),
        rowSize_.at(-0.19f, -0.2f), kAnchorLeft);

    row->addChild(Sprite::fromFrame("map_navigation_star_base" + look));
    // Both ends belong to the zone: levels 21 to 45 are 25 levels.
    const int possible = kStarsPerLevel * (zone.lastLevel - zone.firstLevel + 1);
    const std::string stars = std::to_string(zone.stars) + "/" + std::to_string(possible);
    auto* count = row->add(CommonUIElements::ruderLabel(LabelStyle::HudNumbers, stars, 0.2f * height),
                           rowSize_.at(0.368f, -0.14f));
    if (!begun) greyOut(count);
    return row;
}

/// The scroll view hears the same touches.
void MapNavigationLayer::addEventListener() {
    const auto began = [this](const Touch& touch) {
        // Rows scrolled out of view are clipped but still have a box, so a touch outside the view
        // must be turned down before rows are compared.
        selectedRow_ = scrollView_->worldBox().contains(touch.location) ? rowAt(touch.location) : kNoRow;
        return selectedRow_ != kNoRow;
    };
    const auto ended = [this](const Touch& touch) {
        const bool dragged = std::abs(touch.location.y - touch.startLocation.y) >= 0.05f * rowSize_.height;
        // A tap must end on the row where it began, having moved less than a twentieth of a row's
        // height up or down. While the ring is up a jump is already running, and further taps are
        // ignored.
        if (!loadingRing_ && !dragged && rowAt(touch.location) == selectedRow_) jumpTo(zones_[selectedRow_]);
    };
    list_->setTouchListener({.began = began, .ended = ended, .swallows = false});
}

int MapNavigationLayer::rowAt(Vec2 world) const {
    for (int index = 0; index < std::ssize(rowBackgrounds_); ++index) {
        if (rowBackgrounds_[index]->worldBox().contains(world)) return index;
    }
    return kNoRow;
}

// The jump.

void MapNavigationLayer::jumpTo(const Zone& zone) {
    // Without a map screen there is nowhere to go, so the popup just closes.
    if (!mapScreen_) return finishJump();
    const float mapY = mapScreen_->mapPositionShowing(zone.firstLevel, 0.75f);
    // The scroll takes no time, so the map already stands at mapY when the tile to wait for is
    // chosen below.
    mapScreen_->scrollLayer->scrollTo({0, mapY}, 0);

    isBusy = true;
    const Size screen = visibleSize();
    // The ring hangs on the scene and not on the popup, so it stays in the middle of the screen
    // while the popup slides off the top.
    loadingRing_ = runningScene()->add(Sprite::fromFrame("loading_ring"), screen.center(), zOrder() + 1);
    loadingRing_->run(forever(rotateBy(0.1f, 10)));
    stopAllActions();
    run(sineIn(moveTo(kSlideSeconds, screen.at(0.5f, 1.5f))));
    // Subtracting the map's offset gives the map height at the middle of the screen: a screen 1000
    // high with mapY at -3000 looks at 3500.
    awaitTile(mapScreen_->mapLayer->tiles().indexAt(screen.height / 2 - mapY));
}

/// The wait runs on the ring, because the popup's own actions are stopped when another popup covers it.
void MapNavigationLayer::awaitTile(int tile) {
    const auto check = [this, tile] {
        // Also ends the wait if the map screen has gone, since no tile can arrive then.
        if (!mapScreen_ || mapScreen_->mapLayer->tiles().hasFullTile(tile)) finishJump();
    };
    // The first delay lets the slide finish before checking starts. The last call ends the jump
    // even if the tile never loads. These actions hold `this`, so the ring must not outlive the
    // popup.
    loadingRing_->run(sequence(delay(kSlideSeconds),
                               repeat(sequence(delay(kTileCheckSeconds), call(check)), kMostTileChecks),
                               call([this] { finishJump(); })));
}

void MapNavigationLayer::finishJump() {
    endJump();
    // Another popup may have opened on top during the wait; in that case nothing is dismissed
    // here.
    if (PopupManager::getInstance()->currentPopup() == this) PopupManager::getInstance()->dismissPopup(true);
}

void MapNavigationLayer::endJump() {
    // The ring's pointer doubles as the sign that a jump is running, so a repeated call does
    // nothing and leaves isBusy alone.
    if (!loadingRing_) return;
    std::exchange(loadingRing_, {})->removeFromParent();
    isBusy = false;
}
