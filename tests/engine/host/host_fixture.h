#pragma once
// A window over SDL's dummy video driver, which needs no display: the host's own handling of events and frames
// is tested with events pushed into SDL's queue.
#include "engine/core/log.h"
#include "engine/host/host.h"
#include "engine/world.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace test {

class HostTest : public ::testing::Test {
protected:
    HostTest() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        engine::log::setPrinted(false);
        engine::log::takeErrors();
        auto opened = engine::Host::open(world, {.vsync = false});
        host = std::move(opened.host);
        if (!host) ADD_FAILURE() << opened.error;
    }
    ~HostTest() override {
        host.reset();
        EXPECT_TRUE(engine::log::takeErrors().empty());
        engine::log::setPrinted(true);
        unsetenv("SDL_VIDEODRIVER");
    }

    engine::World world{{.screenPixels = {720, 1280}, .seed = 1}};
    std::unique_ptr<engine::Host> host;
};

}  // namespace test
