/*
 * Builds the menu that slides in from the left, both on the map and in a level. One short-lived
 * object lays it out: boxes, rows and links go into the popup's content, then the frame is built
 * around them, the content is shifted, and the closing tab comes last. Places are fractions,
 * across in a capped unit and down in screen heights. The object is gone once the menu is up, so
 * the button callbacks hold copies of what they need and never the object itself.
 */
#include <cmath>

#include "model/Settings.h"
#include "platform/DeviceQueries.h"
#include "platform/social/GameCenterHelper.h"
#include "platform/social/SocialSharing.h"
#include "popups/CommonPopups.h"
#include "popups/PopupParts.h"
#include "popups/menus/MenuParts.h"
#include "screens/SettingsMenuGameCenter.h"
#include "ui/sound/SoundManager.h"

namespace {

using Location = CommonPopups::PauseLocation;

constexpr Color3 kLinkColor{65, 101, 220};
constexpr Color3 kLinkButtonTint{114, 187, 245};
/// The art is drawn for a screen of this height to width.
constexpr float kDrawnAspect = 1.5f;
/// On a taller screen than this the menu grows no wider, so that its closing tab stays in view.
constexpr float kWidestAspect = 1.8f;
/// Places across the menu, in its units: the centre line, and where the PopupManager puts the frame's centre.
constexpr float kCenterX = 0.085f;
constexpr float kFrameX = 0.14f;

void slideOut() {
    PopupManager::getInstance()->dismissPopupToLeft();
}

// The connection is checked at the tap, so one button serves both ways. Signing in starts at once,
// while signing out goes through a confirmation popup.
void toggleGameServices() {
    GameCenterHelper::isGameCenterConnected() ? CommonPopups::showGooglePlayGameServiceQuitConfirm()
                                              : GameCenterHelper::login();
}

/// Lays out the side menu. Its frame reaches past the top, the bottom and the left edge of the screen.
class SideMenu {
public:
    SideMenu(Location location, Callback onHome) : location_(location), onHome_(std::move(onHome)) {}

    void show() {
        popup_.content()->setName("left");
        const bool withGameServices = getPlatformName() == kPlatformGooglePlay;
        // Without game services the pictures spread into the room of the first box.
        popup_.add(scaledSprite("settings_title", 0.7f * scale_), at(kCenterX, withGameServices ? -0.23f : -0.29f));
        popup_.add(scaledSprite("settings_cat", 0.9f * scale_), at(kCenterX, withGameServices ? -0.44f : -0.53f));

        Node* lowerBox = addBox(-0.89f, 0.32f);
        lowerBox->setName("boxTwo");
        const float upperRowY = lowerBox->y() + 0.06f * height_;
        // The upper row of the lower box holds either the sound buttons or the game services. With
        // game services the sound row moves to a box of its own, and without them it takes their
        // place.
        addSoundRow(withGameServices ? addBox(-0.65f, 0.17f)->y() - 0.002f * height_ : upperRowY);
        if (withGameServices) addGameServicesRow(lowerBox, upperRowY);
        // Sits below the box's centre by 0.22 of the box's height. That is 0.22 * 0.32 = 0.07 of
        // the screen, so about -0.96, while the upper row is at -0.83.
        const Node* social = popup_.addButton(socialButton(Size{0.3564f, 0.0794f} * unit_),
                                              lowerBox->position() - lowerBox->at(0, 0.22f));
        addLinkButtons();
        addFooter(social->height());

        // Zero unless the screen is tall enough for the unit to be capped. For 1000 by 2000 the
        // unit is 1800 and the inset 0.14 * 200 = 28. The frame loses twice that, which draws its
        // right edge in by 28, the same distance that the content moves left.
        const float inset = kFrameX * (height_ - unit_);
        Node* frame = popup_.buildFrame({.title = _x("Menu", "Pause Menu, Popup Title"),
                                         .size = {1.4f * 0.46f * unit_ - 2 * inset, 1.4f * height_}});
        popup_.content()->setX(popup_.content()->x() - inset);
        // Has to follow the shift of the content, since the level's tab reads the content's
        // position.
        location_ == Location::Map ? addMapTab() : addLevelTab(frame);
        PopupManager::getInstance()->showPopupFromLeft(frame);
    }

private:
    using IconButton = SettingsMenuGameCenter::Button;

