/*
 * Puts one shade and a spinning ring over the running scene for as long as at least one name asks
 * for it. The names gather in a list: the first puts the shade up and the removal of the last
 * takes it down, so waits may overlap and end in either order. A purchase also starts a timer on
 * the scene, which is cancelled when its name is removed.
 */
#include <algorithm>

#include "platform/DeviceQueries.h"
#include "ui/Destinations.h"
#include "ui/PopupManager.h"
#include "ui/PopupMotion.h"

namespace {

constexpr Color4 kBusyShade{kBlack, 128};
constexpr float kPaymentTimeOutSeconds = 7;

/// These two stores may never answer a purchase that went wrong.
void startPaymentTimeOut() {
    const std::string platform = getPlatformName();
    if (platform != kPlatformGooglePlay && platform != kPlatformAmazon) return;
    // The timer does not take the shroud down itself: that is left to the callback handed to the
    // notice.
    runningScene()->scheduleOnce(PopupManager::kPaymentTimeOutKey, kPaymentTimeOutSeconds, [] {
        destination::purchaseFailedNotice(
            [] { PopupManager::getInstance()->removeBusyShroud(PopupManager::kPurchaseShroudName); });
    });
}

}  // namespace

void PopupManager::addBusyShroud(const std::string& name) {
    if (!runningScene()) return;
    // A name is entered once however often it is added, so a single removal clears it. It must be
    // in the list before the shroud goes up, which takes its node name from the front.
    if (std::ranges::count(busyNames_, name) == 0) busyNames_.push_back(name);
    if (!busyShroud_) putUpBusyShroud();
    if (name == kPurchaseShroudName) startPaymentTimeOut();
}

bool PopupManager::removeBusyShroud(const std::string& name, const Callback& callback) {
    if (std::erase(busyNames_, name) == 0) return false;
    if (name == kPurchaseShroudName && runningScene()) runningScene()->unschedule(kPaymentTimeOutKey);
    if (busyNames_.empty()) {
        takeDownBusyShroud();
    } else {
        // The shroud bears the oldest name left: with "Purchase" and then "Connect" waiting,
        // removing "Purchase" renames it "Connect".
        busyShroud_->setName(busyNames_.front());
    }
    runIfSet(callback);
    return true;
}

bool PopupManager::isBusy() const {
    if (!busyShroud_) return false;
    const Node* popup = current_.node;
    // Drawing order can be compared only between children of one parent; a popup elsewhere does
    // not lift the busy state.
    if (!popup || popup->parent() != busyShroud_->parent()) return true;
    const auto& drawingOrder = popup->parent()->children();
    const auto position = [&](const Node* node) {
        return std::ranges::find_if(drawingOrder, [node](const auto& child) { return child.get() == node; });
    };
    // Earlier children are drawn further back, so a popup at position 3 with the shroud at 5 is
    // behind it, and the game is busy.
    return position(popup) < position(busyShroud_.get());
}

void PopupManager::putUpBusyShroud() {
    const int zOrder = topZOrder();
    busyShroud_ = runningScene()->add(ColorLayer::create(kBusyShade), {}, zOrder);
    busyShroud_->setName(busyNames_.front());
    busyShroud_->swallowTouches();
    followSceneChanges(busyShroud_);
    busyRing_ = runningScene()->add(Sprite::fromFrame("loading_ring"), visibleSize().center(), zOrder);
    busyRing_->run(forever(rotateBy(0.1f, 15)));
}

void PopupManager::takeDownBusyShroud() {
    // The member is let go at once while the node fades on in the scene, so a new shroud can go up
    // during the fade.
    busyShroud_->run(sequence(fadeOut(kPopupFadeSeconds), removeSelf()));
    busyShroud_.reset();
    busyRing_->removeFromParent();
    busyRing_.reset();
}
