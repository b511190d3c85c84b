/*
 * Assembles a friend's score card from nested sprites, each placed in fractions of its parent, so
 * the layout follows the size of the artwork. The rank picks the colour of the avatar frame and
 * its circle.
 */
#include "ui/widgets/LevelFriendScore.h"

#include "ui/CommonUIElements.h"
#include "ui/GraphicsManager.h"

namespace {

Sprite* createAvatar(const std::string& picturePath, int rank) {
    const std::string color = LevelFriendScore::rankColor(rank);
    auto* avatar = Sprite::fromFrame("FB_friends_avatar_" + color);
    auto* circle = avatar->add(Sprite::fromFrame("FB_friends_circle_" + color), avatar->at(0.05f, 0.9f));
    // Ranks count from 0 but are shown from 1.
    circle->add(CommonUIElements::ruderLabel(LabelStyle::HudNumbers, std::to_string(rank + 1), circle->height() * 0.7f),
                circle->at(0.49f, 0.52f));

    // The negative order puts the picture behind the avatar frame.
    auto* picture = avatar->add(LevelFriendScore::profilePicture(picturePath), avatar->center(), -1);
    // Width and height are fitted separately to 90% of the avatar, so a picture that is not of its
    // shape is stretched. One 50 wide in an avatar 100 wide is scaled by 1.8.
    picture->setScale(0.9f * avatar->width() / picture->width(), 0.9f * avatar->height() / picture->height());
    return avatar;
}

}  // namespace

LevelFriendScore::LevelFriendScore(const GameManager::FacebookFriend& player, int rank) {
    auto* box = add(Sprite::fromFrame("FB_friends_playerbox"), {});
    box->add(createAvatar(player.picturePath, rank), box->at(0.5f, 0.65f));

    const Size line{box->width() * 0.8f, box->height() * 0.2f};
    // "Ann Lee" gives "Ann". Without a space, find returns npos and substr keeps the whole name.
    const std::string firstName = player.name.substr(0, player.name.find(' '));
    auto* name = CommonUIElements::ruderLabel(LabelStyle::Title, firstName, line.height, {.maxSize = line});
    tintHue(box->add(name, box->at(0.5f, 0.27f)), kColorBrown);
    box->add(CommonUIElements::bodyLabel(std::to_string(player.levelScore), box->height() * 0.15f, line),
             box->at(0.5f, 0.11f));
}

std::string LevelFriendScore::rankColor(int rank) {
    static constexpr const char* kColors[] = {"blue", "red", "green", "purple"};
    // The colours repeat after four ranks: rank 4 is blue again.
    return kColors[rank % std::size(kColors)];
}

Sprite* LevelFriendScore::profilePicture(const std::string& path, const std::string& defaultFrame) {
    // An empty path skips the texture cache and goes straight to the default frame.
    Texture* picture = path.empty() ? nullptr : textureCache().load(path);
    return picture ? Sprite::fromTexture(picture) : Sprite::fromFrame(defaultFrame);
}
