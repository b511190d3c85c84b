// The popups of the main road and the story dialogs, each in its variants.

#include "model/boosters/BoosterManager.h"
#include "popups/CommonPopups.h"
#include "popups/GemsShopPopup.h"
#include "popups/dialog/DialogLayer.h"
#include "tour/Tour.h"
#include "ui/GraphicsManager.h"
#include "ui/sound/SoundManager.h"

namespace {

using Booster = BoosterManager::Type;
using Popups = CommonPopups;
using Supply = CommonPopups::SuppliesPopupType;
using BoxPosition = DialogLayer::TextBoxPosition;

// The price is optional: with gems at 0 the currency is left empty too. "new_booster" passes
// amount 3 and 10 gems, so it gets "gem" and 10, while "free_booster" gets an empty currency and
// 0.
void shootSupplies(Tour& tour, const std::string& detail, Supply type, Booster booster, int amount = 0, int gems = 0) {
    tour.shootPopup(detail, [=] {
        Popups::showSupplies(type, Popups::SuppliesPopupLocation::MapMenu, booster, amount, {}, gems ? "gem" : "",
                             gems);
    });
}

// Puts the dialog straight on the scene, without the popup manager, and so has to remove it by
// hand, or it would still be there under the next one. The 3.5 seconds give the text time to
// appear. The first four cells are the speaker, the tints, the side and the text.
void shootDialog(Tour& tour, const std::string& detail, const std::vector<std::string>& cells, BoxPosition position) {
    auto* dialog = DialogLayer::create(cells, GameManager::DialogLocation::PreLevel, 2, nullptr, position,
                                       DialogLayer::kUnsetBoxY, true, 127);
    runningScene()->addChild(dialog);
    tour.advance(3.5f);
    tour.shoot(detail);
    dialog->removeFromParent();
}

/// Rewrites the first level with four goals.
void setGoals(const std::array<const char*, 4>& keys) {
    // Changes the loaded level itself, so the goals stay until the next call replaces all four.
    LevelData& level = GameManager::getInstance()->levels[0];
    // Given a single array, tuple_cat turns it into a tuple of its four elements, which is what
    // tie can be assigned from.
    std::tie(level.goalType1, level.goalType2, level.goalType3, level.goalType4) = std::tuple_cat(keys);
    std::tie(level.goalAmount1, level.goalAmount2, level.goalAmount3, level.goalAmount4) = std::tuple(8, 120, 45, 100);
}

}  // namespace

TOUR_VIEW(notices) {
    tour.startOnSky();
    tour.shootPopup("loaded", [] { Popups::showNewDataLoadedFromServer(); });
    tour.shootPopup("saved", [] { Popups::showNewDataSavedToServer(); });
    tour.shootPopup("sync_failed", Popups::showSyncFailed);
    tour.shootPopup("request_sent", Popups::showFacebookRequestSent);
    tour.shootPopup("purchase_failed", [] { Popups::showIAPFailed(); });
    tour.shootPopup("purchase_succeeded", [] { Popups::showIAPSucceeded(); });
    tour.shootPopup("no_connection", [] { Popups::showNoConnection(); });
    tour.shootPopup("update", [] { Popups::showNewUpdateAvailable(); });
    tour.shootPopup("refund", [] { Popups::showRefundNotification(); });
}

TOUR_VIEW(level_details) {
    tour.startOnSky();
    auto* game = GameManager::getInstance();
    auto* boosters = BoosterManager::getInstance();
    // Nothing is reset between shots, so each one shows the state that all the lines before it
    // have built up. Their order matters.
    const auto shoot = [&](const char* detail, int level) {
        tour.shootPopup(detail, [level] { Popups::showLevelDetails(level); });
    };
    // Taken before anything is changed, as a player sees the level the first time.
    shoot("first", 1);

    boosters->setBoosterNewlyUnlocked(Booster::Stripes);
    shoot("tutorial", 1);
    // Cleared at once, or the tutorial would come up again in the shots that follow.
    boosters->setBoosterNewlyUnlocked(Booster::None);

    // Index 1 is the goal of the second star, so the replayed level has two stars out of three.
    game->setScore(game->getScoreGoal(1)[1], 1);
    game->facebookId = "7";
    boosters->setActive(true, Booster::Stripes, false);
    shoot("replay", 1);

    boosters->setInventory(2, Booster::Pumpkin);
    // The answer has to be scripted before the popup asks whether a video is ready. The id is
    // cleared as well, which takes the network's part out of this shot.
    tour.scriptedJava().answer("isReady", true);
    game->facebookId.clear();
    shoot("video", 2);

    // From here on level 1 means the first level of event 1 and no longer that of the main road.
    // It comes last because it is not set back.
    game->currentEvent = 1;
    shoot("event", 1);
}

