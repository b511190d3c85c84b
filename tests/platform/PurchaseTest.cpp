/*
 * Follows a purchase from the store's report through the credit to the consumption on the Java
 * side. The credit comes about a second after the report and the consumption after the credit, so
 * the tests use the time between to repeat reports, switch scenes or end the run. `Purchase` stays
 * within one run, while `PurchaseAcrossRuns` breaks off an earlier run and lets the next one go on
 * from what was saved. Wallet, boosters and the recorded Java calls then show whether the purchase
 * counted exactly once.
 */
#include "model/Settings.h"
#include "model/storage/SavedState.h"
#include "platform/PlatformTest.h"
#include "platform/PurchaseManager.h"
#include "popups/CommonPopups.h"
#include "support/FakeJavaSide.h"
#include "ui/PopupManager.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using Booster = BoosterManager::Type;

namespace {

std::string product(const std::string& suffix) {
    return "com.quillfen.zazirivur." + suffix;
}

class Purchase : public PlatformTest {
protected:
    void SetUp() override {
        settings().statisticsHost = "stats.invalid";
        PlatformTest::SetUp();
        // Comes after the base class has cleared the record, because the price request that a test
        // looks for is sent from here on.
        purchases = PurchaseManager::getInstance();
        walletBefore = game->getWallet();
    }

    void buy(const std::string& suffix) {
        purchases->requestBuyProduct(product(suffix));
        EXPECT_TRUE(isBusy());
        // Long enough for the fake store's usual answer and the second that the credit waits. A
        // late store needs more time than this.
        advance(2.5f);
    }

    void acknowledge(const std::string& notice) {
        EXPECT_TRUE(showsText(notice));
        tapText("OK");
        advance(2);
        // The shroud has to go once the notice is answered, or the game would stay blocked.
        EXPECT_FALSE(isBusy());
    }

    // Counts from the start of the test, so the gains of several purchases add up.
    int gemsGained() const { return game->getWallet() - walletBefore; }
    static int owned(Booster booster) { return BoosterManager::getInstance()->getInventory(booster); }
    static bool isBusy() { return PopupManager::getInstance()->busyShroud() != nullptr; }
    std::string lastPostTo(const std::string& endpoint) {
        const auto posts = scriptedHttp().requestsTo(endpoint);
        return posts.empty() ? "" : posts.back().body;
    }

    FakeJavaSide javaSide{*this};
    PurchaseManager* purchases = nullptr;
    int walletBefore = 0;
};

// Unregisters itself from within the call, so the manager must cope with a listener that leaves
// while the others are still being told. Two tags are registered in the test, as a skipped
// neighbour would then show.
struct PriceTag final : ProductPriceListener {
    void productPriceReceived(const std::string& productId, const std::string& price) override {
        if (productId == product("starterpack01")) prices.push_back(price);
        if (!prices.empty()) PurchaseManager::getInstance()->unregisterProductPriceListener(this);
    }

