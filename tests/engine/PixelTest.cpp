/*
 * Builds small scenes, draws them with the OpenGL renderer and compares single pixels of a
 * screenshot with colours worked out by hand. Pictures, fonts, sheets and shaders are mostly
 * written to a temporary folder by the test that uses them, so their contents can be read next to
 * the expectations. Places are given in points with y upwards, and the helpers turn them into rows
 * of the image, which start at the top. Each expectation takes a new screenshot, so a scene can be
 * changed and looked at again. Two tests at the end stand apart: one checks the arithmetic of
 * Viewport, the other runs this program again in a child process.
 */
#include <unistd.h>

#include <cstdlib>

#include "engine/backends/desktop/GlRenderer.h"
#include "engine/io/Files.h"
#include "support/ChildProcess.h"
#include "support/HarnessTest.h"

namespace {

constexpr Color3 kRed{255, 0, 0};
constexpr Color3 kGreen{0, 255, 0};
constexpr Color3 kBlue{0, 0, 255};
constexpr Color4 kClear{0, 0, 0, 0};

MATCHER_P(IsNear, wanted, "") {
    // Leaves room for rounding in the blending, where half of 255 may come out as 127 or 128.
    // Alpha is not compared.
    constexpr int kTolerance = 3;
    *result_listener << "the colour is " << +arg.r << ", " << +arg.g << ", " << +arg.b;
    return std::abs(arg.r - wanted.r) <= kTolerance && std::abs(arg.g - wanted.g) <= kTolerance &&
           std::abs(arg.b - wanted.b) <= kTolerance;
}

/// Draws with the real renderer and reads the result back.
class PixelTest : public SceneTest {
protected:
    struct Spot {
        Vec2 place;
        Color3 colour;
    };

    // Runs after the constructor of SceneTest and before SetUp, so the option can take effect from
    // SetUp onwards and no earlier.
    PixelTest() { options.realRenderer = true; }

    // One screenshot serves all the spots. Each place must lie inside the visible scene, because
    // the index is used without a check of its range.
    void expectColours(std::initializer_list<Spot> spots) {
        const Image image = screenshot();
        const float pixelsPerPoint = static_cast<float>(image.width) / visibleSize().width;
        for (const auto& [place, colour] : spots) {
            const int column = static_cast<int>(place.x * pixelsPerPoint);
            // Turns the picture over: in an image 200 pixels high with 2 pixels to a point, a y of
            // 30 is row 200 - 1 - 60 = 139.
            const int row = image.height - 1 - static_cast<int>(place.y * pixelsPerPoint);
            const std::uint8_t* pixel = &image.pixels[4 * (row * image.width + column)];
            EXPECT_THAT(Color3(pixel[0], pixel[1], pixel[2]), IsNear(colour)) << "at " << place.x << ", " << place.y;
        }
    }

    /// The box, in points, round every pixel of a colour.
    Rect extentOf(Color3 colour) {
        const Image image = screenshot();
        const float pointsPerPixel = visibleSize().width / static_cast<float>(image.width);
        std::optional<Rect> extent;
        for (int index = 0; index < image.width * image.height; ++index) {
            const std::uint8_t* pixel = &image.pixels[4 * index];
            // Compares exactly, unlike IsNear, so the blended pixels at the edge of a letter do
            // not count towards its box.
            if (Color3(pixel[0], pixel[1], pixel[2]) != colour) continue;
            const Rect box{Vec2{index % image.width, image.height - 1 - index / image.width} * pointsPerPixel,
                           Size{1, 1} * pointsPerPixel};
            // The first pixel found starts the box as a union with itself. If none is found, the
            // result is an empty Rect.
            extent = extent.value_or(box).unionWith(box);
        }
        return extent.value_or(Rect{});
    }

    /// A PNG file of blocks, 20 pixels each way, with the top row first.
    std::string writePicture(const std::string& name, const std::vector<std::vector<Color4>>& blocks) {
        constexpr int kBlock = 20;
        const int width = kBlock * static_cast<int>(blocks.front().size());
        const int height = kBlock * static_cast<int>(blocks.size());
        Image image{width, height};
        for (int index = 0; index < width * height; ++index) {
            // Dividing by the block size turns a pixel into its block. In a picture of two by two
            // blocks, 40 pixels wide, index 850 is row 21 and column 10, which is the first block
            // of the second row.
            const Color4 colour = blocks[index / width / kBlock][index % width / kBlock];
            image.pixels.insert(image.pixels.end(), {colour.r, colour.g, colour.b, colour.a});
        }
        const std::string path = folder.path() + "/" + name;
        savePng(image, path);
        return path;
    }

