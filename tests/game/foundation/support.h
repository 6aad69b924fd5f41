#pragma once
// What the foundation tests share: a scratch folder, a time zone for one test, and the services that the data
// manager borrows, lent for one test and taken back at its end.
#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "foundation/data_manager.h"
#include "platform/preferences.h"
#include "platform/wall_clock.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace foundation::test {

namespace fs = std::filesystem;

inline const fs::path gameData = GAME_DATA_DIR;
inline const fs::path fixtures = fs::path(TEST_DATA_DIR) / "foundation";

/// A new empty folder, removed with everything in it at the end of the test.
class TemporaryFolder {
public:
    TemporaryFolder() {
        auto pattern = (fs::temp_directory_path() / "vantrope-foundation-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
        path_ = pattern;
    }
    ~TemporaryFolder() {
        std::error_code error;
        fs::remove_all(path_, error);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

/// The process's time zone, changed until the end of the scope.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) {
        if (const char* old = getenv("TZ")) old_ = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ScopedTimeZone() {
        if (old_) {
            setenv("TZ", old_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    std::optional<std::string> old_;
};

inline std::shared_ptr<engine::Resources> resourcesOver(std::vector<fs::path> folders) {
    return std::make_shared<engine::Resources>(std::move(folders), fs::path());
}

/// The data manager with an empty store, the shipped data and a clock of its own, for one test. It fails the test
/// on any error line that the test did not take.
class LentServices : public ::testing::Test {
protected:
    LentServices() : preferences(folder.path() / "preferences.db") {
        engine::log::takeErrors();
        engine::log::setPrinted(false);
        lend(platform::PlatformId::Android);
    }
    ~LentServices() override {
        DataManager::Instance().detach();
        engine::log::setPrinted(true);
        EXPECT_EQ(engine::log::takeErrors(), std::vector<std::string>());
    }

    void lend(platform::PlatformId platform) {
        DataManager::Instance().attach(*resources, preferences, clock, platform);
    }
    DataManager& data() { return DataManager::Instance(); }

    TemporaryFolder folder;
    platform::Preferences preferences;
    platform::WallClock clock;
    std::shared_ptr<engine::Resources> resources = resourcesOver({gameData});
};

}  // namespace foundation::test
