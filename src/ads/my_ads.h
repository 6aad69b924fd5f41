#pragma once
/// The house's promotion of its other games: the list fetched from the promotion address at start (again every
/// 10 s while it is empty), the icons fetched one by one (failed ones again every 2 s), and the rotation of the
/// game that the house-ad places show, advanced every 7 s once every icon is settled. Lives on the persistent host;
/// `Instance` finds or makes it. With no promotion address nothing is ever asked for and the list stays empty.
///
///     ads::MyAds& house = ads::MyAds::GetInstance();
///     if (house.listLoaded()) house.ClickMyads();  // opens the shown game's page, or "Please connect network!"
///
/// On the desktop no promoted game ever counts as installed: there is no package manager to ask.
#include "ads/promotion_list.h"
#include "foundation/ddol_singleton.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class HttpRequest;
}

namespace ads {

class MyAds final : public foundation::DDOLSingleton<MyAds> {
public:
    static MyAds& GetInstance() { return Instance(); }

    static constexpr float listRetrySeconds = 10, iconRetrySeconds = 2, rotationSeconds = 7;
    static constexpr int _SHOW_TOP_RIGHT = 0, _SHOW_MIDLE_RIGHT = 1, _SHOW_MIDLE_MAIN = 2, _SHOW_Banner = 3;

    void start() override;
    void update() override;

    const std::vector<PromotedApp>& apps() const { return MyAdsClass; }
    bool listLoaded() const { return !MyAdsClass.empty(); }
    /// Whether the icon of game `id` arrived and passed its checks.
    bool iconLoaded(int id) const;
    /// The name of the picture made from game `id`'s downloaded icon, once it has arrived.
    static std::string iconPicture(int id);
    /// Every icon has arrived or been refused, so the rotation runs.
    bool iconsSettled() const;
    int _indexAds = 0;    // the game shown in the rotating places
    int idadsbanner = 0;  // the game shown in the house banner

    /// Opens the page of the game in the rotating places, or of the banner's; offline or without a list, the
    /// toast "Please connect network!".
    void ClickMyads();
    void ClickMyadsBanner();
    /// Opens game `id`'s page and remembers that the player went there.
    void openApp(int id);
    /// The desktop has no package manager: no game counts as installed, and none can be launched.
    bool IsCheckAppInstall(int id) const;
    void CheckAppInstall(int id);
    int IndexShowAdsAfterCheckInstall(int start) const;

    /// The house banner's place: shown only while the list has a game to show.
    void ShowBanner();
    void HideBanner();
    bool bannerShown() const { return bannerShown_; }
    void Show(int slot);
    void Hide(int slot);
    void HideAll();

private:
    void startList();
    void takeList();
    void startIcons();
    void takeIcons();
    void advance();
    std::vector<bool> installedFlags() const;

    std::vector<PromotedApp> MyAdsClass;
    std::vector<int> _StateSave;
    enum class Icon { missing, loading, loaded, refused };
    std::vector<Icon> icons_;
    std::vector<std::string> iconBytes_;
    std::vector<std::shared_ptr<const platform::HttpRequest>> iconRequests_;
    std::shared_ptr<const platform::HttpRequest> listRequest_;
    float _timeRefesh = 0;
    bool bannerShown_ = false;
};

}  // namespace ads
