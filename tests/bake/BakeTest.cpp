/*
 * Runs the whole bake on a tiny project written to a test folder and looks at what lands on disk.
 * Each test edits sources or manifests, calls bake(), and then checks the baked files, the names
 * of what was rebaked, or the collected problems. Every bake opens a new Project on the same
 * folders, so only files carry over from one to the next, which is what the tests of rebaking rest
 * on.
 */
#include "bake/Bake.h"

#include <gtest/gtest.h>

#include "ContentFolder.h"
#include "bake/art/Picture.h"
#include "model/Settings.h"
#include "model/data/Scrambling.h"

namespace bake {
namespace {

using Names = std::set<std::string>;

// With the default side the picture is 40 by 30 and the square covers 20 to 30 across and 5 to 15
// down. Its colour comes from the imported file, so an edit there must reach it.
constexpr char kSquare[] = R"({% import "lib/ink.svg" %}
{% macro square(side=10) %}
<svg width="{{ side + 30 }}" height="{{ side + 20 }}">
  <rect x="20" y="5" width="{{ side }}" height="{{ side }}" fill="{{ INK }}" fill-opacity="0.5"/>
</svg>
{% endmacro %})";

class BakeTest : public ContentFolder {
protected:
    // Only group A draws on ink.svg, so a test can touch one group and expect the other to rest.
    BakeTest() {
        write("art/lib/ink.svg", "{% set INK = '#ff0000' %}");
        write("art/square.svg", kSquare);
        write("art/clear.svg", "<svg width='8' height='6'/>");
        write("art/a.art", "group A Sprites\nframe square square.svg#square");
        write("art/b.art", "group B\nframes clear_ 9..10 clear.svg suffix=z");
    }

    Names bake() {
        Project project(content(), root_ + "/cache");
        const Names rebaked = bakeAll(project, asset(""));
        // Holds the problems of the latest bake alone, so that each case in a loop is judged by
        // itself.
        problems_.clear();
        for (const std::string& message : project.problems.messages()) problems_ += message + "\n";
        return rebaked;
    }

    std::string asset(const std::string& path) const { return root_ + "/assets" + (path.empty() ? "" : "/") + path; }

    int frameField(const std::string& sheet, const std::string& frame, const std::string& key) const {
        const std::string plist = readFile(asset("HD/" + sheet + ".plist"));
        const std::string mark = "<key>" + key + "</key><integer>";
        // Takes the first such key after the frame's name. If the frame or key is missing, substr
        // throws and the test fails; stoi stops at the closing tag.
        return std::stoi(plist.substr(plist.find(mark, plist.find("<key>" + frame + "</key>"))).substr(mark.size()));
    }

