#include "engine/text/text_raster.h"

#include "engine/core/log.h"
#include "engine/text/text_settings.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <set>
#include <string_view>

namespace engine {
namespace {

/// No text is drawn into a texture wider or taller than this; a larger one is drawn at a lower scale.
constexpr int maxTextureSide = 4096;
/// Larger fonts are refused: no screen shows them, and Pango's sizes are integers of 1/1024 pixel.
constexpr int maxFontPixels = 16384;
/// Shrinking to fit stops at this fraction of the asked size: below it the text overflows its box.
constexpr float smallestFitFraction = 0.2f;
/// Blurring three times with a box approaches a Gaussian.
constexpr int shadowBlurPasses = 3;
/// How far, in pixels, the outline's flattened curves may stray from the true ones: a quarter of a pixel cannot be
/// seen, and stroking is twice as quick as at Cairo's default.
constexpr double outlineTolerance = 0.25;
/// Room for antialiasing around the ink.
constexpr int edgePixels = 1;
/// Every line is this many times the size tall, whatever its fonts: the fonts' own line heights differ by nearly
/// twice (the Arabic font leaves room for stacked marks), and a box of the data must fit the same text alike.
constexpr float lineHeightFraction = 1.35f;

std::uint64_t shapeCount = 0;

template <typename T, void (*free)(T*)>
struct Owned {
    T* value;
    explicit Owned(T* made) : value(made) {}
    ~Owned() {
        if (value) free(value);
    }
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    operator T*() const { return value; }
};

void unrefObject(void* object) {
    g_object_unref(object);
}
using OwnedLayout = Owned<void, unrefObject>;
using OwnedFont = Owned<PangoFontDescription, pango_font_description_free>;
using OwnedSurface = Owned<cairo_surface_t, cairo_surface_destroy>;
using OwnedCairo = Owned<cairo_t, cairo_destroy>;

/// The font map and context that every text is shaped in, made when the first text is.
class Shaper {
public:
    static Shaper& shared() {
        static Shaper kept;
        return kept;
    }

    /// A new layout in the current language.
    PangoLayout* newLayout() {
        if (language_ != textLanguage()) applyLanguage();
        return pango_layout_new(context_);
    }

    /// Logs, once for each, a family that is not installed: the text would then quietly come out in another font.
    void checkFamilies(const std::string& families) {
        if (!checked_.insert(families).second) return;
        std::string_view rest = families;
        while (!rest.empty()) {
            const auto comma = rest.find(',');
            std::string_view family = rest.substr(0, comma);
            rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
            while (!family.empty() && family.front() == ' ') family.remove_prefix(1);
            while (!family.empty() && family.back() == ' ') family.remove_suffix(1);
            if (!family.empty() && !installed(family))
                log::error("the font family \"{}\" is not installed; texts fall back on another", family);
        }
    }
    PangoDirection baseDirection() const { return pango_context_get_base_dir(context_); }

private:
    Shaper() {
        fontMap_ = pango_cairo_font_map_new();
        context_ = pango_font_map_create_context(fontMap_);
        // No hinting: a text's layout then scales in proportion, so it breaks its lines alike at every scale.
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context_, options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(context_, FALSE);
        applyLanguage();
    }
    ~Shaper() {
        g_object_unref(context_);
        g_object_unref(fontMap_);
    }

    bool installed(std::string_view family) const {
        PangoFontFamily** families = nullptr;
        int count = 0;
        pango_font_map_list_families(fontMap_, &families, &count);
        bool found = false;
        for (int i = 0; i < count && !found; ++i)
            found = g_ascii_strcasecmp(pango_font_family_get_name(families[i]), std::string(family).c_str()) == 0;
        g_free(families);
        return found;
    }

    void applyLanguage() {
        language_ = textLanguage();
        pango_context_set_language(context_, pango_language_from_string(language_.c_str()));
        pango_context_set_base_dir(context_, textLanguageIsRightToLeft() ? PANGO_DIRECTION_RTL : PANGO_DIRECTION_LTR);
    }

