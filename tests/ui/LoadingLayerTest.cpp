/*
 * Checks the timing of a switch between screens by LoadingLayer::loadLayer: when the new screen is
 * built, when the completion runs, and who receives touches meanwhile. The tests move time forward
 * by hand and look at the running scene between the phases of the fade.
 */
#include "ui/LoadingLayer.h"

#include "engine/input/Input.h"
#include "model/Constants.h"
#include "support/HarnessTest.h"

namespace {

class LoadingLayerTest : public SceneTest {
protected:
    void switchTo(const std::string& name, const Callback& completion = {}) {
        const auto createScreen = [this, name] {
            auto* screen = Layer::create();
            screen->setName(name);
            // Counts the touch and claims it in one go, since the count after the increment is
            // above zero.
            screen->setTouchListener({.began = [this](const Touch&) { return ++screenTouches > 0; }});
            return screen;
        };
        LoadingLayer::loadLayer(createScreen, 1, runningScene(), completion);
    }

    int screenTouches = 0;
};

TEST_F(LoadingLayerTest, SwapsTheScreenBehindItsPicture) {
    std::string screenAtCompletion;
    switchTo("map", [&] { screenAtCompletion = runningScene()->childByTag(kMainLayerTag)->name(); });
    advance(0.45f);
    EXPECT_FALSE(findByName("map"));
    // At 0.45 s the new screen is not there, at 0.6 s it is, but taps reach it only later, by 1.1
    // s.
    advance(0.15f);
    EXPECT_EQ(screenAtCompletion, "map");
    tap(visibleSize().center());
    EXPECT_EQ(screenTouches, 0);

    advance(0.5f);
    tap(visibleSize().center());
    EXPECT_EQ(screenTouches, 1);
    EXPECT_FALSE(frameCache().contains("loading_BG"));
}

TEST_F(LoadingLayerTest, AFingerThatWasAlreadyDownSetsNothingOff) {
    bool released = false;
    runningScene()->setTouchListener(
        {.began = [](const Touch&) { return true; }, .ended = [&](const Touch&) { released = true; }});
    input().touchDown(visibleSize().center());
    switchTo("map");
    input().touchUp(visibleSize().center());
    EXPECT_FALSE(released);
}

TEST_F(LoadingLayerTest, OverlappingSwitchesLeaveOneScreenAndStayBusyToTheEnd) {
    switchTo("map");
    advance(0.4f);
    switchTo("level");
    // This is 1.2 s after the first switch but only 0.8 s after the second, which must keep the
    // layer busy.
    advance(0.8f);
    EXPECT_TRUE(LoadingLayer::isBusy);
    advance(0.4f);
    EXPECT_FALSE(LoadingLayer::isBusy);
    ASSERT_EQ(runningScene()->children().size(), 1u);
    EXPECT_EQ(runningScene()->childByTag(kMainLayerTag)->name(), "level");
}

}  // namespace
