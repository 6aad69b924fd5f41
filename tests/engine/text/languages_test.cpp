// A sentence of the game in each of its languages: every glyph found, Arabic right to left, all drawn into one
// picture to look at.
#include "engine/core/log.h"
#include "engine/text/text_raster.h"
#include "engine/text/text_settings.h"
#include "png_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace {

// The last field is the direction the layout is expected to report, not a setting handed to it.
struct Sentence {
    const char* language;
    const char* text;
    bool rightToLeft;
};

constexpr Sentence sentences[] = {
    {"en", "Collect all the orders before you run out of moves!", false},
    {"fr", "Récupère toutes les commandes avant la fin des coups !", false},
    {"de", "Sammle alle Bestellungen, bevor dir die Züge ausgehen!", false},
    {"zh-CN", "在步数用完之前完成所有订单！", false},
    {"zh-TW", "在步數用完之前完成所有訂單！", false},
    {"ja", "手数がなくなる前に、すべての注文を集めよう！", false},
    {"ko", "이동 횟수가 끝나기 전에 모든 주문을 모으세요!", false},
    {"ar", "اجمع كل الطلبات قبل أن تنفد حركاتك!", true},
};

// Each row leaves room around a text box of 680 x 100: 20 at either side and 5 above and below.
// Eight sentences make a sheet 880 high.
constexpr int sheetWidth = 720, rowHeight = 110;

/// Whether the outermost rows and columns are clear: nothing of the letters, outline or shadow was cut off.
bool clearBorder(const engine::Pixels& pixels) {
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x) {
            const bool border = x == 0 || y == 0 || x == pixels.width - 1 || y == pixels.height - 1;
            // The fourth byte is the alpha, so a border pixel counts as touched however faint it
            // is.
            if (border && pixels.rgba[std::size_t(y * pixels.width + x) * 4 + 3] != 0) return false;
        }
    return true;
}

/// Lays straight-alpha pixels over an opaque picture.
void blend(engine::Pixels& onto, const engine::Pixels& over, int left, int top) {
    for (int y = 0; y < over.height; ++y)
        for (int x = 0; x < over.width; ++x) {
            const int tx = left + x, ty = top + y;
            // Whatever falls outside the sheet is skipped, since a text's margin may reach past
            // its box.
            if (tx < 0 || ty < 0 || tx >= onto.width || ty >= onto.height) continue;
            const std::uint8_t* source = &over.rgba[std::size_t(y * over.width + x) * 4];
            std::uint8_t* target = &onto.rgba[std::size_t(ty * onto.width + tx) * 4];
            const float alpha = source[3] / 255.0f;
            // Only the three colours are mixed, and the target's alpha stays 255. For example, 200
            // at alpha 128 over 100 gives 100.4 + 49.8, rounded to 150.
            for (int channel = 0; channel < 3; ++channel)
                target[channel] = std::uint8_t(std::lround(source[channel] * alpha + target[channel] * (1 - alpha)));
        }
}

engine::Pixels backdrop(int width, int height) {
    engine::Pixels sheet{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* pixel = &sheet.rgba[std::size_t(y * width + x) * 4];
            // The multiplication comes before the division, or y / height would be 0 on each row.
            // At a height of 880 the red goes from 90 at the top to 120 at row 440 and 149 at the
            // last.
            pixel[0] = std::uint8_t(90 + 60 * y / height), pixel[1] = 150, pixel[2] = 220, pixel[3] = 255;
        }
    return sheet;
}

TEST(Languages, EverySentenceIsShapedWithNoMissingGlyphAndDrawnOutlined) {
    engine::log::takeErrors();
    engine::Pixels sheet = backdrop(sheetWidth, rowHeight * int(std::size(sentences)));
    int row = 0;
    for (const Sentence& sentence : sentences) {
        SCOPED_TRACE(sentence.language);
        // The language is a setting of the whole process and not part of the request, so it is set
        // before each text and put back to English after the loop.
        engine::setTextLanguage(sentence.language);
        engine::TextRequest request;
        request.style.text = sentence.text;
        request.style.size = 40;
        request.style.outline = engine::Color::parse("#5a1e6e");
        request.style.shadow = engine::Color::parse("#00000080");
        request.style.wrap = true;
        request.box = {680, 100};
        const engine::RenderedText drawn = engine::renderText(request);
        EXPECT_EQ(drawn.layout.missingGlyphs, 0);
        EXPECT_EQ(drawn.layout.rightToLeft, sentence.rightToLeft);
        EXPECT_LE(drawn.layout.size.x, request.box.x + 0.5f);
        EXPECT_LE(drawn.layout.size.y, request.box.y + 0.5f);
        // Ends the test here, because the lines below read through the pointer.
        ASSERT_NE(drawn.texture, nullptr);
        EXPECT_TRUE(clearBorder(drawn.texture->pixels()));
        const engine::Rect placed = drawn.placeIn({{0, -100}, {680, 0}});
        // The box hangs from y 0 with y up, while sheet rows count downwards, so the top is
        // negated: a top at -8 lands 5 + 8 = 13 rows below the start of the row.
        blend(sheet, drawn.texture->pixels(), 20 + int(placed.min.x), row * rowHeight + 5 - int(placed.max.y));
        ++row;
    }
    engine::setTextLanguage("en");
    // On Linux this link leads to the running program, so the picture lands beside the test binary
    // whatever the working directory is.
    const auto file = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "text_languages.png";
    EXPECT_TRUE(test::writePng(sheet, file)) << file;
    std::cout << "drew " << file.string() << "\n";
    EXPECT_TRUE(engine::log::takeErrors().empty());
}

}  // namespace
