// The launcher as a player meets it: its options, and how it refuses what it cannot work with.

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "jvm/Program.h"

using testing::HasSubstr;

namespace {

// Runs the launcher as a player would and judges it by its exit code, its printed text and the
// files it leaves in a temporary home. game() builds the command and Program runs it.
// expectRefusal() is for runs that must end by themselves with one line of error, while successful
// starts are recognised by a text in the log. A game still running at the end of its test is ended
// by Program's destructor.
class Launcher : public testing::Test {
protected:
    /// A command that starts the game without a screen or sound.
    std::string game(const std::string& options, const std::string& variables = "",
                     const std::string& bin = BIN_FOLDER) const {
        // The text continues an env command, where a later assignment wins: passing
        // SDL_VIDEODRIVER=x11 in the variables replaces the offscreen driver set before it. The
        // options stay unquoted so that the shell splits them.
        return "-u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy XDG_DATA_HOME=" +
               home.path() + " " + variables + " '" + bin + "/ruder-flom' " + options;
    }

    static void expectRefusal(const std::string& command, const std::string& reason) {
        // Many refusals are tried in loops, so a failure has to name the command it belongs to.
        SCOPED_TRACE(command);
        Program program(command);
        // Waiting for the exit code first means that the error text read below is complete. A
        // launcher that runs on gives no code, which also fails here.
        EXPECT_EQ(program.exitCode(), 1);
        EXPECT_THAT(program.errors(), testing::StartsWith("ruder-flom: "));
        EXPECT_THAT(program.errors(), HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(program.errors(), '\n'), 1) << program.errors();
    }

    /// What the home folder holds, each entry by its path within it.
    std::vector<std::string> contents() const {
        std::vector<std::string> paths;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(home.path()))
            paths.push_back(std::filesystem::relative(entry.path(), home.path()).string());
        // Directories are listed in no particular order, and the caller compares the entries in
        // sequence.
        std::ranges::sort(paths);
        return paths;
    }

    static constexpr auto kLaunched = "logEvent(App Start";
    TemporaryFolder home;
};

TEST_F(Launcher, HelpAndVersionNeedNoDisplayAndSaveNothing) {
    for (const auto& [option, text] : {std::pair{"--help", "--data-dir DIR"}, {"--version", "Ruder Flom 1."}}) {
        // With x11 chosen and DISPLAY unset no window can open, so a clean exit shows that these
        // options are answered without one.
        Program program(game(option, "SDL_VIDEODRIVER=x11"));
        EXPECT_EQ(program.exitCode(), 0);
        EXPECT_THAT(program.output(), HasSubstr(text));
    }
    EXPECT_TRUE(std::filesystem::is_empty(home.path()));
}

TEST_F(Launcher, RefusesBadInputInOneLine) {
    expectRefusal(game("--fast"), "--fast");
    expectRefusal(game("--data-dir"), "needs a value");
    // Wider than 3:4, square, narrower than 9:21, lying down.
    for (const std::string size : {"big", "0x0", "540x719", "540x540", "540x1261", "960x540", "540x99999999999"})
        expectRefusal(game("--size " + size), size);
    for (const std::string platform : {"FOO", "ios"}) expectRefusal(game("--platform " + platform), platform);
    // Case matters: "Map" is refused, while "map" is followed in
    // ALinkIsFollowedOnceTheTitleScreenShows.
    for (const std::string link : {"foo", "Map", "gemshop2"}) expectRefusal(game("--link " + link), link);
    // A plain file stands where a directory is needed, once as the parent of the data directory
    // and once as the data directory itself.
    const std::string file = home.write("file", "");
    // The sandbox's cloud saves would go beside the data directory, so they wait until the game can start.
    for (const std::string sandbox : {"", "--sandbox "}) {
        expectRefusal(game(sandbox, "RUDER_FLOM_SETTINGS=colour=red"), "colour");
        expectRefusal(game(sandbox + "--data-dir " + file + "/data"), "file/data");
        expectRefusal(game(sandbox + "--data-dir " + file), "cannot write to the data directory " + file);
        expectRefusal(game(sandbox, "SDL_VIDEODRIVER=x11"), "display");
        expectRefusal(game(sandbox, "SDL_VIDEODRIVER="), "display");
        expectRefusal(game(sandbox, "SDL_VIDEODRIVER=dummy"), "GL");
    }
    // Only the file written above remains, so none of the refused starts left a directory or a
    // save behind.
    EXPECT_THAT(contents(), testing::ElementsAre("file"));
}

