/*
 * Runs shell commands as child processes and watches them by polling. The constructor sends their
 * output to files in a folder of their own, which prints() searches until a text appears, and
 * hasEnded() collects the exit status for the methods that wait for the end.
 */
#include "jvm/Program.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <stdexcept>
#include <thread>

using namespace std::chrono_literals;

bool eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 1min;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

Program::Program(const std::string& command) {
    // exec lets the program take the shell's place, so id_ is its own process and signals reach it
    // directly.
    const std::string script = "cd '" + folder_.path() + "' && exec >output 2>errors env " + command;
    id_ = fork();
    if (id_ < 0) throw std::runtime_error("Cannot start " + command);
    if (id_ > 0) return;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    execl("/bin/sh", "sh", "-c", script.c_str(), nullptr);
    _exit(EXIT_FAILURE);
}

Program::~Program() {
    if (hasEnded()) return;
    terminate();
    if (!eventually([this] { return hasEnded(); })) kill();
}

bool Program::prints(const std::string& text) const {
    return eventually([&] { return output().find(text) != std::string::npos; });
}

std::optional<int> Program::exitCode() {
    if (!eventually([this] { return hasEnded(); }) || !WIFEXITED(*status_)) return std::nullopt;
    return WEXITSTATUS(*status_);
}

void Program::terminate() const {
    ::kill(id_, SIGTERM);
}

void Program::kill() {
    if (hasEnded()) return;
    ::kill(id_, SIGKILL);
    waitpid(id_, &status_.emplace(), 0);
}

bool Program::hasEnded() {
    int status = 0;
    // An ended child can be collected only once, so the stored status answers from then on.
    if (!status_ && waitpid(id_, &status, WNOHANG) == id_) status_ = status;
    return status_.has_value();
}
