#include "platform/UnityAdsWrapper.h"

#include <algorithm>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Services.h"
#include "model/GameManager.h"
#include "model/boosters/BoosterManager.h"
#include "model/storage/SavedState.h"
#include "platform/Deferral.h"
#include "platform/JavaClasses.h"
#include "platform/PlayerFeedback.h"

namespace {

/// Wherever the reward is answered, the player is owed the rainbow that they watched for, and the video rests for a
/// while. Only where the video was offered does the answer go on into the level.
void claimReward(bool stillOffered) {
    GameManager* game = GameManager::getInstance();
    {
        // A kill can then neither lose the rainbow nor give a second one for the same video.
        const saved::Together rainbowAndRest;
        BoosterManager::getInstance()->earnAdvertBonus();
        game->setUnityAdsWatchedTime(engine::wallClock().now());
    }
    const int level = std::exchange(UnityAdsWrapper::unityAdsSelectedLevel, UnityAdsWrapper::kNoLevel);
    if (stillOffered) game->startLevel(level);
}

}  // namespace

void UnityAdsWrapper::Initialize(const std::string& gameId) {
    kAdvertWrapper.call("Initialize", gameId);
}

bool UnityAdsWrapper::isReady(const std::string& placement) {
    return kAdvertWrapper.ask("isReady", false, placement);
}

void UnityAdsWrapper::show(const std::string& placement) {
    feedback::videoStarted();
    kAdvertWrapper.call("show", placement);
}

void UnityAdsWrapper::registerListener(UnityAdsListener* listener) {
    if (std::ranges::find(listeners, listener) == listeners.end()) listeners.push_back(listener);
}

void UnityAdsWrapper::unregisterListener(UnityAdsListener* listener) {
    std::erase(listeners, listener);
}

// Both reports walk a copy of the list, because a listener may leave when it has heard.

void UnityAdsWrapper::onVideoReady(const std::string& placement) {
    for (UnityAdsListener* listener : std::vector(listeners)) listener->unityAdsVideoReady(placement);
}

void UnityAdsWrapper::onVideoWatched(const std::string& placement) {
    feedback::videoEnded();
    for (UnityAdsListener* listener : std::vector(listeners)) listener->unityAdsVideoWatched(placement);
    deferLatest("Schedule after watching unity ads..",
                [] { feedback::offerVideoReward(std::exchange(offeredFrom, {}), claimReward); });
}
