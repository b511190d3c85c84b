#pragma once

#include <memory>

#include "engine/io/Store.h"

namespace engine {

/// The store on disk: `save.db` in the data folder, with one row of the table `entries` for each key. It holds
/// the folder's lock for as long as it lives, so that two games never write over each other's progress.
class SqliteStore : public Store {
public:
    /// Null, with one line in `error`, when the folder cannot be written or is in use. A damaged file is set
    /// aside under another name, and the store starts empty.
    static std::unique_ptr<SqliteStore> open(const std::string& folder, std::string& error);
    ~SqliteStore() override;

protected:
    bool commit(const Changes& changes) override;

private:
    struct Connection;

    SqliteStore(std::unique_ptr<Connection> connection, Entries entries);

    std::unique_ptr<Connection> connection_;
};

}  // namespace engine
