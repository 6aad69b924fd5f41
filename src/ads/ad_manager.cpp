/*
 * Turns ad requests into numbered text commands for native code and acts on the answers. Requests
 * pass through `send`, where `commandsGoOut()` is constantly false, so here they leave at most
 * flags behind. Answers take the opposite path: the handler registered in `awake` receives text,
 * the string overload of `invokeMetaCallback` splits it, and the typed overload acts on it. That
 * last step reads the flags `HasInterAd` and `OpenPlatformShowVideo` stored earlier, so an answer
 * makes sense only against the latest request.
 */
#include "ads/ad_manager.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "foundation/data_manager.h"
#include "foundation/native_messages.h"
#include "foundation/numbers.h"

#include <fmt/format.h>
#include <algorithm>
#include <cctype>
#include <optional>

namespace ads {
namespace {

// A saved flag that keeps the blockable commands in; nothing in the game sets it.
constexpr std::string_view blockKey = "hasAD";

// "true" or "false" in any case; nothing for anything else.
std::optional<bool> readTruth(std::string_view text) {
    auto same = [text](std::string_view word) {
        // The four-iterator form also compares lengths, so "truex" does not match. Only `text` is
        // lowered, so `word` must be given in lower case.
        return std::equal(text.begin(), text.end(), word.begin(), word.end(),
                          [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
    };
    if (same("true")) return true;
    if (same("false")) return false;
    return std::nullopt;
}

}  // namespace

std::string AdManager::rectangleMessage(float x, float y, float w, float h) {
    // Doubled braces are fmt's escape for literal ones. The numbers go out as quoted strings: an x
    // of 1.5 becomes "x":"1.5".
    return fmt::format(R"({{"page":"home", "entry":" ","x":"{}", "y":"{}","width":"{}", "height":"{}"}})", x, y, w, h);
}

void AdManager::awake() {
    if (AdManager* first = action.get(); first && first != this) {
        node().destroy();
        return;
    }
    action = engine::Ref<AdManager>(*this);
    node().keepAcrossLoads();
    foundation::native::on("invokeMetaCallback", [](const std::string& text) {
        // The handler looks `action` up on each call instead of capturing `this`, so an answer
        // that arrives after `onDestroy` is dropped.
        if (AdManager* manager = action.get()) manager->invokeMetaCallback(text);
    });
}

void AdManager::start() {
    InitOver = true;
}

void AdManager::onDestroy() {
    // The comparison keeps a destroyed later copy from clearing the reference to the first one.
    if (action.get() == this) action.reset();
}

bool AdManager::adsAllowed() {
    return foundation::DataManager::Instance().GetDBKey(blockKey, 0) == 0;
}

void AdManager::send(int type, const std::string& msg) {
    if (commandsGoOut()) invokeMeta(type, msg);
}

void AdManager::ShowAd(const std::string&) {
    if (adsAllowed()) send(YF_SHOW_BANNER, mainEmptyMessage);
}

void AdManager::HideAd() {
    // Hiding skips `adsAllowed()`, so an ad already on screen can be taken away even when new ones
    // are blocked.
    send(YF_HIDE_BANNER, "");
}

void AdManager::PlatformShowInterstitial() {
    if (adsAllowed()) send(YF_SHOW_INTERSTITIAL_COMMON, mainMessage);
}

void AdManager::PlatformShowInterstitialSPECIAL() {
    if (adsAllowed()) send(YF_SHOW_INTERSTITIAL_COMMON, homeMessage);
}

void AdManager::PlatformShowVideo() {
    send(YF_SHOW_VIDEO, homeMessage);
}

void AdManager::HasInterAd(bool _bOpenVideo, bool _bCheckShowIcon) {
    // Both flags are stored before the command goes out, because the answer handler reads them.
    // Each call overwrites the pair, so the last request decides what an answer does.
    bOpenVideo = _bOpenVideo;
    bCheckShowIcon = _bCheckShowIcon;
    send(YF_HAS_VIDEO, homeMessage);
}

void AdManager::OpenPlatformShowVideo(int iAdType) {
    bOpenVideoAward = true;
    AdType = iAdType;
    HasInterAd(true, false);
}

void AdManager::OpenShowVideoManager(int) {
    HasInterAd(true, false);
}

void AdManager::PlatformShowNativeAd(float x, float y, float w, float h) {
    send(YF_SHOW_NATIVE, rectangleMessage(x, y, w, h));
}

void AdManager::HideNativeAd() {
    send(YF_HIDE_NATIVE, "");
}

void AdManager::PlatformSetIcon(float x, float y, float w, float h) {
    send(YF_SET_ICON, rectangleMessage(x, y, w, h));
}

bool AdManager::hasIconAd() {
    send(YF_HAS_ICON, homeMessage);
    return hasIcon;
}

void AdManager::ShowIconAd() {
    if (adsAllowed()) send(YF_SHOW_ICON, homeMessage);
}

void AdManager::HideIconAd() {
    send(YF_HIDE_ICON, "");
}

void AdManager::VideoAward(const std::string&) {
    bOpenVideoAward = false;
}

void AdManager::invokeMetaCallback(const std::string& msg) {
    const std::size_t comma = msg.find(',');
    if (comma == std::string::npos) {
        engine::log::info("ad bridge answer \"{}\" ignored: no comma", msg);
        return;
    }
    const std::optional<int> type = foundation::readInt(std::string_view(msg).substr(0, comma));
    if (!type) {
        engine::log::info("ad bridge answer \"{}\" ignored: its type is no whole number", msg);
        return;
    }
    // The value still starts with the comma here and the erase below removes it: "6, true" gives
    // type 6 and ", true", which becomes "true".
    std::string value = msg.substr(comma);
    std::erase_if(value, [](char c) { return c == ',' || c == ' '; });
    invokeMetaCallback(*type, value);
}

void AdManager::invokeMetaCallback(int type, const std::string& msg) {
    if (type != answerVideoAvailable && type != answerVideoShown) return;
    const std::optional<bool> truth = readTruth(msg);
    if (!truth) {
        engine::log::info("ad bridge answer {} ignored: \"{}\" is neither true nor false", type, msg);
        return;
    }
    // A false answer ends here with the flags untouched, so a pending reward stays pending.
    if (!*truth) return;
    if (type == answerVideoAvailable) {
        // After `HasInterAd(true, false)`, the answer "6,true" sets `bIsVideoAd` and asks for the
        // video at once.
        if (bOpenVideo) {
            bIsVideoAd = true;
            PlatformShowVideo();
        }
        if (bCheckShowIcon) bIsVideoAd = true;
    } else if (bOpenVideoAward) {
        bOpenVideoAward = false;
    }
}

}  // namespace ads
