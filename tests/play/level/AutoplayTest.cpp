/*
 * Runs the autoplay program as a separate process and judges it by what it prints and the status
 * it exits with. The tests pass their arguments through one helper, which reads the output to its
 * end before it collects the status.
 */
#include <sys/wait.h>

#include <cstdio>
#include <fstream>

#include "support/HarnessTest.h"

namespace {

using testing::HasSubstr;

struct Printout {
    std::string lines;
    int status = 0;
};

Printout autoplay(const std::string& arguments) {
    // A shell runs the command, which is why a test can add a redirection to its arguments.
    FILE* pipe = popen((assetFolder() + "/../bin/autoplay " + arguments).c_str(), "r");
    Printout printout;
    // The character is kept as an int, because a char could not tell the end of the output from a
    // real byte.
    for (int character; (character = std::fgetc(pipe)) != EOF;) printout.lines += static_cast<char>(character);
    const int ending = pclose(pipe);
    // The raw ending packs more than the exit code, which has to be taken out before it can be
    // compared with 2.
    printout.status = WEXITSTATUS(ending);
    return printout;
}

TEST(Autoplay, TheSameSeedGivesTheSameLineInAnyCompany) {
    const Printout alone = autoplay("--levels 3 --seed 8");
    EXPECT_THAT(alone.lines, testing::StartsWith(R"({"level":3,"seed":8,"outcome":)"));
    // Two runs from seed 7 must include seed 8, and neither the other levels nor the three jobs
    // may change that line.
    EXPECT_THAT(autoplay("--levels 1-4 --seed 7 --runs 2 --jobs 3").lines, HasSubstr(alone.lines));
    EXPECT_EQ(alone.status, 0);
}

TEST(Autoplay, PlaysALevelFileWithOtherMoves) {
    const TemporaryFolder folder;
    const std::string file = folder.path() + "/hopeless.json";
    std::ofstream(file) << R"({"level": 2, "gridWidth": 4, "gridHeight": 4, "moves": 30, "flavors": "1,1,1,1,0,0",
        "firstStarScore": 100, "secondStarScore": 200, "thirdStarScore": 300, "peanut": false,
        "goalType1": "ELEMENT_06", "goalAmount1": 9, "goalType2": "", "goalAmount2": 0,
        "goalType3": "", "goalAmount3": 0, "goalType4": "", "goalAmount4": 0,
        "layout": ".,.,.,.,.,.,.,.,.,.,.,.,.,.,.,."})";
    // The argument overrides the 30 moves in the file.
    EXPECT_THAT(autoplay("--level-file " + file + " --moves 3").lines,
                testing::AllOf(HasSubstr(R"("outcome":"lost")"), HasSubstr(R"("movesUsed":3,"goalsLeft":9)")));
}

TEST(Autoplay, RefusesWhatItCannotPlay) {
    for (const char* arguments :
         {"", "--levels 9999", "--levels 5-2", "--levels 1 --policy best", "--level-file none.json"}) {
        EXPECT_EQ(autoplay(std::string(arguments) + " 2>/dev/null").status, 2) << arguments;
    }
}

}  // namespace
