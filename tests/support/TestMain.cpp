#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "support/ChildProcess.h"

namespace {

std::vector<std::string> selectedTests(const testing::UnitTest& program) {
    std::vector<std::string> names;
    for (int s = 0; s < program.total_test_suite_count(); ++s) {
        const testing::TestSuite& suite = *program.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const testing::TestInfo& test = *suite.GetTestInfo(t);
            if (test.should_run()) names.push_back(std::string(suite.name()) + "." + test.name());
        }
    }
    return names;
}

/// Each test needs singletons of its own. CTest asks for one at a time; when a person asks for several, the
/// program runs itself once for each and shows only the failures.
class ProcessPerTest : public testing::EmptyTestEventListener {
    static constexpr std::size_t kAtOnce = 3;

    void OnTestProgramStart(const testing::UnitTest& program) override {
        const std::vector<std::string> names = selectedTests(program);
        if (names.size() < 2) return;

        const auto failed = runInChildProcesses(names.size(), kAtOnce, [&](std::size_t index) {
            const std::string filter = "--gtest_filter=" + names[index];
            execl("/proc/self/exe", "tests", filter.c_str(), "--failures-only", nullptr);
            return false;
        });
        for (const std::size_t index : failed) std::printf("FAILED: %s\n", names[index].c_str());
        std::printf("%zu of %zu tests passed\n", names.size() - failed.size(), names.size());
        std::exit(failed.empty() ? EXIT_SUCCESS : EXIT_FAILURE);
    }
};

class FailurePrinter : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo& test) override { test_ = &test; }
    void OnTestPartResult(const testing::TestPartResult& result) override {
        if (!result.failed()) return;
        std::printf("%s:%d: in %s\n%s\n", result.file_name() ? result.file_name() : "unknown file",
                    result.line_number(), test_ ? test_->name() : "set-up", result.message());
        std::fflush(stdout);
    }

    const testing::TestInfo* test_ = nullptr;
};

/// Tests run on nobody's desktop, wherever they are started: they open no window on its display and do not join its
/// session bus, which SDL does as its video starts. With a display and no bus, the bus library even tries to launch
/// one, and leaks as it fails. The address below cannot exist, so every attempt to reach a bus fails at once.
void leaveTheDesktopAlone() {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/dev/null/no-bus", 1);
}

}  // namespace

#ifdef __SANITIZE_ADDRESS__
// Libraries stay loaded. Unloading the GL driver would make what its globals point to look like leaks.
extern "C" int dlclose(void*) {
    return 0;
}
#endif

int main(int argc, char** argv) {
    leaveTheDesktopAlone();
    testing::InitGoogleMock(&argc, argv);
    testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
    if (argc > 1 && std::string(argv[1]) == "--failures-only") {
        delete listeners.Release(listeners.default_result_printer());
        listeners.Append(new FailurePrinter);
    }
    listeners.Append(new ProcessPerTest);
    return RUN_ALL_TESTS();
}
