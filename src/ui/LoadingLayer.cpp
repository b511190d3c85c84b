#include "ui/LoadingLayer.h"

#include "engine/input/Input.h"
#include "model/Constants.h"
#include "ui/PopupManager.h"

namespace {

constexpr int kAboveMainLayer = 1;
/// Before any other listener, so that not even a popup in front of the picture takes a tap.
constexpr int kBeforeEveryListener = -100;

/// Switches may overlap; the game is busy until the last has ended.
int switchesUnderWay = 0;
/// Those that have not swapped the screen yet; a later one replaces the screen that an earlier one brings.
int swapsPending = 0;

}  // namespace

void LoadingLayer::loadLayer(Factory factory, float seconds, Scene* scene, Callback completion) {
    if (scene) scene->addChild(create(std::move(factory), seconds, std::move(completion)), kAboveMainLayer);
}

LoadingLayer* LoadingLayer::create(Factory factory, float seconds, Callback completion) {
    return makeAndInit<LoadingLayer>(std::move(factory), seconds, std::move(completion));
}

LoadingLayer::LoadingLayer() {
    isBusy = ++switchesUnderWay > 0;
    screenIsLeaving = ++swapsPending > 0;
}

LoadingLayer::~LoadingLayer() {
    isBusy = --switchesUnderWay > 0;
    if (!swapped_) screenIsLeaving = --swapsPending > 0;
}

bool LoadingLayer::init(Factory factory, float seconds, Callback completion) {
    factory_ = std::move(factory);
    seconds_ = seconds;
    completion_ = std::move(completion);

    addPicture();
    setCascadeOpacity(true);
    setOpacity(0);
    setTouchListener({.began = [](const Touch&) { return true; }, .priority = kBeforeEveryListener});
    // A finger that is already down would still set something off on the screen that is leaving.
    input().abandonTouch();
    // The extra frame lets the picture be drawn in full before the slow work begins.
    run(sequence(fadeIn(seconds / 2), call([this] {
                     scheduleOnce("Delay new layer load until next frame", 0, [this] { swapMainLayer(); });
                 })));
    return true;
}

void LoadingLayer::addPicture() {
    auto* background = add(Sprite::fromFrame("loading_BG"), center());
    background->setScale(width() / background->width());

    auto* bear = Sprite::fromFrame("loading_standbear");
    auto* caption = Sprite::fromFrame("loading_text");
    const Vec2 reach{0, 0.52f * (bear->height() + caption->height())};
    add(bear, at(0.5f, 0.55f) + reach, kAnchorTop);
    add(caption, at(0.5f, 0.55f) - reach, kAnchorBottom);
}

void LoadingLayer::swapMainLayer() {
    Scene* stage = scene();
    swapped_ = true;
    screenIsLeaving = --swapsPending > 0;
    // Whatever the new screen opens as it is built is its own, and stays.
    PopupManager::getInstance()->closeScreenPopups();
    stage->removeChildByTag(kMainLayerTag);
    if (Layer* mainLayer = factory_()) {
        const auto overlays = stage->children();
        mainLayer->setTag(kMainLayerTag);
        stage->addChild(mainLayer);
        // A popup or busy shroud that is still up may share the new screen's z order, and must stay in front.
        for (Node* overlay : overlays) overlay->setZOrder(overlay->zOrder());
    }
    runIfSet(completion_);
    run(sequence(fadeOut(seconds_ / 2), removeSelf()));
}
