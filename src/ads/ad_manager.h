#pragma once
/// The older ad layer: banner, interstitial, video, native and icon ads asked of native code by numbered commands
/// (`MetaBridge`), and the native side's answers about video availability and shown videos. Its commands go out
/// only on an iPhone, so on this Android edition each operation only keeps its flags; the answers are handled on
/// every platform, so a native side can be attached later.
///
/// It is a scene component on a root of its own: the first one woken publishes itself in `action` and keeps its
/// root across scene loads; a later copy destroys its node.
///
///     ads::AdManager::action->invokeMetaCallback("6,true");  // a video is available
#include "ads/meta_bridge.h"
#include "engine/core/ref.h"

#include <string>

namespace ads {

class AdManager : public MetaBridge {
public:
    static inline engine::Ref<AdManager> action;
    /// The native side reported a video as available.
    static inline bool bIsVideoAd = false;

    /// The answers the native side gives.
    static constexpr int answerVideoAvailable = 6;
    static constexpr int answerVideoShown = 7;

    // The texts of the commands.
    static constexpr const char* mainEmptyMessage = R"({"page":"main", "entry":""})";
    static constexpr const char* mainMessage = R"({"page":"main", "entry":" "})";
    static constexpr const char* homeMessage = R"({"page":"home", "entry":" "})";
    /// The text of a command that places an ad on a rectangle (screen pixels).
    static std::string rectangleMessage(float x, float y, float w, float h);

    void awake() override;
    void start() override;
    void onDestroy() override;

    void ShowAd(const std::string& msg);
    void HideAd();
    void PlatformShowInterstitial();
    void PlatformShowInterstitialSPECIAL();
    void PlatformShowVideo();
    /// Asks whether a video is available; the answer (type 6) shows it at once when `_bOpenVideo` is set. The two
    /// flags are kept on every platform.
    void HasInterAd(bool _bOpenVideo, bool _bCheckShowIcon);
    /// Asks for a rewarded video of kind `iAdType` and marks a reward as pending.
    void OpenPlatformShowVideo(int iAdType);
    void OpenShowVideoManager(int itype);
    void PlatformShowNativeAd(float x, float y, float w, float h);
    void HideNativeAd();
    void PlatformSetIcon(float x, float y, float w, float h);
    bool hasIconAd();
    void ShowIconAd();
    void HideIconAd();
    /// The reward of the pending video was given.
    void VideoAward(const std::string& s);
    // Kept for the native side; they do nothing.
    void InitSDK() {}
    void LoveAward() {}
    void SkillAward() {}
    void AdManagerShowButton() {}
    void ReadyShowLoveAd() {}

    /// A native answer "TYPE,VALUE": the type before the first comma, the value the rest with every comma and
    /// blank taken out. An answer without a comma or with a type that is no whole number is ignored.
    void invokeMetaCallback(const std::string& msg);
    /// A native answer by type: 6 video availability, 7 video shown; the value must read true or false, else the
    /// answer is ignored. Other types are ignored.
    void invokeMetaCallback(int type, const std::string& msg);

    /// Whether commands go out: only on an iPhone, which this build never is.
    static bool commandsGoOut() { return false; }

    bool hasVedio = true;
    bool hasIcon = true;
    bool InitOver = false;
    bool bCheckShowIcon = false;
    bool bOpenVideo = false;
    int AdType = 0;
    int iSkillMaxAdCount = 2;
    int iLoveMaxAdCount = 5;
    bool bOpenVideoAward = false;

private:
    /// Whether the saved "hasAD" lets the blockable commands out.
    static bool adsAllowed();
    void send(int type, const std::string& msg);
};

}  // namespace ads
