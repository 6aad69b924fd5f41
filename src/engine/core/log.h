#pragma once
/// The one log of the program: info and error lines, and the record of every error.
///
/// The game may switch the printed log off; errors are still recorded, so that tests and tools can fail on any
/// that they did not expect. Safe to call from any thread.
#include <fmt/format.h>

#include <functional>

#include <string>
#include <string_view>
#include <vector>

namespace engine::log {

void info(std::string_view line);
void error(std::string_view line);

template <typename... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    info(std::string_view(fmt::format(format, std::forward<Args>(args)...)));
}
template <typename... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    error(std::string_view(fmt::format(format, std::forward<Args>(args)...)));
}

/// What a line is, for those who hear the log.
enum class Kind { info, error };
using Listener = std::function<void(Kind kind, std::string_view line)>;
/// Hears every line logged from now on, on the thread that logs it, until removed by the returned id. A line that
/// a listener logs itself is not heard again.
int addListener(Listener listener);
void removeListener(int id);

/// Whether lines reach standard error. Errors are recorded either way.
void setPrinted(bool printed);
bool printed();

/// Every error line since the start or the last `takeErrors`.
std::vector<std::string> errors();
std::vector<std::string> takeErrors();

}  // namespace engine::log
