/*
 * Checks the labels, buttons and helpers that CommonUIElements builds, and the easing curve of the
 * drawer. The fixture loads the common sprites first, as the buttons are made from frame names.
 * Most tests build a widget, place it at the centre of the screen where a tap will hit it, and
 * read back its size, colour, frames or texts. The booster tests also watch the shared
 * BoosterManager, which tells the buttons about changes in stock.
 */
#include "engine/input/Input.h"
#include "support/HarnessTest.h"
#include "ui/CommonUIElements.h"
#include "ui/EaseActions.h"
#include "ui/GraphicsManager.h"

namespace {

using UI = CommonUIElements;
using Booster = BoosterManager::Type;

class WidgetsTest : public SceneTest {
protected:
    void SetUp() override {
        start();
        GraphicsManager::getInstance()->loadSpritesheet(kCommonSprites);
    }

    MenuItemSpriteFeedback* place(MenuItemSpriteFeedback* button) {
        return addButton(runningScene(), button, visibleSize().center());
    }
};

TEST_F(WidgetsTest, LabelsTakeTheirSizeAndShrinkToFit) {
    const char* text = "Several words that need a good deal of room";
    EXPECT_NEAR(UI::ruderLabel(LabelStyle::Title, text, 30)->boxHeight(), 30, 0.01f);

    const Label* line = UI::ruderLabel(LabelStyle::Title, text, 30, {.maxSize = {200, 0}, .wrap = false});
    EXPECT_EQ(line->lineCount(), 1);
    // Without wrapping the text can only shrink, and it should shrink no further than the limit of
    // 200 demands.
    EXPECT_THAT(line->boxWidth(), testing::AllOf(testing::Gt(190), testing::Le(200)));

    const Label* block = UI::bodyLabel(text, 30, {200, 70});
    EXPECT_GT(block->lineCount(), 1);
    EXPECT_LE(block->boxWidth(), 200);
    EXPECT_LE(block->boxHeight(), 70);

    // The fitting must come to an end with a scale above zero even here.
    EXPECT_GT(UI::bodyLabel(text, 30, {0.001f, -1})->scale(), 0) << "a text that can never fit";
    EXPECT_EQ(UI::ruderLabel(static_cast<LabelStyle>(17), text), nullptr);
}

TEST_F(WidgetsTest, ACaptionsOutlineFollowsTheTintOrElseTheFrame) {
    const auto outlineOf = [](const char* frame, Color3 tint) {
        return findNodes<Label>(UI::button(frame, "OK", {}, {.tint = tint})).front()->color();
    };
    // Without a tint the colour goes by the frame's name. With one it is half of each channel, so
    // 200, 100, 50 gives 100, 50, 25.
    EXPECT_EQ(outlineOf("UI_button_small_blue", kNoTint), Color3(25, 68, 140));
    EXPECT_EQ(outlineOf("UI_button_small", kNoTint), Color3(25, 140, 35));
    EXPECT_EQ(outlineOf("UI_button_small_blue", {200, 100, 50}), Color3(100, 50, 25));
}

TEST_F(WidgetsTest, AButtonSoundsAndGrowsAboutItsMiddleWhilePressed) {
    int taps = 0;
    const Node* image = place(UI::facebookButton("CONNECT", {300, 100}, [&] { ++taps; }))->normalImage();
    const Rect rest = image->worldBox();

    input().touchDown(visibleSize().center());
    // The sound belongs to the press, while the callback waits for the release.
    EXPECT_EQ(recordedAudio().timesPlayed("button_confirm"), 1);
    // A tenth wider than the 300 at rest, with the middle staying where it was.
    EXPECT_NEAR(image->worldBox().size.width, 330, 0.01f);
    EXPECT_LT(image->worldBox().center().distanceTo(visibleSize().center()), 0.01f);

    input().touchUp(visibleSize().center());
    EXPECT_EQ(image->worldBox().origin, rest.origin);
    EXPECT_FLOAT_EQ(image->worldBox().size.width, rest.size.width);
    EXPECT_EQ(taps, 1);
}

TEST_F(WidgetsTest, ABoosterButtonBuysSelectsAndFollowsTheStock) {
    BoosterManager* boosters = BoosterManager::getInstance();
    std::vector<bool> wishes;
    const auto select = [&](Booster, bool wanted) {
        wishes.push_back(wanted);
        return true;
    };
    // Stands in for a purchase by setting the stock to two. With nothing in stock the first tap
    // buys, so it leaves no entry in the wishes; the next two select and deselect.
    const auto buy = [&](Booster type) { boosters->setInventory(2, type); };
    Node* button = place(
        UI::boosterButton(Booster::Bombs, "UI_button_small", {.toggles = true, .onSelect = select, .onBuy = buy}));
    EXPECT_TRUE(findByFrame("UI_icon_plus"));

    tap(button);
    EXPECT_FALSE(findByFrame("UI_icon_plus"));
    EXPECT_TRUE(showsText("2"));
    tap(button);
    EXPECT_TRUE(findByFrame("UI_icon_checkmark"));
    tap(button);
    EXPECT_FALSE(findByFrame("UI_icon_checkmark"));
    EXPECT_THAT(wishes, testing::ElementsAre(true, false));
}

TEST_F(WidgetsTest, OnlyLiveUnlockedBoosterButtonsListen) {
    const auto& listeners = BoosterManager::getInstance()->listeners;
    // The reference keeps the button alive after its removal, so the emptied list shows that
    // leaving the scene is enough to stop it listening.
    const RefPtr<Node> shown = place(UI::boosterButton(Booster::Cat, "UI_button_small"));
    place(UI::boosterButton(Booster::Sword, "UI_button_small", {.locked = true}));
    // Never placed in the scene, so it must not be among the listeners.
    UI::boosterButton(Booster::Hammer, "UI_button_small");
    step();
    EXPECT_EQ(listeners.size(), 1u);
    shown->removeFromParent();
    EXPECT_TRUE(listeners.empty());
}

TEST_F(WidgetsTest, TheCascadeBoxLeavesOutHiddenAndTaggedBranches) {
    auto* root = Node::create();
    const auto addSquare = [](Node* parent, float x) {
        return parent->add(ColorLayer::create(kWhite, {10, 10}), {x, 5});
    };
    addSquare(addSquare(root, 20), 30);
    addSquare(root, -100)->setVisible(false);
    Node* skipped = addSquare(root, 200);
    skipped->setTag(7);
    addSquare(skipped, 0);
    // The first square spans 20 to 30 across and 5 to 15 up, its child 50 to 60 and 10 to 20.
    // Together that is 40 wide and 15 high. The square with tag 7 drops out along with its child.
    EXPECT_EQ(UI::getCascadeBoundingBox(root, 7), Rect(20, 5, 40, 15));
}

TEST_F(WidgetsTest, TheDrawerLandsBouncesAndSettles) {
    float value = 0;
    Action* drop = EaseDrawerBounceOut::create(tween(1, 0, 1, [&](float eased) { value = eased; }), 0.5f);
    drop->start(runningScene());
    // The fall speeds up, with a quarter of the way done at 0.25, and lands at 0.5. It then
    // bounces back to 0.875 and settles at 1.
    for (const auto& [time, expected] : {std::pair{0.25, 0.25}, {0.5, 1}, {0.64275, 0.875}, {0.9999, 1}}) {
        drop->seek(time);
        EXPECT_NEAR(value, expected, 0.001) << time;
    }
}

}  // namespace
