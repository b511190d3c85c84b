/*
 * Keeps the saved game as key and value rows in an SQLite file inside a folder that is locked
 * against a second game. open() takes the lock, checks the file and reads its rows into memory; a
 * damaged file is renamed and a new one begun. After that, commit() writes each set of changes in
 * one transaction. The helpers pass on SQLite's result codes, where SQLITE_OK is 0, so a result
 * that tests true is a failure.
 */
#include "engine/backends/desktop/SqliteStore.h"

#include <sqlite3.h>
#include <sys/file.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/backends/desktop/Owned.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using LockFile = Owned<std::FILE, std::fclose>;
using Database = Owned<sqlite3, sqlite3_close>;
using Row = std::vector<std::string>;

/// A frame should not wait longer than this for some other program that has the file open.
constexpr int kBusyMilliseconds = 100;

/// Runs one statement, adds its rows to `rows` if given, and gives SQLite's result code.
int execute(sqlite3* database, const char* sql, const Row& parameters = {}, std::vector<Row>* rows = nullptr) {
    sqlite3_stmt* prepared = nullptr;
    int result = sqlite3_prepare_v2(database, sql, -1, &prepared, nullptr);
    if (result != SQLITE_OK) return result;
    const Owned<sqlite3_stmt, sqlite3_finalize> statement(prepared);

    int index = 0;
    for (const std::string& parameter : parameters) {
        // SQLITE_STATIC makes no copy: the strings have to outlive the statement, as they do here.
        // The length is passed, so a zero byte inside a value survives.
        sqlite3_bind_text(prepared, ++index, parameter.data(), static_cast<int>(parameter.size()), SQLITE_STATIC);
    }
    while ((result = sqlite3_step(prepared)) == SQLITE_ROW) {
        if (!rows) continue;
        Row& row = rows->emplace_back();
        for (int column = 0; column < sqlite3_column_count(prepared); ++column) {
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(prepared, column));
            row.emplace_back(bytes, bytes + sqlite3_column_bytes(prepared, column));
        }
    }
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

