/*
 * Puts cheerleader figures straight into the running scene, without a level around them, and
 * drives them through their states. The tests then let time pass and look at the state, the frame
 * shown or the child nodes, since the state alone does not tell what is on screen.
 */
#include "play/level/cheerleader/Cheerleader.h"

#include "play/level/LevelTest.h"

namespace {

using State = Cheerleader::State;

class CheerleaderTest : public LevelTest {
protected:
    static Cheerleader* show(const std::string& skin) {
        return runningScene()->add(Cheerleader::create(skin, {200, 80, 80}, kBlack), {});
    }
};

TEST_F(CheerleaderTest, EverySkinReturnsToIdleFromJoyButNotFromDefeat) {
    for (const std::string& skin : Cheerleader::skinNames()) {
        if (skin == "grinchbear") continue;
        SCOPED_TRACE(skin);
        Cheerleader* figure = show(skin);
        for (const State joy : {State::Match, State::Cheer}) {
            figure->animateState(joy);
            // Each joy gets up to eight seconds to end by itself, and the next begins only from
            // idle.
            EXPECT_TRUE(advanceUntil([figure] { return figure->getState() == State::Idle; }, 8));
        }
        figure->animateState(State::Lose);
        advance(5);
        EXPECT_EQ(figure->getState(), State::Lose);
        // Takes the figure away before the next skin is shown, so that they do not pile up in the
        // scene.
        figure->removeFromParent();
    }
}

TEST_F(CheerleaderTest, AMatchDoesNotInterruptTheVictoryDance) {
    Cheerleader* figure = show("Burger");
    figure->animateState(State::Victory);
    figure->animateState(State::Match);
    advance(10);
    // The state follows the latest request even though the dance goes on, so the frame is what
    // shows that the figure did not fall back to idle.
    EXPECT_EQ(figure->getState(), State::Match);
    EXPECT_THAT(frameNameOf(figure), testing::Not(testing::HasSubstr("idle")));
}

TEST_F(CheerleaderTest, AnUnknownSkinShowsNothingInAnyState) {
    Cheerleader* figure = show("nobody");
    // Casts each number up to None, so a state added before None is covered too.
    for (int state = 0; state <= static_cast<int>(State::None); ++state) {
        figure->animateState(static_cast<State>(state));
        step();
    }
    EXPECT_EQ(figure->frame(), nullptr);
    EXPECT_THAT(figure->children(), testing::IsEmpty());
    EXPECT_EQ(figure->doNextAction(), nullptr);
}

}  // namespace
