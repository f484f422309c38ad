#include "platform/save/SaveFile.h"

#include <cstdint>

#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace save {

namespace {

namespace fs = std::filesystem;

// Marks a database as one of ours, so a foreign SQLite file is never mistaken for a save file.
constexpr int kApplicationId = 0x4F52564E;
constexpr int kBusyTimeoutMs = 2000;
constexpr std::string_view kSqliteHeader{"SQLite format 3\0", 16};

struct Connection {
    sqlite3* db = nullptr;
    ~Connection() { sqlite3_close_v2(db); }
};

struct Statics {
    std::optional<fs::path> directory;
    std::map<std::string, std::unique_ptr<Connection>> open;
    std::function<void(const std::string&)> logger;
    std::uint64_t revision = 0;
    // The text of the last save, kept for its room (see SaveFile::Save).
    std::string textBuffer;
};

Statics& State() {
    static Statics statics;
    return statics;
}

void Log(const std::string& line) {
    if (State().logger) {
        State().logger(line);
        return;
    }
    std::cerr << line << std::endl;
}

// A prepared statement that finalises itself.
class Statement {
public:
    Statement(sqlite3* db, std::string_view sql, const std::string& file) : db_(db), file_(file) {
        if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr) !=
            SQLITE_OK) {
            Fail();
        }
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // SQLite reads the text where it is, without a copy: every bound text outlives the statement's
    // steps.
    Statement& Bind(int index, std::string_view text) {
        if (sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()),
                              SQLITE_STATIC) != SQLITE_OK) {
            Fail();
        }
        return *this;
    }
    // True while rows come.
    bool Step() {
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) {
            return true;
        }
        if (rc != SQLITE_DONE) {
            Fail();
        }
        return false;
    }
    // With room to spare past the text's end, for a parser that reads ahead.
    std::string Text(int column, std::size_t spare = 0) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
        if (!text) {
            return std::string();
        }
        const auto size = static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column));
        std::string copy;
        copy.reserve(size + spare);
        copy.assign(text, size);
        return copy;
    }
    int Int(int column) const { return sqlite3_column_int(stmt_, column); }

private:
    [[noreturn]] void Fail() const { throw SaveFileError(file_, sqlite3_errmsg(db_)); }

    sqlite3* db_;
    std::string file_;
    sqlite3_stmt* stmt_ = nullptr;
};

void Execute(sqlite3* db, const char* sql, const std::string& file) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        std::string reason = message ? message : sqlite3_errmsg(db);
        sqlite3_free(message);
        throw SaveFileError(file, reason);
    }
}

// Why an existing file cannot serve as a save file; empty when it can.
struct Unusable {
    std::string reason;
};

bool HasSqliteHeader(const fs::path& path) {
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    if (ec || size == 0) {
        return true;  // absent or empty: SQLite starts a new database
    }
    std::ifstream in(path, std::ios::binary);
    std::string header(kSqliteHeader.size(), '\0');
    in.read(header.data(), static_cast<std::streamsize>(header.size()));
    return in.gcount() == static_cast<std::streamsize>(header.size()) && header == kSqliteHeader;
}

bool IsDamage(int code) {
    code &= 0xff;
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
}

// SQLite's reason with the system's: "unable to open database file" alone does not say why.
std::string FailureText(sqlite3* db) {
    std::string text = sqlite3_errmsg(db);
    if (const int code = sqlite3_system_errno(db); code != 0) {
        text += " (" + std::string(std::strerror(code)) + ")";
    }
    return text;
}

// Whether the file holds the one table Prepare makes, or no table of that name yet. Another
// table under that name would make every save fail for good.
std::optional<Unusable> CheckSchema(sqlite3* db, const std::string& name) {
    Statement kind(db, "SELECT type FROM sqlite_master WHERE name = 'entries'", name);
    if (!kind.Step()) {
        return std::nullopt;
    }
    if (kind.Text(0) != "table") {
        return Unusable{"its entries are not a table"};
    }
    Statement columns(db, "SELECT name, pk FROM pragma_table_info('entries') ORDER BY cid", name);
    std::vector<std::pair<std::string, int>> found;
    while (columns.Step()) {
        found.emplace_back(columns.Text(0), columns.Int(1));
    }
    const std::vector<std::pair<std::string, int>> expected = {{"key", 1}, {"value", 0}};
    if (found != expected) {
        return Unusable{"its entries table has other columns"};
    }
    return std::nullopt;
}