LockFile lockFolder(const std::string& folder, std::string& error) {
    std::error_code failure;
    fs::create_directories(folder, failure);
    // Append mode leaves an existing file as it is, and the e closes it in programs started from
    // here, which would otherwise go on holding the lock. The system drops the lock when the
    // process dies, so a crash frees it too.
    LockFile lock(failure ? nullptr : std::fopen((folder + "/save.lock").c_str(), "ae"));
    if (!lock) {
        error =
            "cannot write to the data directory " + folder + ": " + std::strerror(failure ? failure.value() : errno);
    } else if (flock(fileno(lock.get()), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        error = "the game is already running with the data directory " + folder;
        lock.reset();
    }
    return lock;
}

/// Looks the file over before anything is written to it, makes it ready for writing and reads it.
int load(sqlite3* database, Store::Entries& entries) {
    // SQLite can open a write-protected file for reading only without reporting an error.
    // meansDamage() does not count this code, so the file stays in place.
    if (sqlite3_db_readonly(database, "main") == 1) return SQLITE_READONLY;
    sqlite3_busy_timeout(database, kBusyMilliseconds);

    std::vector<Row> findings;
    if (const int result = execute(database, "PRAGMA integrity_check", {}, &findings)) return result;
    if (findings != std::vector<Row>{{"ok"}}) return SQLITE_CORRUPT;

    // The game flushes after nearly every write. In this mode a commit survives the death of the process
    // without waiting for the disk.
    for (const char* sql : {"PRAGMA journal_mode = WAL", "PRAGMA synchronous = NORMAL",
                            "CREATE TABLE IF NOT EXISTS entries(key TEXT PRIMARY KEY, value TEXT NOT NULL)"}) {
        if (const int result = execute(database, sql)) return result;
    }
    std::vector<Row> rows;
    if (const int result = execute(database, "SELECT key, value FROM entries", {}, &rows)) return result;
    // Filled only once every step has succeeded, so a failed load leaves entries empty for a
    // second attempt.
    for (const Row& row : rows) entries[row[0]] = row[1];
    return SQLITE_OK;
}

int openDatabase(const std::string& path, Database& database, Store::Entries& entries) {
    sqlite3* opened = nullptr;
    int result = sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite may give a handle even when opening fails, and that has to be closed as well.
    database.reset(opened);
    if (result == SQLITE_OK) result = load(opened, entries);
    if (result != SQLITE_OK && opened) {
        // Closing must leave a file that we could not read, and its log, as they were.
        sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        database.reset();
    }
    return result;
}

/// A plain error here means a table that is not ours.
bool meansDamage(int result) {
    // For example, an entries table with other columns passes CREATE TABLE IF NOT EXISTS, and then
    // the SELECT gives SQLITE_ERROR.
    return result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
}

bool setAside(const std::string& path) {
    std::error_code failure;
    std::string newPath = path + ".damaged";
    // For save.db the names are save.db.damaged, save.db.damaged-2, save.db.damaged-3 and so on,
    // so earlier copies are not overwritten.
    for (int number = 2; fs::exists(newPath, failure); ++number) newPath = path + ".damaged-" + std::to_string(number);
    fs::rename(path, newPath, failure);
    if (failure) return false;
    // The old log must not be left for the new file to pick up, and the damaged one needs it under
    // its new name. Either companion may be absent, so failures are ignored.
    for (const char* companion : {"-wal", "-shm"}) fs::rename(path + companion, newPath + companion, failure);
    logLine("The saved game is damaged. It has been kept as %s, and the game starts afresh.", newPath.c_str());
    return true;
}

int write(sqlite3* database, const Store::Changes& changes) {
    // IMMEDIATE takes the write lock now, so another writer shows up here and not halfway through.
    if (const int result = execute(database, "BEGIN IMMEDIATE")) return result;
    for (const auto& [key, value] : changes) {
        const int result = value ? execute(database, "REPLACE INTO entries(key, value) VALUES(?, ?)", {key, *value})
                                 : execute(database, "DELETE FROM entries WHERE key = ?", {key});
        if (result != SQLITE_OK) return result;
    }
    return execute(database, "COMMIT");
}

}  // namespace

struct SqliteStore::Connection {
    // Members are destroyed in reverse, so the database is closed before the lock is released.
    LockFile lock;
    Database database;
};

std::unique_ptr<SqliteStore> SqliteStore::open(const std::string& folder, std::string& error) {
    auto connection = std::make_unique<Connection>();
    connection->lock = lockFolder(folder, error);
    if (!connection->lock) return nullptr;

    const std::string path = fs::absolute(folder) / "save.db";
    Entries entries;
    int result = openDatabase(path, connection->database, entries);
    if (meansDamage(result) && setAside(path)) result = openDatabase(path, connection->database, entries);
    if (result != SQLITE_OK) {
        error = "cannot use the saved game " + path + ": " + sqlite3_errstr(result);
        return nullptr;
    }
    return std::unique_ptr<SqliteStore>(new SqliteStore(std::move(connection), std::move(entries)));
}

SqliteStore::SqliteStore(std::unique_ptr<Connection> connection, Entries entries)
    : Store(std::move(entries)), connection_(std::move(connection)) {}

SqliteStore::~SqliteStore() = default;

bool SqliteStore::commit(const Changes& changes) {
    sqlite3* database = connection_->database.get();
    const int result = write(database, changes);
    if (result == SQLITE_OK) return true;
    logLine("The game could not be saved and will try again: %s", sqlite3_errstr(result));
    // write() leaves its transaction open when a step fails, and the next BEGIN would fail inside
    // it. If BEGIN itself failed there is nothing to roll back, and the error from this statement
    // is ignored.
    execute(database, "ROLLBACK");
    return false;
}

}  // namespace engine
