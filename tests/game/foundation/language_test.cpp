// The interface language chosen at start, the texts put on widgets with their escapes, and
// every text of the table drawn in its language with nothing missing.
#include "foundation/language.h"

#include "engine/core/error.h"
#include "engine/draw/draw_list.h"
#include "engine/scene/node.h"
#include "engine/text/components.h"
#include "engine/text/text.h"
#include "engine/text/text_settings.h"
#include "engine/world.h"
#include "foundation/saved_keys.h"
#include "platform/app_services.h"
#include "support.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <string_view>

namespace foundation {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The keys that the start-up, loading, title, quit and load-failure screens show.
constexpr std::string_view shownKeys[] = {
    "LOADINGTEXT",   "LOADINGTEXT1",  "LOADINGTEXT2",    "LOADINGTEXT3",    "LOADINGTEXT4",
    "LOADINGTEXT5",  "Common_Start",  "Setting_Connect", "GameQuit_title",  "GameQuit_Center",
    "GameQuit_Quit", "GameQuit_keep", "LoadFail_title",  "LoadFail_Center", "LoadFail_Enter",
};

/// The locale variables, set for one test and put back at its end.
class ScopedLocale {
public:
    // All three variables are cleared before LANG is set, because LANGUAGE and LC_ALL usually take
    // precedence over it and would hide the test's locale. A null `lang` leaves all of them unset.
    explicit ScopedLocale(const char* lang) {
        for (const char* name : variables) {
            // The value is copied into a string before unsetenv, after which the pointer from
            // getenv may no longer be valid.
            if (const char* old = std::getenv(name)) saved_.emplace_back(name, old);
            unsetenv(name);
        }
        if (lang) setenv("LANG", lang, 1);
    }
    ~ScopedLocale() {
        // Clearing first also removes a LANG that the test set but that did not exist before; the
        // saved list holds only variables that did.
        for (const char* name : variables) unsetenv(name);
        for (const auto& [name, value] : saved_) setenv(name.c_str(), value.c_str(), 1);
    }
    // A copy would put the old values back a second time, perhaps over a later change.
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

private:
    static constexpr const char* variables[] = {"LANGUAGE", "LC_ALL", "LANG"};
    std::vector<std::pair<std::string, std::string>> saved_;
};

/// Decodes UTF-8 into code points; the table's texts are all valid UTF-8.
std::u32string codePoints(std::string_view text) {
    std::u32string points;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte tells the length of the sequence: below 0x80 one byte, below 0xE0 two,
        // below 0xF0 three, otherwise four. A stray continuation byte would be taken for the lead
        // of a pair, hence the need for valid input.
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // The mask keeps the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three,
        // 0x07 for four. For "é", bytes C3 A9, the lead gives 3 and the loop makes (3 << 6) | 0x29
        // = 0xE9.
        char32_t point = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (int k = 1; k < length && i + std::size_t(k) < text.size(); ++k)
            point = (point << 6) | (static_cast<unsigned char>(text[i + std::size_t(k)]) & 0x3F);
        points.push_back(point);
        i += std::size_t(length);
    }
    return points;
}

// One code point inside one of the ranges is enough, and both ends of a range count. An empty text
// has no letter and gives false.
bool hasLetterIn(std::string_view text, std::initializer_list<std::pair<char32_t, char32_t>> ranges) {
    for (const char32_t point : codePoints(text))
        for (const auto& [low, high] : ranges)
            if (point >= low && point <= high) return true;
    return false;
}

// Chinese and Japanese share the han range, so han alone cannot tell them apart; kana marks a text
// as Japanese.
constexpr std::pair<char32_t, char32_t> han{0x4E00, 0x9FFF}, kana{0x3040, 0x30FF}, hangul{0xAC00, 0xD7AF},
    arabic{0x0600, 0x06FF};

/// Whether a text is written in the script of its column; a bare Latin word such as "OK" passes everywhere.
bool inItsScript(std::string_view column, std::string_view text) {
    // Pure ASCII is let through for the Japanese column; Chinese, Korean and Arabic texts need at
    // least one letter of their own script.
    const bool ascii = std::all_of(text.begin(), text.end(), [](char c) { return (unsigned char)c < 0x80; });
    if (column == "Simplified_Chinese" || column == "Traditional_Chinese")
        return hasLetterIn(text, {han}) && !hasLetterIn(text, {kana, hangul, arabic});
    // Kana is not required, because a short Japanese text can consist of han alone.
    if (column == "Japanese") return (ascii || hasLetterIn(text, {han, kana})) && !hasLetterIn(text, {hangul, arabic});
    if (column == "Korean") return hasLetterIn(text, {hangul}) && !hasLetterIn(text, {han, kana, arabic});
    if (column == "Arabic") return hasLetterIn(text, {arabic});
    // English, French and German are judged by what they must not contain, so accented letters,
    // digits and punctuation pass.
    return !hasLetterIn(text, {han, kana, hangul, arabic});
}

