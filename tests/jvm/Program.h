#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>

#include "support/TemporaryFolder.h"

/// Polls in real time; false when the condition does not come to hold within a minute.
[[nodiscard]] bool eventually(const std::function<bool()>& condition);

/// A shell command that runs beside the test, in an empty working directory and with its output kept. It is ended
/// with this object at the latest.
class Program {
public:
    explicit Program(const std::string& command);
    Program(const Program&) = delete;
    ~Program();

    pid_t id() const { return id_; }
    std::string output() const { return folder_.read("output"); }
    std::string errors() const { return folder_.read("errors"); }
    /// Waits until the output holds this text.
    [[nodiscard]] bool prints(const std::string& text) const;
    /// Waits for the end. Nothing when the program runs on or was killed.
    std::optional<int> exitCode();
    void terminate() const;
    /// Ends it without warning, and waits until it has gone.
    void kill();

private:
    bool hasEnded();

    TemporaryFolder folder_;
    pid_t id_ = 0;
    std::optional<int> status_;
};
