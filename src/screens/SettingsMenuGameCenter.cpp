/*
 * Switches the achievements and leaderboard buttons between bright and dimmed, leaving signIn
 * untouched.
 */
#include "screens/SettingsMenuGameCenter.h"

namespace {

constexpr int kDimmed = 128;

void setAvailable(const SettingsMenuGameCenter::Button& button, bool available) {
    // The side menu must have filled in all three parts beforehand, since they are dereferenced
    // here.
    button.picture->setOpacity(available ? kOpaque : kDimmed);
    button.icon->setOpacity(available ? kOpaque : kDimmed);
    button.item->setEnabled(available);
}

}  // namespace

void SettingsMenuGameCenter::enableGameCenter() {
    setAvailable(achievements, true);
    setAvailable(leaderboard, true);
}

void SettingsMenuGameCenter::disableGameCenter() {
    setAvailable(achievements, false);
    setAvailable(leaderboard, false);
}
