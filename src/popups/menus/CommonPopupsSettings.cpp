/*
 * Builds the pause menu, the settings popup and the support popup. Pause and support each make a
 * list of entries, which one routine stacks as a column of tinted buttons, while settings places
 * its buttons and volume switches by hand on a frame. The pause menu leads on to settings, and
 * settings to support. No sound setting is kept here: the switches ask SoundManager for the volume
 * each time.
 */
#include "model/Settings.h"
#include "platform/social/SocialSharing.h"
#include "popups/CommonPopups.h"
#include "popups/GemsShopPopup.h"
#include "popups/PopupParts.h"
#include "popups/menus/MenuParts.h"
#include "ui/sound/SoundManager.h"

namespace {

constexpr Color3 kTintBlue{64, 167, 189};
constexpr Color3 kTintViolet{222, 54, 255};
constexpr Color3 kTintMint{69, 190, 150};

// Entries are written as bare brace lists, so the order of the fields decides what each value
// means. Swapping the caption and the icon would still compile, since both are strings.
struct MenuEntry {
    std::string caption;
    std::string icon;
    Color3 tint;
    Callback onTap;
};

// `entries` must not be empty, because the last button gives the popup its width and depth. The
// step from one button to the next counts the unscaled frame: for a height of 100 the gap is 37.5,
// and the tops lie at -18.75, -156.25 and -293.75.
void showButtonColumn(const std::string& title, const std::vector<MenuEntry>& entries) {
    PopupBuilder popup;
    const float height = frameSize(kButtonMedium).height;
    const float gap = 0.375f * height;

    float y = -0.5f * gap;
    const Node* last = nullptr;
    for (const MenuEntry& entry : entries) {
        auto* button = CommonUIElements::button(kButtonMedium, entry.caption, entry.onTap,
                                                {.tint = entry.tint, .icon = entry.icon, .fontSize = 0.75f * height});
        last = popup.addButton(scaled(button, 1.4f), {0, y}, kAnchorTop);
        y -= gap + height;
    }
    popup.show({.title = title, .size = {last->boxWidth() + 4 * gap, 1.5f * gap - bottomOf(last)}}, {});
}

// Dismisses first and acts second, so that a popup which the action opens is not the one that gets
// dismissed.
Callback afterDismissing(Callback action) {
    return [action = std::move(action)] {
        dismissPopup();
        runIfSet(action);
    };
}

// Any volume above 0 counts as on. Switching on sets the maximum and does not bring back an
// earlier, lower volume.
MenuItem* volumeSwitch(int (*volume)(), void (*setVolume)(int)) {
    return settingSwitch(
        "", [=] { setVolume(SoundManager::kMaxVolume); }, [=] { setVolume(0); }, [=] { return volume() > 0; });
}

void addSwitchRow(Node* frame, const std::string& caption, MenuItem* toggle, float y) {
    addButton(frame, toggle, {frame->width() / 1.5f, y}, 1);
    frame->add(CommonUIElements::bodyLabel(caption, 0.75f * toggle->height()),
               {0.25f * frame->width() - toggle->height() / 2, y}, kAnchorLeft);
}

}  // namespace

// The location picks the first and the last entry. The shop and the settings are there in either
// case, so the column is never empty. `onHome` is used in a level only; on the map the last button
// goes to the splash scene.
void CommonPopups::showPause(PauseLocation location, Callback onHome) {
    const bool inLevel = location == PauseLocation::Game;
    SDKHelper::logScreen(inLevel ? "Game Menu" : "Map Menu");
    auto* game = GameManager::getInstance();

    std::vector<MenuEntry> entries;
    if (inLevel) {
        entries.push_back(
            {_x("RESUME", "Pause Menu, Resume to Game"), "UI_button_icon_resume", kTintGreen, dismissPopup});
    } else if (game->getShowDailyRewards()) {
        entries.push_back({_x("REWARDS", "Pause Menu, Daily Rewards"), "UI_button_icon_dailyrewards", kTintGreen,
                           [] { showDailyRewardsCalendar(); }});
    }
    entries.push_back({_x("SHOP", "Pause Menu, Gem Shop"), "UI_button_icon_shop", kTintBlue,
                       afterDismissing([] { GemsShopPopup::showGemsShop(); })});
    entries.push_back(
        {_x("SETTINGS", "Pause Menu, Game Settings"), "UI_button_icon_settings", kTintViolet, showSettings});
    if (inLevel) {
        entries.push_back({_x("QUIT", "Pause Menu, Quit the Current Game"), "UI_button_icon_quit", kTintPink,
                           afterDismissing(std::move(onHome))});
    } else {
        entries.push_back({_x("HOME", "Pause Menu, Back to Splash Screen"), "UI_button_icon_quit", kTintPink,
                           afterDismissing([game] { game->gotoSplashScene(); })});
    }
    showButtonColumn(_x("Menu", "Pause Menu, Popup Title"), entries);
}

void CommonPopups::showSettings() {
    SDKHelper::logScreen("Settings");
    PopupBuilder popup;
    const Size standard = frameSize("UI_popup_frame_normal_ref");
    Node* frame = popup.buildFrame(
        {.title = _x("Settings", "Settings Popup Title"), .size = {0.85f * standard.width, 0.7f * standard.height}});
    const auto [width, height] = frame->size();

    auto* social = socialButton(Size{0.77f, 0.17f} * width);
    const float unit = social->height() / 6;
    auto* support = CommonUIElements::button(kButtonLarge, _x("SUPPORT", "Settings Popup, Click to Call Support Popup"),
                                             showSupport, {.tint = kTintMint});
    addButton(frame, support, {width / 2, support->height() / 2 + 4 * unit}, 1);
    addButton(frame, social, {width / 2, 1.5f * support->height() + 4.3f * unit}, 1);
    // Hides the parent that the button got from addButton, so this has to come after that call.
    // The button keeps its place in the layout, and the switches below are positioned from its top
    // even when it is hidden.
    social->parent()->setVisible(SDKHelper::checkFacebookEnabled());
    frame->add(CommonUIElements::ruderLabel(LabelStyle::Solid, versionText(GameManager::getInstance()->serverPlayerTag),
                                            social->height() / 5, {.color = kColorBrown}),
               {width / 2, bottomOf(support) / 2});

    MenuItem* effects = volumeSwitch(SoundManager::getSFXVolume, SoundManager::setSFXVolume);
    // Dividing by 1.7 instead of 2 lifts the first row above the middle of the free space. With a
    // height of 600 and the button's top at 250, y is 500 and not 425.
    const float y = (height + topOf(social)) / 1.7f;
    addSwitchRow(frame, _x("SFX", "Settings Popup, Sound Effect"), effects, y);
    addSwitchRow(frame, _x("MUSIC", "Settings Popup, Background Music"),
                 volumeSwitch(SoundManager::getMusicVolume, SoundManager::setMusicVolume),
                 y - 1.5f * effects->height());
    popup.show();
}

void CommonPopups::showSupport() {
    showButtonColumn(
        _x("Support", "Support Popup, Title"),
        {{_x("TERMS", "Support Popup, Terms and Conditions"), "", kTintBlue,
          [] { device().openLink(settings().termsLink); }},
         {_x("PRIVACY POLICY", "Support Popup"), "", kTintViolet, [] { device().openLink(settings().privacyLink); }},
         {_x("CONTACT US", "Support Popup"), "", kTintPink,
          [] { SocialSharing::shareMail("", "", settings().supportMailAddress); }}});
}
