// The notice that a font's glyph textures were rebuilt: who raises it, and what dropping a family's texts does.
#include "engine/text/font_rebuilt.h"
#include "engine/text/text_cache.h"
#include "engine/text/text_settings.h"
#include "text_support.h"

namespace {

using test::request;

// Records each notice in the order it is raised, so that a test can compare the whole list and
// catch extra notices too.
class FontRebuiltTest : public test::TextTest {
protected:
    FontRebuiltTest() {
        listener = engine::listenFontRebuilt([this](const std::string& family) { heard.push_back(family); });
    }
    ~FontRebuiltTest() override {
        // The listener holds this fixture's address, so it must go before the fixture does. It
        // goes first, because restoring the settings below can raise notices.
        engine::stopListeningFontRebuilt(listener);
        // Language, family and pixel ratio are shared by the whole process and are put back for
        // the tests that follow.
        engine::setTextFamily("de", "");
        engine::setTextLanguage("en");
        engine::setTextPixelRatio(1);
        engine::TextCache::shared().clear();
    }
    int listener = 0;
    std::vector<std::string> heard;
};

TEST_F(FontRebuiltTest, ClearingAFontChangeAndAScaleChangeEachTellTheFamily) {
    engine::TextCache& shared = engine::TextCache::shared();
    shared.clear();
    // Clearing the shared cache may itself have raised a notice, which must not count here.
    heard.clear();
    engine::setTextLanguage("en");
    shared.get(request("Level 12", {300, 80}));
    engine::TextCache own;
    own.get(request("Level 12", {300, 80}));
    own.clear();
    EXPECT_TRUE(heard.empty()) << "only the shared cache speaks for the texts on screen";
    shared.clear();
    EXPECT_EQ(heard, std::vector<std::string>{engine::textFamily()});

    heard.clear();
    engine::setTextFamily("de", "DejaVu Sans");
    EXPECT_TRUE(heard.empty()) << "German is not shown, so nothing drawn changes";
    engine::setTextLanguage("de");
    engine::setTextPixelRatio(2);
    engine::setTextPixelRatio(2);
    // One notice comes from the change of language and one from the new ratio; setting the same
    // ratio again adds none.
    EXPECT_EQ(heard, (std::vector<std::string>{"DejaVu Sans", "DejaVu Sans"}));
}

TEST_F(FontRebuiltTest, DroppingAFamilyReshapesOnlyItsTexts) {
    engine::TextCache& shared = engine::TextCache::shared();
    shared.clear();
    engine::setTextLanguage("en");
    const auto latin = shared.get(request("Level 12", {300, 80}));
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the family before the language changes it
    const std::string latinFamily = engine::textFamily();
    engine::setTextFamily("de", "DejaVu Sans");
    engine::setTextLanguage("de");
    const auto german = shared.get(request("Stufe 12", {300, 80}));
    ASSERT_EQ(shared.entries(), 2u);
    // Forgets the notice raised by switching to German above.
    heard.clear();

    engine::rebuildTextsWith(latinFamily);
    EXPECT_TRUE(heard.empty()) << "dropping raises no notice of its own";
    EXPECT_EQ(shared.entries(), 1u);
    EXPECT_EQ(shared.bytes(), german->bytes());
    EXPECT_EQ(shared.get(request("Stufe 12", {300, 80})), german) << "the other family's text stays kept";
    engine::setTextLanguage("en");
    // The old entry is still held by latin, so a newly shaped one cannot land on the same address
    // and pass for it.
    EXPECT_NE(shared.get(request("Level 12", {300, 80})), latin) << "the dropped text is shaped again";
}

}  // namespace