    std::string problems_;
};

TEST_F(BakeTest, FramesAreTrimmedAndKeepTheirSizeAndStraightColours) {
    bake();
    ASSERT_EQ(problems_, "");
    const auto square = [&](const char* key) { return frameField("A Sprites#0", "square", key); };
    EXPECT_EQ(std::pair(square("sourceWidth"), square("sourceHeight")), std::pair(40, 30));
    // The square starts at 20, 5 and is 10 wide; one clear pixel is kept on every side, giving 19,
    // 4 and 12.
    EXPECT_EQ(std::tuple(square("left"), square("top"), square("width"), square("height")), std::tuple(19, 4, 12, 12));
    const Picture sheet = Picture::fromPng(readFile(asset("HD/A Sprites#0.png")));
    EXPECT_EQ(sheet.at(square("x"), square("y")).alpha, 0);
    // Full red at half opacity shows that colours are not multiplied by alpha, which would give
    // about 128.
    EXPECT_EQ(sheet.at(square("x") + 1, square("y") + 1).red, 255);
    EXPECT_NEAR(sheet.at(square("x") + 1, square("y") + 1).alpha, 128, 1);

    // A picture with nothing drawn still takes one pixel. The 9 is padded to 09 to match the width
    // of 10.
    EXPECT_EQ(frameField("B#0", "clear_09z", "width"), 1);
    EXPECT_EQ(frameField("B#0", "clear_10z", "sourceWidth"), 8);
}

TEST_F(BakeTest, AGroupSpillsOntoFurtherSheetsAndDropsThemAgain) {
    write("art/more.art", "group B\nframes big_ 1..2 square.svg#square side=1100");
    bake();
    EXPECT_EQ(readFile(asset("spritesheetCounts.csv")), "A Sprites,1\nB,2\n");
    EXPECT_TRUE(fileExists(asset("HD/B#1.png")));

    // With the large frames gone, the second sheet must be deleted as well as left out of the
    // count.
    write("art/more.art", "");
    bake();
    EXPECT_EQ(readFile(asset("spritesheetCounts.csv")), "A Sprites,1\nB,1\n");
    EXPECT_FALSE(fileExists(asset("HD/B#1.png")));
}

TEST_F(BakeTest, RebakesOnlyWhatAnEditTouches) {
    bake();
    EXPECT_EQ(bake(), Names());

    const std::string before = readFile(asset("HD/A Sprites#0.png"));
    // The manifest and square.svg stay as they were; the change is found through the import alone.
    write("art/lib/ink.svg", "{% set INK = '#00ff00' %}");
    EXPECT_EQ(bake(), Names{"group A Sprites"});
    EXPECT_NE(readFile(asset("HD/A Sprites#0.png")), before);

    // A missing output is made again even though no source has changed.
    std::filesystem::remove(asset("HD/B#0.png"));
    EXPECT_EQ(bake(), Names{"group B"});
}

TEST_F(BakeTest, OnlyTextsUnderEncryptedDataAreScrambled) {
    write("tables/row.csv", "a,{{ n }}");
    write("tables/tables.art", "text EncryptedData/row.csv row.csv n=1\ntext row.csv row.csv n=2");
    bake();
    // Both texts come from one template with different values, and the other must read back as it
    // stands.
    EXPECT_EQ(scrambling::unscramble(readFile(asset("EncryptedData/row.csv")), Settings().scramblerKey, false).text,
              "a,1");
    EXPECT_EQ(readFile(asset("row.csv")), "a,2");
}

TEST_F(BakeTest, TheCacheSparesWorkUnlessItIsDamaged) {
    const Cache cache(root_ + "/cache");
    EXPECT_EQ(cache.bytes("recipe", [] { return "first"; }), "first");
    // The maker would now give other bytes, so getting "first" again proves that it was not used.
    EXPECT_EQ(cache.bytes("recipe", [] { return "second"; }), "first");
    for (const std::string& blob : filesUnder(root_ + "/cache/blobs")) writeFile(blob, "damaged");
    EXPECT_EQ(cache.bytes("recipe", [] { return "third"; }), "third");
}

TEST_F(BakeTest, ABadSourceIsNamedWithItsReasonAndCostsNoOtherFile) {
    // Bakes once with good sources, so that the sheet of group A exists before any case spoils
    // b.art.
    bake();
    write("art/torn.svg", "<svg width='8' height='8'><g></svg>");
    write("art/sizeless.svg", "<svg/>");
    const std::pair<const char*, const char*> cases[] = {
        {"{% for n in range(3) %}\n# note\n{% endfor %}\nfarme x clear.svg", "b.art:4: a line cannot begin with"},
        {"frame x clear.svg", "b.art:1: a frame needs a \"group\""},
        {"group B\nframe square clear.svg", "b.art:2: the frame \"square\" is already made by"},
        {"group B\nframe x absent.svg", "b.art:2: cannot find"},
        {"group B\nframe x square.svg#circle", "square.svg: there is no macro \"circle\""},
        {"group B\nframe x square.svg#square side=2100", "too large for a sheet"},
        {"image x.png torn.svg", "torn.svg), asked for by"},
        {"image x.png sizeless.svg", "needs a width and a height"},
        {"image ../x.png clear.svg", "not a path inside the assets"},
    };
    for (const auto& [manifest, expected] : cases) {
        write("art/b.art", manifest);
        bake();
        EXPECT_PRED_FORMAT2(testing::IsSubstring, expected, problems_);
        EXPECT_TRUE(fileExists(asset("HD/A Sprites#0.png")));
    }
}

TEST_F(BakeTest, ABadSoundIsNamedWithItsReason) {
    write("sound/sound.art", "sound Audio/x.ogg x.sound");
    // In the last case the second bar holds four quarter notes where the metre allows three.
    const std::pair<const char*, const char*> cases[] = {
        {"", "has no layers"},
        {"synth loud 0 1 sine 440", "a level and a start"},
        {"synth 0 0 0.1 sine 440 vol 0", "the layer is silent"},
        {"synth 0 0 0.1 sine 440 vol 4", "clipped"},
        {"synth 0 0 0.1 sine 440 ; true", "sox objects"},
        {"tune 0 0\nX:1\nK:C\nCDE", "has no \"end\""},
        {"tune 0 0\nX:1\nM:3/4\nL:1/4\nK:C\nCDE|CDEF|CDE|\nend", "abc2midi objects"},
    };
    for (const auto& [source, expected] : cases) {
        write("sound/x.sound", source);
        bake();
        EXPECT_PRED_FORMAT2(testing::IsSubstring, expected, problems_);
        EXPECT_PRED_FORMAT2(testing::IsSubstring, "x.sound", problems_);
        // A sound that fails must leave no file behind.
        EXPECT_FALSE(fileExists(asset("Audio/x.ogg")));
    }
}

}  // namespace
}  // namespace bake