    PangoFontMap* fontMap_;
    PangoContext* context_;
    std::string language_;
    std::set<std::string, std::less<>> checked_;
};

struct Box {
    float x, y, width, height;
};

Box pixelBox(const PangoRectangle& rectangle) {
    const float unit = PANGO_SCALE;
    return {rectangle.x / unit, rectangle.y / unit, rectangle.width / unit, rectangle.height / unit};
}

/// A layout being fitted into a box, in pixels.
class Fitting {
public:
    Fitting(const TextRequest& request, float scale)
        : request_(request),
          scale_(scale),
          layout_(Shaper::shared().newLayout()),
          font_(pango_font_description_new()),
          boxWidth_(request.box.x * scale),
          boxHeight_(request.grow ? 0 : request.box.y * scale) {
        const TextStyle& style = request.style;
        Shaper::shared().checkFamilies(textFamily());
        pango_font_description_set_family(font_, textFamily().c_str());
        pango_font_description_set_weight(font_, PangoWeight(std::clamp(style.weight, 100, 1000)));
        setText(style.text);
        pango_layout_set_wrap(layout(), PANGO_WRAP_WORD);
        ++shapeCount;
    }

    PangoLayout* layout() const { return static_cast<PangoLayout*>(layout_.value); }

    /// Lays the text out at the largest size up to the asked one at which it fits. Smaller sizes are whole pixels,
    /// which the font map keeps, so that texts fitted alike share their fonts.
    void fit() {
        const float asked = request_.style.size * scale_;
        if (layOut(asked)) return;
        int low = std::max(1, int(std::floor(asked * smallestFitFraction)));
        int high = int(std::ceil(asked)) - 1;
        // Unwrapped, the layout grows in proportion to the size, which bounds the search.
        if (!wrapsAtWidth()) {
            if (boxWidth_ > 0 && logical_.width > 0)
                high = std::min(high, int(std::ceil(asked * boxWidth_ / logical_.width)));
            if (boxHeight_ > 0 && logical_.height > 0)
                high = std::min(high, int(std::ceil(asked * boxHeight_ / logical_.height)));
        }
        if (high <= low || !layOut(float(low))) {
            if (fontPixels_ != float(low)) layOut(float(low));  // as small as it goes, overflowing if it must
            return;
        }
        while (high > low) {  // `low` fits; is there a larger one?
            const int middle = (low + high + 1) / 2;
            if (layOut(float(middle)))
                low = middle;
            else
                high = middle - 1;
        }
        if (fontPixels_ != float(low)) layOut(float(low));
    }

    float fontPixels() const { return fontPixels_; }
    /// How far the outline reaches at the current size, in pixels.
    float outline() const { return request_.style.outlineReach() * fontPixels_ / request_.style.size; }
    Box ink() const { return ink_; }
    Box logical() const { return logical_; }

    /// Where the layout's origin lies in the box, in pixels.
    Vec2 offsetInBox() const {
        const float reach = outline();
        float x = reach;
        if (!wrapsAtWidth()) {
            switch (request_.style.align) {
                case TextAlign::left: x = reach - logical_.x; break;
                case TextAlign::center: x = (boxWidth_ - logical_.width) / 2 - logical_.x; break;
                case TextAlign::right: x = boxWidth_ - reach - logical_.x - logical_.width; break;
            }
        }
        const float height = placedHeight();
        const float y = request_.style.top ? reach - logical_.y : (height - logical_.height) / 2 - logical_.y;
        return {x, y};
    }

    /// The height of the box the text is placed in: its own with `grow`.
    float placedHeight() const { return request_.grow ? logical_.height + 2 * outline() : boxHeight_; }

    TextLayoutInfo info() const {
        PangoLayoutLine* first = pango_layout_get_line_readonly(layout(), 0);
        return {.fittedSize = fontPixels_ / scale_,
                .size = Vec2(logical_.width, logical_.height) / scale_ + Vec2(2, 2) * outline() / scale_,
                .lines = pango_layout_get_line_count(layout()),
                .missingGlyphs = pango_layout_get_unknown_glyphs_count(layout()),
                .rightToLeft = first && first->resolved_dir == PANGO_DIRECTION_RTL,
                .fitsBox = fits_};
    }

private:
    bool wrapsAtWidth() const { return (request_.style.wrap || request_.grow) && boxWidth_ > 0; }

