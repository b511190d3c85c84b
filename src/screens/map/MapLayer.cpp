/*
 * Builds the scrolling map and answers questions about where things lie on it. The tiles come
 * first because the map takes its size from them; the level icons follow, since the friends, the
 * bear and the Rate Us button are placed by the icons' boxes. From then on each frame only streams
 * tiles, while touch queries turn a world point into map coordinates and compare its distance to
 * the centres of nodes.
 */
#include "screens/map/MapLayer.h"

#include "model/GameManager.h"
#include "platform/SDKHelper.h"
#include "popups/CommonPopups.h"
#include "screens/ScreenParts.h"
#include "screens/map/MapTiles.h"
#include "text/I18N.h"
#include "ui/CommonUIElements.h"

namespace {

constexpr int kRateButtonLevel = 98;

/// From the middle of a node on the map.
float distanceTo(const Node* node, Vec2 point) {
    return node->boundingBox().center().distanceTo(point);
}

float longerSide(const Node* node) {
    return std::max(node->boxWidth(), node->boxHeight());
}

}  // namespace

bool MapLayer::init() {
    scheduleUpdate();
    tiles_ = add(make<MapTiles>(), {});
    setSize(tiles_->size());
    addLevelIcons();
    addFriendsIcons();
    addQuestBear();
    addButtons();
    awaitFacebookLogin(this, SDKHelper::getFacebookId);
    return true;
}

void MapLayer::update(float) {
    tiles_->stream();
}

void MapLayer::loadVisibleTiles() {
    tiles_->loadVisible();
}

Rect MapLayer::iconBox(int level) const {
    return level >= 1 && level <= std::ssize(icons_) ? icons_[level - 1]->boundingBox() : Rect{};
}

int MapLayer::getLevelForTouchLocation(Vec2 world) const {
    const Vec2 point = toLocal(world);
    // The cap keeps level - 1 inside icons_ even if the latest level lies beyond the last icon.
    const int lastPlayable = std::min(GameManager::getInstance()->getLatestLevel(), static_cast<int>(icons_.size()));
    int nearest = 0;
    float nearestDistance = std::numeric_limits<float>::max();
    for (int level = 1; level <= lastPlayable; ++level) {
        const Sprite* icon = icons_[level - 1];
        const float distance = distanceTo(icon, point);
        // An icon 100 wide and 80 high is within reach up to 150 units from its centre. Such
        // circles can overlap, so the nearest icon wins, and on a tie the lower level.
        if (distance < 1.5f * longerSide(icon) && distance < nearestDistance) {
            nearest = level;
            nearestDistance = distance;
        }
    }
    return nearest;
}

bool MapLayer::isBerryQuestBearTapped(Vec2 world) const {
    return distanceTo(questBear_, toLocal(world)) < 0.75f * longerSide(questBear_);
}

/// About a second, so that no two things on the map move in step.
float MapLayer::randomIdleSeconds() {
    return 1.1f - 0.2f * rng().fraction();
}

Node* MapLayer::thoughtBubble(const std::string& frame, float firstBallX, float secondBallX) {
    auto* holder = Node::create();
    auto* bubble = Sprite::fromFrame(frame);
    holder->add(bubble, bubble->at(0.5f, 1), kAnchorTop);
    holder->add(Sprite::fromFrame("doorminigame_mapmarker_ball01"), bubble->at(firstBallX, 1), kAnchorTop);
    holder->add(Sprite::fromFrame("doorminigame_mapmarker_ball02"), bubble->at(secondBallX, 1), kAnchorTop);

    // One duration serves both actions, so the bubble's breathing keeps time with the bobbing of
    // the whole group. The two balls only bob.
    const float seconds = randomIdleSeconds();
    bubble->run(breathe(seconds, -0.0125f));
    holder->run(bob(seconds, 0.025f * bubble->height()));
    return holder;
}

void MapLayer::addQuestBear() {
    const Vec2 before = getIconLocationForLevel(11);
    const Vec2 beside = getIconLocationForLevel(12);
    const Vec2 after = getIconLocationForLevel(13);
    // The bear continues the line from level 12 to 13 by another 0.65 of that step: corners at x
    // 100 and 200 put it at 265.
    questBear_ = add(Sprite::fromFrame("map_questbear"),
                     {1.65f * after.x - 0.65f * beside.x, 0.9f * beside.y + 0.1f * before.y}, kZIcons);
    berryBubble_ = questBear_->add(thoughtBubble("specialberry_bubble", 0.6f, 0.72f), questBear_->at(-0.4f, 0.9f), 1);
    // The bubble is made even when no quest runs, because the show and hide methods use it without
    // a null check.
    berryBubble_->setVisible(GameManager::getInstance()->isBerryQuestRunning());
}

void MapLayer::addButtons() {
    auto* menu = add(Menu::create(), {}, kZAboveIcons);
    auto* rate =
        CommonUIElements::button(kButtonMedium, I18N::_x("Rate Us", "Button on the Map, Click to Open Review Page"),
                                 [] { CommonPopups::showReviewRequest(); }, {.tint = {166, 135, 191}});
    // The button ends a twentieth of its width inside the map's right edge, level with the middle
    // of that icon.
    menu->add(rate, {width() - 0.05f * rate->boxWidth(), iconBox(kRateButtonLevel).center().y}, kAnchorRight);

    auto* invite = CommonUIElements::facebookButton(
        I18N::_x("Invite Friends", "Button on the Map, Click to Open Facebook Inviting Popup"),
        Size{1.1f, 0.28f} * rate->width(), SDKHelper::inviteFriendsOrLogIn);
    menu->add(invite, {width() / 2, 0.6f * invite->height()});
    invite->setVisible(SDKHelper::checkFacebookEnabled());
}
