/*
 * Bakes small level and story sources in a scratch folder and checks the game files that come out,
 * or the message of the refusal. Both kinds of test go through baked(), which writes one source,
 * runs its job and unscrambles the result; the refusal tests first swap one piece of a good sample
 * for a faulty one. The samples are shared by the tests, so a change to one of them also changes
 * the expected tables, layouts and line numbers.
 */
#include <gtest/gtest.h>

#include <utility>

#include "ContentFolder.h"
#include "bake/levels/LevelJobs.h"
#include "bake/levels/LevelSource.h"
#include "bake/story/StoryJobs.h"
#include "model/Settings.h"
#include "model/data/Scrambling.h"

namespace bake {
namespace {

constexpr char kLevel[] = R"(# A sample
colours red green yellow orange:alt
goal eggs 2
goal red 10
aim 80
moves 12
stars 100 200 300

board 3 by 3
e  _  e
#  #  .
#  #g j
)";

constexpr char kScript[] = R"([before 3]
queen_happy | left | Hello. | 1;2;3
[during 3]
cat | top | Swap!
queen | right | Well done.
)";

/// A change to a sound source, and what the bake must then say.
struct Fault {
    // Must occur in the sample, and its first occurrence is the one replaced. An empty text leaves
    // the sample as it is.
    std::string before;
    std::string after;
    // Follows directly on the path of the file, so it starts with ":11: " where a line is to blame
    // and with ": " where the level as a whole is. The beginning of the message is enough.
    std::string complaint;
};

class LevelAndStoryTest : public ContentFolder {
protected:
    // Scripts name their speakers from this table: queen and queen_happy are known, queen_bored
    // and king are not. The cat speaks without standing in it.
    LevelAndStoryTest() { write("story/speakers.csv", "speaker,expressions\nqueen,happy,sad\n"); }

    /// The unscrambled files that one source becomes.
    FileSet baked(const std::string& path, const std::string& text) const {
        write(path, text);
        const Project project(content(), root_ + "/cache");
        // Only the first job is run, so the source under test has to be the one that yields it.
        FileSet files = (path.ends_with(".level") ? levelJobs(project) : storyJobs(project)).at(0).make();
        for (auto& [name, bytes] : files) bytes = scrambling::unscramble(bytes, Settings().scramblerKey, false).text;
        return files;
    }

    void expectRefusal(const std::string& path, std::string text, const Fault& fault) const {
        try {
            // A piece that is not in the sample makes replace() throw std::out_of_range, which is
            // not caught here, so a stale fault fails the test instead of passing unnoticed.
            baked(path, text.replace(text.find(fault.before), fault.before.size(), fault.after));
            ADD_FAILURE() << "accepted: " << fault.complaint;
        } catch (const SourceError& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with(content() + "/" + path + fault.complaint))
                << error.what();
        }
    }
};

TEST_F(LevelAndStoryTest, ALevelBecomesTheDocumentThatTheGameReads) {
    const FileSet files = baked("levels/event2/003.level", kLevel);
    const LevelData level = parseLevelDocument(files.at("EncryptedData/eventLevelLayouts_02_3.json"), 3).level.value();
    // The rows come out from the bottom up, after an extra row of three open cells: "#  #g j" is
    // the last row of the source and the second here.
    EXPECT_EQ(level.layout, ".,.,.,#,#g,j,#,#,.,e,_,e");
    // Each of the six places stands for a colour: 0 for one that does not fall, 1 for a plain one
    // and 2 for one marked alt.
    EXPECT_EQ(level.flavors, "1,1,1,0,0,2");
    EXPECT_EQ(std::tie(level.level, level.moves, level.thirdStarScore), std::tuple(3, 12, 300));
    EXPECT_EQ(std::tie(level.goalType1, level.goalType2, level.goalAmount2, level.goalType3),
              std::tuple("ELEMENT_EGG", "ELEMENT_01", 10, ""));
}

// Marks need 23.2% of the bar between their middles. Of 300 that is 69.6, so the gaps of 70 here
// (300 - 230 and 120 - 50) pass, while the 65 between 235 and 300 is refused further down.
TEST_F(LevelAndStoryTest, StarsWhoseMarksJustShowAGapAreKept) {
    // With the third star at 300: a second star just far enough below it, or a first just far enough below the second.
    for (const auto& [first, second] : {std::pair{100, 230}, std::pair{50, 120}}) {
        const std::string before = "100 200";
        std::string text = kLevel;
        text.replace(text.find(before), before.size(), std::to_string(first) + " " + std::to_string(second));
        const FileSet files = baked("levels/event2/003.level", text);
        const LevelData level =
            parseLevelDocument(files.at("EncryptedData/eventLevelLayouts_02_3.json"), 3).level.value();
        EXPECT_EQ(std::pair(level.firstStarScore, level.secondStarScore), std::pair(first, second));
    }
}