    /// Lays out at a size; true when the text fits the box.
    bool layOut(float pixels) {
        fontPixels_ = pixels;
        pango_font_description_set_absolute_size(font_, double(pixels) * PANGO_SCALE);
        pango_layout_set_font_description(layout(), font_);
        setLineHeight(pixels * lineHeightFraction * request_.style.lineSpacing);
        const float reach = outline();
        if (wrapsAtWidth()) pango_layout_set_width(layout(), int(std::max(boxWidth_ - 2 * reach, 1.0f) * PANGO_SCALE));
        applyAlignment();
        PangoRectangle ink, logical;
        pango_layout_get_extents(layout(), &ink, &logical);
        ink_ = pixelBox(ink);
        logical_ = pixelBox(logical);
        const bool fitsWidth = boxWidth_ <= 0 || logical_.width + 2 * reach <= boxWidth_ + slack;
        const bool fitsHeight = boxHeight_ <= 0 || logical_.height + 2 * reach <= boxHeight_ + slack;
        fits_ = fitsWidth && fitsHeight;
        return fits_;
    }

    void setText(const std::string& text) {
        if (g_utf8_validate(text.data(), std::ptrdiff_t(text.size()), nullptr)) {
            pango_layout_set_text(layout(), text.data(), int(text.size()));
            return;
        }
        log::error("the text \"{}\" is not valid UTF-8; its broken bytes are shown as replacement marks", text);
        gchar* valid = g_utf8_make_valid(text.data(), std::ptrdiff_t(text.size()));
        pango_layout_set_text(layout(), valid, -1);
        g_free(valid);
    }

    void setLineHeight(float pixels) {
        PangoAttrList* attributes = pango_attr_list_new();
        pango_attr_list_insert(attributes, pango_attr_line_height_new_absolute(int(std::lround(pixels * PANGO_SCALE))));
        pango_layout_set_attributes(layout(), attributes);
        pango_attr_list_unref(attributes);
    }

    /// Pango swaps left and right for a paragraph that runs against the language's direction; undo that, so that
    /// the data's left is always left. The direction is found at the first layout, and the alignment then set again
    /// only when it has to be swapped.
    void applyAlignment() {
        const TextAlign align = request_.style.align;
        if (align == TextAlign::center) {
            pango_layout_set_alignment(layout(), PANGO_ALIGN_CENTER);
            return;
        }
        const bool left = align == TextAlign::left;
        if (!swapped_) {
            pango_layout_set_alignment(layout(), left ? PANGO_ALIGN_LEFT : PANGO_ALIGN_RIGHT);
            PangoLayoutLine* first = pango_layout_get_line_readonly(layout(), 0);
            const bool firstRightToLeft = first && first->resolved_dir == PANGO_DIRECTION_RTL;
            swapped_ = firstRightToLeft != (Shaper::shared().baseDirection() == PANGO_DIRECTION_RTL);
        }
        pango_layout_set_alignment(layout(), left != *swapped_ ? PANGO_ALIGN_LEFT : PANGO_ALIGN_RIGHT);
    }

    static constexpr float slack = 0.01f;

