/*
 * Puts the markers of the player and of friends on the level icons, and replaces placeholder
 * pictures once the real ones can be loaded. Both kinds of picture go through pollForPicture.
 * Adding friends can be repeated, for instance when more records have come in: shownOnMap skips
 * those already placed, and friendMarkers_ carries on the count for each level.
 */
#include "model/GameManager.h"
#include "platform/social/FacebookRequestManager.h"
#include "screens/ScreenParts.h"
#include "screens/map/MapLayer.h"

namespace {

constexpr char kPlayerMarker[] = "level_space_marker";
constexpr char kPlaceholderPicture[] = "level_space_profile";
constexpr int kMostFriendsOnALevel = 4;

/// Null while there is no such picture, or it cannot be read.
Texture* loadPicture(const std::string& path) {
    return path.empty() ? nullptr : textureCache().load(path);
}

/// Tries `show` now, and then again and again on `owner` until it succeeds.
void pollForPicture(Node* owner, const std::string& key, float interval, std::function<bool()> show) {
    if (show()) return;
    // What `show` captures must live as long as `owner` does. A friend's picture therefore polls
    // on itself, and the player's on the map that holds it.
    owner->schedule(key, interval, [owner, key, show = std::move(show)] {
        if (show()) owner->unschedule(key);
    });
}

void fitPlayerPicture(Sprite* picture) {
    const float side = 0.89f * frameSize(kPlayerMarker).width;
    scaledToCover(picture, {side, side});
}

/// The friend is looked up anew each time, since a logout discards the records.
std::string picturePathOf(const std::string& friendId) {
    const auto& friends = GameManager::getInstance()->facebookFriends;
    const auto found = std::ranges::find(friends, friendId, &GameManager::FacebookFriend::id);
    // An empty path makes loadPicture return null, so polling simply goes on while the friend is
    // unknown.
    return found == friends.end() ? "" : (*found)->picturePath;
}

void addFriendPicture(Sprite* marker, const std::string& friendId) {
    auto* picture = marker->add(Sprite::fromFrame(kPlaceholderPicture), marker->at(0.5f, 0.57f), -1);
    const auto fit = [marker, picture] {
        // Each axis is scaled separately, so the picture is stretched to the marker and not kept
        // in proportion. The scale depends on the texture's size and must be worked out again
        // after a change.
        picture->setScale(0.9f * marker->width() / picture->width(), 0.8f * marker->height() / picture->height());
    };
    fit();
    pollForPicture(picture, "facebook friend profile photo check", 3, [picture, friendId, fit] {
        Texture* texture = loadPicture(picturePathOf(friendId));
        if (!texture) return false;
        picture->setTexture(texture);
        fit();
        return true;
    });
}

}  // namespace

/// The node stands where the icon does, with the marker floating over it.
Node* MapLayer::createPlayerMarker(const Sprite* icon) {
    auto* holder = Node::create();
    // The holder stays free for moving from level to level, while the bobbing acts on the marker
    // inside it.
    auto* marker = holder->add(Sprite::fromFrame(kPlayerMarker), icon->at(0.5f, 1.1f), kAnchorBottom);
    profilePicture_ = marker->add(Sprite::fromFrame(kPlaceholderPicture), marker->at(0.5f, 0.58f), -1);
    fitPlayerPicture(profilePicture_);
    // Must follow the assignment of profilePicture_, because the first attempt is made at once.
    addPlayerProfilePictureCheck();

    const float rise = 0.1f * marker->height();
    marker->run(bob(1.5f, rise));
    marker->add(Sprite::fromFrame("level_space_crown"), marker->at(0.5f, 1), kAnchorBottom)->run(bob(1, rise / 2));
    return holder;
}

void MapLayer::addPlayerProfilePictureCheck() {
    pollForPicture(this, "facebook profile photo check", 1, [this] {
        if (!SDKHelper::checkFacebookLoggedIn()) return false;
        Texture* texture = loadPicture(FacebookRequestManager::getInstance()->playerPicturePath);
        if (!texture) return false;
        profilePicture_->setTexture(texture);
        fitPlayerPicture(profilePicture_);
        return true;
    });
}

/// Friends on one level pile up behind the first, who alone shows a picture.
void MapLayer::addFriendsIcons() {
    for (const auto& player : GameManager::getInstance()->facebookFriends) {
        if (player->shownOnMap || player->scores.empty() || icons_.empty()) continue;
        // Seven scores put a friend on level 8. One who has finished the last level stays on it.
        const int level = static_cast<int>(std::min(player->scores.size() + 1, icons_.size()));
        if (friendMarkers_[level] == kMostFriendsOnALevel) continue;

        const int place = ++friendMarkers_[level];
        Sprite* icon = icons_[level - 1];
        // The first marker sits at 1.08 icon heights with z-order 4, the fourth at 1.47 with
        // z-order 1, so each later one peeks out above those in front.
        auto* marker = icon->add(Sprite::fromFrame("level_space_marker_friend"), icon->at(0.5f, 0.95f + 0.13f * place),
                                 kAnchorBottom, kMostFriendsOnALevel + 1 - place);
        if (place == 1) addFriendPicture(marker, player->id);
        player->shownOnMap = true;
    }
}
