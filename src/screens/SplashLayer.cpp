/*
 * Shows the title screen, from which the player starts the game, logs in or out of the social
 * network, or is taken on by a waiting deep link. On the first showing it also loads the sprite
 * sheets and queues slower preparations behind the first frame. `firstShowing` steers both that
 * loading and the fade from the logo picture. Logging out opens the screen anew, so its buttons
 * are built again for the changed login state.
 */
#include "screens/SplashLayer.h"

#include "engine/core/Device.h"
#include "model/GameManager.h"
#include "platform/PurchaseManager.h"
#include "platform/SDKHelper.h"
#include "platform/stats/StatsManager.h"
#include "play/level/GameplayLayer.h"
#include "screens/ScreenParts.h"
#include "text/I18N.h"
#include "ui/CommonUIElements.h"
#include "ui/LoadingLayer.h"
#include "ui/PopupManager.h"

namespace {

constexpr char kBackground[] = "splash_background_flat.jpg";

Sprite* addCoveringImage(Node* layer, const std::string& file, float anchorY) {
    // The same fraction serves as position and anchor, so it also divides the overhang: at 0.15,
    // an image 100 too tall loses 15 at the bottom and 85 at the top.
    return layer->add(scaledToCover(Sprite::fromFile(file), layer->size()), layer->at(0.5f, anchorY), {0.5f, anchorY});
}

/// A new player goes straight into the first level.
void play() {
    StatsManager::getInstance()->logConversion(ConversionSteps::SplashPlayPressed);
    GameManager* game = GameManager::getInstance();
    // Any recorded score sends even a fresh install to the map. The flag is cleared below, so the
    // first level is started this way only once.
    if (!game->freshInstall || !game->getScores(true).empty()) return game->gotoMap(false, false, false, "");
    game->freshInstall = false;
    game->setViewedDialog(1, GameManager::DialogLocation::PreLevel);
    game->startLevel(1);
}

void logOut() {
    GameManager* game = GameManager::getInstance();
    game->facebookId.clear();
    SDKHelper::logoutFacebook();
    game->resetFacebook();
    game->gotoSplashScene();
}

void followPendingDeepLink() {
    GameManager* game = GameManager::getInstance();
    // The link is emptied as it is taken, so a later splash screen does not follow it again.
    if (!game->pendingDeepLink.empty()) game->deepLinkTo(std::exchange(game->pendingDeepLink, {}));
}

}  // namespace

bool SplashLayer::init() {
    if (firstShowing) preload();
    buildLayer();
    playMapMusic(this);
    SDKHelper::logScreen("Splash");
    // Cleared only now, because buildLayer reads it as well.
    firstShowing = false;
    // Waits for the scheduler, so that the link does not leave the screen while it is still being
    // set up.
    scheduleOnce("deeplink", 0, followPendingDeepLink);
    setBackKeyHandler([] {
        if (!LoadingLayer::isBusy) device().quit();
    });
    return true;
}

SplashLayer::~SplashLayer() {
    textureCache().remove(kBackground);
}

void SplashLayer::preload() {
    // These two sheets are loaded at once, before buildLayer asks for frames. The scheduled work
    // below runs after init.
    GraphicsManager::getInstance()->loadSpritesheet(kCommonSprites, true);
    GraphicsManager::getInstance()->loadSpritesheet(kLoadingSprites);
    queryRequestsAndPicture();
    scheduleOnce("preload purchase manager", 0, [] { PurchaseManager::getInstance(); });
    scheduleOnce("preload fonts", 0, CommonUIElements::preloadBMFontTextures);
    scheduleOnce("preload sheets", 0, [] {
        GameplayLayer::preloadSpriteGroups();
        GraphicsManager::getInstance()->preloadSpritesheet("Character Collection Sprites");
    });
}

void SplashLayer::buildLayer() {
    // A short screen crops the sky rather than the ground, which keeps the figures clear of the buttons.
    addCoveringImage(this, kBackground, 0.15f);
    addTitle();
    addButtons();
    // The logo screen ended on this picture.
    if (firstShowing) addCoveringImage(this, "splash.png", 0.5f)->run(sequence(fadeOut(0.25f), removeSelf()));
}

void SplashLayer::addTitle() {
    // A 1920 x 1080 portrait screen has a ratio of 1.78 and gets the full title; a 4:3 one has
    // 1.33 and gets 0.8.
    const float scale = height() / width() > 1.5f ? 1 : 0.8f;
    auto* title = Sprite::fromFrame("splash_title");
    // Placed by its final scale, so the title's top edge meets the top of the screen once it has
    // grown from 0.5.
    add(title, {width() / 2, height() - title->height() * scale / 2});
    title->setCascadeOpacity(true);
    title->add(CommonUIElements::raysSprite(), title->center(), -1)->run(forever(rotateBy(4, 360)));

    title->setOpacity(0);
    title->setScale(0.5f);
    title->run(
        sequence(together(sineInOut(fadeIn(0.375f)), elasticOut(scaleTo(1.5f, scale))), breathe(2.5f, 0.02f, scale)));
}

void SplashLayer::addButtons() {
    // The fourth root tempers the device's factor: 16 only doubles the buttons.
    const float scale = std::pow(GameManager::getInstance()->getPhysicalScalingFactor(), 0.25f);
    auto* playButton = CommonUIElements::button("splash_button_play", "", play);
    playButton->setName("play");
    playButton->setScale(1.25f * scale);
    playButton->run(CommonUIElements::createWiggleAction(playButton, 0.05f, 3));
    // Read after setScale, because boxHeight includes the scale. The button's lower edge then lies
    // an eighth of its height above a seventh of the screen.
    const float playHeight = playButton->boxHeight();
    playButton->setPosition(width() / 2, height() / 7 + 0.625f * playHeight);

    const auto socialButton = [&](const std::string& caption, Callback onTap) {
        auto* button = CommonUIElements::facebookButton(caption, playButton->size() * 0.85f, std::move(onTap));
        button->setScale(scale);
        button->setPosition(width() / 2, height() / 7 - 1.25f * playHeight / 3.5f);
        // Both social buttons share one place and start hidden; showSocialButton reveals one, and
        // neither appears if the network is not enabled.
        button->setVisible(false);
        return button;
    };
    auto* connect =
        socialButton(I18N::_x("CONNECT", "Splash Screen, Click to Connect to Facebook"), SDKHelper::showFacebookLogin);
    auto* logout = socialButton(I18N::_x("LOGOUT", "Splash Screen, Click to Log out Facebook"), logOut);
    addChild(Menu::create({connect, playButton, logout}));
    if (SDKHelper::checkFacebookEnabled()) showSocialButton(connect, logout);
}

void SplashLayer::showSocialButton(Node* connect, Node* logout) {
    (SDKHelper::checkFacebookLoggedIn() ? logout : connect)->setVisible(true);
    // Returns at once if the player is already logged in, so the swap happens only after a login
    // from this screen.
    awaitFacebookLogin(this, [connect, logout] {
        connect->setVisible(false);
        logout->setVisible(true);
        PopupManager::getInstance()->addBusyShroud(PopupManager::kConnectShroudName);
        SDKHelper::getFacebookId();
    });
}
