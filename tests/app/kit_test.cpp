// The shared kit with a sentence in each of the eight languages, drawn through the real game: no glyph missing,
// the Arabic right to left. The picture is left in the build folder to be looked at.
#include "app/game_app.h"
#include "app/inspection.h"
#include "engine/core/log.h"
#include "engine/draw/draw_list.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "engine/world.h"

#include <gmock/gmock.h>

namespace {

TEST(Kit, EightLanguagesDrawWithEveryGlyph) {
    app::Options options;
    options.seeded = true;
    options.data = std::filesystem::path(SOURCE_DIR) / "tests/app/data";
    options.scene = "KitShowcase";
    app::GameApp game(options, app::GameApp::Mode::tool);
    game.start();
    for (int step = 0; step < 600 && game.world().sceneName() != "KitShowcase"; ++step) game.step();
    game.step();
    const auto shot = std::filesystem::current_path() / "kit-languages.png";
    app::shoot(game.world(), shot);
    EXPECT_TRUE(std::filesystem::exists(shot));

    engine::Node& sentences = game.world().find("Canvas")->at("Panel/Sentences");
    ASSERT_EQ(sentences.childCount(), 8u);
    for (const auto& line : sentences.children()) {
        SCOPED_TRACE(line->name());
        const auto* drawn = line->require<engine::Text>().drawn();
        ASSERT_NE(drawn, nullptr);
        EXPECT_EQ(drawn->layout.missingGlyphs, 0);
        EXPECT_EQ(drawn->layout.rightToLeft, line->name() == "Arabic");
    }
    EXPECT_THAT(engine::log::errors(), testing::IsEmpty());
}

}  // namespace
