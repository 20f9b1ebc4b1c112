#include "engine/canvas/font.h"

#include <algorithm>

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include "engine/base/parse.h"
#include "engine/base/shutdown.h"
#include "engine/system/resources.h"

namespace Zorvane::Font {
namespace {

struct Source {
    std::string_view path;
    int index;                  // of the face in its collection
    std::string_view language;  // whose forms it gives the Han characters
    float thickening;           // in ems: brings a lighter font near the weight of the main one
};

constexpr float kHanThickening = 0.02f;
// The main font, then the fonts for the scripts that it lacks. Han characters differ in form from one language to the
// next, so the player's language chooses one of the faces that follow the Thai one, the first for any other language.
constexpr Source kSources[] = {
    {"fonts/main.ttf", 0, {}, 0},
    {"fonts/thai.otf", 0, {}, 0.015f},
    {"fonts/cjk.ttc", 2, "zh-Hans", kHanThickening},
    {"fonts/cjk.ttc", 0, "ja", kHanThickening},
    {"fonts/cjk.ttc", 1, "ko", kHanThickening},
    {"fonts/cjk.ttc", 3, "zh-Hant", kHanThickening},
};
constexpr uint16_t kFaceCount = std::size(kSources);
constexpr uint16_t kFirstHanFace = 2;

struct Language {
    uint16_t hanFace = kFirstHanFace;
    int revision = 0;
};

Language language;

const AtShutdown forgetLanguage([] { language = {.revision = language.revision + 1}; });

constexpr float kSubpixels = 64;  // FreeType's lengths are 26.6 fixed point

// Opens each font when a text first needs it. Fonts never change, so they stay open for the life of the process.
class Library {
public:
    struct Face {
        FT_Face outlines = nullptr;
        hb_font_t* shaper = nullptr;
    };

    Library() {
        FT_Init_FreeType(&freeType);
        FT_Stroker_New(freeType, &stroker);
    }
    ~Library() {
        for (const Face& face : faces) hb_font_destroy(face.shaper);
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(freeType);
    }

    const Face& operator[](uint16_t index) {
        Face& face = faces[index];
        if (face.shaper) return face;
        const auto file = Resources::Locate(kSources[index].path);
        const Source& source = kSources[index];
        if (!file || FT_New_Face(freeType, file->c_str(), source.index, &face.outlines) != 0) {
            throw ContentError(fmt::format("cannot open face {} of the font {}", source.index, source.path));
        }
        hb_blob_t* blob = hb_blob_create_from_file(file->c_str());
        hb_face_t* tables = hb_face_create(blob, source.index);
        face.shaper = hb_font_create(tables);
        hb_face_destroy(tables);
        hb_blob_destroy(blob);
        return face;
    }

    FT_Stroker stroker = nullptr;

private:
    FT_Library freeType = nullptr;
    std::array<Face, kFaceCount> faces;
};

Library& Faces() {
    static Library library;
    return library;
}

std::optional<uint16_t> FaceWith(char32_t character) {
    const auto has = [character](uint16_t face) {
        hb_codepoint_t glyph = 0;
        return hb_font_get_nominal_glyph(Faces()[face].shaper, character, &glyph) != 0;
    };
    for (uint16_t face = 0; face < kFirstHanFace; ++face) {
        if (has(face)) return face;
    }
    if (has(language.hanFace)) return language.hanFace;
    return std::nullopt;
}

uint16_t FaceFor(char32_t character) { return character < 0x80 ? 0 : FaceWith(character).value_or(0); }

void ShapeRun(std::u32string_view text, size_t begin, size_t end, uint16_t face, std::vector<Glyph>& glyphs) {
    const std::unique_ptr<hb_buffer_t, void (*)(hb_buffer_t*)> buffer(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const uint32_t*>(text.data()), static_cast<int>(text.size()),
                        begin, static_cast<int>(end - begin));
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    // A face made for one language may still hold the forms of the others, and gives them for a text in that one.
    if (const std::string_view tag = kSources[face].language; !tag.empty()) {
        hb_buffer_set_language(buffer.get(), hb_language_from_string(tag.data(), static_cast<int>(tag.size())));
    }
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(Faces()[face].shaper, buffer.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    const float em = Faces()[face].outlines->units_per_EM;
    for (unsigned i = 0; i < count; ++i) {
        glyphs.push_back({face, static_cast<uint16_t>(infos[i].codepoint), infos[i].cluster,
                          static_cast<float>(positions[i].x_advance) / em,
                          Vec2(positions[i].x_offset, positions[i].y_offset) / em});
    }
}

// With a clear pixel all round, so that neighbours in an atlas do not bleed into each other.
GlyphPicture PictureOf(const FT_BitmapGlyphRec& glyph) {
    const glm::ivec2 size(glyph.bitmap.width, glyph.bitmap.rows);
    GlyphPicture picture{Bitmap::Blank(size + 2), {glyph.left - 1, glyph.top + 1}};
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            uint8_t* pixel = picture.bitmap.At(x + 1, y + 1);
            std::fill_n(pixel, 3, 255);
            pixel[3] = glyph.bitmap.buffer[y * glyph.bitmap.pitch + x];
        }
    }
    return picture;
}

}  // namespace

void SetLanguage(std::string_view tag) {
    const auto* chosen = std::find_if(kSources + kFirstHanFace, std::end(kSources),
                                      [tag](const Source& source) { return source.language == tag; });
    const auto face = static_cast<uint16_t>(chosen == std::end(kSources) ? kFirstHanFace : chosen - kSources);
    if (face == language.hanFace) return;
    language.hanFace = face;
    ++language.revision;
}

int Revision() { return language.revision; }

bool Has(char32_t character) { return FaceWith(character).has_value(); }

std::vector<Glyph> Shape(std::u32string_view text) {
    std::vector<Glyph> glyphs;
    for (size_t begin = 0, end = 0; begin < text.size(); begin = end) {
        const uint16_t face = FaceFor(text[begin]);
        while (end < text.size() && FaceFor(text[end]) == face) ++end;
        ShapeRun(text, begin, end, face, glyphs);
    }
    return glyphs;
}

GlyphPicture Rasterize(const Glyph& glyph, int pixelsPerEm, float outline) {
    FT_Face face = Faces()[glyph.face].outlines;
    FT_Set_Pixel_Sizes(face, 0, pixelsPerEm);
    if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    const int thickening = RoundToInt(kSources[glyph.face].thickening * static_cast<float>(pixelsPerEm) * kSubpixels);
    FT_Outline_Embolden(&face->glyph->outline, thickening);
    FT_Outline_Translate(&face->glyph->outline, -thickening / 2, -thickening / 2);

    FT_Glyph shape = nullptr;
    if (face->glyph->outline.n_points == 0 || FT_Get_Glyph(face->glyph, &shape) != 0) return {};
    if (outline > 0) {
        FT_Stroker_Set(Faces().stroker, RoundToInt(outline * kSubpixels), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_StrokeBorder(&shape, Faces().stroker, /*inside=*/false, /*destroy=*/true);
    }
    GlyphPicture picture;
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0) {
        picture = PictureOf(*reinterpret_cast<FT_BitmapGlyph>(shape));
    }
    FT_Done_Glyph(shape);
    return picture;
}

}  // namespace Zorvane::Font
