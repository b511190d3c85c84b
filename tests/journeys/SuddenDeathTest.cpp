// The game on its real store, killed in the middle of saving. The JVM's tests do the same to the whole process, but
// this one does nothing else than save, so that nearly every death falls into a flush.

#include <unistd.h>

#include <csignal>
#include <random>
#include <thread>

#include "model/GameManager.h"
#include "model/storage/SavedState.h"
#include "support/ChildProcess.h"
#include "support/HarnessTest.h"
#include "support/LevelSetup.h"

namespace {

constexpr int kDeaths = 25;

/// Each save raises the first level's score by one. The score and the count of saves are written by one flush.
bool checkAndSaveUntilKilled(const std::string& dataFolder, int& completedSaves, std::chrono::microseconds lifetime) {
    Harness harness({.dataFolder = dataFolder});
    startWithoutScreens(harness);
    GameManager* game = GameManager::getInstance();
    const int found = std::max(game->getScore(1), 0);
    if (found != saved::number(DefaultsKeys::kDefaultsKeyLastSavedCount)) throw std::runtime_error("Half a flush");
    if (found != completedSaves && found != completedSaves + 1) throw std::runtime_error("A flush was lost");

    const std::jthread killer([lifetime] {
        std::this_thread::sleep_for(lifetime);
        kill(getpid(), SIGKILL);
    });
    for (completedSaves = found;; ++completedSaves) game->setScore(completedSaves + 1, 1);
}

TEST(SuddenDeathInAFlush, LeavesEveryCompletedFlushAndNoPartOfAnother) {
    const TemporaryFolder data;
    int& completedSaves = sharedWithChildren<int>(1).front();
    std::minstd_rand random(std::random_device{}());
    testing::internal::CaptureStderr();
    for (int death = 0; death < kDeaths; ++death) {
        const std::chrono::microseconds lifetime(random() % 20'000);
        runInChildProcess([&] { return checkAndSaveUntilKilled(data.path(), completedSaves, lifetime); });
    }

    std::string nothingButDeaths;
    for (int death = 0; death < kDeaths; ++death) nothingButDeaths += "A child process died: Killed\n";
    EXPECT_EQ(testing::internal::GetCapturedStderr(), nothingButDeaths);
    EXPECT_GT(completedSaves, kDeaths);
}

}  // namespace
