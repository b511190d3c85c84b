/*
 * Plays dialogs built from rows of text cells and checks how taps, skipping and interactions move
 * them along. The fixture is the dialog's delegate, so each reported end lands in a list, and it
 * also counts the touches that get past the dialog to the screen beneath. A test first plays its
 * cells, then taps or calls the dialog directly, and finally compares the list, the count and the
 * visible text. The last test feeds the cell parser alone, without a scene.
 */
#include "popups/dialog/DialogLayer.h"

#include "engine/input/Input.h"

#include "popups/PopupTest.h"
#include "popups/dialog/DialogDelegate.h"

using testing::ElementsAre;
using testing::IsEmpty;

class DialogLayerTest : public PopupTest, public DialogDelegate {
protected:
    using Cells = std::vector<std::string>;

    void play(const Cells& cells) {
        dialog = DialogLayer::create(cells, GameManager::DialogLocation::PreLevel, 2, this,
                                     DialogLayer::TextBoxPosition::Automatic, DialogLayer::kUnsetBoxY, true, 127);
        screen->addChild(dialog);
        // The count is at least one after the increment, so the listener claims every touch that
        // reaches it.
        screen->setTouchListener({.began = [this](const Touch&) { return ++screenTouches > 0; }});
        settle();
    }

    void tapOn() {
        tap(visibleSize().center());
        settle();
    }

    bool dialogDelegateStartInteraction(DialogLayer*) override { return true; }
    void dialogHasEnded(int, GameManager::DialogLocation, bool skipped) override { skips.push_back(skipped); }

    // Four cells make a step: speaker, tints, side and text. The text holds a backslash and an n,
    // which the dialog shows as a line break.
    const Cells twoSteps = {"Princess", "", "l", "one\\ntwo", "bear", "1;2;3", "r", "three"};
    // Holds the dialog after it has left the scene, because tests still call it then.
    RefPtr<DialogLayer> dialog;
    /// One entry for each end that was reported.
    std::vector<bool> skips;
    int screenTouches = 0;
};

TEST_F(DialogLayerTest, TapsTurnThePagesAndItEndsOnceHoweverOftenItIsAsked) {
    play(twoSteps);
    EXPECT_TRUE(showsText("one\ntwo"));
    // Two taps without a wait between them must stop at the last step and not run on past the end.
    tap(visibleSize().center());
    tapOn();
    EXPECT_TRUE(showsText("three"));
    EXPECT_THAT(skips, IsEmpty());

    tap(visibleSize().center());
    // Asks for another step on 60 frames in a row while the dialog ends, and the end may still be
    // reported just once.
    for (int frame = 0; frame < 60; ++frame, step()) dialog->showNextDialog();
    advance(2);
    EXPECT_THAT(skips, ElementsAre(false));
    EXPECT_FALSE(dialog->isRunning());
    EXPECT_EQ(screenTouches, 0);
}

TEST_F(DialogLayerTest, ACancelledTouchTurnsNoPage) {
    play(twoSteps);
    input().touchDown(visibleSize().center());
    input().cancelTouch();
    settle();
    EXPECT_TRUE(showsText("one\ntwo"));
    EXPECT_FALSE(showsText("three"));
}

TEST_F(DialogLayerTest, SkipCountsOnce) {
    play(twoSteps);
    const Vec2 skip = findLabel("SKIP")->worldBox().center();
    tap(skip);
    tap(skip);
    advance(2);
    EXPECT_THAT(skips, ElementsAre(true));
    EXPECT_EQ(game->getSkippedDialogs(), 1);
}

TEST_F(DialogLayerTest, AHiddenSkipTakesNoTaps) {
    play(twoSteps);
    // The place is read while the label is shown, since the next tap leads to the last step, where
    // it is hidden. A tap there then counts as an ordinary one and ends the dialog unskipped.
    const Vec2 skip = findLabel("SKIP")->worldBox().center();
    tapOn();
    tap(skip);
    advance(2);
    EXPECT_THAT(skips, ElementsAre(false));
    EXPECT_EQ(game->getSkippedDialogs(), 0);
}

TEST_F(DialogLayerTest, AnInteractionLetsTouchesThroughUntilTheHostEndsIt) {
    // The first step has no speaker and is an interaction, so both taps reach the screen and the
    // text stays until the host reports completion.
    play({"", "", "", "swap them", "princess", "", "l", "well done"});
    tapOn();
    tap(visibleSize().at(0.85f, 0.95f));
    EXPECT_EQ(screenTouches, 2);
    EXPECT_TRUE(showsText("swap them"));

    dialog->dialogDelegateHasCompletedInteraction();
    settle();
    EXPECT_TRUE(showsText("well done"));
    tapOn();
    EXPECT_THAT(skips, ElementsAre(false));
}

TEST_F(DialogLayerTest, AStepAskedForDuringAChangeOfSpeakerIsTheOneThatShows) {
    play({"princess", "", "l", "one", "bear", "", "l", "two", "bear", "", "l", "three"});
    // The second call comes while the speaker is still changing from princess to bear. The third
    // step must win, and its text box must not be left half faded.
    dialog->showNextDialog();
    dialog->showNextDialog();
    settle();
    EXPECT_TRUE(showsText("three"));
    EXPECT_EQ(dialog->textBox->opacity(), kOpaque);
}

TEST(DialogStepTest, ReadsSloppyCells) {
    // Case and outer spaces are dropped, as is the name's third part, and 257 wraps to 1 as a byte
    // would. The second step is cut short: two numbers make no tint, and a missing side becomes
    // Above.
    const auto steps = parseDialogSteps({"WORM_Sad_x", " 257;2;3;4;5;6 ", " Right", "a", "bear", "1;2"});
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].speaker + "/" + steps[0].expression, "worm/sad");
    EXPECT_EQ(steps[0].tints, (PortraitTints{{1, 2, 3}, {4, 5, 6}}));
    EXPECT_EQ(steps[0].side, DialogStep::Side::Right);
    EXPECT_EQ(steps[1].tints, PortraitTints{});
    EXPECT_EQ(steps[1].side, DialogStep::Side::Above);
}
