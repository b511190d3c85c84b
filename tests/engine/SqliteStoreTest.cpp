/*
 * Checks that the store keeps on disk what was flushed and nothing more, using a real folder for
 * each test. The tests write through save() or an opened store, then open the folder again and
 * compare the entries. A folder admits one open store at a time, so an earlier store has to be
 * destroyed before the next open can succeed. Failures are provoked for real: a killed child
 * process, overwritten file contents and a limit on file size. The last test checks the same
 * promise across two runs of the harness.
 */
#include "engine/backends/desktop/SqliteStore.h"

#include <sys/resource.h>

#include <csignal>

#include "support/ChildProcess.h"
#include "support/HarnessTest.h"

namespace {

using testing::HasSubstr;

class SqliteStoreTest : public testing::Test {
protected:
    std::unique_ptr<SqliteStore> open() { return SqliteStore::open(folder.path(), error); }

    void save(const Store::Entries& entries) {
        const auto saved = open();
        for (const auto& [key, value] : entries) saved->setString(key, value);
        ASSERT_TRUE(saved->flush());
    }

    TemporaryFolder folder;
    std::string error;
};

TEST_F(SqliteStoreTest, WhatWasFlushedSurvivesTheDeathOfTheProcessAndNothingElseDoes) {
    // The explicit length keeps the bytes after the embedded zero, and "007" would come back as
    // "7" if the value were ever stored as a number.
    const Store::Entries awkward{
        {"'); DROP TABLE entries; --", std::string("a\0\xff", 3)}, {"empty", ""}, {"zeros", "007"}};
    save(awkward);
    save({{"removed", "1"}});
    // SIGKILL ends the child inside raise(), so its function never returns true and no destructor
    // gets a chance to flush "unflushed".
    EXPECT_FALSE(runInChildProcess([&] {
        const auto dying = open();
        dying->remove("removed");
        dying->flush();
        dying->setString("unflushed", "1");
        return std::raise(SIGKILL) == 0;
    }));

    EXPECT_EQ(open()->entries(), awkward);
}

TEST_F(SqliteStoreTest, EachDamagedFileIsKeptUnderANameOfItsOwn) {
    // 20000 digits push the file well past 4096 + 200 bytes, so the third damage overwrites
    // content inside it and leaves the header intact.
    save({{"level", std::string(20000, '7')}});
    const std::string whole = folder.read("save.db");
    const std::pair<std::string, std::string> damages[] = {
        {"save.db.damaged", "not a database at all"},
        {"save.db.damaged-2", whole.substr(0, whole.size() / 2)},
        {"save.db.damaged-3", std::string(whole).replace(4096, 200, 200, '\x7f')},
    };
    for (const auto& [newName, content] : damages) {
        folder.write("save.db", content);
        testing::internal::CaptureStderr();
        save({{"fresh", "1"}});
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(newName));
        EXPECT_EQ(open()->entries(), (Store::Entries{{"fresh", "1"}}));
    }
    for (const auto& [newName, content] : damages) EXPECT_TRUE(folder.read(newName) == content) << newName;
}

TEST_F(SqliteStoreTest, AFailedWriteIsTriedAgainByTheNextFlush) {
    auto saved = open();
    saved->setInteger("gems", 10);
    // By default this signal kills the process. Ignored, it lets the write fail with an error that
    // flush() can report.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops to 0. The hard limit stays, so that the usual one can be restored.
    const rlimit fullDisk{0, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    const bool flushed = saved->flush();
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_FALSE(flushed);

    saved->setInteger("lives", 3);
    EXPECT_TRUE(saved->flush());
    saved.reset();
    EXPECT_EQ(open()->entries(), (Store::Entries{{"gems", "10"}, {"lives", "3"}}));
}

TEST_F(SqliteStoreTest, OnlyOneGameAtATimeUsesAFolder) {
    auto first = open();
    EXPECT_FALSE(open());
    EXPECT_THAT(error, HasSubstr("already running"));
    first.reset();
    EXPECT_TRUE(open());
}

TEST_F(SqliteStoreTest, AMissingFolderIsCreatedAndAnImpossibleOneIsRefused) {
    EXPECT_TRUE(SqliteStore::open(folder.path() + "/new/deep", error));
    EXPECT_FALSE(SqliteStore::open(folder.write("file", "") + "/data", error));
    EXPECT_THAT(error, HasSubstr("cannot write to the data directory"));
}

TEST_F(HarnessTest, ARestartFindsOnlyWhatTheEarlierRunCommitted) {
    playEarlierRun([this] {
        start();
        store().setString("flushed", "a \"b\"\n");
        store().flush();
        store().setString("lost", "1");
        skipTime(100);
    });
    start();
    EXPECT_EQ(store().entries(), (Store::Entries{{"flushed", "a \"b\"\n"}}));
    EXPECT_EQ(wallClock().now(), HarnessOptions().startTime + 100);
}

}  // namespace