// Checks that an opened database is ours (or new) and intact. Throws SaveFileError for failures
// that say nothing about the file itself, such as a missing permission.
std::optional<Unusable> Inspect(sqlite3* db, const std::string& name) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db,
                                "SELECT (SELECT application_id FROM pragma_application_id), "
                                "(SELECT count(*) FROM sqlite_master)",
                                -1, &stmt, nullptr);
    int applicationId = 0;
    int tables = 0;
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW) {
            applicationId = sqlite3_column_int(stmt, 0);
            tables = sqlite3_column_int(stmt, 1);
            rc = SQLITE_OK;
        }
    }
    sqlite3_finalize(stmt);
    if (rc != SQLITE_OK) {
        if (IsDamage(sqlite3_extended_errcode(db))) {
            return Unusable{sqlite3_errmsg(db)};
        }
        throw SaveFileError(name, FailureText(db));
    }
    if (applicationId != kApplicationId && (applicationId != 0 || tables != 0)) {
        return Unusable{"not a save file of this app"};
    }
    try {
        Statement check(db, "PRAGMA quick_check", name);
        if (check.Step() && check.Text(0) != "ok") {
            return Unusable{"damaged: " + check.Text(0)};
        }
        return CheckSchema(db, name);
    } catch (const SaveFileError& error) {
        if (IsDamage(sqlite3_extended_errcode(db))) {
            return Unusable{error.Reason()};
        }
        throw;
    }
}

void Prepare(sqlite3* db, const std::string& name) {
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    Execute(db, "PRAGMA journal_mode=WAL", name);
    // With the write-ahead log, a committed save outlives a crash of the app; a power cut may lose
    // the last commits but never the file.
    Execute(db, "PRAGMA synchronous=NORMAL", name);
    const std::string schema =
        "BEGIN IMMEDIATE;"
        "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)"
        " WITHOUT ROWID;"
        "PRAGMA application_id=" +
        std::to_string(kApplicationId) + ";COMMIT;";
    Execute(db, schema.c_str(), name);
}

// Opens the file as a save file, or tells why the file on disk cannot be one.
std::unique_ptr<Connection> TryOpen(const fs::path& path, const std::string& name,
                                    std::optional<Unusable>& unusable) {
    if (!HasSqliteHeader(path)) {
        unusable = Unusable{"not a database"};
        return nullptr;
    }
    auto connection = std::make_unique<Connection>();
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    if (sqlite3_open_v2(path.c_str(), &connection->db, flags, nullptr) != SQLITE_OK) {
        throw SaveFileError(name, FailureText(connection->db));
    }
    unusable = Inspect(connection->db, name);
    if (unusable) {
        return nullptr;
    }
    Prepare(connection->db, name);
    return connection;
}

std::string Timestamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// Moves the file (and its journal) to an unused name next to it; nothing is deleted.
fs::path SetAside(const fs::path& path, const std::string& name) {
    const std::string base = path.string() + ".corrupt-" + Timestamp();
    fs::path target = base;
    for (int n = 2; fs::exists(target); ++n) {
        target = base + "-" + std::to_string(n);
    }
    std::error_code failed;
    fs::rename(path, target, failed);
    if (failed) {
        throw SaveFileError(name, "cannot set the unreadable file aside: " + failed.message());
    }
    for (const char* suffix : {"-wal", "-shm"}) {
        fs::path companion = path.string() + suffix;
        std::error_code ec;
        if (fs::exists(companion, ec)) {
            fs::rename(companion, target.string() + suffix, ec);
        }
    }
    return target;
}

fs::path DefaultDirectory() {
    if (const char* dir = std::getenv("ORVENNA_SAVE_DIR"); dir && *dir) {
        return dir;
    }
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) {
        return fs::path(data) / "orvenna";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return fs::path(home) / ".local" / "share" / "orvenna";
    }
    return fs::current_path() / "orvenna";
}

bool IsPlainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\") == std::string::npos && name.find('\0') == std::string::npos;
}

// Opens the file, or sets a file that cannot be a save file aside and starts a new one.
std::unique_ptr<Connection> OpenOrStartAgain(const fs::path& path, const std::string& name) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    if (ec) {
        throw SaveFileError(name, ec.message());
    }
    std::optional<Unusable> unusable;
    auto connection = TryOpen(path, name, unusable);
    if (!unusable) {
        return connection;
    }
    const fs::path kept = SetAside(path, name);
    Log("Save file " + name + " cannot be read (" + unusable->reason + "); kept as " +
        kept.filename().string() + ", starting a new one");
    connection = TryOpen(path, name, unusable);
    if (!connection) {
        throw SaveFileError(name, "cannot start a new save file");
    }
    return connection;
}

// The open database of a file. With create false, nothing when the file does not exist yet, so
// that reads never leave an empty file behind.
sqlite3* Open(const std::string& name, bool create) {
    const fs::path path = SaveFile::Directory() / name;
    auto& open = State().open;
    if (auto found = open.find(path.string()); found != open.end()) {
        return found->second->db;
    }
    if (!create && !fs::exists(path)) {
        return nullptr;
    }
    std::unique_ptr<Connection> connection;
    try {
        connection = OpenOrStartAgain(path, name);
    } catch (const SaveFileError& error) {
        // The file's name alone does not tell the user where to look.
        throw SaveFileError(name, "cannot use the save directory " + path.parent_path().string() +
                                      ": " + error.Reason());
    }
    sqlite3* db = connection->db;
    open.emplace(path.string(), std::move(connection));
    return db;
}

void Close(const fs::path& path) {
    State().open.erase(path.string());
}

}  // namespace

SaveFile::SaveFile(std::string fileName) : name_(std::move(fileName)) {
    if (!IsPlainFileName(name_)) {
        throw SaveFileError(name_, "a save file name must be a plain file name");
    }
}

