/*
 * Runs the game of picking a treasure chest, turn by turn. `beginTurn` makes and shows the prizes
 * and then has the chests shuffled; `chooseChest` settles the prize and offers to collect it or to
 * pay for another turn. `collect` awards it and leaves for the map, while `retry` takes the gems
 * and comes back to `beginTurn` through `resetLayer`. The lists of chests and prizes share their
 * index. Changes to hearts, gems and the waiting prize are saved in groups, so that a game closed
 * midway neither loses nor doubles anything.
 */
#include "screens/minigame/DoorMinigameLayer.h"

#include "model/GameManager.h"
#include "model/storage/SavedState.h"
#include "popups/PopupParts.h"
#include "screens/ScreenParts.h"

namespace {

constexpr char kBackgroundFile[] = "doorminigame_castle_BG.jpg";
constexpr int kHeartsPerVisit = 3;
// The price doubles with each retry. After one at 64 it stands at 128, so the next pick can only
// be collected.
constexpr int kHighestRetryPrice = 64;
constexpr int kDimOpacity = 192;
/// After a pick the chests open; then the choice fades in.
constexpr float kChoiceDelay = 3;
constexpr float kChoiceFadeSeconds = 2;

// The node turns invisible at once and is fully there `wait` plus 2 s later.
void fadeInLater(Node* node, float wait, int opacity = kOpaque) {
    node->setOpacity(0);
    node->run(sequence(delay(wait), sineInOut(fadeTo(kChoiceFadeSeconds, opacity))));
}

// Runs from 0 to 1 but passes its goal on the way: it peaks at about 1.04 near two thirds of the
// time and then settles back.
float slightOvershoot(float time) {
    const float rest = time - 1;
    return 1 + rest * rest * (1.05f + 2.05f * rest);
}

}  // namespace

DoorMinigameLayer* DoorMinigameLayer::create() {
    return makeAndInit<DoorMinigameLayer>();
}

bool DoorMinigameLayer::init() {
    buildLayer();
    SDKHelper::logScreen("Door Minigame");
    return true;
}

DoorMinigameLayer::~DoorMinigameLayer() {
    // The large background is used by this layer, so its texture leaves the cache along with it.
    textureCache().remove(kBackgroundFile);
}

void DoorMinigameLayer::buildLayer() {
    background = add(scaledToCover(Sprite::fromFile(kBackgroundFile), size()), center());
    chestMenu = background->add(Menu::create(), {}, kZChests);
    // The chests must not react while their prizes are being shown.
    chestMenu->setEnabled(false);
    for (int i = 0; i < kChestCount; ++i) {
        auto* chest =
            MenuItemSpriteFeedback::fromFrame("doorminigame_castle_chest1", [this, i] { chooseChest(i); },
                                              {.selectSound = kSoundButtonBack, .pressScale = {1.05f, 1.05f}});
        // Indices 0, 1 and 2 give offsets of minus one, zero and plus one chest width, which puts
        // the chests side by side around the middle.
        chests.push_back(chestMenu->add(chest, background->at(0.5f, 0.18f) + chest->at(i - 1, 0), kAnchorBottom));
    }
    beginTurn();
}

void DoorMinigameLayer::resetLayer() {
    chestChosen = false;
    // `retry` has already used the old price by now. Doubling it also tells `chooseChest` that the
    // hearts for this visit have been paid.
    retryPrice *= 2;
    dimLayer->removeFromParent();
    choiceMenu->removeFromParent();
    // The icons have to leave the scene before the list is cleared, since the list is what leads
    // to them here.
    for (const PrizeInfo& prize : prizes) prize.icon->removeFromParent();
    prizes.clear();
    bigPrizeBag.clear();
    smallPrizeBag.clear();
    beginTurn();
}

void DoorMinigameLayer::beginTurn() {
    for (int chest = 0; chest < kChestCount; ++chest) {
        // `revealPrize` looks its prize up by index, so the prize has to be in the list first. The
        // list must also be empty when a turn begins, or the indices would not match the chests.
        prizes.push_back(generatePrize());
        revealPrize(chest);
    }
    scheduleOnce("start shuffle chests animation", 4.5f, [this] { animateShuffle(); });
}

// The pick, and the choice that follows it.

void DoorMinigameLayer::chooseChest(int chest) {
    // `exchange` sets the flag and returns its old value, so only the first pick of a turn gets
    // through, until `resetLayer` clears the flag.
    if (std::exchange(chestChosen, true)) return;
    chestMenu->setEnabled(false);
    {
        // From the pick the prize is the player's, so the hearts leave with the mark that it waits for them.
        const saved::Together heartsAndPrize;
        // Hearts are taken only on the first pick of a visit; later turns were paid for in gems.
        // The count stops at zero.
        if (retryPrice == kFirstRetryPrice) {
            game()->setGoldHeartInventory(std::max(game()->getGoldHeartInventory() - kHeartsPerVisit, 0));
        }
        game()->setChestPrizeWaiting(prizes[chest].reward);
    }

    openChest(chest, true);
    // Lifts the chosen prize above the dimming, which covers the others.
    prizes[chest].icon->setZOrder(kZChosen);
    float wait = 0.5f;
    for (int other = 0; other < kChestCount; ++other) {
        if (other == chest) continue;
        // The remaining chests open at 1 s, 1.5 s and so on. Their number is part of the timer's
        // name, so that each has a timer of its own.
        wait += 0.5f;
        scheduleOnce("open chest: " + std::to_string(other), wait, [this, other] { openChest(other, false); });
    }
    addDimLayer();
    addChoiceButtons(chest);
}

