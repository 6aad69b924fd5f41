/*
 * Checks when the two singleton bases make their instance and when they refuse to. Singleton makes
 * one object on the first Instance call and throws on any second one, while DDOLSingleton puts a
 * component on a host node in the current world and makes a new one once that host is gone.
 */
#include "foundation/singleton.h"
#include "foundation/ddol_singleton.h"

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/world.h"

#include <gtest/gtest.h>

#include <memory>

namespace foundation {
namespace {

namespace managers {

class Counter : public Singleton<Counter> {
public:
    int inits = 0;

protected:
    void Init() override { ++inits; }
};

class AsksForItself : public Singleton<AsksForItself> {
protected:
    // Asks for the instance while the first Instance call is still making it; this must end in
    // SingletonException, not in endless recursion.
    void Init() override { Instance(); }
};

}  // namespace managers

TEST(Singleton, IsMadeOnFirstUseWithItsInitAndNeverTwice) {
    auto& counter = managers::Counter::Instance();
    EXPECT_EQ(&managers::Counter::Instance(), &counter);
    EXPECT_EQ(counter.inits, 1);
    try {
        managers::Counter second;
        FAIL() << "a second counter was made";
    } catch (const SingletonException& error) {
        // The message holds the bare class name, although Counter is nested in several namespaces.
        EXPECT_STREQ(error.what(), "This Counter Singleton Instance is not null !!!");
    }
    EXPECT_THROW(managers::AsksForItself::Instance(), SingletonException);
}

class Keeper : public DDOLSingleton<Keeper> {};

TEST(DDOLSingleton, LivesOnTheKeptHostUntilTheHostIsGone) {
    engine::log::setPrinted(false);
    engine::World world({.resources = std::make_shared<engine::Resources>(std::vector<std::filesystem::path>{},
                                                                          std::filesystem::path())});
    Keeper& keeper = Keeper::Instance();
    EXPECT_EQ(&Keeper::Instance(), &keeper);
    engine::Node* host = world.find(persistentHostName);
    ASSERT_NE(host, nullptr);
    EXPECT_TRUE(host->keptAcrossLoads());
    EXPECT_EQ(host->get<Keeper>(), &keeper);

    host->destroy();
    // The step carries out the destruction, and only then is the host looked up again.
    world.step();
    EXPECT_EQ(world.find(persistentHostName), nullptr);
    Keeper& again = Keeper::Instance();
    EXPECT_EQ(world.find(persistentHostName)->get<Keeper>(), &again);
    // One root shows that the second Instance call left a single host in the world.
    EXPECT_EQ(world.roots().size(), 1u);
    EXPECT_EQ(engine::log::takeErrors(), std::vector<std::string>());
    engine::log::setPrinted(true);
}

}  // namespace
}  // namespace foundation
