#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

/// One player's progress as the server keeps it: the owner, six stored values exactly as a device stored them, and a
/// tag of the server's, separated by ";".
struct CloudRecord {
    /// The keys of the six values, in the order of their fields.
    static const std::vector<std::string>& keys();

    /// Nothing when fields are missing or the record names no owner.
    static std::optional<CloudRecord> parse(const std::string& text);

    /// Nothing when the server holds no value for the key, or a damaged one.
    std::optional<std::string> decoded(const std::string& key) const;
    /// 0 in those cases.
    int number(const std::string& key) const;
    /// Whether every value that the server holds can be read.
    bool isIntact() const;

    std::string owner;
    /// Still scrambled, and only for the keys that have a value.
    std::map<std::string, std::string> values;
    std::string serverTag;
};
