/*
 * Runs work in forked children and judges it by how they end. `startChild` returns only in the
 * parent, since the child leaves through `_exit`, and `waitForChild` turns the wait status into
 * success or failure. Nothing else comes back from a child except through files or
 * `memorySharedWithChildren`, which has to be called before the fork for both sides to see the
 * same pages.
 */
#include "support/ChildProcess.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <stdexcept>

#include "support/TemporaryFolder.h"

namespace {

/// A child ends without destructors, so its temporary folders go in one of its own, which the parent removes once
/// the child has ended, however it ended.
struct Child {
    pid_t id;
    std::unique_ptr<TemporaryFolder> temporary;
};

Child startChild(const std::function<bool()>& work) {
    auto temporary = std::make_unique<TemporaryFolder>();
    // Output still buffered here would be copied into the child and written twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("Cannot start a child process");
    if (child > 0) return {child, std::move(temporary)};

    // Set after the fork, so the parent's environment stays as it was.
    setenv("TMPDIR", temporary->path().c_str(), 1);
    bool succeeded = false;
    try {
        succeeded = work();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
    }
    // `_exit` does not flush the stdio buffers, so the child's last output would be lost without
    // this.
    std::fflush(nullptr);
    _exit(succeeded ? EXIT_SUCCESS : EXIT_FAILURE);
}

struct Ending {
    pid_t child;
    bool succeeded;
};

constexpr pid_t kAnyChild = -1;

Ending waitForChild(pid_t wanted) {
    int status = 0;
    pid_t child;
    // A signal handled by the parent can interrupt the wait, which is then simply repeated.
    while ((child = waitpid(wanted, &status, 0)) < 0) {
        if (errno != EINTR) throw std::runtime_error("Lost a child process");
    }
    if (WIFSIGNALED(status)) std::fprintf(stderr, "A child process died: %s\n", strsignal(WTERMSIG(status)));
    return {child, WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS};
}

}  // namespace

bool runInChildProcess(const std::function<bool()>& work) {
    const Child child = startChild(work);
    return waitForChild(child.id).succeeded;
}

std::vector<std::size_t> runInChildProcesses(std::size_t count, std::size_t atOnce,
                                             const std::function<bool(std::size_t)>& work) {
    std::map<pid_t, std::pair<std::size_t, Child>> running;
    std::vector<std::size_t> failed;
    for (std::size_t next = 0; next < count || !running.empty();) {
        if (next < count && running.size() < std::max<std::size_t>(atOnce, 1)) {
            // With 5 indices and 2 at once, 0 and 1 start, and 2 starts when either ends. The
            // child has its own copy of `next`, so the parent's later increment does not reach it.
            Child child = startChild([&] { return work(next); });
            running.emplace(child.id, std::pair{next, std::move(child)});
            ++next;
            continue;
        }
        const Ending ending = waitForChild(kAnyChild);
        // Taking the entry out also frees the child's temporary folder. A child that was started
        // elsewhere has no entry and is ignored.
        const auto entry = running.extract(ending.child);
        if (entry && !ending.succeeded) failed.push_back(entry.mapped().first);
    }
    // Children end in no fixed order.
    std::ranges::sort(failed);
    return failed;
}

void* memorySharedWithChildren(std::size_t bytes) {
    void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::runtime_error("There is not enough memory to share");
    return memory;
}
