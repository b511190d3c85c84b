/*
 * Puts typed reads and writes on top of `SimpleXORUserDefaults` and decides when the store is
 * flushed. `flush` and the end of a `Together` look at one counter of open `Together` objects, so
 * nested ones leave the flush to the last to end.
 */
#include "model/storage/SavedState.h"

#include <exception>

#include "engine/core/Services.h"
#include "engine/io/Store.h"
#include "model/utilities/StringUtilities.h"

namespace saved {

std::string elements(const std::string& key) {
    const std::string stored = text(key);
    return stored == kNone ? "" : stored;
}

std::vector<int> numbers(const std::string& key) {
    return StringUtilities::splitToInt(elements(key), ",");
}

// The start value is committed at once, so later calls return the same number even if they pass
// another `initial`.
int numberOrStart(const std::string& key, int initial) {
    const std::string stored = text(key);
    if (!stored.empty()) return StringUtilities::stringToInt(stored);
    commit(key, initial);
    return initial;
}

void set(const std::string& key, int value) {
    SimpleXORUserDefaults::setEncodedIntForKey(key, value);
}

void set(const std::string& key, bool value) {
    SimpleXORUserDefaults::setEncodedBoolForKey(key, value);
}

void set(const std::string& key, long value) {
    SimpleXORUserDefaults::setEncodedTimeForKey(key, value);
}

// Without this overload a string literal would be stored as a bool, a conversion that C++ prefers
// to building a `std::string`.
void set(const std::string& key, const char* value) {
    set(key, std::string(value));
}

void set(const std::string& key, const std::string& value) {
    SimpleXORUserDefaults::setEncodedStringForKey(key, value);
}

void set(const std::string& key, const std::vector<int>& values) {
    set(key, StringUtilities::serializeVector(values, ","));
}

namespace {

int openTogethers = 0;

}  // namespace

void flush() {
    if (openTogethers == 0) engine::store().flush();
}

// Counting the exceptions already in flight lets a `Together` created during unwinding still flush
// when it ends normally.
Together::Together() : exceptions_(std::uncaught_exceptions()) {
    ++openTogethers;
}

Together::~Together() {
    // Cut short by an exception, it commits nothing, as a kill would.
    if (--openTogethers == 0 && std::uncaught_exceptions() <= exceptions_) engine::store().flush();
}

std::string eventKey(const std::string& key, int event) {
    return key + "_" + std::to_string(event);
}

}  // namespace saved