    const TextRequest& request_;
    float scale_;
    OwnedLayout layout_;
    OwnedFont font_;
    float boxWidth_;
    float boxHeight_;
    float fontPixels_ = 0;
    bool fits_ = true;
    std::optional<bool> swapped_;
    Box ink_{};
    Box logical_{};
};

/// Spreads an 8-bit mask by a box of `radius` pixels along its rows, in place.
void blurRows(std::uint8_t* data, int width, int height, int stride, int radius) {
    const int window = 2 * radius + 1;
    std::vector<std::uint8_t> line(static_cast<std::size_t>(width));
    for (int row = 0; row < height; ++row) {
        std::uint8_t* pixels = data + std::ptrdiff_t(row) * stride;
        std::copy(pixels, pixels + width, line.begin());
        int sum = 0;
        for (int i = 0; i <= radius && i < width; ++i) sum += line[std::size_t(i)];
        for (int i = 0; i < width; ++i) {
            pixels[i] = std::uint8_t((sum + window / 2) / window);
            if (i - radius >= 0) sum -= line[std::size_t(i - radius)];
            if (i + radius + 1 < width) sum += line[std::size_t(i + radius + 1)];
        }
    }
}

/// The same along the columns, a row at a time, so that memory is read in order.
void blurColumns(std::uint8_t* data, int width, int height, int stride, int radius) {
    const int window = 2 * radius + 1;
    const std::vector<std::uint8_t> source(data, data + std::ptrdiff_t(height) * stride);
    std::vector<int> sums(static_cast<std::size_t>(width), 0);
    const auto add = [&](int row, int sign) {
        const std::uint8_t* pixels = source.data() + std::ptrdiff_t(row) * stride;
        for (int i = 0; i < width; ++i) sums[std::size_t(i)] += sign * pixels[i];
    };
    for (int row = 0; row <= radius && row < height; ++row) add(row, 1);
    for (int row = 0; row < height; ++row) {
        std::uint8_t* pixels = data + std::ptrdiff_t(row) * stride;
        for (int i = 0; i < width; ++i) pixels[i] = std::uint8_t((sums[std::size_t(i)] + window / 2) / window);
        if (row - radius >= 0) add(row - radius, -1);
        if (row + radius + 1 < height) add(row + radius + 1, 1);
    }
}

/// The radius of each box pass of the shadow's blur, in pixels.
int shadowBlurRadius(float fontPixels) {
    return int(std::lround(fontPixels * shadowBlurFraction / shadowBlurPasses));
}

/// How far the shadow falls, in whole pixels: the mask then moves without being resampled.
float shadowDrop(float fontPixels) {
    return std::round(fontPixels * shadowOffsetFraction);
}

void setColor(cairo_t* cairo, const Color& color) {
    cairo_set_source_rgba(cairo, color.r, color.g, color.b, color.a);
}

/// Strokes the letters' outlines at the origin, half the width inside them and half outside; keeps the path.
void strokeLetters(cairo_t* cairo, PangoLayout* layout, float reach) {
    cairo_move_to(cairo, 0, 0);
    pango_cairo_layout_path(cairo, layout);
    cairo_set_line_width(cairo, 2 * reach);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cairo, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cairo);
}

/// The shadow: the alpha of what is drawn so far (the letters and their outline), blurred, and painted in the
/// shadow's colour a little below and beneath it.
void drawShadow(cairo_surface_t* surface, float fontPixels, const Color& color) {
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
    OwnedSurface mask(cairo_image_surface_create(CAIRO_FORMAT_A8, width, height));
    cairo_surface_flush(mask);
    const std::uint8_t* drawn = cairo_image_surface_get_data(surface);
    std::uint8_t* alpha = cairo_image_surface_get_data(mask);
    const int drawnStride = cairo_image_surface_get_stride(surface), maskStride = cairo_image_surface_get_stride(mask);
    for (int row = 0; row < height; ++row) {
        const auto* words = reinterpret_cast<const std::uint32_t*>(drawn + std::ptrdiff_t(row) * drawnStride);
        for (int column = 0; column < width; ++column)
            alpha[std::ptrdiff_t(row) * maskStride + column] = std::uint8_t(words[column] >> 24);
    }
    if (const int radius = shadowBlurRadius(fontPixels); radius > 0)
        for (int pass = 0; pass < shadowBlurPasses; ++pass) {
            blurRows(alpha, width, height, maskStride, radius);
            blurColumns(alpha, width, height, maskStride, radius);
        }
    cairo_surface_mark_dirty(mask);
    OwnedCairo cairo(cairo_create(surface));
    cairo_set_operator(cairo, CAIRO_OPERATOR_DEST_OVER);
    setColor(cairo, color);
    cairo_mask_surface(cairo, mask, 0, shadowDrop(fontPixels));
}

/// Cairo's premultiplied native-endian ARGB words to straight RGBA bytes.
Pixels straightPixels(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const std::uint8_t* data = cairo_image_surface_get_data(surface);
    Pixels pixels{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4)};
    std::uint8_t* out = pixels.rgba.data();
    for (int row = 0; row < height; ++row) {
        const auto* words = reinterpret_cast<const std::uint32_t*>(data + std::ptrdiff_t(row) * stride);
        for (int column = 0; column < width; ++column, out += 4) {
            const std::uint32_t word = words[column];
            const std::uint32_t alpha = word >> 24;
            if (alpha == 0) continue;
            const auto straight = [alpha](std::uint32_t channel) {
                return std::uint8_t(std::min<std::uint32_t>(255, (channel * 255 + alpha / 2) / alpha));
            };
            out[0] = straight(word >> 16 & 0xff);
            out[1] = straight(word >> 8 & 0xff);
            out[2] = straight(word & 0xff);
            out[3] = std::uint8_t(alpha);
        }
    }
    return pixels;
}

