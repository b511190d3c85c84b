#include <set>

#include "engine/text/Utf8.h"
#include "support/HarnessTest.h"

namespace {

using SceneGraphTest = SceneTest;

TEST_F(SceneGraphTest, SpacesFollowAnchorScaleAndClockwiseRotation) {
    Node* parent = runningScene()->add(Node::create(), {100, 100}, kAnchorCenter);
    parent->setSize({40, 20});
    parent->setScale(2);
    parent->setRotation(90);
    Node* child = parent->add(Node::create(), parent->at(0.5f, 1));
    // The child sits at the middle of the top edge, 10 above the centre. Doubled that is 20, and
    // turned clockwise it points right, to 120, 100. In the same way the height of 20 becomes a
    // width of 40, and the width of 40 a height of 80, from 60 to 140.
    EXPECT_LT(child->toWorld({}).distanceTo({120, 100}), 0.001) << "up has turned to the right";
    EXPECT_LT(child->toLocal(child->toWorld({3, 4})).distanceTo({3, 4}), 0.001);
    EXPECT_NEAR(parent->boxWidth(), 40, 0.001);
    EXPECT_NEAR(parent->boundingBox().minY(), 60, 0.001);
    // A vector without length has no direction and must give zero, not a division by zero.
    EXPECT_EQ(Vec2().normalized(), Vec2());
}

TEST_F(SceneGraphTest, AMissingAssetIsCountedOnceAndLeavesAUsableNode) {
    // Two rounds ask for the same names, yet each may appear once in the list. Two sprites and two
    // labels remain as children.
    for (int i = 0; i < 2; ++i) {
        runningScene()->add(Sprite::fromFrame("nothing"), {})->run(playFrames("nothing_", 1, 1, 0.1f));
        runningScene()->addChild(Label::withBitmapFont("nothing.fnt", "text"));
        runningScene()->addChild(ParticleSystem::fromFile("nothing.plist")->removeWhenFinished());
    }
    advance(1);
    EXPECT_THAT(missingAssets(),
                testing::ElementsAre("file nothing.plist", "font nothing.fnt", "frame nothing", "frame nothing_01"));
    EXPECT_EQ(runningScene()->children().size(), 4u) << "the empty particle systems have finished";
    forgetMissingAssets();
}

TEST_F(SceneGraphTest, LabelsBreakBetweenWordsAndAtNewlines) {
    Label* label = Label::withBitmapFont("solid_text.fnt", "aaa bbb");
    const float twoWords = label->width();
    const struct {
        const char* text;
        int lines;
    } cases[] = {{"aaa bbb", 1}, {"aaa bbb aaa", 2}, {"aaa\n\nbbb", 3}, {"aaaaaaaaaaaaaaaa bbb", 2}, {"", 1}};
    label->setMaxLineWidth(twoWords);
    // A text exactly as wide as the limit stays on one line, an empty line between two newlines
    // counts, a word too long for the limit is not split, and an empty text still has one line.
    for (const auto& [text, lines] : cases) {
        label->setText(text);
        EXPECT_EQ(label->lineCount(), lines) << text;
        EXPECT_FLOAT_EQ(label->height(), lines * label->lineHeight());
    }
}

TEST(Utf8Test, MalformedSequencesBecomeReplacementCharacters) {
    EXPECT_EQ(decodeUtf8("a\xc3\xa9\xe2\x80\x99\xf0\x9f\x8d\xac"), U"a\u00e9\u2019\U0001f36c");
    // A stray continuation byte, a sequence cut short by a letter, the overlong pair c0 80 and a
    // lead byte at the very end each give one replacement, and both letters z survive.
    EXPECT_EQ(decodeUtf8("\x80z\xe2\x80z\xc0\x80\xf0"), U"\ufffdz\ufffdz\ufffd\ufffd");
}

TEST(RandomTest, ASeedRepeatsAndAShuffleReachesEveryOrder) {
    Random first(5);
    Random second(5);
    std::set<std::vector<int>> orders;
    for (int round = 0; round < 500; ++round) {
        std::vector<int> mine{1, 2, 3, 4};
        std::vector<int> theirs = mine;
        first.shuffle(mine);
        second.shuffle(theirs);
        ASSERT_EQ(mine, theirs);
        orders.insert(mine);
    }
    // Four numbers have 4 * 3 * 2 = 24 orders. The seed is fixed, so 500 rounds either reach them
    // all in every run or in none.
    EXPECT_EQ(orders.size(), 24u);
}

}  // namespace