// The chosen language is static in DataManager and the text language is global to the engine. Both
// outlive a test, so the destructor sets them back to English for the next one.
class LanguageTest : public test::LentServices {
protected:
    LanguageTest() {
        engine::registerTextComponents();
        canvas.setScreenSpace(true);
        engine::setTextLanguage("en");
    }
    ~LanguageTest() override {
        DataManager::Language = "English";
        engine::setTextLanguage("en");
    }

    // The box and the size of 40 are the starting point for shrinking: the last test compares the
    // fitted size with half of this 40.
    engine::Text& addText(std::string words, engine::Vec2 box = {600, 240}) {
        engine::Node& node = canvas.addChild("Label");
        node.setSize(box);
        engine::Text& text = node.add<engine::Text>();
        text.setText(std::move(words));
        text.setSize(40);
        text.setWrap(true);
        return text;
    }

    // The list is thrown away. Collecting the drawing is what lays the text out, and the tests
    // read the result from text.drawn().
    void draw() {
        engine::DrawList list;
        world.collectDrawing(list);
    }

    /// A table of texts of the test's own, in place of the shipped one.
    void useTable(std::string_view rows) {
        // Follows the layout of a table file: a comment line, the column names, then the rows. A
        // row may stop early, which is how a test leaves out languages.
        const std::string text = std::string("# texts for one test\n") +
                                 "key,English,Simplified_Chinese,Traditional_Chinese,Korean,French,Japanese,"
                                 "German,Arabic,\n" +
                                 std::string(rows);
        data().dDataLanguage = Table::parse(text, "Language.txt");
    }

    // Members are built in the order of declaration: world uses the base class's resources, and
    // canvas refers to a node that world creates, so world has to come first.
    engine::World world{{.screenPixels = {720, 1280}, .seed = 1, .resources = resources}};
    engine::Node& canvas = world.createRoot("Canvas");
};

TEST_F(LanguageTest, TheTableHasEveryTextOfTheseScreensInAllEightLanguagesAndScripts) {
    data().LocalStaticLoadData();
    const Table& table = data().dDataLanguage;
    for (const std::string_view key : shownKeys) EXPECT_TRUE(table.has(key)) << key << " is not in the table";
    for (const TableRow& row : table) {
        // The cells are checked one by one below, so a row of another length ends the test here
        // with its key.
        ASSERT_EQ(row.size(), uiLanguages.size()) << row.key();
        for (std::size_t i = 0; i < row.size(); ++i) {
            const std::string& text = row.cell(i);
            EXPECT_FALSE(text.empty()) << row.key() << " has no " << row.columnName(i) << " text";
            EXPECT_TRUE(inItsScript(row.columnName(i), text))
                << row.key() << ": \"" << text << "\" is not written in " << row.columnName(i);
            EXPECT_EQ(text.find("<br>"), std::string::npos) << row.key() << ": line breaks are written <BR>";
        }
    }
    // Column 0 is the key, so language i stands in column i + 1; the order of uiLanguages and that
    // of the table's columns have to change together.
    for (std::size_t i = 0; i < uiLanguages.size(); ++i) EXPECT_EQ(table.columns()[i + 1], uiLanguages[i].name);
}

TEST_F(LanguageTest, SystemLocalesChooseTheirColumnAndAnyOtherIsEnglish) {
    // The language code decides by itself except for Chinese, where the region or script matters:
    // TW, HK, MO and Hant give the traditional column, while CN, SG, Hans and a bare "zh" give the
    // simplified one. Languages without a column, such as Spanish, fall back to English.
    const struct {
        const char* locale;
        std::string_view column;
    } cases[] = {
        {"en_US.UTF-8", "English"},
        {"en_GB", "English"},
        {"fr_FR.UTF-8", "French"},
        {"fr_CA", "French"},
        {"de_DE.UTF-8", "German"},
        {"de_AT", "German"},
        {"ja_JP.UTF-8", "Japanese"},
        {"ko_KR.UTF-8", "Korean"},
        {"ar_EG.UTF-8", "Arabic"},
        {"ar_SA", "Arabic"},
        {"zh_CN.UTF-8", "Simplified_Chinese"},
        {"zh_SG", "Simplified_Chinese"},
        {"zh", "Simplified_Chinese"},
        {"zh_TW.UTF-8", "Traditional_Chinese"},
        {"zh_HK", "Traditional_Chinese"},
        {"zh_MO", "Traditional_Chinese"},
        {"zh_Hant_TW", "Traditional_Chinese"},
        {"zh_Hans_CN", "Simplified_Chinese"},
        {"es_ES.UTF-8", "English"},
        {"pt_BR", "English"},
        {"C", "English"},
        {"", "English"},
    };
    for (const auto& c : cases) {
        // Lives for one pass of the loop, so the real locale is back before the next case is set.
        const ScopedLocale locale(c.locale);
        EXPECT_EQ(uiLanguageForSystem(platform::AppServices::systemLanguage()), c.column) << c.locale;
    }
}