/// How far the drawing may reach beyond the ink on each side, in pixels: left, top, right, bottom.
std::array<float, 4> margins(const TextStyle& style, float outline, float fontPixels) {
    const float shadowSpread = style.shadow ? float(shadowBlurPasses * shadowBlurRadius(fontPixels)) : 0;
    const float drop = style.shadow ? shadowDrop(fontPixels) : 0;
    const float side = outline + shadowSpread + edgePixels;
    return {side, side, side, side + drop};
}

RenderedText draw(const TextRequest& request, float scale) {
    Fitting fitting(request, scale);
    fitting.fit();
    const float outline = fitting.outline();
    const auto [left, top, right, bottom] = margins(request.style, outline, fitting.fontPixels());
    const Box ink = fitting.ink();
    // Whole pixels, so that the layout's own origin stays where Pango put it.
    const Vec2 from{std::floor(ink.x - left), std::floor(ink.y - top)};
    const Vec2 to{std::ceil(ink.x + ink.width + right), std::ceil(ink.y + ink.height + bottom)};
    const Vec2 size = glm::max(to - from, Vec2(1, 1));

    RenderedText result;
    result.layout = fitting.info();
    result.pixelScale = scale;
    result.boxOrigin = -(fitting.offsetInBox() + from);
    result.boxHeight = fitting.placedHeight() / scale;
    if (size.x > maxTextureSide || size.y > maxTextureSide) return result;

    OwnedSurface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(size.x), int(size.y)));
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        log::error("cannot make a {} x {} surface for the text \"{}\"", size.x, size.y, request.style.text);
        return result;
    }
    {
        OwnedCairo cairo(cairo_create(surface));
        cairo_set_tolerance(cairo, outlineTolerance);
        cairo_translate(cairo, -from.x, -from.y);
        if (request.style.outline && outline > 0) {
            setColor(cairo, *request.style.outline);
            strokeLetters(cairo, fitting.layout(), outline);
            cairo_new_path(cairo);
        }
        setColor(cairo, request.style.color);
        cairo_move_to(cairo, 0, 0);
        pango_cairo_show_layout(cairo, fitting.layout());
    }
    if (request.style.shadow) drawShadow(surface, fitting.fontPixels(), *request.style.shadow);
    result.texture = std::make_unique<PixelTexture>(straightPixels(surface));
    return result;
}

bool usable(const TextRequest& request) {
    if (request.style.text.empty()) return false;
    const bool finite = std::isfinite(request.pixelScale) && std::isfinite(request.style.size);
    const bool sane = request.pixelScale > 0 && request.style.size > 0 &&
                      request.style.size * request.pixelScale <= float(maxFontPixels);
    if (!finite || !sane) {
        log::error("cannot lay out the text \"{}\" at size {} and scale {}", request.style.text, request.style.size,
                   request.pixelScale);
        return false;
    }
    return true;
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// Fontconfig loses a few hundred bytes while reading its configuration, once a process; without this, the leak check
// of a sanitized build would fail every program that shapes a text.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
#endif

Rect RenderedText::placeIn(Rect box) const {
    if (!texture) return {box.min, box.min};
    const Vec2 size = Vec2(float(texture->width()), float(texture->height())) / pixelScale;
    const Vec2 topLeft{box.min.x - boxOrigin.x / pixelScale, box.max.y + boxOrigin.y / pixelScale};
    return {{topLeft.x, topLeft.y - size.y}, {topLeft.x + size.x, topLeft.y}};
}

RenderedText renderText(const TextRequest& request) {
    if (!usable(request)) return {};
    RenderedText result = draw(request, request.pixelScale);
    if (result.texture || result.layout.size == Vec2(0, 0)) return result;
    // Too large for one texture: draw it again at a scale that fits, and let it be a little soft.
    const Vec2 drawn = result.layout.size * request.pixelScale;
    const float shrink = float(maxTextureSide - 2 * edgePixels) / std::max(drawn.x, drawn.y) * 0.9f;
    RenderedText smaller = draw(request, request.pixelScale * shrink);
    if (!smaller.texture) log::error("the text \"{}\" is too large to draw", request.style.text);
    return smaller;
}

TextLayoutInfo layoutText(const TextRequest& request) {
    if (!usable(request)) return {};
    Fitting fitting(request, request.pixelScale);
    fitting.fit();
    return fitting.info();
}

std::uint64_t textShapeCount() {
    return shapeCount;
}

}  // namespace engine
