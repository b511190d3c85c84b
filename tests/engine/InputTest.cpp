/*
 * Checks who hears a touch, in which order, and what a cancel does to listeners and menu buttons.
 * Listeners made by addListener write their names into one list for each kind of event, so the
 * order within a list is the order of delivery. Buttons made by addButton count their taps
 * instead. The tests either call tap and drag for a whole gesture or call touchDown, touchUp and
 * cancelTouch themselves, to change the scene while a touch is under way.
 */
#include "engine/input/Input.h"

#include "support/HarnessTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class InputTest : public SceneTest {
protected:
    // The listener takes every touch wherever it lands, so only order, swallowing and removal
    // decide who is heard. The closures copy the name, because they are called long after this
    // method has returned.
    Node* addListener(Node* parent, const std::string& name, int zOrder, bool swallows = false, int priority = 0) {
        Node* node = parent->add(Node::create(), {}, zOrder);
        node->setTouchListener({.began =
                                    [=, this](const Touch&) {
                                        began.push_back(name);
                                        return true;
                                    },
                                .ended = [=, this](const Touch&) { ended.push_back(name); },
                                .cancelled = [=, this](const Touch&) { cancelled.push_back(name); },
                                .swallows = swallows,
                                .priority = priority});
        return node;
    }

    // The button is centred on 200, 200 and covers 150 to 250 across and 175 to 225 up. The menu
    // made here is its parent, which a test can hide.
    MenuItem* addButton() {
        Node* face = ColorLayer::create(kWhite, {100, 50});
        auto* item = MenuItemSprite::create(face, [this] { ++taps; });
        item->setPosition(200, 200);
        runningScene()->addChild(Menu::create({item}));
        return item;
    }

    std::vector<std::string> began;
    std::vector<std::string> ended;
    std::vector<std::string> cancelled;
    int taps = 0;
};

TEST_F(InputTest, TouchesGoToNegativePrioritiesThenFrontToBackUntilSwallowed) {
    Node* scene = runningScene();
    addListener(scene, "fixed", -5, false, -1);
    addListener(scene, "hidden by the swallower", -2);
    addListener(scene, "swallower", -1, true);
    addListener(scene, "front", 1);
    Node* parent = addListener(scene, "parent", 0);
    addListener(parent, "behind parent", -1);
    addListener(parent, "child", 0);
    tap(Vec2{10, 10});
    // The negative priority puts "fixed" first although it is drawn at the very back. The others
    // follow from front to back: a child with zOrder 0 comes before its parent, one with -1 after
    // it. The swallower hears the touch itself but keeps it from the node behind.
    EXPECT_THAT(began, ElementsAre("fixed", "front", "child", "parent", "behind parent", "swallower"));
    EXPECT_EQ(ended, began);
}

TEST_F(InputTest, ACancelledTouchIsHeardAsACancelByThoseStillInTheScene) {
    addListener(runningScene(), "stays", 0);
    Node* leaving = addListener(runningScene(), "leaves", 1);
    input().touchDown({10, 10});
    leaving->removeFromParent();
    step();
    input().cancelTouch();
    // The cancel has ended the touch, so this release finds no one to tell.
    input().touchUp({10, 10});
    EXPECT_THAT(cancelled, ElementsAre("stays"));
    EXPECT_THAT(ended, IsEmpty());
}

TEST_F(InputTest, ACancelledTouchPressesNoButton) {
    MenuItem* button = addButton();
    input().touchDown({200, 200});
    EXPECT_TRUE(button->isSelected());
    input().cancelTouch();
    EXPECT_FALSE(button->isSelected());

    input().touchDown({200, 200});
    input().touchDown({500, 500}) /* a touch whose end was never reported is cancelled by the next */;
    // The release belongs to the second touch, which began away from the button, so it must not
    // fire the button that the first touch had pressed.
    input().touchUp({500, 500});
    EXPECT_FALSE(button->isSelected());
    EXPECT_EQ(taps, 0);
}

TEST_F(InputTest, ATouchTakenAwayWithinANodeStaysWithTheOthers) {
    Node* covered = addListener(runningScene(), "covered", 1);
    addListener(covered, "covered child", 0);
    addListener(runningScene(), "beside", 0);
    input().touchDown({10, 10});
    input().cancelTouchWithin(*covered);
    input().touchUp({10, 10});
    // The cancel covers the node itself as well as what is below it, and the child, being in
    // front, hears it first. The listener beside them keeps the touch until its proper end.
    EXPECT_THAT(cancelled, ElementsAre("covered child", "covered"));
    EXPECT_THAT(ended, ElementsAre("beside"));
}

TEST_F(InputTest, AButtonFiresOnlyWhenReleasedOnItWhileUsable) {
    MenuItem* button = addButton();
    button->setRotation(90);
    // This is 40 above the centre: outside the button as it was made, which reaches 25 up, but
    // inside once it is turned, when it reaches 50.
    tap(Vec2{200, 240});
    EXPECT_EQ(taps, 1) << "the turned button reaches up";
    // Now 40 to the side is a miss, since the turned button reaches only 25 that way. The drag
    // after it starts on the button but lets go elsewhere.
    tap(Vec2{240, 200});
    drag({200, 200}, {400, 400});

    input().touchDown({200, 200});
    button->setEnabled(false);
    input().touchUp({200, 200});
    // Usable again before the next attempt, so that each attempt fails for its own reason alone.
    button->setEnabled(true);

    button->parent()->setVisible(false);
    tap(Vec2{200, 200});
    button->parent()->setVisible(true);
    button->setScale(0);
    tap(Vec2{200, 200});
    EXPECT_EQ(taps, 1);
}

TEST_F(InputTest, OfTwoOverlappingButtonsTheOneDrawnOnTopTakesTheTap) {
    std::vector<std::string> tapped;
    auto* menu = runningScene()->add(Menu::create(), {});
    // Each is 100 wide, centred on its x.
    const auto button = [&](const std::string& name, float x, int zOrder = 0) {
        auto* face = ColorLayer::create(kWhite, {100, 50});
        auto* item = MenuItemSprite::create(face, [&tapped, name] { tapped.push_back(name); });
        item->setPosition(x, 200);
        menu->addChild(item, zOrder);
        return item;
    };
    button("raised", 120, 1);
    button("first", 200);
    button("second", 260);
    button("hidden", 300)->setVisible(false);

    // "raised" covers 70 to 170, "first" 150 to 250, "second" 210 to 310 and "hidden" 250 to 350.
    // At 230 the button added later wins, at 300 the invisible one is passed over, at 160 the
    // higher zOrder beats the later place in the menu, and at 190 "first" is alone.
    for (const float x : {230, 300, 160, 190}) tap(Vec2{x, 200});
    EXPECT_THAT(tapped, ElementsAre("second", "second", "raised", "first"));
}

}  // namespace
