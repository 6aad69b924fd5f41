// The text field typed into by real input events: focus by a tap, typed text, Backspace and Return, the content
// types and the limit, and the end of an edit by a press elsewhere.
#include "engine/ui/input_field.h"
#include "engine/input/input.h"
#include "engine/text/components.h"
#include "engine/text/text.h"
#include "ui_fixture.h"

#include <gmock/gmock.h>

namespace {

using engine::InputField;
using Kind = engine::InputEvent::Kind;
using testing::ElementsAre;

// Drives the fields through queued input events, one world step for each, so what a test reads
// afterwards is the state once the event was handled. Events go to no field by name: a tap has to
// focus one first.
class InputFieldTest : public test::UiTest {
protected:
    // The templates hold text components, so their types are registered before a test body
    // instantiates one.
    InputFieldTest() { engine::registerTextComponents(); }
    // The whole string travels as one event, so typing several letters gives a single change call.
    void type(const std::string& text) {
        world.input().queue({.kind = Kind::text, .value = text});
        world.step();
    }
    void key(const std::string& name) {
        world.input().queue({.kind = Kind::key, .value = name});
        world.step();
    }
    // Reads the label on screen, which shows that the field passed its text on, unlike
    // InputField::text().
    std::string shown(const std::string& path) { return node(path).require<engine::Text>().text(); }
};

TEST_F(InputFieldTest, TypingBackspaceAndReturnEditTheFocusedField) {
    world.instantiate("Ui/Fields");
    auto& name = node("Screen/Name").require<InputField>();
    std::vector<std::string> changes, ends;
    name.onChange([&](const std::string& text) { changes.push_back(text); });
    name.onEndEdit([&](const std::string& text) { ends.push_back(text); });

    // Unfocused, typing goes nowhere and the window is not asked for text.
    type("lost");
    EXPECT_EQ(name.text(), "");
    EXPECT_TRUE(node("Screen/Name/Hint").activeSelf());
    EXPECT_FALSE(world.input().textWanted());

    tap({0, 200});
    // Without focus the rest of the edit would go nowhere, so the test stops here.
    ASSERT_TRUE(name.focused());
    EXPECT_TRUE(world.input().textWanted());
    EXPECT_FALSE(node("Screen/Name/Hint").activeSelf());
    EXPECT_TRUE(node("Screen/Name/Caret").activeSelf());
    type("Gâte");
    key("Backspace");
    // Backspace left "Gât"; with "au7" that makes six letters in seven bytes, just at the limit.
    type("au7");
    EXPECT_EQ(shown("Screen/Name/Text"), "Gâtau7");
    type("xyz");  // the limit of six characters counts letters, not bytes
    EXPECT_EQ(name.text(), "Gâtau7");
    for (int i = 0; i < 4; ++i) key("Backspace");
    EXPECT_EQ(name.text(), "Gâ");
    key("Backspace");  // the two-byte letter goes whole
    EXPECT_EQ(name.text(), "G");
    key("Return");
    EXPECT_FALSE(name.focused());
    EXPECT_FALSE(world.input().textWanted());
    EXPECT_FALSE(node("Screen/Name/Caret").activeSelf());
    // One entry for each edit that changed the text: the refused "xyz" and the Return add none.
    EXPECT_THAT(changes, ElementsAre("Gâte", "Gât", "Gâtau7", "Gâtau", "Gâta", "Gât", "Gâ", "G"));
    EXPECT_THAT(ends, ElementsAre("G"));
    key("Return");  // an edit that is over ends only once
    EXPECT_EQ(ends.size(), 1u);
    EXPECT_TRUE(engine::log::takeErrors().empty());
}

TEST_F(InputFieldTest, AnIntegerFieldKeepsOutWhatIsNoNumber) {
    world.instantiate("Ui/Fields");
    auto& moves = node("Screen/Moves").require<InputField>();
    EXPECT_EQ(shown("Screen/Moves/Text"), "25");  // its starting value
    std::vector<std::string> ends;
    moves.onEndEdit([&](const std::string& text) { ends.push_back(text); });
    tap({0, -200});
    // Takes away the starting "25", since a minus is accepted only at the very start.
    for (int i = 0; i < 2; ++i) key("Backspace");
    // The text is filtered letter by letter: "-" and "1" stay, "." and "e" are dropped, the second
    // "-" no longer stands first, and "5" and "3" stay.
    type("-1.5e-3");
    EXPECT_EQ(moves.text(), "-153");

    // Focusing another field ends this edit; so does a press on nothing.
    tap({0, 200});
    EXPECT_FALSE(moves.focused());
    EXPECT_TRUE(node("Screen/Name").require<InputField>().focused());
    tap({0, -200});
    tap({300, 500});
    EXPECT_FALSE(moves.focused());
    // The second edit typed nothing, yet its end is reported as well.
    EXPECT_THAT(ends, ElementsAre("-153", "-153"));
    EXPECT_FALSE(world.input().textWanted());
}

TEST_F(InputFieldTest, ContentTypesAcceptTheirCharacters) {
    // Asks whether one more character may follow the text already there; before is that text.
    struct Case {
        InputField::Content content;
        std::string before;
        char32_t typed;
        bool accepted;
    };
    using C = InputField::Content;
    // A minus needs an empty field, a decimal takes one point only, a tab is refused even by any,
    // and a digit outside 0 to 9 is no integer.
    const Case cases[] = {
        {C::any, "", U'é', true},         {C::any, "a", U'\t', false},    {C::integer, "", U'-', true},
        {C::integer, "1", U'-', false},   {C::integer, "1", U'.', false}, {C::decimal, "1", U'.', true},
        {C::decimal, "1.2", U'.', false}, {C::decimal, "", U'x', false},  {C::integer, "", U'٣', false},
    };
    // The message prints the character as a number, because C++20 streams refuse a char32_t.
    for (const Case& c : cases)
        EXPECT_EQ(InputField::accepts(c.content, c.before, c.typed), c.accepted)
            << int(c.content) << " '" << c.before << "' + " << std::uint32_t(c.typed);
}

TEST_F(InputFieldTest, SetTextIsCutToTheFieldAndAnUnknownContentTypeIsAnError) {
    world.instantiate("Ui/Fields");
    auto& moves = node("Screen/Moves").require<InputField>();
    // Text set by code passes the same filter as typing: the letters drop out and the digits close
    // up.
    moves.setText("12ab34");
    EXPECT_EQ(moves.text(), "1234");
    auto& name = node("Screen/Name").require<InputField>();
    name.setText("abcdefgh");
    EXPECT_EQ(name.text(), "abcdef");

    try {
        world.instantiate("Ui/BadField");
        ADD_FAILURE() << "an unknown content type was taken";
    } catch (const std::exception& error) {
        // The message must name the file and the value it could not take.
        EXPECT_THAT(error.what(), testing::AllOf(testing::HasSubstr("BadField.json"), testing::HasSubstr("letters")));
    }
}

}  // namespace
