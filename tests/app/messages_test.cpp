// The older message window through the real game: its count line, a row's receive button that takes the row away
// and shortens the list while more than five rows remain, a press on the card that keeps it, and a press beside it
// that closes it.
#include "app/game_app.h"
#include "board_support.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "engine/world.h"
#include "ui/message_ui.h"
#include "ui/ui_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using test::ask;

std::string lineOf(const engine::Node& window) {
    const engine::Node& line = window.at("Panel/MessageText");
    return line.activeInHierarchy() ? line.require<engine::Text>().text() : "(hidden)";
}

TEST(MessageWindow, ARowThatGoesIsCountedOffAndTheListShrinksWhileMoreThanFiveRemain) {
    const auto save = std::filesystem::temp_directory_path() / ("messages-" + std::to_string(::getpid()));
    std::filesystem::remove_all(save);
    app::Options options;
    options.seeded = true;
    options.save = save;
    app::Driver driver(options);
    for (const char* line : {"set FIRSTTIMETOPLAYZZZ 0", "set DB_FirstLogin 1", "set DB_FirstLogin1 1", "settle"})
        ask(driver, line);
    test::signedInToday(driver);

    ui::UIManager::Instance().OpenUI(ui::EnumUIType::MessageUI);
    ask(driver, "wait 0.8");
    ui::MessageUI* window = ui::MessageUI::action.get();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(lineOf(window->node()), "No messages yet") << "the plain line replaces the count at opening";

    // Seven messages arrive, laid out one below the other.
    engine::Node& list = window->node().at("Panel/MessageUIList/Messagegrid");
    constexpr int rows = 7;
    for (int k = 0; k < rows; ++k) {
        engine::Node& row = engine::world().instantiate("UI/MessageUIRow", &list);
        row.setName("MessageUIRow" + std::to_string(k + 1));
        row.setPosition({0, 200 - 140.0f * float(k)});
    }
    window->UpdateMesCount(rows);
    ask(driver, "wait 0.1");
    const float fullHeight = list.size().y;

    ask(driver, "tap MessageUIRow1/MessageUIReceive");
    ask(driver, "wait 0.6");
    EXPECT_EQ(list.find("MessageUIRow1"), nullptr);
    EXPECT_EQ(lineOf(window->node()), "6 / No messages yet");
    EXPECT_FLOAT_EQ(list.size().y, fullHeight - ui::MessageUI::rowHeight) << "six rows remain";

    ask(driver, "tap MessageUIRow2/MessageUIReceive");
    ask(driver, "wait 0.6");
    EXPECT_EQ(lineOf(window->node()), "5 / No messages yet");
    EXPECT_FLOAT_EQ(list.size().y, fullHeight - ui::MessageUI::rowHeight) << "five rows keep the height";

    window->UpdateMesCount(ui::MessageUI::countShownBelow);
    EXPECT_EQ(lineOf(window->node()), "(hidden)");

    // A press on the card keeps the window; one beside it closes it.
    engine::World& world = engine::world();
    world.input().queue({.kind = engine::InputEvent::Kind::press, .pixel = {360, 300}});
    world.input().queue({.kind = engine::InputEvent::Kind::release, .pixel = {360, 300}});
    ask(driver, "wait 0.6");
    EXPECT_TRUE(ui::UIManager::Instance().isOpen(ui::EnumUIType::MessageUI));
    world.input().queue({.kind = engine::InputEvent::Kind::press, .pixel = {360, 1200}});
    world.input().queue({.kind = engine::InputEvent::Kind::release, .pixel = {360, 1200}});
    ask(driver, "wait 1");
    EXPECT_FALSE(ui::UIManager::Instance().isOpen(ui::EnumUIType::MessageUI));
    EXPECT_FALSE(driver.failed()) << ask(driver, "state").dump();
    std::filesystem::remove_all(save);
}

}  // namespace
