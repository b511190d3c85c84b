#include "engine/io/Store.h"

#include <charconv>

namespace engine {

std::string Store::getString(const std::string& key, const std::string& fallback) const {
    const auto found = entries_.find(key);
    return found == entries_.end() ? fallback : found->second;
}

void Store::setString(const std::string& key, const std::string& value) {
    const auto [entry, isNew] = entries_.try_emplace(key, value);
    if (!isNew && entry->second == value) return;
    entry->second = value;
    unflushed_[key] = value;
}

int Store::getInteger(const std::string& key, int fallback) const {
    const std::string text = getString(key);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}

void Store::setInteger(const std::string& key, int value) {
    setString(key, std::to_string(value));
}

void Store::remove(const std::string& key) {
    if (entries_.erase(key) > 0) unflushed_[key] = std::nullopt;
}

bool Store::flush() {
    if (!unflushed_.empty() && !commit(unflushed_)) return false;
    unflushed_.clear();
    return true;
}

}  // namespace engine
