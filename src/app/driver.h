#pragma once
/// The operations of `vantrope-drive`: the real game without a window, on a virtual clock, one command a line,
/// each answered by one line of JSON. Tests drive the game through the same operations, one process a case.
///
/// No step runs until a command needs one, so `set` can prepare a save before the game starts.
#include "app/options.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace app {

class GameApp;

class Driver {
public:
    explicit Driver(Options options);
    ~Driver();

    /// Carries out one command; the answer is `{"ok":true,...}` or `{"ok":false,"error":"..."}`.
    std::string run(std::string_view line);
    /// A command failed, or an error was recorded that no command expected.
    bool failed() const { return failed_; }
    GameApp& app() { return *app_; }

    /// How long `settle` runs at most before it fails.
    static constexpr double settleLimit = 120;

private:
    void ensureStarted();
    void step();
    void runFor(double seconds);
    void tapAt(float pixelX, float pixelY);
    void swipe(int row, int col, const std::string& direction);
    static constexpr float swipePixels = 60;  // design pixels: most of a cell
    static constexpr float designWidth = 720;
    static constexpr int swipeSteps = 4;

    std::unique_ptr<GameApp> app_;
    bool started_ = false;
    bool failed_ = false;
};

}  // namespace app
