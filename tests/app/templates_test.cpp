// Every template and scene that the game ships builds without an error.
#include "app/game_app.h"
#include "engine/core/log.h"
#include "engine/draw/draw_list.h"
#include "engine/resources/resources.h"
#include "engine/scene/loader.h"
#include "engine/scene/node.h"
#include "engine/world.h"
#include "foundation/data_manager.h"

#include <gmock/gmock.h>

namespace {

app::Options quiet() {
    app::Options options;
    options.seeded = true;
    return options;
}

TEST(Shipped, EveryTemplateBuilds) {
    app::GameApp game(quiet(), app::GameApp::Mode::tool);
    game.start();  // the tables, which the texts of the templates come from
    for (int i = 0; i < 10; ++i) game.step();
    const auto names = game.world().loader().templateNames();
    ASSERT_FALSE(names.empty());
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        engine::Ref<engine::Node> made;  // a template may take itself away as it starts
        EXPECT_NO_THROW(made = engine::Ref<engine::Node>(&game.world().instantiate(name)));
        game.step();
        engine::DrawList drawn;  // drawing reads the pictures and shapes the texts
        game.world().collectDrawing(drawn);
        if (made) made->destroy();
        game.step();
        EXPECT_THAT(engine::log::takeErrors(), testing::IsEmpty());
    }
}

TEST(Shipped, EveryScene) {
    app::GameApp game(quiet(), app::GameApp::Mode::tool);
    game.start();  // the start-up registers the scenes that the loading scene goes on to
    for (int i = 0; i < 10; ++i) game.step();
    for (auto name : game.resources().list("Scenes", ".json")) {
        foundation::DataManager::Instance().ChangeSceneType = foundation::EnumSceneType::LevelScene;
        name = name.substr(std::string("Scenes/").size());
        name.resize(name.size() - std::string(".json").size());
        SCOPED_TRACE(name);
        EXPECT_NO_THROW(game.world().loadSceneNow(name));
        for (int i = 0; i < 10; ++i) game.step();
        EXPECT_THAT(engine::log::takeErrors(), testing::IsEmpty());
    }
}

}  // namespace
