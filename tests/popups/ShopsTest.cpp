/*
 * Plays the supplies popups and the gem shop as a player would, pressing offers, closing buttons
 * and the back key, then reads the wallet, the lives, the booster inventory and the texts on
 * screen. In the supplies tests every popup opens through show(), which hands it the callback from
 * noteAnswer(), so the answers gather in one list in the order in which the popups end. That list
 * is read after settle(), because a popup's answer is not there the moment it is pressed. The gem
 * shop tests use the plain fixture and talk to the purchase manager directly.
 */
#include "popups/GemsShopPopup.h"
#include "popups/PopupTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

class SuppliesTest : public PopupTest {
protected:
    using Type = CommonPopups::SuppliesPopupType;

    // The defaults suit an offer that is for sale. Only a gift passes an amount, and the extra
    // item is named "gem" only when gems is above zero.
    void show(Type type, Booster booster = Booster::None, int amount = 0, int gems = 0) {
        CommonPopups::showSupplies(type, {}, booster, amount, noteAnswer(), gems > 0 ? "gem" : "", gems);
    }
};

TEST_F(SuppliesTest, EachOfferGivesItsCountForItsPrice) {
    struct Offer {
        Booster booster;
        int price;
        int count;
    };
    for (const auto [booster, price, count] : {Offer{Booster::None, 105, 10},
                                               {Booster::Geletime, 12, 3},
                                               {Booster::Pumpkin, 375, 18},
                                               {Booster::Hammer, 20, 3}}) {
        const bool lives = booster == Booster::None;
        // Lives and wallet start afresh for each offer, or the 895 gems left after the first price
        // of 105 would upset the next sum. The inventory is not reset, so a booster may stand in
        // the list only once.
        game->setLives(0);
        game->setWallet(1000, false);
        show(lives ? Type::Lives : Type::Booster, booster);
        EXPECT_TRUE(popupShows("x" + std::to_string(count)));
        choose(std::to_string(price));
        EXPECT_EQ(game->getWallet(), 1000 - price);
        EXPECT_EQ(lives ? game->getLives() : boosters->getInventory(booster), count);
    }
    settle();
    EXPECT_THAT(answers, ElementsAre(true, true, true, true));
}

TEST_F(SuppliesTest, AShortWalletOpensTheGemShopOverIt) {
    // One gem less than the price of 18, the nearest amount that must not buy.
    game->setWallet(17, false);
    show(Type::Booster, Booster::Bombs);
    choose("18");
    EXPECT_TRUE(popupShows("Buy Gems"));
    closePopup();
    settle();
    // The supplies popup still waits under the shop, so closing the shop gives no answer. Closing
    // the supplies popup itself then answers false.
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_EQ(game->getWallet(), 17);

    closePopup();
    settle();
    EXPECT_THAT(answers, ElementsAre(false));
}

TEST_F(SuppliesTest, TakesNoGemsForLivesWhileTheyAreUnlimited) {
    game->setWallet(200, false);
    game->setLivesUnlimited();
    show(Type::Lives);
    // The choice answers true as a purchase would, yet the wallet keeps its 200 gems.
    choose("35");
    EXPECT_EQ(game->getWallet(), 200);
    EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(SuppliesTest, GiftsAreCreditedAtOnceAndGoOnAfterTheBackKey) {
    game->setWallet(0, false);
    show(Type::FreeBooster, Booster::Hammer, 1, 10);
    EXPECT_TRUE(popupShows("You found 10 gems and a " + BoosterManager::boosterTypeToName(Booster::Hammer)));
    // A free booster is not announced as newly unlocked, while the NewBooster gift below is.
    EXPECT_EQ(boosters->getBoosterNewlyUnlocked(), Booster::None);
    show(Type::NewBooster, Booster::Sword, 3);
    EXPECT_EQ(boosters->getBoosterNewlyUnlocked(), Booster::Sword);
    show(Type::FreeGems, Booster::None, 5);
    EXPECT_TRUE(popupShows("You found 5 free gems! Use them to"));
    show(Type::FreeLives, Booster::None, 1);
    EXPECT_TRUE(popupShows("You found a free life! Use it to"));

    EXPECT_EQ(boosters->getInventory(Booster::Hammer), 1);
    EXPECT_EQ(boosters->getInventory(Booster::Sword), 3);
    // The 10 gems beside the hammer and the 5 of the gems gift, from an empty wallet.
    EXPECT_EQ(game->getWallet(), 15);
    EXPECT_EQ(game->getLives(), 6);
    // Each gift waits under the next for its own answer.
    EXPECT_THAT(answers, IsEmpty());
    for (int gift = 1; gift <= 4; ++gift) {
        pressBackKey();
        settle();
        EXPECT_EQ(std::ssize(answers), gift);
    }
    EXPECT_THAT(answers, ElementsAre(true, true, true, true));
    EXPECT_FALSE(popups->currentPopup());
}

using GemShopTest = PopupTest;

TEST_F(GemShopTest, OpensOnceAndListsTheLargestPackFirstAfterAPurchase) {
    for (const bool purchased : {false, true}) {
        game->setHasPurchased(purchased);
        GemsShopPopup::showGemsShop();
        // The second call must change nothing. One closePopup() then leaves no popup, and four
        // calls in two rounds count as two views.
        GemsShopPopup::showGemsShop();
        settle();
        // A greater y is higher on the screen, so the pack of 3000 stands above the pack of 15
        // exactly when a purchase was made before.
        EXPECT_EQ(findLabel("3000")->worldBox().minY() > findLabel("15")->worldBox().minY(), purchased);
        closePopup();
        EXPECT_FALSE(popups->currentPopup());
        settle();
    }
    EXPECT_EQ(game->getGemsShopViewedNumber(), 2);
}

TEST_F(GemShopTest, TheOldLayoutListsFivePacksAndStillContinues) {
    // The switch has to be set before the shop opens, and it is the missing pack of 3000 that
    // tells the two layouts apart.
    PurchaseManager::getInstance()->gemShopSwitches[PurchaseManager::kShopLayout] = "0";
    int continued = 0;
    GemsShopPopup::showGemsShop(true, [&] { ++continued; });
    EXPECT_TRUE(popupShows("BEST DEAL"));
    EXPECT_FALSE(popupShows("3000"));
    closePopup();
    settle();
    EXPECT_EQ(continued, 1);
}

TEST_F(GemShopTest, APriceThatArrivesTakesTheRoomOfTheOldOne) {
    auto* store = PurchaseManager::getInstance();
    const std::string product = PurchaseManager::gemProducts[0].productId;
    GemsShopPopup::showGemsShop();
    advance(3);
    // The counted reference keeps the label alive after the shop has closed, so its text can still
    // be read at the end.
    const RefPtr<Label> price = findLabel(store->getPrice(product));
    const float room = price->boxWidth();
    store->updatedProductPriceReceived(product, "1.099,00 kr");
    waitForText("1.099,00 kr");
    // The box keeps the width it had before the new text, whatever the length of that text.
    EXPECT_NEAR(price->boxWidth(), room, 0.01);

    closePopup();
    // A price that comes after the shop has closed must not reach the old label.
    store->updatedProductPriceReceived(product, "late");
    advance(2);
    EXPECT_EQ(price->text(), "1.099,00 kr");
}
