#include "platform/preferences.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <array>
#include <ctime>
#include <exception>
#include <utility>

#include "engine/core/log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// The value column has no declared type, so SQLite keeps each value as the type it was written with.
constexpr const char* schemaSql =
    "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";
constexpr const char* upsertSql = "INSERT OR REPLACE INTO preferences (key, value) VALUES (?1, ?2)";
constexpr const char* removeSql = "DELETE FROM preferences WHERE key = ?1";
constexpr const char* clearSql = "DELETE FROM preferences";
constexpr const char* loadSql = "SELECT key, value FROM preferences";
constexpr int busyTimeoutMs = 2000;
constexpr std::string_view asideMark = ".damaged-";
// SQLite keeps a write-ahead log and its index beside the file; they belong to it.
constexpr std::string_view companionSuffixes[] = {"-wal", "-shm"};

using Values = std::map<std::string, PreferenceValue, std::less<>>;

/// Why a file could not be opened as a store: damaged files are moved aside, anything else is left alone.
struct OpenFailure {
    bool damaged = false;
    std::string reason;
};

bool isDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

/// Whether the file is there but cannot even be read: a folder in its place, or no permission.
bool isUnreadable(const fs::path& file) {
    std::error_code error;
    if (!fs::exists(file, error)) return false;
    if (!fs::is_regular_file(file, error)) return true;
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return true;
    ::close(fd);
    return false;
}

std::string timeTag() {
    const auto now = std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
    return text;
}

/// A name beside `file` that nothing has yet: "preferences.db.damaged-20270131-235900", then "-2", "-3"...
fs::path freeAsideName(const fs::path& file) {
    const auto base = file.string() + std::string(asideMark) + timeTag();
    std::error_code error;
    auto candidate = fs::path(base);
    for (int n = 2; fs::exists(candidate, error) || fs::exists(candidate.string() + "-wal", error); ++n) {
        candidate = base + "-" + std::to_string(n);
    }
    return candidate;
}

/// Renames the file and its companions to a new name; the name, or nothing when the file could not be moved.
std::optional<fs::path> moveAside(const fs::path& file) {
    const auto aside = freeAsideName(file);
    std::error_code error;
    fs::rename(file, aside, error);
    if (error) {
        engine::log::error("Cannot move the damaged saved game {} aside: {}", file.string(), error.message());
        return std::nullopt;
    }
    for (const auto suffix : companionSuffixes) {
        const fs::path companion = file.string() + std::string(suffix);
        if (fs::exists(companion, error)) fs::rename(companion, aside.string() + std::string(suffix), error);
    }
    return aside;
}

void bindValue(sqlite3_stmt* statement, int index, const PreferenceValue& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) {
        sqlite3_bind_int64(statement, index, *number);
    } else if (const auto* real = std::get_if<double>(&value)) {
        sqlite3_bind_double(statement, index, *real);
    } else {
        const auto& text = std::get<std::string>(value);
        sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
}

std::optional<PreferenceValue> columnValue(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER: return sqlite3_column_int64(statement, column);
        case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
        case SQLITE_TEXT:
        case SQLITE_BLOB: {
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
            return std::string(bytes ? bytes : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
        }
        default: return std::nullopt;
    }
}

}  // namespace

/// One open connection with the statements that commits use.
struct Preferences::Database {
    /// A connection opened together with every value in its file.
    struct Opened {
        std::unique_ptr<Database> database;
        Values values;
    };
    static std::variant<Opened, OpenFailure> open(const fs::path& file);

    sqlite3* handle = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* clear = nullptr;

    Database() = default;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database() {
        for (auto* statement : {upsert, remove, clear}) sqlite3_finalize(statement);
        sqlite3_close(handle);
    }

    std::string lastError() const { return handle ? sqlite3_errmsg(handle) : "out of memory"; }

    int exec(const char* sql) const { return sqlite3_exec(handle, sql, nullptr, nullptr, nullptr); }