fs::path SaveFile::Path() const {
    return Directory() / name_;
}

void SaveFile::SaveJson(std::string_view key, const Json& value) const {
    // Text that is not valid UTF-8 is kept with replacement characters rather than losing the
    // whole value.
    SaveText(key, value.dump(-1, ' ', false, Json::error_handler_t::replace));
}

std::string SaveFile::TakeTextBuffer() {
    return std::move(State().textBuffer);
}

void SaveFile::KeepTextBuffer(std::string text) {
    State().textBuffer = std::move(text);
}

void SaveFile::SaveText(std::string_view key, const std::string& text) const {
    sqlite3* db = Open(name_, true);
    Execute(db, "BEGIN IMMEDIATE", name_);
    try {
        Statement upsert(db,
                         "INSERT INTO entries (key, value) VALUES (?1, ?2) "
                         "ON CONFLICT (key) DO UPDATE SET value = excluded.value",
                         name_);
        upsert.Bind(1, key).Bind(2, text).Step();
        Execute(db, "COMMIT", name_);
        ++State().revision;
    } catch (...) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

std::optional<std::string> SaveFile::LoadText(std::string_view key) const {
    sqlite3* db = Open(name_, false);
    if (!db) {
        return std::nullopt;
    }
    try {
        Statement select(db, "SELECT value FROM entries WHERE key = ?1", name_);
        select.Bind(1, key);
        if (!select.Step()) {
            return std::nullopt;
        }
        // The stored text is parsed where it lies, without a padded copy.
        return select.Text(0, StoredDocument::Padding);
    } catch (const SaveFileError& error) {
        // A damaged page or a failing disk: the value cannot be read, as a malformed one.
        throw LoadError(name_, std::string(key), error.Reason());
    }
}

namespace {

// The stored text read by the writing library, which reads every file ever written; for the
// typed loads, the verdict on text the reader's library refused: its error, or the value it
// reads there (a byte-order mark dropped, a huge whole number as a float).
Json ParseWithWriter(const std::string& file, std::string_view key, const std::string& text) {
    Json stored;
    try {
        stored = Json::parse(text);
    } catch (const Json::exception& error) {
        // Numbers no double holds ("1e400") come as the library's range error, not a parse
        // error.
        throw LoadError(file, std::string(key),
                        std::string("stored text is not JSON: ") + error.what());
    }
    try {
        RequireNesting(stored);
    } catch (const ValueError& error) {
        throw LoadError(file, std::string(key), error.what());
    }
    return stored;
}

}  // namespace

std::optional<Json> SaveFile::LoadJson(std::string_view key) const {
    const std::optional<std::string> text = LoadText(key);
    if (!text) {
        return std::nullopt;
    }
    return ParseWithWriter(name_, key, *text);
}

std::unique_ptr<StoredDocument> SaveFile::LoadDocument(std::string_view key) const {
    const std::optional<std::string> text = LoadText(key);
    if (!text) {
        return nullptr;
    }
    if (auto document = StoredDocument::ParseInPlace(*text)) {
        return document;
    }
    try {
        return DocumentOf(ParseWithWriter(name_, key, *text));
    } catch (const ValueError& error) {
        throw LoadError(name_, std::string(key), error.what());
    }
}

bool SaveFile::KeyExists(std::string_view key) const {
    sqlite3* db = Open(name_, false);
    if (!db) {
        return false;
    }
    Statement select(db, "SELECT 1 FROM entries WHERE key = ?1", name_);
    select.Bind(1, key);
    return select.Step();
}

void SaveFile::DeleteKey(std::string_view key) const {
    sqlite3* db = Open(name_, false);
    if (!db) {
        return;
    }
    Statement remove(db, "DELETE FROM entries WHERE key = ?1", name_);
    remove.Bind(1, key).Step();
    ++State().revision;
}

void SaveFile::DeleteFile() const {
    const fs::path path = Path();
    Close(path);
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::error_code ec;
        fs::remove(path.string() + suffix, ec);
        if (ec) {
            throw SaveFileError(name_, "cannot delete: " + ec.message());
        }
    }
    ++State().revision;
}

void SaveFile::SetDirectory(fs::path directory) {
    CloseAll();
    State().directory = std::move(directory);
}

fs::path SaveFile::Directory() {
    if (State().directory) {
        return *State().directory;
    }
    return DefaultDirectory();
}

void SaveFile::SetLogger(std::function<void(const std::string&)> logger) {
    State().logger = std::move(logger);
}

void SaveFile::CloseAll() {
    State().open.clear();
    // A file opened again may have been replaced meanwhile.
    ++State().revision;
}

std::uint64_t SaveFile::Revision() {
    return State().revision;
}

void SaveFile::ResetStatics() {
    CloseAll();
    State().directory.reset();
    State().logger = nullptr;
}

bool KeyExists(std::string_view key) {
    return SaveFile().KeyExists(key);
}

void DeleteKey(std::string_view key) {
    SaveFile().DeleteKey(key);
}

void DeleteFile() {
    SaveFile().DeleteFile();
}

}  // namespace save
