#pragma once
// A world with one node to tween, and a log of what the tweens call back.
#include "core/world_fixture.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_system.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace test {

class TweenTest : public WorldTest {
protected:
    ~TweenTest() override { EXPECT_THAT(engine::log::takeErrors(), testing::IsEmpty()); }

    /// The step in which the world is now.
    int now() { return int(world.time().step()); }
    /// A completion that notes the step it ran in.
    std::function<void()> note(std::string what) {
        return [this, what = std::move(what)] { calls.push_back(what + "@" + std::to_string(now())); };
    }

    engine::Node& node = world.createRoot("Thing");
    std::vector<std::string> calls;
};

}  // namespace test
