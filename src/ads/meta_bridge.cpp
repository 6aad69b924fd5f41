/*
 * Logs each command and answers with empty text, whatever its type.
 */
#include "ads/meta_bridge.h"

#include "engine/core/log.h"

namespace ads {

std::string MetaBridge::invokeMeta(int type, const std::string& msg) {
    engine::log::info("ad bridge command {}: {}", type, msg);
    return {};
}

}  // namespace ads
