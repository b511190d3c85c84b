/*
 * Plays animations on a small rig and finds out where the hand is from the quads that the skeleton
 * draws. The tests load a rig from JSON, set animations on numbered tracks and step the time, then
 * visit the skeleton with a recording renderer. The pose is thus judged by what would reach the
 * screen, not by asking the skeleton. Visiting does not move the time on, so a change of animation
 * can be checked before the next step as well as after it.
 */
#include "engine/skeleton/Skeleton.h"

#include "engine/backends/headless/HeadlessRenderer.h"
#include "support/HarnessTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr auto kAtlas = "bear_v3_rig.atlas";

/// A hand 100 units above its shoulder, with a picture too small for its trimming to matter.
constexpr auto kArm = R"({
    "bones": [{"name": "shoulder"}, {"name": "hand", "parent": "shoulder", "y": 100}],
    "pictures": {"dot": {"frame": "ear", "width": 0.1, "height": 0.1}},
    "slots": [{"name": "palm", "bone": "hand", "picture": "dot"}],
    "animations": {
        "slide": {"duration": 1, "bones": {"hand": {"x": [[0, 0, "linear"], [1, 40]]}}},
        "hold": {"duration": 1, "bones": {"hand": {"x": [[0, -60]]}}},
        "turn": {"duration": 1, "bones": {"shoulder": {"rotation": [[0, 90]]}}},
        "vanish": {"duration": 1, "slots": {"palm": [[0.5, ""]]}}}})";

// Copies the quads of every call into one list, because a span is only a view of memory that
// belongs to the caller.
class QuadRecorder : public HeadlessRenderer {
public:
    void drawQuads(const Material&, std::span<const Quad> drawn) override {
        quads.insert(quads.end(), drawn.begin(), drawn.end());
    }

    std::vector<Quad> quads;
};

class SkeletonTest : public SceneTest {
protected:
    // Overwrites the same file each time. The pointer then leads to the newest skeleton, while an
    // earlier one stays in the scene.
    void load(const std::string& json, float scale = 1) {
        skeleton = runningScene()->add(Skeleton::fromFiles(folder.write("rig.json", json), kAtlas, scale), {});
    }

    std::vector<Quad> drawn() {
        QuadRecorder recorder;
        // Only this skeleton is visited, so other nodes in the scene add no quads.
        skeleton->visit(recorder, {});
        return recorder.quads;
    }

    void expectHandAt(Vec2 place) {
        const std::vector<Quad> quads = drawn();
        ASSERT_THAT(quads, SizeIs(1));
        // Takes a corner for the centre of the hand: the picture is 0.1 wide, so the corner is
        // less than 0.1 away, well within the margin.
        EXPECT_NEAR(quads[0].bottomLeft.position.x, place.x, 0.2);
        EXPECT_NEAR(quads[0].bottomLeft.position.y, place.y, 0.2);
    }

    TemporaryFolder folder;
    Skeleton* skeleton = nullptr;
};

TEST_F(SkeletonTest, AnAnimationLoopsOrRestsOnItsLastPose) {
    load(kArm, 0.5f);
    expectHandAt({0, 50});
    skeleton->setAnimation(0, "slide", true);
    step(1.25f);
    // At 1.25 the loop is 0.25 into its second round: 40 * 0.25 = 10, halved by the scale to 5.
    // Without the loop, x rests at 40, or 20 after scaling.
    expectHandAt({5, 50});
    skeleton->setAnimation(0, "slide", false);
    step(1.25f);
    expectHandAt({20, 50});
}

