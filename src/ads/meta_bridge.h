#pragma once
/// The older ad layer's channel to native code: numbered commands with a short JSON text. In this edition the
/// channel only writes a log line and answers nothing; a native side would hand each command to the phone's ad
/// library and answer through `AdManager::invokeMetaCallback`.
///
///     bridge.invokeMeta(ads::MetaBridge::YF_SHOW_VIDEO, R"({"page":"home", "entry":" "})");
#include "engine/scene/component.h"

#include <string>

namespace ads {

class MetaBridge : public engine::Component {
public:
    // Commands the game sends.
    static constexpr int YF_SHOW_BANNER = 2;
    static constexpr int YF_HIDE_BANNER = 3;
    static constexpr int YF_SHOW_INTERSTITIAL_COMMON = 4;
    static constexpr int YF_HAS_VIDEO = 6;
    static constexpr int YF_SHOW_VIDEO = 7;
    static constexpr int YF_SHOW_NATIVE = 10;
    static constexpr int YF_HIDE_NATIVE = 11;
    static constexpr int YF_SET_ICON = 12;
    static constexpr int YF_HAS_ICON = 13;
    static constexpr int YF_SHOW_ICON = 14;
    static constexpr int YF_HIDE_ICON = 15;

    // Commands of the native side that nothing here sends; its further ones are numbered from 16 and 4097.
    static constexpr int YF_INIT_PLUGIN = 1;
    static constexpr int YF_SHOW_INTERSTITIAL_SPECIAL = 5;
    static constexpr int YF_SET_GAME_ZONE_ID = 8;
    static constexpr int YF_HAS_NATIVE = 9;

    /// Sends one command; here it writes a log line with the number and the text, and answers the empty text.
    virtual std::string invokeMeta(int type, const std::string& msg);
};

}  // namespace ads