    /// Runs a statement to its end, leaving it ready for the next use.
    int run(sqlite3_stmt* statement) const {
        const int result = sqlite3_step(statement);
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        return result == SQLITE_DONE ? SQLITE_OK : result;
    }

    /// The text rows of a pragma such as the integrity check.
    int rows(const char* sql, std::vector<std::string>& out) const {
        return sqlite3_exec(
            handle, sql,
            [](void* list, int, char** values, char**) {
                static_cast<std::vector<std::string>*>(list)->emplace_back(values[0] ? values[0] : "");
                return 0;
            },
            &out, nullptr);
    }

    int load(Values& values) const {
        sqlite3_stmt* statement = nullptr;
        int result = sqlite3_prepare_v2(handle, loadSql, -1, &statement, nullptr);
        while (result == SQLITE_OK && (result = sqlite3_step(statement)) == SQLITE_ROW) {
            const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            auto value = columnValue(statement, 1);
            // The key is read by its length, as it was written: a key may hold a NUL byte.
            if (key && value)
                values.insert_or_assign(std::string(key, std::size_t(sqlite3_column_bytes(statement, 0))),
                                        std::move(*value));
            result = SQLITE_OK;
        }
        sqlite3_finalize(statement);
        return result == SQLITE_DONE ? SQLITE_OK : result;
    }
};

Preferences::Preferences(fs::path file) : file_(std::move(file)) {
    openDatabase();
}

// A failure here cannot be reported to anyone, and must not end the process while it unwinds.
Preferences::~Preferences() {
    try {
        if (dirty()) commit();
    } catch (const std::exception& error) {
        engine::log::error("Cannot save the game to {} on closing: {}", file_.string(), error.what());
    } catch (...) {
        engine::log::error("Cannot save the game to {} on closing", file_.string());
    }
}

std::int64_t Preferences::getInt(std::string_view key, std::int64_t fallback) const {
    const auto found = values_.find(key);
    const auto* value = found == values_.end() ? nullptr : std::get_if<std::int64_t>(&found->second);
    return value ? *value : fallback;
}

double Preferences::getFloat(std::string_view key, double fallback) const {
    const auto found = values_.find(key);
    const auto* value = found == values_.end() ? nullptr : std::get_if<double>(&found->second);
    return value ? *value : fallback;
}

std::string Preferences::getString(std::string_view key, std::string_view fallback) const {
    const auto found = values_.find(key);
    const auto* value = found == values_.end() ? nullptr : std::get_if<std::string>(&found->second);
    return value ? *value : std::string(fallback);
}

std::optional<PreferenceValue> Preferences::find(std::string_view key) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

void Preferences::set(std::string_view key, PreferenceValue value) {
    const auto found = values_.find(key);
    if (found != values_.end() && found->second == value) return;
    values_.insert_or_assign(std::string(key), value);
    pending_.insert_or_assign(std::string(key), std::move(value));
}

