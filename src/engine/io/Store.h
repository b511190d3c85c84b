#pragma once

#include <map>
#include <optional>
#include <string>

namespace engine {

/// The key-value store that outlives the process. Reads and writes go to a copy in memory; `flush` commits
/// all that changed since the last one as a single transaction.
class Store {
public:
    using Entries = std::map<std::string, std::string>;
    /// New values by key; a key without a value was removed.
    using Changes = std::map<std::string, std::optional<std::string>>;

    virtual ~Store() = default;

    std::string getString(const std::string& key, const std::string& fallback = "") const;
    void setString(const std::string& key, const std::string& value);
    int getInteger(const std::string& key, int fallback = 0) const;
    void setInteger(const std::string& key, int value);
    void remove(const std::string& key);
    /// False when the write failed; the changes are then tried again by the next flush.
    bool flush();

    const Entries& entries() const { return entries_; }

protected:
    explicit Store(Entries entries) : entries_(std::move(entries)) {}
    virtual bool commit(const Changes& changes) = 0;

private:
    Entries entries_;
    Changes unflushed_;
};

}  // namespace engine
