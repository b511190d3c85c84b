#include "ui/PopupManager.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "model/GameManager.h"
#include "ui/EaseActions.h"
#include "ui/GraphicsManager.h"
#include "ui/LoadingLayer.h"
#include "ui/PopupMotion.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/Meter.h"

namespace {

constexpr int kShroudOpacity = 200;
constexpr int kDimOpacity = 192;
/// Puts a stacked popup's dim layer in front of its content.
constexpr int kDimZOffset = 12;
constexpr char kDimName[] = "dim layer";
constexpr float kSoundDelay = 0.3f;

Node* findCenter(const Node* popup) {
    if (Node* center = popup->childByName("center")) return center;
    for (const Node* child : popup->children()) {
        if (Node* center = child->childByName("center")) return center;
    }
    return nullptr;
}

/// Centres what is seen of a popup on the popup's position, and gives its size.
Size centerAndMeasure(Node* popup) {
    const Node* center = findCenter(popup);
    if (!center) return popup->size();
    const float shift = popup->height() / 2 - center->y();
    for (Node* child : popup->children()) child->setY(child->y() + shift);
    return center->boundingBox().size;
}

/// A popup takes up between half and nine tenths of the screen.
float scaleOnScreen(Size popup, float preferredScale) {
    if (popup.isEmpty()) return 1;
    const float fillsScreen = std::min(visibleSize().width / popup.width, visibleSize().height / popup.height);
    const float wanted = std::max(preferredScale, GameManager::getInstance()->getAspectScalingFactor());
    return std::clamp(wanted, fillsScreen * 0.5f, fillsScreen * 0.9f);
}

Vec2 aboveScreen() {
    return visibleSize().at(0.5f, 1.5f);
}

/// Also ends a touch that is under way, so that no button of a leaving popup can fire any more.
void ignoreTouches(Node* node) {
    node->removeTouchListener();
    for (Node* child : node->children()) ignoreTouches(child);
}

}  // namespace

PopupManager* PopupManager::getInstance() {
    static const auto* const instance = new RefPtr(makeAndInit<PopupManager>());
    return *instance;
}

bool PopupManager::init() {
    GraphicsManager::getInstance()->loadSpritesheet(kPopupSprites);
    GraphicsManager::getInstance()->loadSpritesheet(kCommonSprites, true);
    shroud_ = ColorLayer::create({kBlack, 0});
    shroud_->setTouchListener({.began = [this](const Touch&) { return current_.node || shroudFading_; }});
    followSceneChanges(shroud_);
    return true;
}

int PopupManager::topZOrder() {
    const auto& children = runningScene()->children();
    return children.empty() ? 0 : std::max(children.back()->zOrder(), 0);
}

// Showing.

void PopupManager::showPopup(Node* popup, PopupOptions options) {
    show(popup, std::move(options), Side::Top);
}

void PopupManager::showPopupFromLeft(Node* popup, PopupOptions options) {
    show(popup, std::move(options), Side::Left);
}

void PopupManager::show(Node* popup, PopupOptions options, Side side) {
    if (!popup || !runningScene()) return;
    // A screen on its way out plays on under the loading picture, and its own popups go with it at the swap. One that
    // it opens in the meantime, at the end of a story or of another popup, would only flash over the picture.
    if (LoadingLayer::screenIsLeaving && !options.outlivesScreen) return;
    if (!options.name.empty() && options.name == current_.name) return;

    if (!current_.node) {
        if (livesMeter_) livesMeter_->removeFromParent();
        // The shroud keeps new touches from the screen; one already on it is taken away, or lifting the finger would
        // answer the screen under the popup, open a level's details in its place or swap pieces behind it.
        input().cancelTouchWithin(*runningScene());
    } else if (options.stackOnTop || current_.outlivesScreen) {
        // A popup that answers to no screen is the player's to answer: one shown in its place would run that answer
        // without them, so it waits under the newcomer instead.
        stackCurrentPopup();
    } else {
        sendCurrentPopupOff(exitSide(current_.node));
    }
    const int zOrder = topZOrder();
    if (stack_.empty()) raiseShroud(zOrder);
    options.showGemsMeter ? addGemsMeter() : removeGemsMeter();

    const Size screen = visibleSize();
    const Size size = centerAndMeasure(popup);
    const bool fromLeft = side == Side::Left;
    popup->setScale(fromLeft ? screen.height * 1.4f / size.height : scaleOnScreen(size, options.preferredScale));
    runningScene()->add(popup, fromLeft ? screen.at(-0.75f, 0.5f) : aboveScreen(), zOrder);

    current_ = {.node = popup,
                .name = std::move(options.name),
                .restPosition = fromLeft ? Vec2{screen.height * 0.14f, screen.height / 2} : screen.center(),
                .onShown = std::move(options.onShown),
                .outlivesScreen = options.outlivesScreen};
    closeCallback = std::move(options.onClose);
    popup->stopAllActions();
    popup->run(sequence(delay(kSoundDelay), playSound("Audio/popup_window")));
    moveCurrentPopupToRest();
}

/// A covered popup takes no input until it comes back: its dim layer keeps new touches from it, and a touch already on
/// one of its buttons is taken away, or lifting the finger would answer it with another popup in front, and its
/// dismissal would take that one away instead.
void PopupManager::stackCurrentPopup() {
    Node* popup = current_.node;
    input().cancelTouchWithin(*popup);
    popup->stopAllActions();
    const Size size = visibleSize() * 2 / std::min(popup->scale(), 1.0f);
    auto* dim = popup->add(ColorLayer::create({kBlack, 0}, size), popup->toLocal({}), popup->zOrder() + kDimZOffset);
    dim->setName(kDimName);
    dim->swallowTouches();
    dim->run(fadeTo(kPopupFadeSeconds, kDimOpacity));
    stack_.push_back({std::exchange(current_, {}), dim, gemsMeter_ != nullptr, std::exchange(closeCallback, {})});
}