bool Preferences::has(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void Preferences::erase(std::string_view key) {
    const auto found = values_.find(key);
    if (found == values_.end()) return;
    values_.erase(found);
    pending_.insert_or_assign(std::string(key), std::nullopt);
}

void Preferences::eraseAll() {
    values_.clear();
    pending_.clear();
    clearAll_ = true;
}

std::vector<std::string> Preferences::keys() const {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    for (const auto& entry : values_) keys.push_back(entry.first);
    return keys;
}

bool Preferences::commit() {
    if (!dirty()) return true;
    if (!database_) openDatabase();
    if (database_ && writePending()) {
        pending_.clear();
        clearAll_ = false;
        return true;
    }
    return false;
}

bool Preferences::writePending() {
    auto& db = *database_;
    int result = db.exec("BEGIN IMMEDIATE");
    if (result == SQLITE_OK && clearAll_) result = db.run(db.clear);
    for (auto change = pending_.begin(); result == SQLITE_OK && change != pending_.end(); ++change) {
        auto* statement = change->second ? db.upsert : db.remove;
        sqlite3_bind_text(statement, 1, change->first.data(), static_cast<int>(change->first.size()), SQLITE_STATIC);
        if (change->second) bindValue(statement, 2, *change->second);
        result = db.run(statement);
    }
    if (result == SQLITE_OK) result = db.exec("COMMIT");
    if (result == SQLITE_OK) return true;

    const auto reason = db.lastError();
    db.exec("ROLLBACK");  // may find the transaction already undone; either way nothing of it stays
    engine::log::error("Cannot save the game to {}: {}; {} changes are kept for the next try", file_.string(), reason,
                       pending_.size() + (clearAll_ ? 1 : 0));
    return false;
}

/// Opens `file` as a store and reads every value, or says why it could not.
std::variant<Preferences::Database::Opened, OpenFailure> Preferences::Database::open(const fs::path& file) {
    Opened opened{std::make_unique<Database>(), {}};
    auto& db = *opened.database;
    const auto fail = [&db](int code) { return OpenFailure{isDamage(code), db.lastError()}; };

    int result = sqlite3_open_v2(file.c_str(), &db.handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (result != SQLITE_OK) return fail(result);
    sqlite3_extended_result_codes(db.handle, 1);
    sqlite3_busy_timeout(db.handle, busyTimeoutMs);

    std::vector<std::string> check;
    if ((result = db.rows("PRAGMA quick_check", check)) != SQLITE_OK) return fail(result);
    if (check.size() != 1 || check.front() != "ok") {
        return OpenFailure{true, check.empty() ? "the check found nothing" : check.front()};
    }
    std::vector<std::string> mode;
    if ((result = db.rows("PRAGMA journal_mode=WAL", mode)) != SQLITE_OK) return fail(result);
    if (mode.empty() || mode.front() != "wal") engine::log::info("{} is kept without a write-ahead log", file.string());
    // Every commit reaches the disk before it returns, so a saved grant survives a power cut as well.
    if ((result = db.exec("PRAGMA synchronous=FULL")) != SQLITE_OK) return fail(result);
    if ((result = db.exec(schemaSql)) != SQLITE_OK) return fail(result);
    const std::array<std::pair<const char*, sqlite3_stmt**>, 3> statements{
        {{upsertSql, &db.upsert}, {removeSql, &db.remove}, {clearSql, &db.clear}}};
    for (const auto& [sql, statement] : statements) {
        // A table of another shape fails here, and is as unusable as a broken page.
        if ((result = sqlite3_prepare_v2(db.handle, sql, -1, statement, nullptr)) != SQLITE_OK) {
            return OpenFailure{isDamage(result) || (result & 0xff) == SQLITE_ERROR, db.lastError()};
        }
    }
    if ((result = db.load(opened.values)) != SQLITE_OK) return fail(result);
    return opened;
}

void Preferences::openDatabase() {
    const bool unreadable = isUnreadable(file_);
    auto attempt = unreadable ? std::variant<Database::Opened, OpenFailure>(OpenFailure{true, "it cannot be read"})
                              : Database::open(file_);
    if (auto* failure = std::get_if<OpenFailure>(&attempt); failure && failure->damaged) {
        const auto aside = moveAside(file_);
        if (!aside) return;
        engine::log::error("The saved game {} is damaged ({}); it was moved to {} and a new one is started",
                           file_.string(), failure->reason, aside->string());
        attempt = Database::open(file_);
    }
    if (auto* failure = std::get_if<OpenFailure>(&attempt)) {
        engine::log::error("Cannot open the saved game {}: {}; nothing is saved until it can be", file_.string(),
                           failure->reason);
        return;
    }
    auto& opened = std::get<Database::Opened>(attempt);
    database_ = std::move(opened.database);
    if (values_.empty() && pending_.empty() && !clearAll_) values_ = std::move(opened.values);
}

}  // namespace platform
