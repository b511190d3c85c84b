#pragma once

#include <functional>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"

namespace engine {
class Node;
}

/// What the player sees and hears of the platform's services. These are the folder's only calls up into the popups,
/// the busy shrouds and the music.
namespace feedback {

/// A delivery closes its own offer by name, since it may come late and find any other popup on screen.
inline constexpr char kStarterPackPopupName[] = "starter pack";
inline constexpr char kVIPOfferPopupName[] = "VIP offer";

void purchaseStarted();
void purchaseFailed();
/// Takes the purchase's shroud away without a word.
void purchaseEnded();
void gemsDelivered();
void starterPackDelivered();
void closeVIPOffer();

void videoStarted();
void videoEnded();
/// Announces the reward only while the player still waits for a video. When the notice is closed, `claim` hears
/// whether the player is still where the video was offered, in which case the popup that offered it has gone too.
void offerVideoReward(engine::WeakPtr<engine::Node> offeredFrom, std::function<void(bool stillOffered)> claim);

// The ends of a cloud fetch. They show a popup only after a login, when the player is waiting for one.
void syncFailed();
void syncEnded();
void syncLoadedProgress();

/// Updates the side menu's game-services row, if that is on screen.
void gameServicesChanged(bool signedIn);

}  // namespace feedback
