#pragma once

#include <functional>
#include <string>
#include <vector>

#include "popups/CommonPopups.h"
#include "popups/PopupParts.h"

// The pieces that the popups of rewards, offers and events share.

using Reward = GameManager::RewardContent;

// Rewards.

/// Those that have an icon and a name; a table may hold keys of no known kind.
CommonPopups::Rewards knownRewards(CommonPopups::Rewards rewards);
std::string rewardIconFrame(const Reward& reward);
/// The icon at the size it has on a rainbow.
Sprite* prizeIcon(const Reward& reward);
/// "a gem", "three lives", "12 Hammer boosters". `popupName` begins the translator contexts, here and below.
std::string rewardText(const Reward& reward, const std::string& popupName);
/// One of three sentences, taken in turn as `number` rises.
std::string cheerSentence(int number, const std::string& popupName);
std::string youGotText(const std::string& prizes, const std::string& sentence);

/// Hangs an illustration from `top` at the scale of a prize popup.
Sprite* addRainbow(const PopupBuilder& popup, float top = 0, const std::string& file = kRainbowIllustration);
Sprite* addFaintRays(Node* picture, Vec2 position);
/// What the share box does when it is ticked.
Callback sharing(std::string message, std::string interactionType);

// Slots.

/// A slot that holds an icon.
Sprite* prizeSlot(Sprite* icon, float scale = 0.9f);
/// Writes "x3" on a slot: upright in its corner, or tilted.
void addAmount(Node* slot, int amount);
void addTiltedAmount(Node* slot, int amount);

/// In fractions of a slot's height.
struct TimeSlotStyle {
    float unitSize = 0.16f;
    float unitY = 0.18f;
    float digitSize = 0.48f;
    float digitY = 0.43f;
    /// How far the slots are drawn up into their caption.
    float lift = 0;
};

/// A caption over one slot for each unit of time.
struct TimeSlots {
    Node* node;
    std::vector<Label*> digits;
    float bottom;
};
TimeSlots addTimeSlots(const PopupBuilder& popup, float top, const std::string& caption,
                       const std::vector<std::string>& units, const TimeSlotStyle& style = {});

inline constexpr float kCountdownInterval = 0.5f;

/// Time slots that count down to the end of a remote window, which they ask for on every tick.
void addWindowCountdown(const PopupBuilder& popup, float top, const char* caption, const std::string& popupName,
                        const std::string& key, std::function<GameManager::TimeWindow()> window);

// Paying.

/// A popup that pays however it is dismissed, before it continues. Its button takes `closeHandler(pay)`.
PopupBuilder payingPopup(const Continuation& pay, Callback onClose);

// Lettering.

/// White letters over their outline, on one line within `maxSize`. Gives both labels.
std::vector<RefPtr<Label>> addOutlinedText(Node* parent, Vec2 position, const std::string& text, float size,
                                           Color3 outline, Size maxSize = {});
