// Work in child processes, which end without running destructors.

#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>

#include "support/ChildProcess.h"
#include "support/TemporaryFolder.h"

namespace {

/// Points the temporary directory at a folder of the test's own, so that what is left in it can be counted.
class ChildProcessTest : public testing::Test {
protected:
    ChildProcessTest() { setenv("TMPDIR", temporary.path().c_str(), 1); }
    ~ChildProcessTest() override { unsetenv("TMPDIR"); }

    bool nothingLeft() const { return std::filesystem::is_empty(temporary.path()); }

    const TemporaryFolder temporary;
};

TEST_F(ChildProcessTest, TheTemporaryFoldersOfAChildGoWithItHoweverItEnds) {
    EXPECT_FALSE(runInChildProcess([] {
        const TemporaryFolder scratch;
        return std::raise(SIGKILL) == 0;
    }));
    EXPECT_TRUE(runInChildProcess([] {
        // Never destroyed, as a singleton's would not be.
        return !(new TemporaryFolder)->write("note", "kept").empty();
    }));
    EXPECT_THAT(runInChildProcesses(4, 2,
                                    [](std::size_t index) {
                                        const TemporaryFolder scratch;
                                        if (index % 2 == 1) std::raise(SIGKILL);
                                        return true;
                                    }),
                testing::ElementsAre(1, 3));
    EXPECT_TRUE(nothingLeft());
}

}  // namespace
