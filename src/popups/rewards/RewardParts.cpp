/*
 * Supplies the parts from which reward popups are put together: prize wording, icons, slots with
 * amounts, countdowns, outlined lettering and a popup that pays on dismissal. rewardIconFrame
 * settles the picture for each kind of reward, and both the filter for known rewards and the prize
 * icon go by its answer. addTimeSlots lays out the slots and hands back their digit labels, which
 * a countdown then rewrites on each tick. Whatever hangs from a `top` extends downward, towards
 * smaller y.
 */
#include "popups/rewards/RewardParts.h"

#include "model/Settings.h"
#include "model/utilities/Calendar.h"
#include "platform/social/SocialSharing.h"

namespace {

using Kind = Reward::Kind;

std::string amountWord(int amount, const std::string& popupName) {
    constexpr const char* kWords[] = {"a", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
    // Words exist for one to nine, and everything else is written in digits: 3 gives "three",
    // while 0, -2 and 12 stay numbers.
    if (amount < 1 || amount > std::ssize(kWords)) return std::to_string(amount);
    return _x(kWords[amount - 1], popupName + ", Item Amount");
}

Label* amountLabel(const Node* slot, int amount) {
    return CommonUIElements::ruderLabel(LabelStyle::MapTitles, "x" + std::to_string(amount), 0.32f * slot->height());
}

}  // namespace

CommonPopups::Rewards knownRewards(CommonPopups::Rewards rewards) {
    // An empty icon name is what marks a reward as unknown.
    std::erase_if(rewards, [](const Reward& reward) { return rewardIconFrame(reward).empty(); });
    return rewards;
}

std::string rewardIconFrame(const Reward& reward) {
    if (reward.kind == Kind::Gems) return kGemIcon;
    // Whatever is neither gems nor lives counts as a booster, here and in rewardText. A new kind
    // would need a branch in both.
    return reward.kind == Kind::Lives ? kLifeIcon : BoosterManager::boosterIconFile(reward.boosterType);
}

Sprite* prizeIcon(const Reward& reward) {
    const float scale = reward.kind == Kind::Gems ? 1.35f : reward.kind == Kind::Lives ? 0.5f : 0.9f;
    return scaledSprite(rewardIconFrame(reward), scale);
}

std::string rewardText(const Reward& reward, const std::string& popupName) {
    // A single item has a phrase of its own in every branch, so the "a" from amountWord is not
    // used here.
    const bool one = reward.amount == 1;
    const std::string amount = amountWord(reward.amount, popupName);
    if (reward.kind == Kind::Gems) {
        return one ? _x("a gem", "") : I18nUtils::formatMatch(_x("%s1 gems", "%s1 is gem amount"), amount);
    }
    if (reward.kind == Kind::Lives) {
        return one ? _x("a life", "") : I18nUtils::formatMatch(_x("%s1 lives", "%s1 is life amount"), amount);
    }
    const std::string name = BoosterManager::boosterTypeToName(reward.boosterType);
    if (one) return I18nUtils::formatMatch(_x("a %s1 booster", "%s1 is booster name"), name);
    return I18nUtils::formatMatch(_x("%s1 %s2 boosters", "%s1 is booster amount, %s2 is booster name"), amount, name);
}

std::string cheerSentence(int number, const std::string& popupName) {
    constexpr const char* kSentences[] = {"Have Fun!", "You’re awesome!", "Ruder Flom!"};
    // A negative remainder would index before the array, hence the absolute value. An amount of 4
    // gives 4 % 3 = 1, the second sentence.
    return _x(kSentences[std::abs(number) % std::ssize(kSentences)], popupName);
}

std::string youGotText(const std::string& prizes, const std::string& sentence) {
    return I18nUtils::formatMatch(_x("You got %s1!\n%s2", "%s1 are booster names, %s2 is a sentence"), prizes,
                                  sentence);
}

Sprite* addRainbow(const PopupBuilder& popup, float top, const std::string& file) {
    return popup.add(scaled(Sprite::fromFile(file), 1.1f), {0, top}, kAnchorTop);
}

Sprite* addFaintRays(Node* picture, Vec2 position) {
    auto* rays = picture->add(turningRays(), position);
    rays->setOpacity(kOpaque / 2);
    return rays;
}

Callback sharing(std::string message, std::string interactionType) {
    // The callback owns its two strings, as it runs after this function has returned. The links
    // are read from the settings only when it runs.
    return [message = std::move(message), type = std::move(interactionType)] {
        SocialSharing::shareFacebook(message, settings().facebookPageLink, settings().shareImageLink);
        SDKHelper::logFacebookInteraction(type);
    };
}

Sprite* prizeSlot(Sprite* icon, float scale) {
    auto* slot = scaledSprite(kSlotFrame, scale);
    slot->add(icon, slot->center());
    return slot;
}

void addAmount(Node* slot, int amount) {
    slot->add(amountLabel(slot, amount), slot->at(0.74f, 0.25f));
}

void addTiltedAmount(Node* slot, int amount) {
    slot->add(amountLabel(slot, amount), slot->at(0.7f, 0.3f))->setRotation(-20);
}

TimeSlots addTimeSlots(const PopupBuilder& popup, float top, const std::string& caption,
                       const std::vector<std::string>& units, const TimeSlotStyle& style) {
    const auto [width, height] = frameSize(kSlotFrame);
    // The node sits at the origin, so positions inside it are also positions in the popup, and
    // callers can use `slots.bottom` directly. Opacity cascades through node and slots, which lets
    // the whole group fade as one.
    auto* node = popup.add(Node::create(), {});
    node->setCascadeOpacity(true);
    const Label* label = node->add(CommonUIElements::bodyLabel(caption, 0.2f * height), {0, top}, kAnchorTop);

    // With the caption ending at -50 and slots 100 high, the bottom is -150. A lift of 0.2 makes
    // it -130, so the slots reach 20 up into the caption.
    TimeSlots slots{node, {}, bottomOf(label) - (1 - style.lift) * height};
    // Centres the row on x = 0: four slots 100 wide start at -200, three at -150.
    float x = -width * std::ssize(units) / 2;
    for (const std::string& unit : units) {
        auto* slot = node->add(Sprite::fromFrame(kSlotFrame), {x, slots.bottom}, kAnchorBottomLeft);
        slot->setCascadeOpacity(true);
        slot->add(CommonUIElements::bodyLabel(unit, style.unitSize * height), slot->at(0.5f, style.unitY),
                  kAnchorBottom);
        auto* digits = CommonUIElements::ruderLabel(LabelStyle::MapTitles, "00", style.digitSize * height);
        // The labels are kept in the order of `units`, which must suit the fields that
        // showTimeFields writes into them.
        slots.digits.push_back(slot->add(digits, slot->at(0.5f, style.digitY), kAnchorBottom));
        x += width;
    }
    return slots;
}

void addWindowCountdown(const PopupBuilder& popup, float top, const char* caption, const std::string& popupName,
                        const std::string& key, std::function<GameManager::TimeWindow()> window) {
    const std::string context = popupName + ", Time Unit";
    const TimeSlots slots = addTimeSlots(popup, top, _x(caption, popupName),
                                         {_x("Hrs", context), _x("Mins", context), _x("Secs", context)});
    runCountdown(popup.content(), key, kCountdownInterval, [digits = slots.digits, window = std::move(window)] {
        const GameManager::TimeWindow time = window();
        // A window that is not set yet leaves the digits alone and keeps the countdown going, so
        // it can still arrive later.
        if (!time.isSet()) return true;
        // The count runs one second ahead. For an end at 1000, the time 990 shows 9 and 999 shows
        // 0; at 1000 the result is -1, which is not shown and ends the countdown.
        const long remaining = time.end - (currentTime() + 1);
        if (remaining >= 0) showTimeFields(digits, remaining);
        return remaining >= 0;
    });
}

PopupBuilder payingPopup(const Continuation& pay, Callback onClose) {
    return PopupBuilder([pay, onClose = std::move(onClose)] {
        // Payment comes first, so whatever `onClose` opens already finds the prize credited.
        // `onClose` may be empty.
        pay();
        runIfSet(onClose);
    });
}

std::vector<RefPtr<Label>> addOutlinedText(Node* parent, Vec2 position, const std::string& text, float size,
                                           Color3 outline, Size maxSize) {
    auto* letters =
        CommonUIElements::ruderLabel(LabelStyle::ButtonText, text, size, {.maxSize = maxSize, .wrap = false});
    auto* rim = CommonUIElements::ruderLabel(LabelStyle::ButtonTextOutline, text, size, {.color = outline});
    // Only the letters are fitted to `maxSize`. The rim takes over their scale, say 0.8, or it
    // would stand out around shrunken text. It is added first so that the letters are drawn over
    // it.
    parent->add(scaled(rim, letters->scale()), position);
    parent->add(letters, position);
    return {letters, rim};
}
