/*
 * Builds the map screen, turns taps into levels, and handles the berry quest and the back key.
 * Construction goes from the queries through the map, meters and buttons to the entrance sequence,
 * which works on all of them. Every way into a level passes through loadLevel, which stops at the
 * first thing that must come before the details: an unseen story, then the offer of the quest.
 * When that ends, control comes back to loadLevel, directly or through the entrance sequence, and
 * the checks run again with that step done.
 */
#include "screens/map/MenuLayer.h"

#include "model/Constants.h"
#include "model/storage/SavedState.h"
#include "platform/social/GameCenterHelper.h"
#include "platform/stats/StatsManager.h"
#include "popups/CommonPopups.h"
#include "popups/dialog/DialogLayer.h"
#include "screens/ScreenParts.h"
#include "screens/collection/CharacterCollectionLayer.h"
#include "screens/map/MapLayer.h"
#include "screens/map/MapNavigationLayer.h"
#include "ui/LoadingLayer.h"
#include "ui/PopupManager.h"
#include "ui/widgets/Meter.h"
#include "ui/widgets/ScrollLayer.h"

namespace {

using DialogLocation = GameManager::DialogLocation;

constexpr int kDialogBackgroundOpacity = 127;

constexpr int kBerryQuestLevel = 13;
constexpr int kBerryQuestTestSerial = 4;
constexpr int kBerryQuestTestGroup = 1;

bool isInBerryQuestTest() {
    GameManager* game = GameManager::getInstance();
    return game->getABTestSerial() == kBerryQuestTestSerial && game->getABTestGroup() == kBerryQuestTestGroup;
}

}  // namespace

MenuLayer* MenuLayer::create(bool showInterstitial, bool showIntro, bool lifeLost, const std::string& open) {
    return makeAndInit<MenuLayer>(showInterstitial, showIntro, lifeLost, open);
}

bool MenuLayer::init(bool showInterstitial, bool showIntro, bool lifeLost, const std::string& open) {
    SDKHelper::logScreen("Map");
    this->showInterstitial = showInterstitial;
    // Kept for the entrance sequence, which looks at it before anything else.
    openOnEntry = open;
    GameManager* game = GameManager::getInstance();
    game->menuLayer = this;
    // A link or another switch can take the player away from the chests with a prize or a refund on show. Every way
    // back passes here, and a later pick would overwrite it, so it is paid before the meters read what is owned.
    game->creditChestPrizeWaiting();

    querySocialNetwork();
    game->queryEventSchedule();
    game->queryUnlimitedLivesSchedule();
    awaitFacebookLogin(this, [] { PopupManager::getInstance()->addBusyShroud(PopupManager::kConnectShroudName); });
    GameCenterHelper::init();

    addChild(ColorLayer::create(kWhite));
    addMap();
    playMapMusic(this);
    addLivesMeter(lifeLost);
    auto* gems = Meter::create(Meter::Type::Gems, game->getWallet(), game);
    add(gems, {0.96f * width() - gems->width() / 2, meterY()});
    addButtons();

    // This has to follow the map and the buttons: the first step may run at once, and a gold heart
    // flies from a level's icon to its button.
    beginEntrance(showIntro);
    setBackKeyHandler([this] { onBackKey(); });
    return true;
}

MenuLayer::~MenuLayer() {
    GameManager::getInstance()->forgetMenuLayer(this);
}

void MenuLayer::querySocialNetwork() {
    const GameManager* game = GameManager::getInstance();
    queryRequestsAndPicture();
    if (game->facebookId.empty()) {
        SDKHelper::getFacebookId();
    } else {
        StatsManager::getInstance()->fbGetData(game->facebookId);
    }
    for (const auto& player : game->facebookFriends) {
        player->shownOnMap = false;
        StatsManager::getInstance()->fbGetData(player->id);
    }
}

void MenuLayer::addMap() {
    mapLayer = MapLayer::create();
    scrollLayer = add(ScrollLayer::create(size(), ScrollLayer::MoveDirection::Vertical), {});
    scrollLayer->setMovingNode(mapLayer);
    scrollLayer->tapCallback = [this](Vec2 world) { loadLevelForTapLocation(world); };
    // The order matters here. The position is worked out from the height of scrollLayer, and the
    // tiles to load are chosen by what the position brings into view.
    mapLayer->setY(initialMapPosition());
    mapLayer->loadVisibleTiles();
}

float MenuLayer::initialMapPosition() const {
    const GameManager* game = GameManager::getInstance();
    // A saved position counts only while it is below the marker value. A pending unlock overrides
    // it, so that the map opens where the new level is.
    if (game->savedMapPosition < GameManager::kNoSavedMapPosition && !game->levelUnlockPending) {
        return game->savedMapPosition;
    }
    const int last = game->getLastLevel();
    const int total = game->getTotalLevels();
    // After level 12 of 100 this shows level 13. With no last level, or after the final one, it
    // shows the latest level, held to the total because the latest can be one past the end.
    return mapPositionShowing(last > 0 && last < total ? last + 1 : std::min(total, game->getLatestLevel()), 0.45f);
}

float MenuLayer::mapPositionShowing(int level, float heightOnScreen) const {
    const float view = scrollLayer->height();
    const float wanted = heightOnScreen * view - mapLayer->getIconLocationForLevel(level).y;
    // The map's y runs from view minus map height, at its top, up to 0, at its bottom. In a view
    // of 1000 with a fraction of 0.45, an icon at 3000 gives -2550, while one at 200 would give
    // 250 and is held at 0.
    return std::min(std::max(wanted, view - mapLayer->boxHeight()), 0.0f);
}