TEST_F(LevelAndStoryTest, RewritingALevelChangesNothing) {
    EXPECT_EQ(LevelSource::parse(kLevel, "sample").format(), kLevel);
}

TEST_F(LevelAndStoryTest, ABadLevelIsRefusedWithItsFileAndTheReason) {
    // Each entry breaks one rule and leaves the rest of the sample valid, so that no other
    // complaint comes first. Dropping green and yellow, for instance, leaves two falling colours,
    // and the stars 100 250 300 leave 50 of 300 between the upper two, which is the 16.6% in the
    // message.
    const Fault faults[] = {
        {"#  #  .", "#  #", ":11: the layout does not fit a board of 3 by 3: this row has 2 cells"},
        {"3 by 3", "3 by 4", ": the layout does not fit a board of 3 by 4: it has 3 rows"},
        {"goal eggs", "goal legs", ":3: unknown goal \"legs\""},
        {"moves 12", "moves many", ":6: \"many\" is not a whole number"},
        {"eggs 2", "eggs 3", ": the board cannot supply 3 eggs: it has 2"},
        {"red 10", "blue 10", ": the board cannot supply 10 blue"},
        {"red 10", "bubbles 1", ": the board cannot supply 1 bubbles"},
        {"red 10", "butter 1", ": the board cannot supply 1 butter"},
        {"red 10", "eggs 1", ": the goal eggs stands twice"},
        {"200 300", "300 300", ": the star scores do not rise"},
        {"100 200", "100 250",
         ": the marks of the stars 100 250 300 would stand too close on the score bar: the middles of two "
         "stand 16.6% of it apart, and marks 18.6% wide need 23.2% to show a gap"},
        {"100 200", "150 200", ": the marks of the stars 150 200 300 would stand too close"},
        // Marks that clear each other by a little, but show no gap between them.
        {"100 200", "100 235", ": the marks of the stars 100 235 300 would stand too close"},
        {"100 200", "40 100", ": the marks of the stars 40 100 300 would stand too close"},
        {"green yellow ", "", ": at least three colours must fall"},
        {"#g", "#G", ": the grass cannot hold its gears"},
        {"#  #g", "#g #g", ": the grass cannot hold its gears"},
        {"#g j", "#g y0n21", ": a bone must lie wholly under dirt"},
        {"#g j", "#g m4", ": a honeycomb wants a colour that does not fall"},
        {"#g j", "#g z", ": unknown letter in z"},
    };
    for (const Fault& fault : faults) expectRefusal("levels/main/001.level", kLevel, fault);
    // The empty fault keeps the text valid, so the four digits in the file's name are all there is
    // to refuse.
    expectRefusal("levels/main/0001.level", kLevel, {"", "", ": a level's file is named like"});
}

TEST_F(LevelAndStoryTest, AScriptBecomesADialogTable) {
    // A scene becomes one row: its level, place and note, then four cells for each line spoken.
    // The queen's line therefore continues the row of the cat, whose speaker, tint and side stay
    // empty. The tint comes last in the script but second in the table.
    EXPECT_EQ(baked("story/tale.story", kScript).at("EncryptedData/tale.csv"),
              "level#place#note#speaker#tint#side#text\n"
              "3#PreLevel##queen_happy#1;2;3#Left#Hello.\n"
              "3#Level#####Swap!#queen##Right#Well done.\n");
}

TEST_F(LevelAndStoryTest, ABadScriptIsRefusedWithItsLineAndTheReason) {
    // The mark "#" parts the cells of the finished table, so a text that holds one is refused.
    const Fault faults[] = {
        {"queen | right", "queen", ":5: a line has the cells speaker | side | text"},
        {"1;2;3", "1;2;3 | more", ":2: a line has the cells speaker | side | text"},
        {"queen |", "king |", ":5: unknown speaker king"},
        {"queen_happy", "queen_bored", ":2: unknown speaker queen_bored"},
        {"1;2;3", "1;2", ":2: a tint has 3 or 6 numbers"},
        {"right", "top", ":5: the cat speaks from the top"},
        {"Swap!", "Swap #1", ":4: a text has"},
        {"during 3", "before 3", ":3: this scene stands twice"},
        {"during 3", "amid 3", ":3: a scene begins like"},
    };
    for (const Fault& fault : faults) expectRefusal("story/tale.story", kScript, fault);
}

}  // namespace
}  // namespace bake
