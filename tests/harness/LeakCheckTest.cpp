// The sanitizers' leak check, which scans the memory of every thread when a program ends.

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "support/TemporaryFolder.h"

namespace {

constexpr std::uintptr_t kPage = 4096;
/// Where a block that follows a header of the C library's own would start, in a fresh page.
constexpr std::uintptr_t kAfterAHeader = 16;

/// Libraries loaded after start-up, as the GL driver is, take their threads' blocks of thread-local storage from
/// malloc. This loads copies of one until a block of the main thread's starts 16 bytes into a page, and leaves in
/// each block the only pointer to an object. The test has failed if the check at exit crashes on such a block, as it
/// did when it took the chunk header before it for the block's bounds, or if it reports the objects lost.
TEST(LeakCheck, ScansTheThreadLocalBlocksOfLoadedLibrariesWhereverTheyLie) {
#ifndef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "only the sanitizers' leak check scans these blocks";
#endif
    constexpr int kMostCopies = 1000;
    const TemporaryFolder copies;
    bool blockAfterAHeader = false;
    for (int copy = 0; copy < kMostCopies && !blockAfterAHeader; ++copy) {
        const std::string path = copies.path() + "/block" + std::to_string(copy) + ".so";
        std::filesystem::copy_file(THREAD_LOCAL_BLOCK, path);
        void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(library, nullptr) << dlerror();
        const auto keep = reinterpret_cast<void* const* (*)(void*)>(dlsym(library, "keepInThreadLocalBlock"));
        ASSERT_NE(keep, nullptr) << dlerror();
        const auto block = reinterpret_cast<std::uintptr_t>(keep(new int(copy)));
        blockAfterAHeader = block % kPage == kAfterAHeader;
    }
    EXPECT_TRUE(blockAfterAHeader) << "none of " << kMostCopies << " blocks started " << kAfterAHeader
                                   << " bytes into a page";
}

}  // namespace
