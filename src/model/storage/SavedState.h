#pragma once

#include <string>
#include <vector>

#include "model/storage/SimpleXORUserDefaults.h"

/// Shorthand for the model's own use of the saved state. A `set` waits for the next `flush`, so that entries which
/// belong together reach the disk together; a `commit` is a `set` and a `flush`. The screens that pay use `Together`.
namespace saved {

/// What a text entry reads as when it holds nothing.
inline constexpr auto kNone = "NONE";

inline int number(const std::string& key, int fallback = 0) {
    return SimpleXORUserDefaults::getEncodedIntForKey(key, fallback);
}
inline bool flag(const std::string& key, bool fallback = false) {
    return SimpleXORUserDefaults::getEncodedBoolForKey(key, fallback);
}
inline long time(const std::string& key, long fallback = 0) {
    return SimpleXORUserDefaults::getEncodedTimeForKey(key, fallback);
}
inline std::string text(const std::string& key, const std::string& fallback = "") {
    return SimpleXORUserDefaults::getEncodedStringForKey(key, fallback);
}
/// The text of a list or a map, in which "NONE" stands for no elements.
std::string elements(const std::string& key);
std::vector<int> numbers(const std::string& key);
/// The stored number; a missing one is stored as `initial` first.
int numberOrStart(const std::string& key, int initial);

void set(const std::string& key, int value);
void set(const std::string& key, bool value);
void set(const std::string& key, long value);
void set(const std::string& key, const char* value);
void set(const std::string& key, const std::string& value);
void set(const std::string& key, const std::vector<int>& values);
/// Commits what was set, unless a `Together` is open: then its end does.
void flush();

/// While one lives, flushes wait, and the last one to end flushes once: what it covers reaches the disk whole or not at
/// all. A prize and the mark that it was taken belong together, else a kill between them loses or doubles it.
class Together {
public:
    Together();
    ~Together();
    Together(const Together&) = delete;
    Together& operator=(const Together&) = delete;

private:
    int exceptions_;
};

template <typename Value>
void commit(const std::string& key, const Value& value) {
    set(key, value);
    flush();
}

/// The key of one event's entry.
std::string eventKey(const std::string& key, int event);

}  // namespace saved
