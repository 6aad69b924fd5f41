#pragma once
/// The small services a phone gives an app: who it runs on, the system language, links, quitting and vibration.
///
/// Vibrations and opened links are recorded in memory, for tests, and logged.
#include <string>
#include <string_view>
#include <vector>

#include "platform/host_config.h"

namespace platform {

class AppServices {
public:
    /// `opensLinks` false keeps links in the record only: tools and tests start no browser.
    AppServices(const HostConfig& config, std::string bundleId, bool opensLinks = true);

    PlatformId platform() const { return platform_; }
    const std::string& bundleId() const { return bundleId_; }
    /// Whether the device counts as online; the host file decides.
    bool internetReachable() const { return online_; }
    /// Tools and tests take the device on and off line.
    void setInternetReachable(bool online) { online_ = online; }

    /// The system language as a short code: "fr" for "fr_FR.UTF-8"; Chinese keeps its region, "zh_TW". Read from
    /// `LANGUAGE`, `LC_ALL` and `LANG`, the first that names a language; "en" when none does.
    static std::string systemLanguage();
    /// The code of one locale name, or an empty text for "C", "POSIX" or nothing.
    static std::string languageOfLocale(std::string_view locale);

    /// Opens an http or https link in the browser. Any other address is refused, logged, and false.
    bool openUrl(std::string_view url);

    /// The native quit request (the back button on a phone).
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    void vibrate();

    /// What the services did, one line for each: "vibrate", "open https://...".
    const std::vector<std::string>& record() const { return record_; }

private:
    PlatformId platform_;
    bool online_;
    std::string bundleId_;
    bool opensLinks_;
    bool quitRequested_ = false;
    std::vector<std::string> record_;
};

}  // namespace platform
