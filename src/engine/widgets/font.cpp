/*
 * Measures and draws single letters with FreeType, from one face that is opened on first use and
 * kept until the program ends. Advance reads unscaled metrics, while Rasterize sets a size on the
 * shared face and loads each letter into its one slot, so calls must not overlap.
 */
#include "engine/widgets/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H
#include FT_STROKER_H

namespace Velmora::Font {
namespace {

/// The face is slim for a game, so all text is thickened a little.
float ExtraWeight(bool bold) { return bold ? 0.05f : 0.025f; }

/// FreeType counts in 64ths of a pixel.
FT_Pos Fixed(float pixels) { return RoundToInt(pixels * 64); }

struct Typeface {
    FT_Library library = nullptr;
    FT_Face face = nullptr;

    Typeface() {
        if (FT_Init_FreeType(&library) == 0 && FT_New_Face(library, VELMORA_FONT_FILE, 0, &face) == 0) return;
        // A constructor that throws gets no destructor call, so the library is released here.
        FT_Done_FreeType(library);
        throw std::runtime_error("The font " VELMORA_FONT_FILE " cannot be read");
    }
    // Closes the face along with the library.
    ~Typeface() { FT_Done_FreeType(library); }
};

const Typeface& Opened() {
    static const Typeface typeface;
    return typeface;
}

void Grow(FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(Opened().library, &stroker) != 0) return;
    FT_Stroker_Set(stroker, Fixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Takes the outer border only, and replaces the glyph that was passed in.
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

}  // namespace

float Advance(char32_t character, bool bold) {
    const FT_Face face = Opened().face;
    FT_Fixed advance = 0;
    FT_Get_Advance(face, FT_Get_Char_Index(face, character), FT_LOAD_NO_SCALE, &advance);
    // Font units become a fraction of the size: 600 of 1000 units give 0.6, and 0.6125 with the
    // regular weight.
    return static_cast<float>(advance) / face->units_per_EM + ExtraWeight(bold) / 2;
}

GlyphImage Rasterize(char32_t character, bool bold, float pixelSize, float outlinePixels) {
    const FT_Face face = Opened().face;
    // At 72 dots per inch a point is a pixel; the width of 0 follows the height.
    if (FT_Set_Char_Size(face, 0, Fixed(pixelSize), 72, 72) != 0 ||
        FT_Load_Char(face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        return {};
    const FT_Pos weight = Fixed(pixelSize * ExtraWeight(bold));
    FT_Outline_Embolden(&face->glyph->outline, weight);
    // Emboldening widens the letter to the right by the whole weight, while Advance adds half.
    // Moving it back a quarter leaves a quarter over on either side.
    FT_Outline_Translate(&face->glyph->outline, -weight / 4, 0);
    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(face->glyph, &glyph) != 0) return {};
    if (outlinePixels > 0) Grow(glyph, outlinePixels);

    GlyphImage image;
    // On success the bitmap takes the outline's place in `glyph`; on failure the outline stays.
    // Either way one glyph is left to free below.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        const auto rendered = reinterpret_cast<FT_BitmapGlyph>(glyph);
        const FT_Bitmap& coverage = rendered->bitmap;
        image.bearing = Vec2(rendered->left, rendered->top);
        image.bitmap.size = Vec2Int(coverage.width, coverage.rows);
        // Coverage goes into all four channels, as white multiplied by its alpha. Rows are `pitch`
        // bytes apart, which may exceed the width.
        for (int y = 0; y < image.bitmap.size.y; ++y)
            for (int x = 0; x < image.bitmap.size.x; ++x)
                image.bitmap.pixels.insert(image.bitmap.pixels.end(), 4, coverage.buffer[y * coverage.pitch + x]);
    }
    FT_Done_Glyph(glyph);
    return image;
}

}  // namespace Velmora::Font
