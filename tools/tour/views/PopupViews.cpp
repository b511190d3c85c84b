// The popups of the main road and the story dialogs, each in its variants.

#include "model/BoosterManager.h"
#include "popups/CommonPopups.h"
#include "popups/DialogLayer.h"
#include "popups/GemsShopPopup.h"
#include "tour/Tour.h"
#include "ui/GraphicsManager.h"
#include "ui/PopupManager.h"
#include "ui/SoundManager.h"

namespace {

using Booster = BoosterManager::Type;
using Popups = CommonPopups;
using Supply = CommonPopups::SuppliesPopupType;
using BoxPosition = DialogLayer::TextBoxPosition;

void shootPopup(Tour& tour, const std::string& detail, const Callback& show) {
    show();
    tour.advance(2);
    tour.shoot(detail);
    PopupManager::getInstance()->dismissPopup();
    tour.advance(1);
}

void shootSupplies(Tour& tour, const std::string& detail, Supply type, Booster booster, int amount = 0, int gems = 0) {
    shootPopup(tour, detail, [=] {
        Popups::showSupplies(type, Popups::SuppliesPopupLocation::MapMenu, booster, amount, {}, gems ? "gem" : "",
                             gems);
    });
}

void shootDialog(Tour& tour, const std::string& detail, const std::vector<std::string>& cells, BoxPosition position) {
    auto* dialog = DialogLayer::create(cells, GameManager::DialogLocation::PreLevel, 2, nullptr, position,
                                       DialogLayer::kUnsetBoxY, true, 127);
    runningScene()->addChild(dialog);
    tour.advance(3.5f);
    tour.shoot(detail);
    dialog->removeFromParent();
}

/// The first level with the most goals.
int busiestLevel() {
    const auto& levels = GameManager::getInstance()->levels;
    const auto goalCount = [](const LevelData& level) {
        return std::ranges::count_if(level.goals(), [](const LevelData::Goal& goal) { return goal.amount > 0; });
    };
    return static_cast<int>(std::ranges::max_element(levels, {}, goalCount) - levels.begin()) + 1;
}

}  // namespace

TOUR_VIEW(notices) {
    tour.startOnSky();
    shootPopup(tour, "loaded", [] { Popups::showNewDataLoadedFromServer(); });
    shootPopup(tour, "saved", [] { Popups::showNewDataSavedToServer(); });
    shootPopup(tour, "sync_failed", Popups::showSyncFailed);
    shootPopup(tour, "request_sent", Popups::showFacebookRequestSent);
    shootPopup(tour, "purchase_failed", [] { Popups::showIAPFailed(); });
    shootPopup(tour, "purchase_succeeded", [] { Popups::showIAPSucceeded(); });
    shootPopup(tour, "no_connection", [] { Popups::showNoConnection(); });
    shootPopup(tour, "update", [] { Popups::showNewUpdateAvailable(); });
    shootPopup(tour, "refund", [] { Popups::showRefundNotification(); });
}

TOUR_VIEW(level_details) {
    tour.startOnSky();
    auto* game = GameManager::getInstance();
    auto* boosters = BoosterManager::getInstance();
    const auto shoot = [&](const char* detail, int level) {
        shootPopup(tour, detail, [level] { Popups::showLevelDetails(level); });
    };
    shoot("first", 1);

    boosters->setBoosterNewlyUnlocked(Booster::Stripes);
    shoot("tutorial", 1);
    boosters->setBoosterNewlyUnlocked(Booster::None);

    game->setScore(game->getScoreGoal(1)[1], 1);
    game->facebookId = "7";
    boosters->setActive(true, Booster::Stripes, false);
    shoot("replay", 1);

    boosters->setInventory(2, Booster::Pumpkin);
    tour.scriptedJava().answer("isReady", true);
    game->facebookId.clear();
    shoot("video", busiestLevel());

    game->currentEvent = 1;
    shoot("event", 1);
}

TOUR_VIEW(level_popups) {
    tour.startOnSky();
    shootPopup(tour, "out_of_moves", [] { Popups::showOutOfMoves(3, 1, {}); });
    shootPopup(tour, "quit", [] { Popups::showQuit(3, 0); });
    shootPopup(tour, "booster_locked", [] { Popups::showBoosterUnlockLevelNotification(Booster::Sword); });
    shootPopup(tour, "video_offer", [] { Popups::showUnityAdsWatchingOption(3); });
    shootPopup(tour, "video_thanks", [] { Popups::showUnityAdsWatchedSuccessfully(); });
}

TOUR_VIEW(supplies) {
    tour.startOnSky();
    GameManager::getInstance()->setLives(0);
    shootSupplies(tour, "lives", Supply::Lives, Booster::None);
    shootSupplies(tour, "packs", Supply::Booster, Booster::Bombs);
    shootSupplies(tour, "single", Supply::Booster, Booster::Cat);
    shootSupplies(tour, "new_booster", Supply::NewBooster, Booster::Hammer, 3, 10);
    shootSupplies(tour, "free_booster", Supply::FreeBooster, Booster::Shuffle, 1);
    shootSupplies(tour, "free_gems", Supply::FreeGems, Booster::None, 5);
    shootSupplies(tour, "free_lives", Supply::FreeLives, Booster::None, 1);
    shootSupplies(tour, "untitled", Supply::Untitled, Booster::Sword);
}

TOUR_VIEW(gem_shop) {
    tour.startOnSky();
    const auto show = [] { GemsShopPopup::showGemsShop(); };
    shootPopup(tour, "usual", show);
    PurchaseManager::getInstance()->gemShopSwitches = {"1", "1", "1", "1", "1", "1"};
    shootPopup(tour, "dressed_up", show);
    PurchaseManager::getInstance()->gemShopSwitches = {"0", "0", "1", "0", "0", "1"};
    shootPopup(tour, "old", show);
}

TOUR_VIEW(side_menu) {
    tour.startOnSky();
    shootPopup(tour, "map", [] { Popups::showNewMenu(Popups::PauseLocation::Map); });
    const SpritesheetGroups levelArt{"Gameplay UI Sprites"};
    tour.scriptedJava().answer("getPlatformName", std::string("GOOGLE_PLAY"));
    SoundManager::setMusicVolume(0);
    shootPopup(tour, "level_with_game_services", [] { Popups::showNewMenu(Popups::PauseLocation::Game); });
}

TOUR_VIEW(dialog) {
    tour.startOnSky();
    const std::string line = "The jubbies have rolled all over the kingdom! Will you help me bring them home?";
    shootDialog(tour, "left", {"princess", "", "l", line, "", "", "", ""}, BoxPosition::Automatic);
    shootDialog(tour, "right", {"bear", "240;120;60", "r", "Of course!"}, BoxPosition::Automatic);
    shootDialog(tour, "narrator", {"", "", "", "Swap two jubbies to line up three of a colour."},
                BoxPosition::Automatic);
    shootDialog(tour, "narrow", {"", "", "", "Win three stars to earn the golden heart!"}, BoxPosition::TopNarrow);
}
