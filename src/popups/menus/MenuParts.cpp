/*
 * Supplies the Facebook button, the version text and the sliding switch that the menus share. The
 * Facebook button is chosen by the login state when it is built, so a menu that is already open
 * does not change it. The switch draws its state from the caller's question and animates its knob
 * at each tap.
 */
#include "popups/menus/MenuParts.h"

#include "model/GameManager.h"
#include "platform/DeviceQueries.h"
#include "popups/PopupParts.h"

namespace {

constexpr float kKnobSeconds = 0.25f;

void logInToFacebook() {
    SDKHelper::showFacebookLogin();
    dismissPopup();
}

// The stored id is cleared and the session ended before the popup goes and the game resets its
// Facebook data. The map is loaded last, so that it starts from the logged-out state.
void logOutOfFacebook() {
    auto* game = GameManager::getInstance();
    game->facebookId.clear();
    SDKHelper::logoutFacebook();
    dismissPopup();
    game->resetFacebook();
    game->gotoMap(false, false, false, "");
}

std::string switchCaption(bool on) {
    return on ? _x("ON", "Switch On") : _x("OFF", "Switch Off");
}

// For a bar of 200 and a knob of 80, off is at 40 and on at 160, flush with either end.
Vec2 knobPosition(const Node* bar, const Node* knob, bool on) {
    return {on ? bar->width() - knob->width() / 2 : knob->width() / 2, knob->height() / 2};
}

}  // namespace

MenuItem* socialButton(Size size) {
    if (SDKHelper::checkFacebookLoggedIn()) {
        return CommonUIElements::facebookButton(_x("LOGOUT", "Settings Popup, Click to Log out Facebook"), size,
                                                logOutOfFacebook);
    }
    return CommonUIElements::facebookButton(_x("CONNECT", "Settings Popup, Click to Connect to Facebook"), size,
                                            logInToFacebook);
}

std::string versionText(const std::string& tag) {
    const int group = GameManager::getInstance()->getABTestGroup();
    // Groups other than 0 and 1 get no letter.
    const char* letter = group == 0 ? "A" : group == 1 ? "B" : "";
    return _x("Version", "Game Version") + ": " + getAppVersion() + " " + tag + letter;
}

MenuItem* settingSwitch(const std::string& label, Callback onAction, Callback offAction, std::function<bool()> isOn) {
    auto* bar = Sprite::fromFrame("UI_button_bar_on_off");
    bar->add(CommonUIElements::bodyLabel(label, 0.75f * bar->height()), bar->at(-0.1f, 0.5f), kAnchorRight);

    auto* knob = Sprite::fromFrame("UI_button_round");
    bar->add(knob, knobPosition(bar, knob, isOn()));
    auto* caption =
        knob->add(CommonUIElements::ruderLabel(LabelStyle::ButtonText, switchCaption(isOn()), knob->height() / 2),
                  knob->center());

    return MenuItemSprite::create(
        bar, [=, onAction = std::move(onAction), offAction = std::move(offAction), isOn = std::move(isOn)] {
            // Settled before the action runs, which may change the answer of `isOn`.
            const bool on = !isOn();
            runIfSet(on ? onAction : offAction);
            caption->setText(switchCaption(on));
            // Stops a slide still under way, so that a quick second tap does not leave two moves
            // pulling at the knob.
            knob->stopAllActions();
            knob->run(moveTo(kKnobSeconds, knobPosition(bar, knob, on)));
        });
}