TEST_F(LanguageTest, TheSavedChoiceWinsElseTheSystemsIsShownWithoutBeingSaved) {
    const ScopedLocale french("fr_FR.UTF-8");
    LoadLanguage(fontAssetFor(DataManager::LanguageTp));
    EXPECT_EQ(DataManager::Language, "French");
    // Getting the default back shows that the key was not written, so a later start will follow
    // the system's language again.
    EXPECT_EQ(data().GetDBKey(keys::language, std::string_view("unset")), "unset");
    EXPECT_EQ(engine::textLanguage(), "fr");
    // The font set stays the one that start-up chose; the texts follow the language.
    EXPECT_EQ(DataManager::LanguageTp, LanguageType::English);
    EXPECT_EQ(DataManager::MyTMP_FontAsset, latinFirst);

    data().SaveDBKey(keys::language, "Korean");
    LoadLanguage(fontAssetFor(LanguageType::Korean));
    EXPECT_EQ(DataManager::Language, "Korean");
    EXPECT_EQ(engine::textLanguage(), "ko");
    EXPECT_EQ(engine::textFamily(), cjkFirst);
    EXPECT_EQ(DataManager::MyTMP_FontAsset, cjkFirst);

    data().SaveDBKey(keys::language, "Arabic");
    // The argument alone picks the font family, while the saved name sets the language and the
    // reading direction; Arabic therefore runs right to left with the Latin-first family.
    LoadLanguage(fontAssetFor(LanguageType::English));
    EXPECT_EQ(engine::textLanguage(), "ar");
    EXPECT_TRUE(engine::textLanguageIsRightToLeft());
    EXPECT_EQ(engine::textFamily(), latinFirst);

    // A saved name that is none of the eight is kept, as the save says, and drawn in English fonts.
    data().SaveDBKey(keys::language, "Klingon");
    LoadLanguage(fontAssetFor(LanguageType::English));
    EXPECT_EQ(DataManager::Language, "Klingon");
    EXPECT_EQ(engine::textLanguage(), "en");
    // A single entry for the whole test also shows that the three loads before this one logged no
    // error.
    EXPECT_THAT(engine::log::takeErrors(), ElementsAre(HasSubstr("\"Klingon\" is none of the game's")));
}

TEST_F(LanguageTest, ATextTakesItsWordsWithEscapesAndKeepsTheLookOfItsScene) {
    useTable(
        "Two_Lines,Ready?<BR>Go!,准备？<BR>开始！,準備？<BR>開始！,준비?<BR>시작!,Prêt ?<BR>Partez !,"
        "準備はいい？<BR>スタート！,Bereit?<BR>Los!,مستعد؟<BR>انطلق!,\n"
        "Three_Colours,red|green|blue,红|绿|蓝,紅|綠|藍,빨강|초록|파랑,rouge|vert|bleu,赤|緑|青,rot|grün|blau,"
        "أحمر|أخضر|أزرق,");
    engine::Text& text = addText("scene words");
    text.setColor(engine::Color::rgba(0x112233ff));

    // The colours and the width that a caller passes are accepted, not applied.
    SetLanguageFont(text, 0, 7, 0.16f, "Two_Lines");
    // The table writes a line break as <BR>, and the widget receives a line feed in its place.
    EXPECT_EQ(text.text(), "Ready?\nGo!");
    EXPECT_EQ(text.color(), engine::Color::rgba(0x112233ff));
    EXPECT_FALSE(text.style().outline.has_value());
    draw();
    ASSERT_NE(text.drawn(), nullptr);
    // "Ready?" is far narrower than the 600 wide box, so the second line comes from the line feed
    // and not from wrapping.
    EXPECT_EQ(text.drawn()->layout.lines, 2);

    SetLanguageFont(text, 8, 8, 0, "Three_Colours");
    // A comma separates the cells of a table row, so a text writes a bar where it wants one.
    EXPECT_EQ(text.text(), "red,green,blue");
    EXPECT_EQ(text.color(), engine::Color::rgba(0x112233ff));

    // The language is looked up at each call, so setting the static member is enough; a widget
    // keeps its old words until its text is set again.
    DataManager::Language = "Japanese";
    SetLanguageText(text.node(), "Two_Lines");
    EXPECT_EQ(text.text(), "準備はいい？\nスタート！");
    SetLanguageText(text.node(), "Three_Colours");
    EXPECT_EQ(text.text(), "赤,緑,青");
}

