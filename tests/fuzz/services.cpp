#include "services.h"

#include "engine/core/log.h"
#include "foundation/data_manager.h"

#include <stdlib.h>

#include <stdexcept>
#include <string>

namespace fuzz {

namespace fs = std::filesystem;

constexpr double fixedNow = 1'800'000'000;  // a fixed instant, so that an input reads the same every time

Services& Services::get() {
    static Services services;
    return services;
}

Services::Services() {
    // The fuzzers feed thousands of bad inputs a second; each error is still recorded, not printed.
    engine::log::setPrinted(false);
    auto pattern = (fs::temp_directory_path() / "vantrope-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a scratch folder");
    folder_ = pattern;
    clock_.startAt(fixedNow);
    preferences_.emplace(folder_ / "preferences.db");
    resources_ = std::make_shared<engine::Resources>(std::vector<fs::path>{GAME_DATA_DIR}, fs::path());
    foundation::DataManager::Instance().attach(*resources_, *preferences_, clock_, platform::PlatformId::Android);
    foundation::DataManager::Instance().LocalStaticLoadData();
}

Services::~Services() {
    foundation::DataManager::Instance().detach();
    preferences_.reset();
    std::error_code error;
    fs::remove_all(folder_, error);
}

}  // namespace fuzz
