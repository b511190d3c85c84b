/*
 * Collects helpers that the screens share: map music, social network queries, the wait for a
 * login, endless motions, and a few ways of sizing and mounting nodes. Most of them act on the
 * node passed in or return a new one for the caller to place, and none keeps state of its own.
 */
#include "screens/ScreenParts.h"

#include "model/utilities/Calendar.h"
#include "platform/social/FacebookRequestManager.h"
#include "popups/rewards/RewardParts.h"
#include "ui/sound/SoundManager.h"

GameManager* game() {
    return GameManager::getInstance();
}

void playMapMusic(Node* screen) {
    SoundManager::fadeOutAndPlayMusic("Audio/jf_map", 0.5f, 1, screen);
}

void queryRequestsAndPicture() {
    SDKHelper::queryForFacebookRequests(FacebookRequestManager::getInstance());
    SDKHelper::queryForUserFacebookProfilePicture(FacebookRequestManager::getInstance());
}

void awaitFacebookLogin(Node* owner, Callback onLogin) {
    // Static, so the scheduled lambda can use the key without capturing it.
    static constexpr char kKey[] = "FacebookLoginCheck";
    if (SDKHelper::checkFacebookLoggedIn() || !SDKHelper::checkFacebookEnabled()) return;
    owner->schedule(kKey, 0, [owner, onLogin = std::move(onLogin)] {
        if (!SDKHelper::checkFacebookLoggedIn()) return;
        // The check is taken off before the callback runs, so one login is reported once.
        owner->unschedule(kKey);
        onLogin();
    });
}

Sprite* scaledToCover(Sprite* sprite, Size area) {
    // An empty sprite would lead to a division by zero below.
    if (sprite->size().isEmpty()) return sprite;
    // The larger ratio wins, so nothing stays bare: a 100 x 200 sprite over 300 x 300 is scaled by
    // 3 and overhangs in height.
    sprite->setScale(std::max(area.width / sprite->width(), area.height / sprite->height()));
    return sprite;
}

Action* breathe(float seconds, float amount, float scale) {
    const float less = (1 - amount) * scale;
    const float more = (1 + amount) * scale;
    return forever(sequence(sineInOut(scaleTo(seconds, less, more)), sineInOut(scaleTo(seconds, more, less))));
}

Action* bob(float seconds, float height) {
    return forever(sequence(sineInOut(moveBy(seconds, {0, height})), sineInOut(moveBy(seconds, {0, -height}))));
}

void wrapPopupFrame(Layer* layer, Node* frame) {
    layer->setSize(frame->size());
    layer->setAnchor(kAnchorCenter);
    layer->add(frame, layer->center());
}

Sprite* goldMountedButton(const std::string& caption, float captionSize, Callback onTap, float captionLimit) {
    constexpr char kFace[] = "VIP_greenbutton";
    auto* face = Sprite::fromFrame(kFace);
    // A limit of 0 makes an empty size, the same as the default, which leaves the caption
    // unlimited.
    addOutlinedText(face, face->at(0.5f, 0.55f), caption, face->height() * captionSize, colorForButtonSpriteName(kFace),
                    face->size() * captionLimit);

    auto* mount = Sprite::fromFrame("VIP_goldbutton_frame");
    addButton(mount, MenuItemSpriteFeedback::create(face, std::move(onTap), {.selectSound = kSoundButtonBack}),
              mount->center());
    return mount;
}

std::string eventCountdownText(long seconds) {
    const std::vector<std::string> fields = timeFields(seconds);
    // 3599 seconds drop the hours, 3600 keep them.
    return (seconds < kSecondsPerHour ? "" : fields[0] + ":") + fields[1] + ":" + fields[2];
}