TEST_F(Launcher, RefusesToStartWithoutItsAssets) {
    const std::filesystem::path bin = home.path() + "/bin";
    std::filesystem::create_directory(bin);
    // Copies the program without its assets, so that their absence is the one thing wrong with
    // this folder.
    for (const std::string file : {"ruder-flom", "ruder-flom.jar", "libzazirivur.so"}) {
        std::filesystem::copy(BIN_FOLDER "/" + file, bin);
    }
    expectRefusal(game("", "", bin), "assets");
}

TEST_F(Launcher, ADataDirectoryServesOneGameAtATime) {
    Program first(game("--sandbox"));
    // The second start has to wait until the first is up, or it might come before the directory is
    // claimed.
    ASSERT_TRUE(first.prints(kLaunched)) << first.errors();
    expectRefusal(game(""), "already");

    first.terminate();
    // Waits for the first game to be gone; otherwise the next one could still find the directory
    // in use.
    first.exitCode();
    Program next(game("--sandbox"));
    ASSERT_TRUE(next.prints(kLaunched)) << next.errors();
    // The first version is logged on a fresh directory only, so its absence from the second run
    // shows that the save was read back.
    EXPECT_THAT(first.output(), HasSubstr("logFirstAppVersion"));
    EXPECT_THAT(next.output(), testing::Not(HasSubstr("logFirstAppVersion")));
}

TEST_F(Launcher, ARequestToTerminateTakesTheGameToTheBackgroundBeforeItEnds) {
    Program program(game("--sandbox"));
    ASSERT_TRUE(program.prints(kLaunched)) << program.errors();
    // The output accumulates, so the notification must be absent now for its later appearance to
    // prove anything.
    EXPECT_THAT(program.output(), testing::Not(HasSubstr("showLocalNotification")));

    program.terminate();
    EXPECT_TRUE(program.prints("showLocalNotification")) << program.errors();
    program.exitCode();
    EXPECT_NE(home.read("ruder-flom/save.db"), "");
}

TEST_F(Launcher, TakesBothEndsOfTheRangeOfShapes) {
    // 540 by 720 is exactly 3:4 and 540 by 1260 exactly 9:21. RefusesBadInputInOneLine tries
    // heights one pixel beyond each, 719 and 1261.
    for (const std::string size : {"540x720", "540x1260"}) {
        Program program(game("--sandbox --size " + size));
        EXPECT_TRUE(program.prints(kLaunched)) << size << ": " << program.errors();
    }
}

TEST_F(Launcher, TheSandboxKeepsItsCloudSavesBesideTheDataDirectory) {
    Program program(game("--sandbox --data-dir " + home.path() + "/elsewhere/data"));
    ASSERT_TRUE(program.prints(kLaunched)) << program.errors();
    const std::filesystem::path cloud = home.path() + "/elsewhere/ruder-flom-sandbox";
    EXPECT_TRUE(std::filesystem::exists(cloud) && !std::filesystem::is_empty(cloud));
    EXPECT_FALSE(std::filesystem::exists(home.path() + "/ruder-flom-sandbox"));

    // A plain file takes the name of the cloud folder, so the folder cannot be made there and the
    // system's reason must reach the player.
    const std::string taken = home.write("taken/ruder-flom-sandbox", "");
    expectRefusal(game("--sandbox --data-dir " + home.path() + "/taken/data"),
                  "cannot keep the sandbox's cloud saves in " + taken + ": Not a directory");
}

TEST_F(Launcher, ALinkIsFollowedOnceTheTitleScreenShows) {
    Program program(game("--sandbox --link map"));
    EXPECT_TRUE(program.prints("logScreen(Map)")) << program.errors();
}

TEST_F(Launcher, StartsDespiteADamagedSaveAndNoSound) {
    // The damaged file must be reported, yet neither it nor the missing sound driver may stop the
    // start.
    home.write("data/save.db", "not a database, but the player's all the same");
    Program program(game("--sandbox --platform AMAZON --data-dir " + home.path() + "/data", "SDL_AUDIODRIVER=absent"));
    EXPECT_TRUE(program.prints("Platform=AMAZON")) << program.errors();
    EXPECT_THAT(program.errors(), HasSubstr("damaged"));
}

}  // namespace