void PopupManager::raiseShroud(int zOrder) {
    runningScene()->addChild(shroud_, zOrder);
    shroud_->stopAllActions();
    shroudFading_ = false;
    shroud_->run(sineInOut(fadeTo(kPopupFadeSeconds, kShroudOpacity)));
}

/// A popup that was covered before it had arrived reports its arrival when it comes back.
void PopupManager::moveCurrentPopupToRest() {
    Node* popup = current_.node;
    popup->run(sequence(gentleBackOut(moveTo(kPopupFlightSeconds, current_.restPosition)), call([this, popup] {
                            if (popup == current_.node) runIfSet(std::exchange(current_.onShown, {}));
                        })));
}

// Dismissing.

void PopupManager::dismissPopup(bool fadeShroud) {
    const Side side = exitSide(current_.node);
    dismiss(side, fadeShroud || side == Side::Left);
}

void PopupManager::dismissPopup(const std::string& name) {
    if (name == current_.name) dismissPopup();
}

void PopupManager::dismissPopupToLeft() {
    dismiss(Side::Left, true);
}

PopupManager::Side PopupManager::exitSide(const Node* popup) {
    return popup && popup->childByName("left") ? Side::Left : Side::Top;
}

void PopupManager::dismiss(Side side, bool fadeShroud) {
    if (current_.node) sendCurrentPopupOff(side);
    if (!stack_.empty()) return bringBackStackedPopup();
    if (fadeShroud) fadeOutShroud();
    removeGemsMeter();
}

void PopupManager::sendCurrentPopupOff(Side side) {
    sendOff(std::exchange(current_, {}).node, side, std::exchange(closeCallback, {}));
}

void PopupManager::sendOff(Node* popup, Side side, Callback onClose) {
    leaving_.push_back({popup, std::move(onClose)});
    ignoreTouches(popup);

    const float height = visibleSize().height;
    Action* flight = side == Side::Left ? gentleBackIn(moveTo(kPopupFlightSeconds, {height * -0.375f, height / 2}))
                                        : sineIn(moveTo(kPopupFlightSeconds, aboveScreen()));
    popup->stopAllActions();
    popup->run(sequence(flight, call([this, popup] { finishLeaving(popup); })));
}

// Leaving a screen. A popup that stayed would still spend, pay or start a level for a screen that is gone.

void PopupManager::closeScreenPopups() {
    std::deque<StackedPopup> kept;
    for (StackedPopup& stacked : stack_) {
        if (stacked.popup.outlivesScreen) {
            kept.push_back(std::move(stacked));
            continue;
        }
        stacked.dimLayer->removeFromParent();
        sendOff(stacked.popup.node, exitSide(stacked.popup.node), {});
    }
    stack_ = std::move(kept);
    if (current_.node && !current_.outlivesScreen) {
        closeCallback = {};
        dismiss(exitSide(current_.node), true);
    }
}

void PopupManager::finishLeaving(Node* popup) {
    const auto found = std::ranges::find(leaving_, popup, [](const LeavingPopup& entry) { return entry.node.get(); });
    if (found == leaving_.end()) return;
    const LeavingPopup left = std::move(*found);
    leaving_.erase(found);
    runIfSet(left.closeCallback);
    left.node->removeFromParent();
}

void PopupManager::bringBackStackedPopup() {
    StackedPopup stacked = std::move(stack_.back());
    stack_.pop_back();
    current_ = std::move(stacked.popup);
    closeCallback = std::move(stacked.closeCallback);
    stacked.dimLayer->stopAllActions();
    stacked.dimLayer->run(sequence(fadeOut(kPopupFadeSeconds), removeSelf()));
    moveCurrentPopupToRest();
    stacked.gemsMeterShown ? addGemsMeter() : removeGemsMeter();
}

void PopupManager::fadeOutShroud() {
    shroudFading_ = true;
    shroud_->stopAllActions();
    shroud_->run(sequence(sineInOut(fadeOut(kPopupFadeSeconds)), delay(kPopupFadeSeconds),
                          call([this] { shroudFading_ = false; })));
}

// Scene changes. What is shown when the scene is replaced moves over to the new one, so that it can still be
// answered and no close callback is lost.

void PopupManager::followSceneChanges(Node* shroud) {
    shroud->setExitCallback([this] { director().post([this] { moveToRunningScene(); }); });
}

void PopupManager::moveToRunningScene() {
    Scene* scene = runningScene();
    if (!scene) return;
    if (current_.node && !current_.node->isRunning()) {
        const int zOrder = topZOrder();
        raiseShroud(zOrder);
        for (const StackedPopup& stacked : stack_) scene->addChild(stacked.popup.node, zOrder);
        scene->addChild(current_.node, zOrder);
        // The old scene has stopped every action, and with it the fade of a dim layer.
        current_.node->removeChild(current_.node->childByName(kDimName));
        moveCurrentPopupToRest();
    }
    if (busyShroud_ && !busyShroud_->isRunning()) {
        takeDownBusyShroud();
        putUpBusyShroud();
    }
    for (const LeavingPopup& leaving : std::vector(leaving_)) {
        if (!leaving.node->isRunning()) finishLeaving(leaving.node);
    }
}
