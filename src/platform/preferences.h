#pragma once
/// The player's saved keys: integers, floats and texts by name, kept in memory and written to an SQLite file.
///
/// Reads never touch the disk. Changes stay in memory until `commit`, which writes every change since the last
/// commit in one transaction, so a step's writes land whole or not at all even if the process dies mid-way. A
/// commit that cannot be written is logged and reported, and its changes stay pending for the next one.
///
/// Each key holds one type at a time; reading it as another type, or reading a missing key, gives the caller's
/// default. A float that is not a number is not kept (SQLite has no place for it) and reads back as missing.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

using PreferenceValue = std::variant<std::int64_t, double, std::string>;

class Preferences {
public:
    /// Opens the store in `file`, creating it when missing. A damaged or unreadable file is moved aside to a new
    /// name beside it, the player is told, and a fresh store is made; the old file is never overwritten or deleted.
    /// When no file can be opened at all the store works in memory and every commit fails until one can.
    explicit Preferences(std::filesystem::path file);
    /// Commits what is still pending.
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    std::int64_t getInt(std::string_view key, std::int64_t fallback = 0) const;
    double getFloat(std::string_view key, double fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;

    void setInt(std::string_view key, std::int64_t value) { set(key, value); }
    void setFloat(std::string_view key, double value) { set(key, value); }
    void setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }

    /// The key's value whatever its type, for tools that speak JSON.
    std::optional<PreferenceValue> find(std::string_view key) const;
    void set(std::string_view key, PreferenceValue value);

    bool has(std::string_view key) const;
    void erase(std::string_view key);
    void eraseAll();
    /// Every key, in order.
    std::vector<std::string> keys() const;

    /// Whether there are changes that no commit has written yet.
    bool dirty() const { return clearAll_ || !pending_.empty(); }
    /// Writes the pending changes in one transaction. False, with the error logged, when they could not be written.
    bool commit();

    const std::filesystem::path& file() const { return file_; }

private:
    struct Database;

    void openDatabase();
    bool writePending();

    std::filesystem::path file_;
    std::unique_ptr<Database> database_;
    std::map<std::string, PreferenceValue, std::less<>> values_;
    std::map<std::string, std::optional<PreferenceValue>, std::less<>> pending_;  // empty: erased
    bool clearAll_ = false;
};

}  // namespace platform
