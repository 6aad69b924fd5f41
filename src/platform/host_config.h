#pragma once
/// What the desktop pretends about the phone it stands in for, read from the `host.json` that the app ships.
///
/// A missing file gives the defaults: the Android platform, offline, no remote address (so no request leaves the
/// machine), no ad ids, no ad fill, and the developer unlock word "vexq". Every key of the file is optional, but an
/// unknown key, a value of the wrong type or a text that is not JSON is an error that names the file.
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

enum class PlatformId { Android, Desktop };

std::string_view platformName(PlatformId platform);

/// The remote addresses that the game may ask for. Empty means that the game never asks.
struct RemoteAddresses {
    std::string data;           // base of the downloadable tables and levels
    std::string timeService;    // a page that answers the network time
    std::string updateCheck;    // the page that says whether a newer version exists
    std::string promotionList;  // the list of the house's other games
    std::string developerPage;  // the page that answers the developer unlock word
    std::string storePage;      // the store's app page, followed by the bundle identifier
    std::string socialPage;
    std::string privacyPage;
    std::string termsPage;
};

/// The ad network's unit ids.
struct AdIds {
    std::string banner;
    std::string interstitial;
    std::string startInterstitial;
    std::string rewarded;
    std::string native;
};

/// Which stand-in ad placements report a fill. Rewarded videos always fill.
struct AdFill {
    bool banner = false;
    bool interstitial = false;
    bool native = false;
};

struct HostConfig {
    PlatformId platform = PlatformId::Android;
    bool online = false;
    RemoteAddresses addresses;
    AdIds adIds;
    AdFill adFill;
    /// The word that the developer page answers to unlock the gift-code panel; never logged.
    std::string developerWord = "vexq";

    /// Reads `file`; `developer` (the `--developer` option) makes the platform Desktop whatever the file says.
    /// Throws `engine::DataError`, naming the file, for a file that cannot be used.
    static HostConfig load(const std::filesystem::path& file, bool developer = false);
    /// The same from a text; `fileName` names it in errors.
    static HostConfig parse(std::string_view text, std::string_view fileName);
};

}  // namespace platform
