#include "ui/widgets/Meter.h"

#include "model/GameManager.h"
#include "support/HarnessTest.h"
#include "ui/GraphicsManager.h"

using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

class MeterTest : public SceneTest {
protected:
    void SetUp() override {
        start();
        GraphicsManager::getInstance()->loadSpritesheet(kCommonSprites);
        game = GameManager::getInstance();
    }

    Meter* addMeter(Meter::Type type, int value) {
        return runningScene()->add(Meter::create(type, value, game, type == Meter::Type::Lives), {300, 300});
    }

    GameManager* game = nullptr;
};

TEST_F(MeterTest, CountsUpButFallsAtOnce) {
    Meter* meter = addMeter(Meter::Type::Gems, 25);
    game->setWallet(35, true);
    EXPECT_EQ(findNodes<ParticleSystem>().size(), 2u);
    advance(1.3f);
    EXPECT_THAT(visibleTexts(), ElementsAre("30"));
    advance(1.3f);
    EXPECT_THAT(visibleTexts(), ElementsAre("35"));

    game->setWallet(10, true);
    step();
    EXPECT_THAT(visibleTexts(), ElementsAre("10"));

    meter->removeFromParent();
    step();
    EXPECT_TRUE(game->meters.empty());
}

TEST_F(MeterTest, TheTimerRunsUntilTheLivesAreFull) {
    game->setLives(4);
    addMeter(Meter::Type::Lives, 4);
    EXPECT_THAT(visibleTexts(), UnorderedElementsAre("4", "30:00"));
    skipTime(30 * 60);
    advance(4);
    EXPECT_THAT(visibleTexts(), ElementsAre("5"));
}

TEST_F(MeterTest, ShowsUnlimitedLivesForAsLongAsTheyLast) {
    addMeter(Meter::Type::Lives, 5);
    game->setLivesUnlimited();
    step();
    EXPECT_TRUE(findByFrame("UI_icon_infinitelives"));
    EXPECT_TRUE(showsText("2:00:00"));
    EXPECT_FALSE(showsText("5"));

    skipTime(3 * 60 * 60);
    advance(1);
    EXPECT_FALSE(findByFrame("UI_icon_infinitelives"));
    EXPECT_THAT(visibleTexts(), ElementsAre("5"));
}

}  // namespace
