#pragma once
// The data manager as the entries need it: the shipped data, a save in a scratch folder and a fixed clock, made once
// for the process and kept to its end.
#include "engine/resources/resources.h"
#include "platform/preferences.h"
#include "platform/wall_clock.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace fuzz {

class Services {
public:
    /// The services of the process, attached to the data manager with its tables loaded on first use.
    static Services& get();

    /// A scratch folder of this process, removed at its end.
    const std::filesystem::path& folder() const { return folder_; }
    platform::Preferences& preferences() { return *preferences_; }
    engine::Resources& resources() { return *resources_; }
    const platform::WallClock& clock() const { return clock_; }

private:
    Services();
    ~Services();

    std::filesystem::path folder_;
    platform::WallClock clock_;
    std::optional<platform::Preferences> preferences_;
    std::shared_ptr<engine::Resources> resources_;
};

}  // namespace fuzz