TEST_F(SkeletonTest, AHigherTrackOverridesOnlyWhatItAnimates) {
    load(kArm);
    // The higher track is filled first, which shows that the number of the track decides and not
    // the order of the calls.
    skeleton->setAnimation(1, "hold", true);
    skeleton->setAnimation(0, "slide", true);
    step(0.5f);
    expectHandAt({-60, 100});
    skeleton->setAnimation(1, "turn", true);
    // Track 0 still holds the hand at 20, 100 from the shoulder, and the quarter turn clockwise on
    // track 1 takes that to 100, -20.
    expectHandAt({100, -20});
    skeleton->clearTrack(1);
    expectHandAt({20, 100});
    skeleton->clearTracks();
    expectHandAt({0, 100});
}

TEST_F(SkeletonTest, AMixBlendsInItsOwnDirectionOnly) {
    load(kArm);
    skeleton->setMix("hold", "slide", 0.5f);
    skeleton->setAnimation(0, "hold", true);
    skeleton->setAnimation(0, "slide", false);
    step(0.25f);
    // Halfway through the mix, hold gives -60 and slide 40 * 0.25 = 10, so the middle is -25.
    expectHandAt({-25, 100});
    skeleton->setAnimation(0, "hold", true);
    // No mix was set from slide back to hold, so the change is immediate.
    expectHandAt({-60, 100});
}

TEST_F(SkeletonTest, AMixEasesOutWhatOnlyTheEarlierAnimationMoved) {
    load(kArm);
    skeleton->setMix("hold", "vanish", 0.4f);
    skeleton->setAnimation(0, "hold", true);
    skeleton->setAnimation(0, "vanish", false);
    step(0.3f);
    // After 0.3 of 0.4 seconds a quarter of the old pose remains: -60 * 0.25 = -15. The hand is
    // still drawn, because vanish removes its picture only at 0.5.
    expectHandAt({-15, 100});
}

TEST_F(SkeletonTest, SlotsSwapPicturesAndKeepAColourUntilTheSetupPose) {
    load(kArm);
    skeleton->setSlotColor("palm", kBlack);
    EXPECT_EQ(drawn().at(0).bottomLeft.color.r, 0);
    // Without this the black would stay, since the animation changes the picture of the slot and
    // not its colour.
    skeleton->setToSetupPose();
    skeleton->setAnimation(0, "vanish", false);
    step(0.4f);
    EXPECT_EQ(drawn().at(0).bottomLeft.color.r, 255);
    step(0.2f);
    EXPECT_THAT(drawn(), IsEmpty());
}

TEST_F(SkeletonTest, AMissingAnimationIsReportedAndLeavesTheTrackAlone) {
    load(kArm);
    skeleton->setAnimation(0, "hold", true);
    skeleton->setAnimation(0, "juggle", true);
    expectHandAt({-60, 100});
    EXPECT_THAT(missingAssets(), ElementsAre("animation juggle"));
    forgetMissingAssets();
}

TEST_F(SkeletonTest, ADamagedFileIsReportedAndGivesAnEmptyFigure) {
    // The cases are an empty file, a list where an object belongs, JSON that breaks off, a bone
    // that is its own parent, a slot on an unknown bone, a picture that cannot be found and an
    // animation of an unknown slot.
    for (const char* json : {"", "[1]", R"({"bones": [{"name": "a")", R"({"bones": [{"name": "a", "parent": "a"}]})",
                             R"({"bones": [{"name": "a"}], "slots": [{"bone": "b"}]})",
                             R"({"bones": [{"name": "a"}], "pictures": {"no such frame": {}}})",
                             R"({"bones": [{"name": "a"}], "animations": {"x": {"slots": {"b": [[0, ""]]}}}})"}) {
        SCOPED_TRACE(json);
        load(json);
        skeleton->setAnimation(0, "x", true);
        step();
        EXPECT_THAT(drawn(), IsEmpty());
        // Exactly one entry is expected, so asking the empty figure for animation "x" must not add
        // a second report.
        EXPECT_THAT(missingAssets(), ElementsAre(testing::StartsWith("skeleton ")));
        // Clears the list for the next round, which again expects a single entry.
        forgetMissingAssets();
    }
}

}  // namespace
