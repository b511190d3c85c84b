// Three golden hearts and the chests that they open.

#include <set>

#include "journeys/JourneyTest.h"
#include "popups/GemsShopPopup.h"
#include "screens/map/widgets/GoldHeartsButton.h"
#include "screens/minigame/DoorMinigameLayer.h"
#include "support/LevelSetup.h"

class ChestGameTest : public JourneyTest {
protected:
    static constexpr int kFirstLevel = 2;

    void openMapWith(int hearts, int gems) {
        game->setGoldHeartInventory(hearts);
        game->setWallet(gems, false);
        openMapAtLevel(kFirstLevel);
        waitForEntrance(*this);
    }
    void tapHearts() { tap(findNode<GoldHeartsButton>()); }
    void enter() {
        tapHearts();
        screen = waitForNode<DoorMinigameLayer>();
    }

    /// Waits until its buttons work.
    DoorMinigameLayer::PrizeInfo pick(int chest) {
        waitFor([this] { return screen->chestMenu->isEnabled(); });
        std::set<std::string> different;
        for (const auto& prize : screen->prizes) different.insert(prize.description);
        EXPECT_EQ(different.size(), 3u);
        tap(screen->chests[chest]);
        advance(5.1f);
        return screen->prizes[chest];
    }

    void collectAndExpect(const DoorMinigameLayer::PrizeInfo& prize) {
        Belongings expected = belongings();
        int lives = game->getLives();
        if (prize.iconFrame == "UI_icon_gem_big") {
            expected.gems += prize.amount;
        } else if (prize.iconFrame == "UI_icon_heart") {
            lives += prize.amount;
        } else {
            const std::string key = prize.iconFrame.substr(prize.iconFrame.rfind('_') + 1);
            expected.boosters[BoosterManager::boosterKeyToType(key)] += prize.amount;
        }
        tapText("COLLECT");
        tapText("COLLECT");
        waitForMap(*this);
        EXPECT_EQ(belongings(), expected);
        EXPECT_EQ(game->getLives(), lives);
    }

    DoorMinigameLayer* screen = nullptr;
};

TEST_F(ChestGameTest, ThreeHeartsBuyOnePrizeAndARetryNeedsGems) {
    LevelData easyStars = redPiecesLevel(3);
    easyStars.firstStarScore = 10;
    easyStars.secondStarScore = 20;
    easyStars.thirdStarScore = 30;
    openMapWith(0, 1);
    for (int level = kFirstLevel; level < kFirstLevel + 3; ++level) {
        tapHearts();
        choose("CONTINUE");
        advance(1);

        stageLevel(level, easyStars);
        offerGoldHeart(level);
        openLevelFromMap(level);
        winAndReturnToMap();
        backThroughAllNews();
        ASSERT_EQ(game->getGoldHeartInventory(), level - kFirstLevel + 1);
    }

    enter();
    const auto prize = pick(1);
    EXPECT_EQ(game->getGoldHeartInventory(), 0);

    tapText("RETRY");
    EXPECT_EQ(popups->currentPopupName(), GemsShopPopup::kPopupName);
    chooseFrame("UI_button_close");
    advance(1);
    EXPECT_EQ(game->getWallet(), 1);
    collectAndExpect(prize);
}

TEST_F(ChestGameTest, SixRetriesDoubleInPriceAndEachIsChargedOnce) {
    openMapWith(7, 200);
    enter();
    Belongings expected = belongings();
    for (int price = 2; price <= 64; price *= 2) {
        pick(price % 3);
        for (const char* button : {"RETRY", "RETRY", "COLLECT"}) tap(findLabel(button));
        expected.gems -= price;
        ASSERT_EQ(belongings(), expected);
        ASSERT_FALSE(LoadingLayer::isBusy) << "the prize was given up";
    }
    const auto prize = pick(0);
    EXPECT_FALSE(showsText("RETRY"));
    EXPECT_EQ(game->getGoldHeartInventory(), 4);
    collectAndExpect(prize);
}
