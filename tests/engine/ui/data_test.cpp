// Widgets built from data: a mistake names the file, the object and the field.
#include "engine/core/error.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "ui_fixture.h"

#include <gmock/gmock.h>

namespace {

using testing::AllOf;
using testing::HasSubstr;

// Instantiates small templates and checks how mistakes in them surface: a bad field throws a
// DataError out of instantiate, while a path that finds no node is only logged and the widget
// still gets built.
class DataTest : public test::UiTest {};

TEST_F(DataTest, BadFieldsFailNamingTheFileAndTheObject) {
    struct Case {
        const char* name;
        const char* object;
        const char* problem;
    };
    // Each template holds the mistake its row describes. The message quotes names as the data
    // spells them, so the text here and in the template must change together.
    for (const Case& c : {Case{"BadFillMode", "Panel/Bar", "\"fillMode\" must be one of"},
                          Case{"BadPicture", "Panel/Icon", "no picture named \"test/kit/missing\""},
                          Case{"BadFill", "Panel/Bar", "\"fill\" must lie between 0 and 1"},
                          Case{"BadMatch", "Screen", "\"match\" must be \"width\""},
                          Case{"BadLayout", "Panel/Grid", "unknown field \"colums\""},
                          Case{"BadPadding", "Panel/Grid", "\"padding\" must be"},
                          Case{"BadScroll", "Panel/View", "\"content\" must name"},
                          Case{"BadButton", "Panel/Ok", "\"interactable\" must be true or false"}}) {
        // The error gives the path with folder and extension, though instantiate takes the short
        // name.
        const std::string file = std::string("Templates/Ui/") + c.name + ".json";
        try {
            world.instantiate(std::string("Ui/") + c.name);
            // Reached only when instantiate returns. The failure is recorded and the loop goes on
            // to the other cases; an exception of another type would end the test.
            ADD_FAILURE() << c.name << " was built";
        } catch (const engine::DataError& error) {
            EXPECT_THAT(error.what(), AllOf(HasSubstr(file), HasSubstr(c.object), HasSubstr(c.problem)));
        }
    }
    EXPECT_EQ(world.roots().size(), 0u);  // nothing half built was left behind
}

TEST_F(DataTest, PathThatNamesNoNodeIsLoggedWhenTheWidgetWakes) {
    world.instantiate("Ui/BadMark");
    // No step has run yet, so the widget must have woken, and logged, within instantiate.
    const auto errors = engine::log::takeErrors();
    // Stops the test here on an empty log, since errors[0] is read next.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], AllOf(HasSubstr("Templates/Ui/BadMark.json"), HasSubstr("Panel/Switch"),
                                 HasSubstr("\"mark\" names no node \"Tick\"")));
}

TEST_F(DataTest, WidgetsBuiltFromDataTakeTheirFields) {
    // The pointer tests build the same template, so a change to its buttons touches them too.
    world.instantiate("Ui/Buttons");
    engine::Node& play = node("Screen/Play");
    EXPECT_EQ(play.size(), engine::Vec2(200, 100));  // the data's size, not the picture's
    EXPECT_EQ(play.require<engine::Image>().picture()->name, "test/kit/frame");
    EXPECT_FALSE(node("Screen/Idle").require<engine::Button>().interactable());
    EXPECT_TRUE(node("Screen").screenSpace());
    EXPECT_TRUE(engine::log::takeErrors().empty());
}

}  // namespace