    // Heights are negative and count down from the frame's top edge. They run past -1 because the
    // frame is 1.4 screens high.
    Vec2 at(float x, float y) const { return {x * unit_, y * height_}; }

    Node* addBox(float y, float height) const {
        return popup_.add(stretchedSlot("settings_slot", {0.44f * unit_, height * height_}), at(kCenterX, y));
    }

    /// The columns of a row are -1, 0 and 1.
    IconButton addIconButton(const char* frame, const char* iconFrame, int column, float y, Callback onTap = {}) const {
        auto* picture = scaledSprite(frame, 0.95f);
        auto* icon = picture->add(Sprite::fromFrame(iconFrame), picture->center());
        auto* item = scaled(MenuItemSpriteFeedback::create(picture, std::move(onTap)), scale_);
        // Columns -1, 0 and 1 lie at -0.05, 0.085 and 0.22 of the unit. The picture and the icon
        // are handed back too, so that a caller can add to them.
        return {picture, icon, popup_.addButton(item, {(kCenterX + 0.135f * column) * unit_, y})};
    }

    void addVolumeSwitch(const char* iconFrame, int column, float y, int (*volume)(), void (*setVolume)(int)) const {
        const IconButton button = addIconButton("settings_button03", iconFrame, column, y);
        auto* cross = button.icon->add(Sprite::fromFrame("settings_icon_crossout"), button.icon->center());
        cross->setVisible(volume() < 1);
        // Set only now because the callback needs the cross, which hangs on the button's own icon.
        // The cross is shown from the volume as read back after the change, so it follows
        // SoundManager and not a flag kept here.
        button.item->setCallback([=] {
            setVolume(volume() < 1 ? SoundManager::kMaxVolume : 0);
            cross->setVisible(volume() < 1);
        });
    }

    void addSoundRow(float y) const {
        addVolumeSwitch("settings_icon_SFX", -1, y, SoundManager::getSFXVolume, SoundManager::setSFXVolume);
        addVolumeSwitch("settings_icon_music", 0, y, SoundManager::getMusicVolume, SoundManager::setMusicVolume);
        // Takes copies of the location and of `onHome`, because the tap comes after this object
        // has been destroyed.
        addIconButton("settings_button02", "settings_icon_home", 1, y, [location = location_, onHome = onHome_] {
            slideOut();
            location == Location::Game ? runIfSet(onHome) : GameManager::getInstance()->gotoSplashScene();
        });
    }

    void addGameServicesRow(Node* box, float y) const {
        auto* row = box->add(SettingsMenuGameCenter::create(), {});
        row->setName("smgc");
        constexpr char kFrame[] = "settings_button01";
        row->signIn = addIconButton(kFrame, "settings_icon_google", -1, y, toggleGameServices);
        row->achievements =
            addIconButton(kFrame, "settings_icon_achievements", 0, y, GameCenterHelper::showAchievements);
        row->leaderboard = addIconButton(kFrame, "settings_icon_leaderboard", 1, y, GameCenterHelper::showScores);
        // Comes after the three buttons are assigned, so that the row holds them when its state is
        // set. The buttons themselves are added to the popup, not to the row.
        GameCenterHelper::isGameCenterConnected() ? row->enableGameCenter() : row->disableGameCenter();
    }

