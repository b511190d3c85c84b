/*
 * Plays a video offer from the accepted popup to the bonus, and also sends a report that no level
 * waits for. The fixture puts the offer popup, the waiting level and the busy shroud in place
 * before it asks for the video. Both tests share the static state of `UnityAdsWrapper` and move
 * the game's time on by themselves.
 */
#include "platform/PlatformTest.h"
#include "platform/UnityAdsWrapper.h"
#include "support/FakeJavaSide.h"
#include "ui/LoadingLayer.h"
#include "ui/PopupManager.h"

namespace {

class Advert : public PlatformTest {
protected:
    /// Owed to the next level whose board is built.
    static int rainbowsOwed() { return BoosterManager::getInstance()->advertBonusesOwed(); }

    /// What the level's details do as the player accepts the video from a popup of theirs.
    static Node* acceptVideoFrom(int level) {
        auto* offer = Node::create();
        PopupManager::getInstance()->showPopup(offer);
        // Level and offer are noted before `show`, so they are in place whenever the report of the
        // watched video comes.
        UnityAdsWrapper::unityAdsSelectedLevel = level;
        UnityAdsWrapper::offeredFrom = offer;
        PopupManager::getInstance()->addBusyShroud(PopupManager::kUnityAdsShroudName);
        UnityAdsWrapper::show(GameManager::kUnityAdsVideoStr);
        return offer;
    }

    FakeJavaSide javaSide{*this};
};

TEST_F(Advert, AWatchedVideoStartsTheWaitingLevelWithItsBonus) {
    const WeakPtr<Node> offer = acceptVideoFrom(3);
    EXPECT_TRUE(recordedAudio().music().paused);

    waitForText("Thanks!");
    EXPECT_FALSE(recordedAudio().music().paused);
    // Nothing is owed while the thanks are on screen. The bonus is booked only after "OK", when
    // the level begins to load.
    EXPECT_EQ(rainbowsOwed(), 0);

    advance(1);
    tapText("OK");
    waitForNode<LoadingLayer>();
    EXPECT_EQ(rainbowsOwed(), 1);
    EXPECT_FALSE(offer && offer.get() == PopupManager::getInstance()->currentPopup())
        << "the offer goes with the answer";
    EXPECT_EQ(game->getLastLevel(), 3);
    EXPECT_EQ(game->getUnityAdsWatchedTime(), wallClock().now());
    EXPECT_EQ(UnityAdsWrapper::unityAdsSelectedLevel, UnityAdsWrapper::kNoLevel);
}

TEST_F(Advert, AReportThatNobodyWaitsForOnlyTellsTheListeners) {
    struct Listener final : UnityAdsWrapper::UnityAdsListener {
        void unityAdsVideoWatched(const std::string& placement) override { heard += placement; }
        void unityAdsVideoReady(const std::string&) override {}
        std::string heard;
    } listener;
    UnityAdsWrapper::registerListener(&listener);
    // Registered twice on purpose: the listener must hear "first" once, not "firstfirst", and a
    // single `unregisterListener` must be enough to keep "second" away.
    UnityAdsWrapper::registerListener(&listener);
    UnityAdsWrapper::onVideoWatched("first");
    UnityAdsWrapper::unregisterListener(&listener);
    UnityAdsWrapper::onVideoWatched("second");
    advance(2);
    EXPECT_EQ(listener.heard, "first");
    EXPECT_THAT(visibleTexts(), testing::IsEmpty());
}

}  // namespace
