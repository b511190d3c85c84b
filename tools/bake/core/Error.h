#pragma once

#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace bake {

/// A failure that already names the place in the sources where it arose.
class SourceError : public std::runtime_error {
public:
    SourceError(const std::string& place, const std::string& reason) : std::runtime_error(place + ": " + reason) {}

    /// An earlier failure, with a further line on how the bake came to it.
    SourceError(const std::exception& cause, const std::string& trail)
        : std::runtime_error(cause.what() + ("\n    " + trail)) {}
};

/// A line of a source file, as messages name it.
inline std::string placeOf(const std::string& file, int line) {
    return file + ":" + std::to_string(line);
}

/// Runs the work, and names this place in whatever it throws.
template <class Work>
void blaming(const std::string& place, Work&& work) {
    try {
        work();
    } catch (const std::exception& error) {
        throw SourceError(place, error.what());
    }
}

/// Collects failures from any thread, so that one bad source does not hide the others.
class Problems {
public:
    /// Runs the work and notes what it throws. Returns whether it succeeded.
    template <class Work>
    bool attempt(Work&& work) {
        try {
            work();
            return true;
        } catch (const std::exception& error) {
            const std::lock_guard lock(mutex_);
            messages_.emplace_back(error.what());
            return false;
        }
    }

    const std::vector<std::string>& messages() const { return messages_; }
    bool empty() const { return messages_.empty(); }

private:
    std::mutex mutex_;
    std::vector<std::string> messages_;
};

}  // namespace bake