void MenuLayer::addLivesMeter(bool lifeLost) {
    GameManager* game = GameManager::getInstance();
    // The count in store is already the lower one, so the meter starts one above it: with 4 lives
    // left it shows 5, and drops to 4 two seconds later. Under unlimited lives there is no drop.
    auto* meter = Meter::create(Meter::Type::Lives, game->getLives() + (lifeLost ? 1 : 0), game, true);
    add(meter, {0.05f * width() + meter->width() / 2, meterY()});
    if (game->getSecondsUntilUnlimitedLivesEnds() > 0) {
        meter->setUnlimited(true);
    } else if (lifeLost) {
        scheduleOnce("Decrement lives meter", 2, [meter] { meter->animateDecrement(); });
    }
}

// The road into a level.

void MenuLayer::loadLevelForTapLocation(Vec2 world) {
    if (mapLayer->isBerryQuestBearTapped(world) && GameManager::getInstance()->isBerryQuestRunning()) {
        // The bear goes before the levels, and only while the quest runs; otherwise the tap is
        // tested against the levels, where 0 means that none was hit.
        showBerryQuest();
    } else if (const int level = mapLayer->getLevelForTouchLocation(world)) {
        loadLevel(level);
    }
}

void MenuLayer::loadLevel(int level) {
    GameManager* game = GameManager::getInstance();
    // Opening any level settles the request to open the latest one, which the entrance sequence
    // would otherwise still carry out.
    openLatestLevel = false;
    if (level > game->getTotalLevels()) return;

    // The story of the quest's level is for those who are offered the quest.
    const bool storyDue =
        (level != kBerryQuestLevel || isInBerryQuestTest()) && !game->getViewedDialog(level, DialogLocation::PreLevel);
    // A story without lines does not hold up the level. One that plays returns here through
    // dialogHasEnded.
    if (storyDue && playDialog(game->getDialog(level, DialogLocation::PreLevel), DialogLocation::PreLevel, level))
        return;
    if (offerBerryQuest(level)) return;

    // initialMapPosition reads this when the map is next built, so the player comes back to the
    // same spot.
    game->savedMapPosition = mapLayer->y();
    CommonPopups::showLevelDetails(level);
    StatsManager::getInstance()->selectedLevel = level;
}

bool MenuLayer::playDialog(const GameManager::Dialog& lines, DialogLocation location, int level) {
    auto* dialog = DialogLayer::create(lines, location, level, this, DialogLayer::TextBoxPosition::Automatic,
                                       DialogLayer::kUnsetBoxY, true, kDialogBackgroundOpacity);
    if (dialog) addChild(dialog, kZDialog);
    return dialog != nullptr;
}

DialogLayer* MenuLayer::dialogLayer() const {
    // Only the last child is examined, so a story with something else added after it is not found.
    // One that has ended but is not yet removed counts as none.
    auto* front = dynamic_cast<DialogLayer*>(children().back().get());
    return front && !front->isOver() ? front : nullptr;
}

void MenuLayer::dialogHasEnded(int level, DialogLocation location, bool) {
    // The story is marked as seen before loadLevel runs again, or it would be found due and play
    // once more.
    GameManager::getInstance()->setViewedDialog(level, location);
    location == DialogLocation::PreLevel ? loadLevel(level) : nextEntranceAction();
}

// The berry quest.

/// The quest begins before the first try at its level, however the offer is closed.
bool MenuLayer::offerBerryQuest(int level) {
    GameManager* game = GameManager::getInstance();
    const bool firstTry = game->getLastLevelAttempt() == 0 && game->getLatestLevel() <= kBerryQuestLevel;
    if (level != kBerryQuestLevel || !isInBerryQuestTest() || !firstTry) return false;
    if (berryQuestOffered || game->isBerryQuestRunning()) return false;
    // Set before the popup opens, so that the next loadLevel on this screen goes past the offer
    // and on to the details.
    berryQuestOffered = true;
    CommonPopups::showBerryQuestPopup(whileAlive(this, [this, game] {
        game->setQuestBerries(0);
        berryQuestItem->setVisible(true);
        mapLayer->showBerryQuestBubble();
        // The way back to the level leads through the entrance sequence, whose final step opens
        // the latest level once anything still due has been shown.
        openLatestLevel = true;
        nextEntranceAction();
    }));
    return true;
}

/// A full basket is paid for when the popup closes.
void MenuLayer::showBerryQuest() {
    CommonPopups::showBerryQuestPopup(whileAlive(this, [this] {
        GameManager* game = GameManager::getInstance();
        if (game->getQuestBerries() < kBerryQuestBerries) return;
        // The button leaves the menu, but berryQuestItem still holds a reference, so the pointer
        // stays valid.
        berryQuestItem->removeFromParent();
        mapLayer->hideBerryQuestBubble();
        // The basket is emptied in the flush that pays it, or a restart would pay it again.
        const saved::Together basketAndGems;
        game->setQuestBerries(GameManager::kNoBerryQuest);
        game->setWallet(game->getWallet() + kBerryQuestGems, true);
        game->animateWallet(game->getWallet());
    }));
}

/// The key does not leave while one popup may yet lead to another, which would then open over the splash screen.
void MenuLayer::onBackKey() {
    PopupManager* popups = PopupManager::getInstance();
    if (popups->isBusy() || LoadingLayer::isBusy || MapNavigationLayer::isBusy || CharacterCollectionLayer::isBusy ||
        entranceBusy) {
        return;
    }
    // Whatever is in front takes the key: a popup is dismissed, or else a story moves on by one
    // step. If neither is there and the entrance is still running, the key does nothing.
    if (popups->currentPopup()) {
        popups->dismissPopup(true);
    } else if (DialogLayer* dialog = dialogLayer()) {
        dialog->showNextDialog();
    } else if (isEntranceOver() && !popups->isPopupLeaving()) {
        GameManager::getInstance()->gotoSplashScene();
    }
}
