#include "screens/ScreenParts.h"

#include "platform/FacebookRequestManager.h"
#include "ui/SoundManager.h"

void playMapMusic(Node* screen) {
    SoundManager::fadeOutAndPlayMusic("Audio/jf_map", 0.5f, 1, screen);
}

void queryRequestsAndPicture() {
    SDKHelper::queryForFacebookRequests(FacebookRequestManager::getInstance());
    SDKHelper::queryForUserFacebookProfilePicture(FacebookRequestManager::getInstance());
}

void awaitFacebookLogin(Node* owner, Callback onLogin) {
    static constexpr char kKey[] = "FacebookLoginCheck";
    if (SDKHelper::checkFacebookLoggedIn() || !SDKHelper::checkFacebookEnabled()) return;
    owner->schedule(kKey, 0, [owner, onLogin = std::move(onLogin)] {
        if (!SDKHelper::checkFacebookLoggedIn()) return;
        owner->unschedule(kKey);
        onLogin();
    });
}

Sprite* scaledToCover(Sprite* sprite, Size area) {
    if (sprite->size().isEmpty()) return sprite;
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