    // No anchor is set, so the area is right only for a layer whose position is its bottom left
    // corner.
    static Node* block(Color4 colour, const Rect& area) {
        Node* layer = ColorLayer::create(colour, area.size);
        layer->setPosition(area.origin);
        return layer;
    }

    // With the threshold left at 1 the whole shape of the stencil counts, even where it is
    // transparent. Inverted, the content shows outside the stencil instead.
    static Node* clip(Node* stencil, Node* content, bool inverted = false, float threshold = 1) {
        auto* clipping = ClippingNode::create(stencil, threshold);
        clipping->setInverted(inverted);
        clipping->addChild(content);
        return clipping;
    }

    static Sprite* spriteAt(const std::string& file, Vec2 corner) {
        Sprite* sprite = Sprite::fromFile(file);
        sprite->setAnchor(kAnchorBottomLeft);
        sprite->setPosition(corner);
        return sprite;
    }

    static void show(Node* node) { runningScene()->addChild(node); }

    TemporaryFolder folder;
};

TEST_F(PixelTest, SpritesAreUprightAndCanBeFlippedAndTurned) {
    const std::string file = writePicture("corners.png", {{kRed, kGreen}, {kBlue, kWhite}});
    Sprite* sprite = runningScene()->add(Sprite::fromFile(file), {100, 100});
    // The picture of 40 by 40 is centred on 100, 100, so it ends at 120 and the spot at 125 shows
    // the background.
    expectColours({{{90, 110}, kRed}, {{110, 110}, kGreen}, {{90, 90}, kBlue}, {{125, 110}, kBlack}});

    sprite->setFlippedX(true);
    expectColours({{{90, 110}, kGreen}, {{110, 90}, kBlue}});

    sprite->setFlippedX(false);
    sprite->setRotation(90);
    // A positive angle turns clockwise: the red corner goes from top left to top right, and the
    // green one from top right to bottom right.
    expectColours({{{110, 110}, kRed}, {{110, 90}, kGreen}});
}

TEST_F(PixelTest, TintOpacityAndBlendingMixAsTheyShould) {
    const std::string white = writePicture("white.png", {{kWhite}});
    const std::string glass = writePicture("glass.png", {{Color4{kRed, 128}}});
    show(ColorLayer::create(kBlue));
    Sprite* sprites[] = {spriteAt(white, {0, 0}), spriteAt(white, {40, 0}), spriteAt(glass, {80, 0}),
                         spriteAt(white, {120, 0})};
    sprites[0]->setColor({200, 100, 0});
    sprites[1]->setOpacity(128);
    sprites[3]->setColor(kGreen);
    sprites[3]->setBlend(Blend::Additive);
    for (Sprite* sprite : sprites) show(sprite);

    // White times the tint gives the tint itself. White at 128 over blue gives 128 in red and
    // green, while blue stays at 128 + 127 = 255. The half transparent red leaves 127 of the blue.
    // Adding green to blue keeps both in full.
    expectColours({{{10, 10}, {200, 100, 0}},
                   {{50, 10}, {128, 128, 255}},
                   {{90, 10}, {128, 0, 127}},
                   {{130, 10}, {0, 255, 255}}});
}

TEST_F(PixelTest, NestedMasksShowOnlyWhatAllOfThemAllow) {
    Node* holed = clip(block(kWhite, {150, 150, 50, 50}), ColorLayer::create(kRed), true);
    show(clip(block(kWhite, {100, 100, 200, 200}), clip(block(kWhite, {0, 0, 250, 500}), holed)));
    show(block(kGreen, {400, 400, 50, 50}));

    // The red shows where x and y are both from 100 to 300, x is below 250, and the place is not
    // in the hole from 150 to 200. Each black spot fails exactly one of these three conditions.
    // The green block is drawn after the masks and must be free of them.
    expectColours(
        {{{120, 120}, kRed}, {{175, 175}, kBlack}, {{275, 120}, kBlack}, {{50, 120}, kBlack}, {{425, 425}, kGreen}});
}

TEST_F(PixelTest, AMaskLeavesNothingBehindForItsNeighbourOrTheNextFrame) {
    Node* first = block(kWhite, {100, 100, 100, 100});
    show(clip(first, block(kRed, {100, 100, 50, 100})));
    Node* twoCorners = Node::create();
    twoCorners->addChild(block(kWhite, {0, 0, 50, 50}));
    twoCorners->addChild(block(kWhite, {300, 300, 50, 50}));
    show(clip(twoCorners, ColorLayer::create(kGreen)));
    // The spot at 175, 150 lies in the first stencil but beyond the red content. If that stencil
    // were still in force for the neighbour, the full green layer would show there.
    expectColours({{{125, 150}, kRed}, {{175, 150}, kBlack}, {{25, 25}, kGreen}, {{325, 325}, kGreen}});

    // The stencil now ends at y 120, so what the earlier frame allowed at 150 must be gone.
    first->setSize({100, 20});
    expectColours({{{125, 110}, kRed}, {{125, 150}, kBlack}});
}

TEST_F(PixelTest, TheThresholdDecidesWhichPixelsOfAStencilCount) {
    const std::string steps = writePicture("steps.png", {{kClear, Color4{kWhite, 100}, kWhite}});
    show(clip(spriteAt(steps, {0, 0}), ColorLayer::create(kRed), false, 0.05f));
    show(clip(spriteAt(steps, {0, 40}), ColorLayer::create(kGreen), false, 0.5f));
    show(clip(spriteAt(steps, {0, 80}), ColorLayer::create(kBlue)));

    // The three blocks have an alpha of 0, 100 and 255, and 100 / 255 is about 0.39. That passes a
    // threshold of 0.05 but not one of 0.5. In the last row the default of 1 lets even the clear
    // block count.
    expectColours({{{10, 10}, kBlack}, {{30, 10}, kRed}, {{30, 50}, kBlack}, {{50, 50}, kGreen}, {{10, 90}, kBlue}});
}

TEST_F(PixelTest, ScissorsNestAndAreLiftedAfterwards) {
    auto* outer = runningScene()->add(ScissorNode::create({200, 200}), {100, 100}, kAnchorBottomLeft);
    auto* inner = outer->add(ScissorNode::create({300, 50}), {100, 0}, kAnchorBottomLeft);
    inner->add(ColorLayer::create(kRed), {-300, -300});
    outer->addChild(block(kGreen, {-100, 150, 500, 200}));
    show(block(kBlue, {400, 400, 50, 50}));

    // The outer area runs from 100 to 300 both ways, the inner one from 200 to 500 across and 100
    // to 150 up. Red is thus left from 200 to 300, and the spot at 350 is inside the inner area
    // but cut off by the outer. The green block comes after the inner node and is cut only by the
    // outer one, at y 300. Blue lies outside both and must be whole.
    expectColours({{{250, 125}, kRed},
                   {{150, 125}, kBlack},
                   {{350, 125}, kBlack},
                   {{150, 275}, kGreen},
                   {{150, 325}, kBlack},
                   {{425, 425}, kBlue}});
}

TEST_F(PixelTest, ANineSliceStretchesOnlyBetweenItsInsets) {
    writePicture("panel.png", {{kRed, kGreen, kRed}, {kBlue, kWhite, kBlue}, {kRed, kGreen, kRed}});
    std::string frame;
    // The frame is as large as its source, 60 by 60, so no trimmed border enters into the sums
    // below. The sheet names its texture without a folder, and the picture lies beside it.
    for (const char* key : {"width", "height", "sourceWidth", "sourceHeight"}) {
        frame += std::string("<key>") + key + "</key><integer>60</integer>";
    }
    frameCache().addSheet(folder.write("panel.plist",
                                       "<plist><dict><key>texture</key><string>panel.png</string>"
                                       "<key>frames</key><dict><key>panel</key><dict>" +
                                           frame + "</dict></dict></dict></plist>"));
    runningScene()->add(NineSlice::fromFrame("panel", {20, 20, 20, 20}, {300, 200}), {100, 100}, kAnchorBottomLeft);

    // The panel covers 100 to 400 across and 100 to 300 up, with corners that stay 20 by 20.
    // Stretched as a whole, the red corner would be 100 wide and about 67 high, and would swallow
    // the spots at 132, 110 and 110, 132.
    expectColours({{{116, 116}, kRed},
                   {{384, 284}, kRed},
                   {{132, 110}, kGreen},
                   {{368, 290}, kGreen},
                   {{110, 132}, kBlue},
                   {{132, 132}, kWhite},
                   {{405, 200}, kBlack}});
}

TEST_F(PixelTest, ABitmapLabelSetsItsLettersInLinesAndTintsThem) {
    writePicture("letters.png", {{kWhite, kGreen}});
    // Character 233 is the é, which takes two bytes in the text. Its yoffset of 20 lowers it
    // within the line, so a wrong offset or a misread character shows up at once.
    const std::string font = folder.write("letters.fnt",
                                          "common lineHeight=40\npage id=0 file=\"letters.png\"\n"
                                          "char id=65 x=0 y=0 width=20 height=20 xoffset=0 yoffset=0 xadvance=40\n"
                                          "char id=233 x=20 y=0 width=20 height=20 xoffset=0 yoffset=20 xadvance=40\n");
    Label* label = runningScene()->add(Label::withBitmapFont(font, "Aé\nA"), {100, 200}, kAnchorTopLeft);
    label->setAlignment(TextAlign::Right);
    label->setColor({255, 128, 0});

    // The label's top left corner is at 100, 200 and a line is 40 high. The é covers 140 to 160
    // across and 160 to 180 up, and its green times the tint leaves 0, 128, 0. The second line is
    // 40 wide against 80 for the first, so aligning it to the right moves its A to 140.
    expectColours({{{110, 190}, {255, 128, 0}},
                   {{150, 170}, {0, 128, 0}},
                   {{150, 190}, kBlack},
                   {{110, 150}, kBlack},
                   {{150, 150}, {255, 128, 0}}});
}

TEST_F(PixelTest, ATrueTypeLabelHasItsOutlineRoundItsLetters) {
    Label* label = runningScene()->add(Label::withTrueType("Fonts/RockoFLF-Bold.otf", 120, "HH"), {300, 500});
    label->setColor(kRed);
    label->setOutline(kBlue, 6);

    const Rect letters = extentOf(kRed);
    const Rect outline = extentOf(kBlue);
    EXPECT_GT(letters.size.height, 60);
    EXPECT_NEAR(letters.center().x, 300, 5);
    // The outline adds 6 points on both sides, hence 12 in all. The margin of 3 covers the blended
    // edge pixels, which extentOf leaves out.
    EXPECT_NEAR(outline.size.width, letters.size.width + 12, 3);
    EXPECT_NEAR(outline.size.height, letters.size.height + 12, 3);
}

TEST_F(PixelTest, EachSpriteHasItsOwnUniforms) {
    Shader* shader = Shader::create("Shaders/gem.vert", folder.write("red.frag", R"(
        precision mediump float;
        uniform float u_red;
        void main() { gl_FragColor = vec4(u_red, 0.0, 1.0, 1.0); })"));
    const std::string white = writePicture("white.png", {{kWhite}});
    Sprite* sprites[] = {spriteAt(white, {0, 0}), spriteAt(white, {40, 0}), spriteAt(white, {80, 0})};
    for (Sprite* sprite : sprites) {
        sprite->setShader(shader);
        show(sprite);
    }
    sprites[0]->setUniform("u_red", 1);
    sprites[1]->setUniform("u_red", 0.5f);

    // The third sprite sets no value and must show 0 for u_red, not the 0.5 of the sprite drawn
    // just before it with the same shader.
    expectColours({{{10, 10}, {255, 0, 255}}, {{50, 10}, {128, 0, 255}}, {{90, 10}, kBlue}});
}

TEST_F(PixelTest, SpritesThatArePaintedAlikeShareADrawCall) {
    const std::string white = writePicture("white.png", {{kWhite}});
    const auto drawCalls = [this] {
        director().draw();
        return glRenderer().drawCallCount();
    };
    const auto addSprites = [&](int count) {
        // Each sprite has its own tint, so the count of 1 below also shows that a different colour
        // does not end a batch.
        for (int i = 0; i < count; ++i)
            runningScene()->add(Sprite::fromFile(white), {i % 500, 300})->setColor({i, 0, 0});
    };
    addSprites(100);
    show(block(kRed, {-100, 0, 50, 50}));
    addSprites(100);
    EXPECT_EQ(drawCalls(), 1) << "what lies off screen breaks no batch";

    show(block(kRed, {0, 0, 50, 50}));
    addSprites(20000);
    show(spriteAt(white, {500, 900}));
    // The first 200 sprites make one call and the red block, now on screen, a second. The 20001
    // sprites after it need two more, so one batch must hold at least 10001 of them but not all.
    EXPECT_EQ(drawCalls(), 4) << "a batch that is full goes out, and the rest follows";
    // This sprite was added last and lies apart from the others, so seeing it proves that the
    // remainder after a full batch is drawn.
    expectColours({{{510, 910}, kWhite}});
}

TEST_F(PixelTest, AnImageLoadedInTheBackgroundArrivesInALaterFrame) {
    textureCache().loadAsync(writePicture("late.png", {{kGreen}}), [](Texture* texture) {
        runningScene()->add(Sprite::fromTexture(texture), {100, 100});
    });
    // Takes a screenshot without a step, so the callback has not yet had a frame in which to add
    // the sprite.
    expectColours({{{100, 100}, kBlack}});
    step();
    expectColours({{{100, 100}, kGreen}});
}

TEST_F(PixelTest, ALargeTextureKeepsNothingOfTheOneWhoseStorageItTakesOver) {
    // Gives pictures of 26 times 20, or 520, pixels each way.
    constexpr int kBlocksAcross = 26;
    const auto largePicture = [this](const std::string& name, Color4 colour) {
        return writePicture(name, std::vector(kBlocksAcross, std::vector(kBlocksAcross, colour)));
    };
    const std::string solid = largePicture("solid.png", kRed);
    const TextureId first = textureCache().load(solid)->id();
    textureCache().remove(solid);

    show(block(kBlue, {0, 0, 200, 200}));
    Sprite* second = runningScene()->add(Sprite::fromFile(largePicture("sheer.png", {kGreen, 128})), {100, 100});
    // The same id shows that the storage really was taken over; without this the check of the
    // colour would prove nothing.
    EXPECT_EQ(second->texture()->id(), first);
    // Green at 128 over blue gives 0, 128, 127. Red left in the storage would show in the first
    // channel.
    expectColours({{{100, 100}, {0, 128, 127}}});
}

TEST_F(PixelTest, DamagedFilesAreReportedAndDrawNothing) {
    writePicture("whole.png", {{kRed, kGreen}, {kBlue, kWhite}});
    // Only a relative name is an asset of the game.
    Files filesOfTheTest(folder.path());
    services().files = &filesOfTheTest;
    // This shader is sound, so the program below can fail only because of junk.frag.
    folder.write("plain.vert", "void main() { gl_Position = vec4(0.0); }");
    // The signature and header of a PNG take 33 bytes, so 50 bytes still tell the size of the
    // picture but not all of its pixels.
    folder.write("cut.png", folder.read("whole.png").substr(0, 50));
    for (const char* name : {"junk.png", "junk.fnt", "junk.otf", "junk.plist", "junk.frag"})
        folder.write(name, "<\xff\1 ");

    show(Sprite::fromFile("cut.png"));
    show(Sprite::fromFile("junk.png"));
    show(Label::withBitmapFont("junk.fnt", "text"));
    show(Label::withTrueType("junk.otf", 30, "text"));
    frameCache().addSheet("junk.plist");
    // In OpenGL 0 is the name of no program.
    EXPECT_EQ(Shader::create("plain.vert", "junk.frag")->program(), 0u);

    expectColours({{{5, 5}, kBlack}});
    for (const char* name : {"cut.png", "junk.png", "junk.fnt", "junk.otf", "junk.plist", "junk.frag"}) {
        EXPECT_THAT(missingAssets(), testing::Contains(testing::HasSubstr(name)));
    }
    forgetMissingAssets();
}

TEST(Viewport, AWindowOfAnotherShapeGetsBarsAndThePointerAllowsForThem) {
    const Viewport wide({100, 200}, {1000, 400});
    const PixelRect area = wide.toPixels(wide.scene());
    // The scale is the smaller of 1000 / 100 and 400 / 200, so 2. The scene takes 200 pixels of
    // the width, which leaves a bar of 400 on either side. The pointer at 450, 100 is then 50 / 2
    // = 25 across and 200 - 100 / 2 = 150 up.
    EXPECT_EQ(Rect(area.x, area.y, area.width, area.height), Rect(400, 0, 200, 400));
    EXPECT_EQ(wide.toWorld({450, 100}), Vec2(25, 150));

    const Viewport tall({100, 200}, {50, 300});
    // Here the scale is 0.5 and the scene is 100 pixels high, with bars of 100 above and below.
    // Pixel row 100 is therefore the top edge of the scene.
    EXPECT_EQ(tall.toWorld({25, 100}), Vec2(50, 200));
}

/// Started where a display is set and no session bus runs, as under a virtual display or in a remote shell, a test
/// that draws passes as it does anywhere else, leak check at exit included.
TEST(DrawingTestProgram, PassesWhereADisplayIsSetAndNoSessionBusRuns) {
    // The variables are changed in the child alone. If execl succeeds it does not return, and the
    // child becomes a new run of this program, so the false is reached only when it could not be
    // started. The filter picks a single drawing test, which keeps the new run from starting yet
    // another.
    EXPECT_TRUE(runInChildProcess([] {
        setenv("DISPLAY", ":4321", 1);
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
        execl("/proc/self/exe", "tests", "--gtest_filter=PixelTest.SpritesAreUprightAndCanBeFlippedAndTurned", nullptr);
        return false;
    }));
}

}  // namespace