    std::vector<std::string> prices;
};

TEST_F(Purchase, TheTablesAnswerUntilTheStoreDoes) {
    const auto asked = argumentsOf("requestPurchasePrices");
    ASSERT_THAT(asked, SizeIs(1));
    // All eight products are asked for in one call, whose first argument is the list of their ids.
    EXPECT_THAT(std::get<std::vector<std::string>>(asked[0][0]), SizeIs(8));

    EXPECT_EQ(purchases->getPrice(product("pack08")), "$ 4.99");
    EXPECT_EQ(purchases->getPrice(product("starterpack01")), "$ 1.99");
    EXPECT_EQ(purchases->getPrice("unknown"), "");
    EXPECT_EQ(purchases->getStaticPrice(product("extramoves01")), 99);
    // The price text and the static price are separate: the starter pack has the text "$ 1.99" but
    // no static price, which reads as 0.
    EXPECT_EQ(purchases->getStaticPrice(product("starterpack01")), 0);
    EXPECT_EQ(purchases->getDisplayName(product("vip30days")), "");
}

TEST_F(Purchase, APriceIsSavedAtOnceAndToldASecondLater) {
    PriceTag first, second;
    purchases->registerProductPriceListener(&first);
    purchases->registerProductPriceListener(&second);
    purchases->updatedProductPriceReceived(product("starterpack01"), "2,29 €");
    EXPECT_EQ(purchases->getPrice(product("starterpack01")), "2,29 €");
    // The price is already committed while the listeners still wait, so it outlasts a run that
    // ends within that second.
    EXPECT_EQ(memoryStore().committed().at("IAP_PRICE_" + product("starterpack01")), "2,29 €");

    advance(0.9f);
    EXPECT_THAT(first.prices, IsEmpty());
    advance(0.2f);
    EXPECT_THAT(first.prices, ElementsAre("2,29 €"));
    EXPECT_THAT(second.prices, ElementsAre("2,29 €"));
}

TEST_F(Purchase, GemPacksFromTenDollarsOnMakeLivesUnlimited) {
    buy("pack08");
    acknowledge("Have fun with your purchase!");
    EXPECT_EQ(gemsGained(), 85);
    EXPECT_TRUE(game->getHasPurchased());
    EXPECT_FALSE(game->getHasPurchasedTenDollarsOrAbove());
    // Zero or less means that no unlimited time is running.
    EXPECT_LE(game->getSecondsUntilUnlimitedLivesEnds(), 0);

    buy("pack09");
    // The 85 gems of the first pack are still part of the gain, which makes 280 in all.
    EXPECT_EQ(gemsGained(), 85 + 195);
    EXPECT_TRUE(game->getHasPurchasedTenDollarsOrAbove());
    EXPECT_GT(game->getSecondsUntilUnlimitedLivesEnds(), 0);
    EXPECT_THAT(argumentsOf("consumeProduct"),
                ElementsAre(ElementsAre(product("pack08")), ElementsAre(product("pack09"))));
}

TEST_F(Purchase, TheStoreRepeatingAReportBeforeTheConsumptionIsCreditedOnce) {
    purchases->provideContentForIdentifier(product("pack07"));
    advance(0.5f);
    // The repeat comes half a second into the wait. At 1.1 seconds the credit must be there once,
    // neither doubled to 30 nor put off by the second report.
    purchases->provideContentForIdentifier(product("pack07"));
    advance(0.6f);
    EXPECT_EQ(gemsGained(), 15);
    advance(5);
    EXPECT_EQ(gemsGained(), 15);
    EXPECT_THAT(argumentsOf("consumeProduct"), SizeIs(1));

    // The consumption ends the protection against repeats: from then on the same product id is a
    // new purchase and brings another 15.
    purchases->provideContentForIdentifier(product("pack07"));
    advance(2);
    EXPECT_EQ(gemsGained(), 30) << "once consumed, the product was bought again";
}

TEST_F(Purchase, TheStarterPackBringsGemsAndBoosters) {
    buy("starterpack01");
    EXPECT_EQ(gemsGained(), 30);
    EXPECT_THAT((std::vector{owned(Booster::Hammer), owned(Booster::Stripes), owned(Booster::Sword)}),
                ElementsAre(3, 2, 1));
    EXPECT_TRUE(game->getHasPurchased());
    acknowledge("Have fun with your purchase!");
    // The price is posted in cents: 199 for the $ 1.99 of the price text.
    EXPECT_THAT(lastPostTo("/jfspurchase/"), HasSubstr("starterpack01&Amount=1.000000&Price=199.000000"));
}

TEST_F(Purchase, MembershipBringsItsFirstGemsAndMovesArriveWithoutAPopup) {
    buy("vip30days");
    EXPECT_TRUE(game->isVIPEnabled());
    // Both endpoints get the membership under the name VIP instead of its product id.
    for (const char* endpoint : {"/jfspurchase/", "/jfspurchasev/"}) {
        EXPECT_THAT(lastPostTo(endpoint), HasSubstr("&Name=VIP&Amount=0.000000&Price=15.000000"));
    }
    // The first gems are paid only after the membership's popup has gone, so it is dismissed
    // before they are counted.
    PopupManager::getInstance()->dismissPopup();
    advance(2);
    EXPECT_EQ(gemsGained(), 25);

    buy("extramoves01");
    EXPECT_EQ(owned(Booster::Geletime), 1);
    // No notice has to be answered here: the shroud goes by itself as soon as the moves are
    // delivered.
    EXPECT_FALSE(isBusy());
    EXPECT_EQ(PopupManager::getInstance()->currentPopup(), nullptr);
}

TEST_F(Purchase, ADeliveryClosesItsOwnOfferAndNoOtherPopup) {
    PopupManager* popups = PopupManager::getInstance();
    const std::pair<const char*, Callback> offers[] = {{"starterpack01", [] { CommonPopups::showStarterPack(); }},
                                                       {"vip30days", CommonPopups::showVIPSalesPopup}};
    for (const auto& [name, showOffer] : offers) {
        showOffer();
        // The weak pointer turns empty when the node is destroyed, so it shows whether this very
        // popup went, whatever is on top by then.
        const WeakPtr<Node> offer = popups->currentPopup();
        purchases->provideContentForIdentifier(product(name));
        advance(2);
        EXPECT_FALSE(offer) << name;

        CommonPopups::showSyncFailed();
        const WeakPtr<Node> bystander = popups->currentPopup();
        // The same product arrives again, now under an unrelated popup. A delivery that closed
        // whichever popup is current would take the bystander away.
        purchases->provideContentForIdentifier(product(name));
        advance(2);
        EXPECT_TRUE(bystander) << name;
    }
}

TEST_F(Purchase, ALateApprovalIsStillDelivered) {
    scriptedJava().answer("getPlatformName", "GOOGLE_PLAY");
    javaSide.storeMode = FakeJavaSide::StoreMode::Late;
    buy("pack07");
    // The 2.5 seconds of `buy` have passed without an approval. The request must still be open
    // when the approval comes later.
    EXPECT_EQ(gemsGained(), 0);
    advance(10);
    EXPECT_EQ(gemsGained(), 15);
}

TEST_F(Purchase, FailuresAndUnknownProductsGrantNothing) {
    // Ids are matched with their case, so "PACK07" is an unknown product and brings nothing
    // although the store is not failing yet.
    buy("PACK07");
    javaSide.storeMode = FakeJavaSide::StoreMode::Fail;
    buy("pack07");
    acknowledge("Sorry!");
    EXPECT_EQ(gemsGained(), 0);
    EXPECT_THAT(argumentsOf("consumeProduct"), IsEmpty());
}

TEST_F(Purchase, AReportWithoutASceneWaitsForOne) {
    director().endScene();
    purchases->provideContentForIdentifier(product("pack07"));
    // Time without a scene does not count towards the wait. The second begins with the new scene,
    // so nothing is credited after half of it.
    advance(3);
    director().runScene(Scene::create());
    advance(0.5f);
    EXPECT_EQ(gemsGained(), 0) << "a second after the scene came";
    advance(1);
    EXPECT_EQ(gemsGained(), 15);
    EXPECT_THAT(argumentsOf("consumeProduct"), ElementsAre(ElementsAre(product("pack07"))));
}

TEST_F(Purchase, AReportIsCreditedOnceAcrossScreenSwitches) {
    // All three moments lie before the credit falls due after one second, the last only just.
    for (const float switchAfter : {0.0f, 0.5f, 0.99f}) {
        SCOPED_TRACE(switchAfter);
        const int before = game->getWallet();
        purchases->provideContentForIdentifier(product("pack07"));
        advance(switchAfter);
        director().runScene(Scene::create());
        // The scene in between lives for a single step. A delivery tied to it, or to the scene
        // before it, would be lost with it.
        step();
        director().runScene(Scene::create());
        advance(3);
        EXPECT_EQ(game->getWallet() - before, 15);
        // Clears the notice of this round, so that the next one starts without a popup.
        PopupManager::getInstance()->dismissPopup();
        advance(1);
    }
    EXPECT_THAT(argumentsOf("consumeProduct"), SizeIs(3));
}

TEST_F(Purchase, AWrittenDownProductThatNoTableHoldsIsLetGo) {
    // Left by a version that sold a product this one no longer knows, next to one it does.
    saved::commit("ZAZIRIVUR_DEFAULTS_PURCHASES_REPORTED", product("pack06") + "," + product("pack07"));
    purchases->deliverWrittenPurchases();
    advance(2);
    EXPECT_EQ(gemsGained(), 15);
    // The whole entry is gone, including the unknown product, which would otherwise be tried again
    // at each start. It brings no gems and is not consumed either.
    EXPECT_EQ(saved::text("ZAZIRIVUR_DEFAULTS_PURCHASES_REPORTED"), saved::kNone);
    EXPECT_THAT(argumentsOf("consumeProduct"), ElementsAre(ElementsAre(product("pack07"))));
}

/// Stands for the process being killed at a chosen call.
struct Killed {};

/// A purchase across the start of the game and across a killed run.
class PurchaseAcrossRuns : public HarnessTest {
protected:
    int consumptions() { return std::ssize(scriptedJava().callsTo("consumeProduct")); }
    static GameManager* game() { return GameManager::getInstance(); }
    // Skips the store and hands the manager the report directly, creating the manager if the run
    // has none yet.
    static void report(const std::string& suffix) {
        PurchaseManager::getInstance()->provideContentForIdentifier(product(suffix));
    }
    // Leaves a purchase that is credited but not consumed. The wallet is set to 25 first, so the
    // 40 found by the next run proves that the credit was saved before the consumption was asked
    // for.
    void creditAndDieBeforeConsuming() {
        killedAt("consumeProduct", [] {
            game()->setWallet(25, false);
            report("pack07");
        });
        start();
        EXPECT_EQ(game()->getWallet(), 25 + 15);
    }
    /// Runs the script in an earlier run that is killed when `method` is next called on the Java side.
    void killedAt(const std::string& method, const Callback& script) {
        playEarlierRun([&] {
            start();
            try {
                script();
                // Set only after the script, so calls that the start or the script makes do not
                // end the run. The exception leaves `advance` at the chosen call, and nothing
                // behind that call is carried out.
                scriptedJava().on(method, [](const JavaCall&) -> std::optional<JavaValue> { throw Killed(); });
                advance(3);
                // Reached only if the call did not come within three seconds. Without this failure
                // the test could pass although nothing was killed.
                ADD_FAILURE() << method << " was not called";
            } catch (const Killed&) {
            }
        });
    }
};

TEST_F(PurchaseAcrossRuns, AReportInTheLogoScreensLastSecondIsCreditedOnTheNextScreen) {
    launch();
    const int wallet = game()->getWallet();
    advance(0.75f);
    report("pack07");
    // The credit is due a second after the report, by which time the logo screen has been
    // replaced.
    advance(3);
    EXPECT_EQ(game()->getWallet(), wallet + 15);
    EXPECT_EQ(consumptions(), 1);
}

TEST_F(PurchaseAcrossRuns, AKillBeforeTheCreditLeavesItToTheNextRun) {
    playEarlierRun([this] {
        start();
        game()->getWallet();
        report("pack09");
        // Half the wait: the report is written down, but neither credited nor consumed when the
        // run ends.
        advance(0.5f);
    });
    start();
    const int wallet = game()->getWallet();
    EXPECT_EQ(consumptions(), 0);
    // Creating the manager is enough to pick up the written report, so the wallet is read before
    // this line.
    PurchaseManager::getInstance();
    advance(2);
    EXPECT_EQ(game()->getWallet(), wallet + 195);
    EXPECT_TRUE(game()->getHasPurchasedTenDollarsOrAbove());
    EXPECT_EQ(consumptions(), 1);
}

TEST_F(PurchaseAcrossRuns, MembershipAndStarterPackLeftByAKilledRunAreCreditedAtTheNextStart) {
    playEarlierRun([this] {
        start();
        game()->setWallet(0, false);
        report("vip30days");
        report("starterpack01");
        advance(0.5f);
    });
    launch();
    advance(5);
    EXPECT_TRUE(game()->isVIPEnabled());
    EXPECT_EQ(BoosterManager::getInstance()->getInventory(Booster::Hammer), 3);
    EXPECT_EQ(consumptions(), 2);
    // These are the starter pack's 30 gems alone. The membership is active, but its gems wait
    // until its welcome is answered below.
    EXPECT_EQ(game()->getWallet(), 30);
    tapFrame("VIP_goldbutton_small");
    advance(2);
    EXPECT_EQ(game()->getWallet(), 30 + GameManager::kWeeklyVIPGems) << "the welcome's first gems";
}

TEST_F(PurchaseAcrossRuns, AKillInTheMiddleOfTheCreditLosesAndDoublesNothing) {
    // This call is made while the credit is being worked out, so the run dies with it unfinished.
    // The next run has to deliver the gems and the unlimited lives together.
    killedAt("getPlatformName", [] {
        game()->getWallet();
        report("pack09");
    });
    start();
    const int wallet = game()->getWallet();
    PurchaseManager::getInstance();
    advance(2);
    EXPECT_EQ(game()->getWallet(), wallet + 195);
    EXPECT_GT(game()->getSecondsUntilUnlimitedLivesEnds(), 0);
    EXPECT_EQ(consumptions(), 1);
}

TEST_F(PurchaseAcrossRuns, AKillBeforeTheConsumptionCreditsNothingTwice) {
    creditAndDieBeforeConsuming();
    // The new manager finds a purchase that is already credited. It makes up for the missing
    // consumption and leaves the wallet at 40.
    PurchaseManager::getInstance();
    advance(2);
    EXPECT_EQ(game()->getWallet(), 25 + 15);
    EXPECT_EQ(consumptions(), 1);
}

TEST_F(PurchaseAcrossRuns, TheStoreRepeatingAPurchaseThatAKilledRunCreditedIsOnlyConsumed) {
    creditAndDieBeforeConsuming();
    // Here the store's repeat comes in as the manager is created, so the written purchase and the
    // new report meet. Together they may cause one consumption and no gems.
    report("pack07");
    advance(2);
    EXPECT_EQ(game()->getWallet(), 25 + 15);
    EXPECT_EQ(consumptions(), 1);
}

TEST_F(PurchaseAcrossRuns, BoostersBoughtWithGemsArePaidInTheSameFlush) {
    playEarlierRun([this] {
        start();
        game()->setWallet(100, false);
        CommonPopups::showSupplies(CommonPopups::SuppliesPopupType::Booster,
                                   CommonPopups::SuppliesPopupLocation::MapMenu, Booster::Hammer);
        advance(1);
        // `logInGamePurchase` reaches Java only when the social network is enabled, and the kill
        // hangs on that call.
        scriptedJava().answer("checkFacebookEnabled", true);
        scriptedJava().on("logInGamePurchase", [](const JavaCall&) -> std::optional<JavaValue> { throw Killed(); });
        try {
            tapFrame("UI_button_large");
            ADD_FAILURE() << "nothing was bought";
        } catch (const Killed&) {
        }
    });
    start();
    // Price and hammer are both missing after the kill. Had one been saved without the other, the
    // player would have lost gems or got a hammer for nothing.
    EXPECT_EQ(game()->getWallet(), 100);
    EXPECT_EQ(BoosterManager::getInstance()->getInventory(Booster::Hammer), 0);
}

}  // namespace
