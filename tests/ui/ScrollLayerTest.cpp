/*
 * Checks how ScrollLayer tells taps from drags and how its content glides, springs back and rests.
 * The fixture lays a large content node with one button into a view of 400 by 400 that scrolls
 * sideways, and counts taps on the button apart from those beside it. The tests send touches by
 * hand and step the frames, because speed and spring depend on time.
 */
#include "ui/widgets/ScrollLayer.h"

#include "engine/input/Input.h"
#include "support/HarnessTest.h"

namespace {

constexpr Vec2 kOnButton{100, 100};
constexpr Vec2 kBesideButton{300, 300};

class ScrollLayerTest : public SceneTest {
protected:
    void SetUp() override {
        start();
        view = runningScene()->add(ScrollLayer::create({400, 400}, ScrollLayer::MoveDirection::Horizontal), {});
        view->setMovingNode(content = Node::create());
        view->tapCallback = [this](Vec2) { ++plainTaps; };
        // Larger than the view both ways, so a test that sees no vertical movement owes that to
        // the direction and not to a lack of room.
        content->setSize({5000, 5000});

        button = content->add(make<MenuItem>(), kOnButton);
        button->setSize({180, 180});
        button->setCallback([this] { ++buttonTaps; });
        view->menuItems.emplace_back(button);
    }

    ScrollLayer* view = nullptr;
    Node* content = nullptr;
    MenuItem* button = nullptr;
    int buttonTaps = 0;
    int plainTaps = 0;
};

TEST_F(ScrollLayerTest, TellsTapsFromDrags) {
    // Five units of movement still pass for a tap, whereas the 60 further down make a drag.
    drag(kOnButton, kOnButton - Vec2{5, 0});
    tap(kBesideButton);
    // Lies outside the view, so neither counter may change.
    tap({500, 500});
    EXPECT_EQ(content->x(), 0);

    drag(kOnButton, kOnButton - Vec2{60, 0});
    EXPECT_LT(content->x(), 0);
    EXPECT_FALSE(button->isSelected());
    EXPECT_EQ(buttonTaps, 1);
    EXPECT_EQ(plainTaps, 1);
}

TEST_F(ScrollLayerTest, AFlickGlidesAlongItsDirectionAndComesToRest) {
    // The finger goes diagonally, but only x may follow.
    drag(kBesideButton, kBesideButton - Vec2{200, 200});
    const float released = content->x();
    advance(4);
    const float rested = content->x();
    advance(1);
    EXPECT_LT(rested, released - 100);
    EXPECT_EQ(content->position(), Vec2(rested, 0));
}

TEST_F(ScrollLayerTest, SpringsBackOntoEitherEdgeEvenThroughLongFrames) {
    for (const float side : {0.0f, 1.0f}) {
        view->alignMovingLayerWithAnchorPoint({side, 0});
        const float edge = content->x();
        // Pulls 190 units beyond the edge, of which the content follows by more than 10 but less
        // than 100.
        drag({200, 300}, {side == 0 ? 390 : 10, 300});
        EXPECT_GT(std::abs(content->x() - edge), 10);
        EXPECT_LT(std::abs(content->x() - edge), 100);
        // Two seconds in only eight frames. The exact comparison afterwards allows no overshoot to
        // remain.
        for (int i = 0; i < 8; ++i) step(0.25f);
        EXPECT_EQ(content->x(), edge);
    }
}

TEST_F(ScrollLayerTest, ContentSmallerThanTheViewLiesStill) {
    content->setSize({100, 100});
    for (int frame = 0; frame < 30; ++frame) {
        step();
        ASSERT_EQ(content->position(), Vec2());
    }
}

TEST_F(ScrollLayerTest, ACancelledTouchEndsTheDrag) {
    input().touchDown(kBesideButton);
    input().touchMove(kBesideButton + Vec2{50, 0});
    EXPECT_TRUE(view->isDragging());
    input().cancelTouch();
    advance(2);
    EXPECT_EQ(content->x(), 0);
}

TEST_F(ScrollLayerTest, ACancelledTouchPressesNothingYetAFlickStillGlides) {
    for (const Vec2 start : {kOnButton, kBesideButton}) {
        input().touchDown(start);
        step();
        input().cancelTouch();
    }
    EXPECT_FALSE(button->isSelected());

    input().touchDown(kBesideButton);
    for (const float x : {250, 180, 100}) {
        // Spreads the moves over several frames, so that the finger has a speed when the touch is
        // cancelled.
        step();
        input().touchMove({x, kBesideButton.y});
    }
    step();
    input().cancelTouch();
    EXPECT_FALSE(view->isDragging());
    const float cancelledAt = content->x();
    advance(1);
    EXPECT_LT(content->x(), cancelledAt - 50);
    EXPECT_EQ(buttonTaps, 0);
    EXPECT_EQ(plainTaps, 0);
}

TEST_F(ScrollLayerTest, ALockedViewStillTakesTaps) {
    // Locking stops the scrolling alone, and the button still works.
    view->locked = true;
    drag(kBesideButton, kBesideButton - Vec2{100, 0});
    tap(kOnButton);
    EXPECT_EQ(content->x(), 0);
    EXPECT_EQ(buttonTaps, 1);
}

}  // namespace