TEST_F(LanguageTest, WhatIsMissingIsLoggedOnceAndLeavesTheGameRunning) {
    useTable(
        "Only_English,Hello,\n"
        "Everywhere,Hi,你好,你好,안녕,Salut,やあ,Hallo,مرحبا,");
    engine::Text& text = addText("scene words");

    // A key that the table lacks keeps the scene's text, however often it is asked for.
    SetLanguageText(text.node(), "Nowhere");
    // The second request goes through the other function and still adds no entry, so both share
    // the record of what was already logged.
    SetLanguageFont(text, 0, 1, 0.1f, "Nowhere");
    EXPECT_EQ(text.text(), "scene words");
    EXPECT_THAT(engine::log::takeErrors(), ElementsAre(HasSubstr("Nowhere is not in table Language")));

    // A language that the row lacks blanks the text.
    DataManager::Language = "Arabic";
    // The row has only its English cell. Unlike an unknown key, which leaves the words alone, a
    // known key without this language empties the text.
    SetLanguageText(text.node(), "Only_English");
    SetLanguageText(text.node(), "Only_English");
    EXPECT_EQ(text.text(), "");
    EXPECT_THAT(engine::log::takeErrors(),
                ElementsAre(HasSubstr("Only_English has no text in the language \"Arabic\"")));

    // No widget, no key, no Text on the node, a colour outside the list: logged or thrown, nothing changed.
    SetLanguageFont(nullptr, 0, 0, 0, "Everywhere");
    SetLanguageText(text.node(), "");
    SetLanguageText(canvas, "Everywhere");
    // One entry for each of the three calls: a null widget, an empty key, and a node that carries
    // no Text.
    EXPECT_EQ(engine::log::takeErrors().size(), 3u);
    EXPECT_THROW(SetLanguageFont(text, 10, 0, 0, "Everywhere"), engine::Error);
    EXPECT_THROW(SetLanguageFont(text, 0, -1, 0.1f, "Everywhere"), engine::Error);
    // The key exists and has an Arabic text, yet the widget is still blank: the colour numbers are
    // checked before the words are replaced, even though the colours are not applied.
    EXPECT_EQ(text.text(), "");
    SetLanguageText(text.node(), "Everywhere");
    EXPECT_EQ(text.text(), "مرحبا");
}

TEST_F(LanguageTest, EveryTextDrawsInEachLanguageWithNoMissingGlyph) {
    data().LocalStaticLoadData();
    // One widget serves every language and row, so each text also has to replace the one before it
    // completely.
    engine::Text& text = addText("");
    int drawn = 0;
    for (const UiLanguage& language : uiLanguages) {
        SCOPED_TRACE(language.name);
        data().SaveDBKey(keys::language, language.name);
        // The Latin-first fonts are kept for all eight languages, so Chinese, Japanese, Korean and
        // Arabic glyphs have to be found from that family too.
        LoadLanguage(fontAssetFor(LanguageType::English));
        for (const TableRow& row : data().dDataLanguage) {
            SetLanguageFont(text, 0, 7, 0.16f, row.key());
            // drawn() describes the latest drawing, so each text has to be drawn before its layout
            // is read.
            draw();
            ASSERT_NE(text.drawn(), nullptr) << row.key();
            const engine::TextLayoutInfo& layout = text.drawn()->layout;
            EXPECT_EQ(layout.missingGlyphs, 0) << row.key() << ": " << text.text();
            EXPECT_EQ(layout.rightToLeft, language.name == "Arabic") << row.key();
            // A text too large for its box is drawn smaller; from a size of 40 it has to stay
            // above 20 to remain readable.
            EXPECT_GT(layout.fittedSize, 40 * 0.5f) << row.key() << " had to shrink below half its size";
            ++drawn;
        }
    }
    // Counts one drawing for each pair of language and row: a table of 100 rows would give 800.
    EXPECT_EQ(drawn, int(uiLanguages.size() * data().dDataLanguage.size()));
}

}  // namespace
}  // namespace foundation