    void addLinkButtons() const {
        const auto add = [this](const std::string& caption, float captionOffset, float x, Callback onTap) {
            auto* button = CommonUIElements::button("settings_support", caption, std::move(onTap),
                                                    {.tint = kLinkButtonTint, .captionOffset = captionOffset});
            popup_.addButton(scaled(button, scale_), at(x, -1.09f));
        };
        add(_x("Privacy Policy", "Map Scene Menu, Open up Privacy Policy"), 0.08f, -0.02f,
            [] { device().openLink(settings().privacyLink); });
        add(_x("Support", "Map Scene Menu, Click to Call Support Popup"), 0.1f, 0.195f,
            [] { SocialSharing::shareMail("", "", settings().supportMailAddress); });
    }

    /// "Terms", a dot and the version, centred as one line.
    void addFooter(float fontUnit) const {
        auto* terms = Node::create();
        terms->setSize(Size{0.075f, 0.04f} * unit_);
        terms->add(CommonUIElements::ruderLabel(LabelStyle::Solid, _x("Terms", "Terms and Conditions"), 0.3f * fontUnit,
                                                {kLinkColor}),
                   terms->center());
        auto* version = CommonUIElements::bodyLabel(versionText(), 0.3f * fontUnit);

        const float gap = 0.02f * unit_;
        // The version label is made first because its width is needed here. With widths of 135 and
        // 200 and a gap of 36, the line counts as 407 wide and starts 203.5 left of the centre.
        const Vec2 start = at(kCenterX, -1.15f) - Vec2{(terms->width() + 2 * gap + version->boxWidth()) / 2, 0};
        const Node* link = popup_.addButton(
            MenuItemSpriteFeedback::create(terms, [] { device().openLink(settings().termsLink); }), start, kAnchorLeft);
        popup_.addText(".", 0.8f * fontUnit, {rightOf(link) + gap / 2, start.y + 0.018f * unit_})->setOpacity(96);
        popup_.add(version, {rightOf(link) + 1.5f * gap + version->boxWidth() / 2, start.y});
    }

    /// Each screen's own menu button stays beside the panel, and closes it.
    void addMapTab() const {
        auto* picture = Sprite::fromFrame("UI_mapbutton_01");
        picture->add(Sprite::fromFrame("settings_icon_gear"), picture->at(0.5f, 0.55f));
        auto* tab = scaled(MenuItemSpriteFeedback::create(picture, slideOut), 1.2f);
        popup_.addButton(tab, at(0.345f, -1.18f) + tab->at(0.6f, 0.6f));
    }

    void addLevelTab(Node* frame) const {
        auto* picture = Sprite::fromFrame("hud_menubutton");
        picture->setFlippedX(true);
        auto* tab = MenuItemSpriteFeedback::create(picture, slideOut);
        // The fourth root softens the device's factor: a factor of 2 enlarges the tab by about
        // 1.19, and one of 16 only by 2.
        tab->setScale(1.2f * std::pow(GameManager::getInstance()->getPhysicalScalingFactor(), 0.25f));
        // Goes on the frame at depth -1, behind the panel, and not into the content like the map's
        // tab. The content's position is therefore added to get from its coordinates to the
        // frame's.
        addButton(frame, tab, popup_.content()->position() + at(0.332f, -1.183f), kAnchorBottomLeft, -1);
    }

    const Location location_;
    const Callback onHome_;
    PopupBuilder popup_;
    const float height_ = visibleSize().height;
    // The members below are initialised in the order of their declaration, and each builds on
    // those above it, so they must not be reordered. A screen of 1000 by 1500 gives a unit of
    // 1500, and one of 1000 by 2000 gives 1800.
    const float unit_ = std::min(height_, visibleSize().width* kWidestAspect);
    // 1 at the drawn aspect of 1.5, and at most 1.2, which is 1.8 / 1.5, on tall screens.
    const float scale_ = unit_ / (kDrawnAspect * visibleSize().width);
};

}  // namespace

void CommonPopups::showNewMenu(PauseLocation location, Callback onHome) {
    SDKHelper::logScreen(location == PauseLocation::Map ? "Map Menu" : "Game Menu");
    SideMenu(location, std::move(onHome)).show();
}
