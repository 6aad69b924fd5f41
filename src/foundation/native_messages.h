#pragma once
/// Messages from the native side of the app: the store, the ad network and the system call the game's persistent
/// objects by a method name with one text. Each receiver registers the methods it answers; the app (and the
/// driver's `message` verb) delivers them.
///
///     foundation::native::on("GoogleCallBack", [](const std::string& text) { ... });
///     foundation::native::send("GoogleCallBack", "key#package#product#token");
///
/// A handler must not capture a component: it reaches its receiver through the receiver's `Instance`.
#include <functional>
#include <string>
#include <string_view>

namespace foundation::native {

using Handler = std::function<void(const std::string& text)>;

/// Registers the handler of `method`; a later registration of the same method replaces it.
void on(std::string method, Handler handler);
/// Delivers a message. False, and a log line, when no receiver answers `method`. An exception of the handler is
/// logged as an error and ends only that message.
bool send(std::string_view method, const std::string& text);
/// Whether some receiver answers `method`.
bool answers(std::string_view method);

}  // namespace foundation::native