void DoorMinigameLayer::addDimLayer() {
    // The background is scaled to cover the screen. The layer starts at the world's origin and
    // undoes that scale, so it fits the screen and not the picture.
    dimLayer = background->add(ColorLayer::create(kBlack), background->toLocal({}), kZDim);
    dimLayer->setScale(1 / background->scale());
    fadeInLater(dimLayer, kChoiceDelay, kDimOpacity);
}

void DoorMinigameLayer::addChoiceButtons(int chest) {
    choiceMenu = background->add(Menu::create(), {}, kZChosen);
    const auto addChoice = [this](MenuItem* button, float x) {
        fadeInLater(choiceMenu->add(button, background->at(x, 0.15f)), kChoiceDelay);
    };

    const bool mayRetry = retryPrice <= kHighestRetryPrice;
    addChoice(CommonUIElements::button(kButtonMedium, "COLLECT", [this, chest] { collect(chest); }),
              mayRetry ? 0.67f : 0.5f);
    if (mayRetry) {
        gemMeter = showGemMeter(kChoiceDelay);
        const PriceButtonOptions price{
            .price = retryPrice, .priceX = 0.88f, .caption = "RETRY  ", .captionScale = 0.88f};
        addChoice(CommonUIElements::priceIconButton("UI_button_medium_blue", price, [this] { retry(); }), 0.33f);
    }

    // The buttons are there from the start but unseen. The menu opens up after 5 s, when they have
    // faded in, so a stray tap cannot choose for the player.
    choiceMenu->setEnabled(false);
    scheduleOnce("enable menus in mini game", kChoiceDelay + kChoiceFadeSeconds,
                 [this] { choiceMenu->setEnabled(true); });
}

void DoorMinigameLayer::collect(int chest) {
    // A second tap must not award the prize twice.
    choiceMenu->setEnabled(false);
    {
        // The award and the removal of the mark belong in one save. Apart, a game closed between
        // them could give the prize again or lose it.
        const saved::Together prizeAndMark;
        prizes[chest].award();
        game()->clearChestPrizeWaiting();
    }
    // This comes after the award, so the meter counts up to a wallet that includes gems just won.
    hideGemMeter(game()->getWallet());
    game()->gotoMap(false, false, false, "");
}

void DoorMinigameLayer::retry() {
    // The menu is still enabled at this point, so a player who cannot pay may choose again.
    if (!canAffordOrOpenShop(retryPrice)) return;
    choiceMenu->setEnabled(false);
    const int gemsLeft = game()->getWallet() - retryPrice;
    hideGemMeter(gemsLeft);
    {
        // Until the next pick, a run that ends gives the gems back instead of keeping them for a turn not played.
        const saved::Together priceAndRefund;
        game()->setWallet(gemsLeft, true);
        game()->setChestPrizeWaiting({retryPrice, "gems"});
    }

    dimLayer->run(sineInOut(fadeOut(0.5f)));
    choiceMenu->run(sineInOut(fadeOut(0.5f)));
    fadePrizes();
    closeChests();
    // The fades last half a second, so they are over when the old turn is cleared away after one
    // second.
    scheduleOnce("reset mini game", 1, [this] { resetLayer(); });
    game()->logGameCenterSink(retryPrice);
}

// Meters.

Meter* DoorMinigameLayer::showGemMeter(float wait) {
    Meter* meter = Meter::create(Meter::Type::Gems, game()->getWallet(), game());
    add(meter, at(0.96f, 0.9f) - meter->at(0.5f, 0));
    fadeInLater(meter, wait);
    return meter;
}

/// The meter, if one is shown, counts to `gems` as it goes.
void DoorMinigameLayer::hideGemMeter(int gems) {
    // No meter exists when the retry was too dear to be offered.
    if (!gemMeter) return;
    gemMeter->updateValue(gems);
    gemMeter->run(sequence(sineInOut(fadeOut(kChoiceFadeSeconds)), removeSelf()));
    // The node fades and removes itself. Letting go of it now keeps a later call from touching it
    // and makes room for the next turn's meter.
    gemMeter.reset();
}

// The meter drops in from above the screen, a tenth of its height down, and changes from `from` to
// `to` only once it has arrived, so that the player sees it count. After 5 s it leaves the same
// way.
void DoorMinigameLayer::animateMeter(Meter::Type type, int from, int to) {
    Meter* meter = Meter::create(type, from);
    // It is only passing through, so its plus button takes no taps.
    meter->plusMenu()->setEnabled(false);
    const Vec2 half = meter->at(0.5f, 0);
    add(meter, type == Meter::Type::Lives ? at(0.05f, 1.05f) + half : at(0.95f, 1.05f) - half, kZChosen);
    meter->run(sequence(eased(moveBy(1, at(0, -0.1f)), slightOvershoot), call([meter, to] { meter->updateValue(to); }),
                        delay(5), sineInOut(moveBy(1, at(0, 0.1f))), removeSelf()));
}
