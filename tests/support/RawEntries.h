/*
 * Gives a test its own SQLite connection to a save database, to plant or inspect rows directly.
 * Put and Get go through Prepare and Bind, step their statement once and finalize it, while Run
 * takes plain SQL without parameters.
 */
#pragma once

#include <sqlite3.h>

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace testsupport {

// The save file's entries table read and written by SQLite alone: the bytes on disk, with none of
// the save file's own code in between.
class RawEntries {
public:
    explicit RawEntries(const std::filesystem::path& path) {
        if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK) {
            // SQLite hands back a connection even when opening fails. The message belongs to it,
            // so it is copied before the close, and the close happens here because a throwing
            // constructor never reaches the destructor.
            const std::string message = sqlite3_errmsg(db_);
            sqlite3_close_v2(db_);
            throw std::runtime_error("cannot open " + path.string() + ": " + message);
        }
    }
    ~RawEntries() { sqlite3_close_v2(db_); }
    RawEntries(const RawEntries&) = delete;
    RawEntries& operator=(const RawEntries&) = delete;

    void Run(const char* sql) {
        if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
            throw std::runtime_error(sqlite3_errmsg(db_));
        }
    }

    void Put(const std::string& key, const std::string& text) {
        sqlite3_stmt* stmt = Prepare(
            "INSERT INTO entries (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET "
            "value = excluded.value");
        Bind(stmt, 1, key);
        Bind(stmt, 2, text);
        const int rc = sqlite3_step(stmt);
        // Finalized before the result is checked, so the throw below cannot leak the statement.
        sqlite3_finalize(stmt);
        if (rc != SQLITE_DONE) {
            throw std::runtime_error(sqlite3_errmsg(db_));
        }
    }

    // The value stored under the key; empty when there is none.
    std::string Get(const std::string& key) {
        sqlite3_stmt* stmt = Prepare("SELECT value FROM entries WHERE key = ?1");
        Bind(stmt, 1, key);
        std::string text;
        if (sqlite3_step(stmt) == SQLITE_ROW) {
            // Copies by byte count, so embedded zero bytes survive, and does so before finalize
            // makes the column pointer invalid.
            text.assign(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)),
                        static_cast<std::size_t>(sqlite3_column_bytes(stmt, 0)));
        }
        sqlite3_finalize(stmt);
        return text;
    }

private:
    sqlite3_stmt* Prepare(const char* sql) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr) != SQLITE_OK) {
            throw std::runtime_error(sqlite3_errmsg(db_));
        }
        return stmt;
    }

    static void Bind(sqlite3_stmt* stmt, int index, const std::string& text) {
        // SQLITE_STATIC means SQLite keeps the pointer without copying, so the string must outlive
        // the statement's use. Parameter indexes start at 1.
        sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }

    sqlite3* db_ = nullptr;
};

}  // namespace testsupport
