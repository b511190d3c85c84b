/*
 * Checks the counters for gems and lives against changes in GameManager. Each test puts a meter
 * into the running scene, changes the wallet, the lives or the clock, and compares the texts the
 * meter then shows. Some changes reach the meter through a call on the game, others only as time
 * passes, so the tests let frames run before they read it.
 */
#include "ui/widgets/Meter.h"

#include "model/GameManager.h"
#include "support/HarnessTest.h"
#include "ui/GraphicsManager.h"

using testing::ElementsAre;
using testing::StartsWith;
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
        // The last argument is true for lives alone, the type whose tests expect a countdown
        // beside the number.
        return runningScene()->add(Meter::create(type, value, game, type == Meter::Type::Lives), {300, 300});
    }

    GameManager* game = nullptr;
};

TEST_F(MeterTest, CountsUpButFallsAtOnce) {
    Meter* meter = addMeter(Meter::Type::Gems, 25);
    game->setWallet(35, true);
    EXPECT_EQ(findNodes<ParticleSystem>().size(), 2u);
    // Halfway through the climb from 25 to 35 the meter reads 30, and after as long again 35. The
    // drop to 10 needs a single step.
    advance(1.3f);
    EXPECT_THAT(visibleTexts(), ElementsAre("30"));
    advance(1.3f);
    EXPECT_THAT(visibleTexts(), ElementsAre("35"));

    game->setWallet(10, true);
    step();
    EXPECT_THAT(visibleTexts(), ElementsAre("10"));

    meter->removeFromParent();
    step();
    // A meter that has left the scene must also be gone from the game's list.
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

/// A server's window of unlimited lives, which the meter hears of only through its timer.
TEST_F(MeterTest, AMeterWithATimerCountsTheLivesThatComeAfterAWindowOfUnlimitedLives) {
    const std::time_t noon = manualClock().now();
    for (const bool builtInTheWindow : {false, true}) {
        SCOPED_TRACE(builtInTheWindow ? "built in the window" : "built before the window");
        manualClock().set(noon);
        game->unlimitedLivesScheduleValid = false;
        game->setLives(5);
        // Dropping from full to two starts a new countdown, so both passes begin at 30:00 whatever
        // the pass before left behind.
        game->setLives(2);
        Meter* meter = addMeter(Meter::Type::Lives, 2);
        game->unlimitedLivesSchedule = {{"2024-06-12", "12:01:00", "2024-06-12", "13:00:00"}};
        game->unlimitedLivesScheduleValid = true;
        EXPECT_THAT(visibleTexts(meter), UnorderedElementsAre("2", "30:00"));

        manualClock().set(game->getUnlimitedLivesTime().start + 1);
        if (builtInTheWindow) {
            // As the map builds it once the window is known.
            meter->removeFromParent();
            // Built with 5 although the lives were set to 2, so the 4 expected after the window
            // cannot come from this number.
            meter = addMeter(Meter::Type::Lives, 5);
            meter->setUnlimited(true);
        }
        advance(1);
        EXPECT_TRUE(findByFrame("UI_icon_infinitelives", meter));
        EXPECT_THAT(visibleTexts(meter), ElementsAre(StartsWith("58:")));

        // Two lives came in the window, and the next is on its way.
        manualClock().set(game->getUnlimitedLivesTime().end + 1);
        advance(3);
        EXPECT_FALSE(findByFrame("UI_icon_infinitelives", meter));
        // Two countdowns of 30 minutes have run out by one second past 13:00, which makes 2 + 2 =
        // 4. The third is only seconds old, hence 29 minutes and some seconds.
        EXPECT_THAT(visibleTexts(meter), UnorderedElementsAre("4", StartsWith("29:")));
        skipTime(30 * 60);
        advance(3);
        EXPECT_THAT(visibleTexts(meter), ElementsAre("5"));
        meter->removeFromParent();
        step();
    }
}

}  // namespace