TOUR_VIEW(level_details_goals) {
    tour.startOnSky();
    // A goal that counts cells shows only when the layout has some.
    GameManager::getInstance()->levels[0].layout += ",j,c,G,n11,e,V,m,u1,L";
    // The goals are written before the popup is built, since it reads them from the level. The
    // amounts are the same in each shot, 8, 120, 45 and 100, so numbers of one, two and three
    // digits are all seen.
    const auto shoot = [&](const char* detail, const std::array<const char*, 4>& keys) {
        setGoals(keys);
        tour.shootPopup(detail, [] { Popups::showLevelDetails(1); });
    };
    // Four goals fit into one popup, so the kinds are spread over several shots.
    shoot("colours", {"ELEMENT_01", "ELEMENT_02", "ELEMENT_03", "ELEMENT_04"});
    shoot("specials", {"ELEMENT_LOLLIPOP", "ELEMENT_STRIPE", "ELEMENT_BOMB", "ELEMENT_RAINBOW"});
    shoot("blockers", {"GOOP_NORMAL", "PEANUT_BUTTER", "ELEMENT_CACTUS", "ELEMENT_GEAR"});
    shoot("creatures", {"ELEMENT_BONE", "ELEMENT_EGG", "ELEMENT_BUG", "ELEMENT_BUBBLE"});
    shoot("food", {"ELEMENT_HONEYCOMB", "ELEMENT_BURGER", "ELEMENT_05", "ELEMENT_06"});
}

TOUR_VIEW(level_popups) {
    tour.startOnSky();
    // These popups belong to a level but are shown over the plain sky, with no level open. The
    // numbers they would take from the game are passed in.
    tour.shootPopup("out_of_moves", [] { Popups::showOutOfMoves(3, 3, {}); });
    tour.shootPopup("quit", [] { Popups::showQuit(3, 0); });
    tour.shootPopup("booster_locked", [] { Popups::showBoosterUnlockLevelNotification(Booster::Sword); });
    tour.shootPopup("video_offer", [] { Popups::showUnityAdsWatchingOption(3); });
    tour.shootPopup("video_thanks", [] { Popups::showUnityAdsWatchedSuccessfully(); });
}

TOUR_VIEW(supplies) {
    tour.startOnSky();
    // Without lives the first popup has something to offer. The later ones are shown in the same
    // state.
    GameManager::getInstance()->setLives(0);
    shootSupplies(tour, "lives", Supply::Lives, Booster::None);
    shootSupplies(tour, "packs", Supply::Booster, Booster::Bombs);
    shootSupplies(tour, "single", Supply::Booster, Booster::Cat);
    // The last two numbers are the amount and the price in gems. The free kinds below give an
    // amount alone.
    shootSupplies(tour, "new_booster", Supply::NewBooster, Booster::Hammer, 3, 10);
    shootSupplies(tour, "free_booster", Supply::FreeBooster, Booster::Shuffle, 1);
    shootSupplies(tour, "free_gems", Supply::FreeGems, Booster::None, 5);
    shootSupplies(tour, "free_lives", Supply::FreeLives, Booster::None, 1);
    shootSupplies(tour, "untitled", Supply::Untitled, Booster::Sword);
}

TOUR_VIEW(gem_shop) {
    tour.startOnSky();
    // The same call serves all three shots, and only the switches differ. They are read when the
    // shop is shown, so they have to be set before it.
    const auto show = [] { GemsShopPopup::showGemsShop(); };
    tour.shootPopup("usual", show);
    PurchaseManager::getInstance()->gemShopSwitches = {"1", "1", "1", "1", "1", "1"};
    tour.shootPopup("dressed_up", show);
    // Leaves just the third and the sixth switch on.
    PurchaseManager::getInstance()->gemShopSwitches = {"0", "0", "1", "0", "0", "1"};
    tour.shootPopup("old", show);
}

TOUR_VIEW(side_menu) {
    tour.startOnSky();
    tour.shootPopup("map", [] { Popups::showNewMenu(Popups::PauseLocation::Map); });
    // Keeps the level's sprites loaded until the view ends, because the second menu is shown
    // without the level that would otherwise bring them.
    const SpritesheetGroups levelArt{"Gameplay UI Sprites"};
    tour.scriptedJava().answer("getPlatformName", std::string("GOOGLE_PLAY"));
    // Silences the music after the first menu, so the two shots show the music setting both on and
    // off.
    SoundManager::setMusicVolume(0);
    tour.shootPopup("level_with_game_services", [] { Popups::showNewMenu(Popups::PauseLocation::Game); });
}

TOUR_VIEW(dialog) {
    tour.startOnSky();
    const std::string line = "The jubbies have rolled all over the kingdom! Will you help me bring them home?";
    // Cells hold the speaker, the tints, the side and the text. The second group of four is left
    // empty, so there is nothing more to say after this line.
    shootDialog(tour, "left", {"princess", "", "l", line, "", "", "", ""}, BoxPosition::Automatic);
    shootDialog(tour, "right", {"bear", "240;120;60", "r", "Of course!"}, BoxPosition::Automatic);
    // Each tint takes three numbers, so six make two of them. The line is doubled to show how a
    // long text fits the box.
    shootDialog(tour, "two_tints", {"worm_surprised", "120;200;90;250;120;160", "r", line + " " + line},
                BoxPosition::Automatic);
    // The doubled backslash puts a backslash and an n into the text and not a line break, so
    // turning them into one is left to the dialog.
    shootDialog(tour, "shifted_hue", {"cow_happy", "90;160;250;250;200;60", "l", "Moo!\\nThat means yes."},
                BoxPosition::Automatic);
    // With the first three cells empty there is no speaker, no tint and no side, only the text.
    shootDialog(tour, "narrator", {"", "", "", "Swap two jubbies to line up three of a colour."},
                BoxPosition::Automatic);
    shootDialog(tour, "narrow", {"", "", "", "Win three stars to earn the golden heart!"}, BoxPosition::TopNarrow);
}
