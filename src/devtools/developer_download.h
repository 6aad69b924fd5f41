#pragma once
/// The developer downloads: a level or table fetched from a developer address. "file://" addresses are read by the
/// file layer, and only below the game's data folders; http and https go through the web layer. Either way the
/// caller gets a request that it watches until it is done.
#include <memory>
#include <string>

namespace platform {
class HttpRequest;
}

namespace devtools {

/// Null when there is no web layer for an http address. A refused file address comes back done, with an error.
std::shared_ptr<const platform::HttpRequest> developerDownload(const std::string& address);

}  // namespace devtools
