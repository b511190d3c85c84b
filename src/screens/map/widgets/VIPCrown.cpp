/*
 * Shows the crown and, near the end of a membership, a plate with the time left. `init` builds
 * both from the current state, and a timer then runs `updateCrown` once a second, so a membership
 * that starts or ends shows on the map without a rebuild. The two functions for the text and
 * colour of the timer stand outside the class and can be used elsewhere.
 */
#include "screens/map/widgets/VIPCrown.h"

#include "model/GameManager.h"
#include "model/Settings.h"
#include "model/utilities/Calendar.h"
#include "model/utilities/StringUtilities.h"
#include "ui/CommonUIElements.h"

namespace {

constexpr Color3 kColorUrgent = Color3::hex(0xe51802);

const char* crownFrame(bool vip) {
    return vip ? "VIP_mapicon_active" : "VIP_mapicon_nonactive";
}

const char* plateFrame(bool vip) {
    return vip ? "VIP_mapicon_active_timer" : "VIP_mapicon_inactive_timer";
}

}  // namespace

// Leftover seconds are cut off, not rounded: 25559 s are 7 hours, 5 minutes and 59 seconds and
// give "07:05". Hours are not wrapped into days, so 30 hours give "30:00".
std::string timerStringForSeconds(int seconds) {
    return StringUtilities::intToFixedLengthString(seconds / kSecondsPerHour, 2) + ":" +
           StringUtilities::intToFixedLengthString(seconds % kSecondsPerHour / kSecondsPerMinute, 2);
}

// Exactly one day left already counts as urgent.
Color3 labelColorForSeconds(int seconds) {
    return seconds <= kSecondsPerDay ? kColorUrgent : kColorBrown;
}

bool VIPCrown::isShown() {
    return GameManager::getInstance()->isVIPEnabled() || settings().offerVIP == "1";
}

bool VIPCrown::init() {
    GameManager* game = GameManager::getInstance();
    const int seconds = game->getSecondsUntilVIPExpires();
    const bool vip = game->isVIPEnabled();
    crown_ = addBase(crownFrame(vip));
    // The plate hangs from the top edge, behind the crown. The timer is its child, so hiding the
    // plate hides the timer as well.
    plate_ = add(Sprite::fromFrame(plateFrame(vip)), at(0.5f, 1), kAnchorTop, -1);
    plate_->setVisible(game->showVIPExpirationWarning());
    timer_ =
        plate_->add(CommonUIElements::ruderLabel(LabelStyle::TimerNumbers, timerStringForSeconds(seconds),
                                                 0.2f * plate_->height(), {.color = labelColorForSeconds(seconds)}),
                    plate_->at(0.5f, 0.2f));
    schedule("update crown", 1, [this] { updateCrown(); });
    return true;
}

void VIPCrown::updateCrown() {
    GameManager* game = GameManager::getInstance();
    const bool vip = game->isVIPEnabled();
    timer_->setText(timerStringForSeconds(game->getSecondsUntilVIPExpires()));
    // The plate follows the crown: without a crown there is no countdown, even if a warning is
    // due.
    plate_->setVisible(isShown() && game->showVIPExpirationWarning());
    plate_->setFrame(plateFrame(vip));
    crown_->setVisible(isShown());
    crown_->setFrame(crownFrame(vip));
}
