/*
 * Finds font files by name, opens them through FreeType, and hands out glyph metrics in ems and
 * glyph bitmaps in pixels. Faces are opened on first use and kept by file name, with plain and
 * thickened versions apart. Each face in turn keeps the glyphs it was asked for. Glyphs point back
 * to their face and are passed on by reference, so both have to stay where they are, which the
 * maps that hold them ensure.
 */
#include "engine/canvas/internal/fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

#include <filesystem>

#include "engine/reflect/paths.h"
#include "engine/reflect/text.h"
#include "engine/scene/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view FallbackFile = "wqy-microhei.ttc";
/// In ems.
constexpr float Thickening = 0.03f;
/// FreeType counts in 64ths of a pixel.
constexpr float SubPixels = 64;
/// The shipped faces are below 1 MB, and a collection of faces for Chinese, Japanese and Korean some 20 MB.
constexpr std::uintmax_t LargestFontFile = 64 << 20;

// Compares bare file names, so a `file` with a folder in it matches nothing.
fs::path FindFontFile(const fs::path& folder, const std::string& file) {
    fs::path found;
    const auto find = [&](const fs::directory_entry& entry) {
        if (entry.path().filename() == file) found = entry.path();
        return found.empty();
    };
    WalkFolder(folder, find, [](const fs::path& unreadable, const std::error_code& error) {
        Log::Warning(Format("The font folder {0} is skipped from where it cannot be read: {1}",
                            Quoted(unreadable.string()), error.message()));
    });
    if (found.empty()) throw DataError(Format("the font file {0} is not under {1}", Quoted(file), folder.string()));
    return found;
}

/// The whole file, which the face reads from as long as it lasts.
std::shared_ptr<const std::string> ReadFontFile(const fs::path& file) {
    FileReading reading = ReadOutsideFile(file, LargestFontFile);
    if (!reading.Failure.empty()) {
        throw DataError(
            Format("the font file {0} cannot be read: {1}", Shown(file.string(), LongestPath), reading.Failure));
    }
    return std::make_shared<const std::string>(std::move(reading.Bytes));
}

}  // namespace

FontFace::FontFace(FT_Library library, const fs::path& file, bool isThickened)
    : _bytes(ReadFontFile(file)), _isThickened(isThickened) {
    FT_Face face = nullptr;
    const auto* bytes = reinterpret_cast<const FT_Byte*>(_bytes->data());
    // FreeType does not copy the bytes, so they must outlive the face. `_bytes` is declared before
    // `_face` and is thus destroyed after it. Index 0 picks the first face of a collection.
    if (FT_New_Memory_Face(library, bytes, static_cast<FT_Long>(_bytes->size()), 0, &face) == 0) {
        _face.reset(face, FT_Done_Face);
    }
    // When opening failed, `_face` is still null, and the first test keeps the macro from reading
    // through it.
    if (!_face || !FT_IS_SCALABLE(face)) {
        throw DataError(Format("the file {0} holds no scalable font", Quoted(file.filename().string())));
    }
}

// References into an unordered_map survive its growth, so a glyph's address can serve as its
// identity. A character that the face lacks is kept too, with index 0 and the advance of the
// missing-character sign.
const Glyph& FontFace::GlyphOf(char32_t character) {
    const auto [entry, isNew] = _glyphs.try_emplace(character);
    if (isNew) {
        const unsigned index = FT_Get_Char_Index(_face.get(), character);
        FT_Fixed advance = 0;
        FT_Get_Advance(_face.get(), index, FT_LOAD_NO_SCALE, &advance);
        // Unscaled advances are in font units: 1024 in a face of 2048 units per em makes 0.5. The
        // advance is the same for a thickened face.
        entry->second = {this, index, static_cast<float>(advance) / _face->units_per_EM};
    }
    return entry->second;
}

// Both indices are looked up in this face, so the glyphs should be its own. Glyphs of two
// different faces get 0, as their indices have nothing in common.
float FontFace::Kerning(const Glyph& left, const Glyph& right) const {
    FT_Vector kerning{};
    if (left.Face == right.Face) FT_Get_Kerning(_face.get(), left.Index, right.Index, FT_KERNING_UNSCALED, &kerning);
    return static_cast<float>(kerning.x) / _face->units_per_EM;
}

GlyphBitmap FontFace::Rasterise(const Glyph& glyph, int pixelsPerEm) {
    FT_Set_Pixel_Sizes(_face.get(), 0, pixelsPerEm);
    // Embedded bitmaps are refused because thickening needs an outline. Hinting is off so that
    // shapes are not bent to the grid of this one size. A glyph that fails to load gives an empty
    // bitmap.
    if (FT_Load_Glyph(_face.get(), glyph.Index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    const FT_GlyphSlot slot = _face->glyph;
    if (_isThickened) {
        // At 128 pixels per em this is 0.03 * 64 * 128, rounded to 246, or about 3.8 pixels.
        const int strength = RoundToInt(Thickening * SubPixels * static_cast<float>(pixelsPerEm));
        FT_Outline_Embolden(&slot->outline, strength);
        // Emboldening grows the outline to the right and upwards. Moving it back by half the
        // strength centres it again.
        FT_Outline_Translate(&slot->outline, -strength / 2, -strength / 2);
    }
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return {};

    Bitmap coverage(Vector2Int{static_cast<int>(slot->bitmap.width), static_cast<int>(slot->bitmap.rows)});
    for (int y = 0; y < coverage.Size.y; ++y) {
        // FreeType's rows run from the top and ours from the bottom, hence the flip. Its rows may
        // be padded, so the step between them is the pitch and not the width.
        const uint8_t* row = slot->bitmap.buffer + (coverage.Size.y - 1 - y) * slot->bitmap.pitch;
        for (int x = 0; x < coverage.Size.x; ++x) coverage.At(x, y) = row[x];
    }
    // `bitmap_top` is the height of the top edge above the baseline. With a top of 50 and 60 rows,
    // the lower edge is at -10.
    const Vector2Int corner{slot->bitmap_left, slot->bitmap_top - coverage.Size.y};
    return {std::move(coverage), corner};
}

Fonts::Fonts(std::filesystem::path folder) : _folder(std::move(folder)) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw Error("FreeType could not start");
    // Declared before the faces, the library is destroyed after them, as their own release needs
    // it.
    _library.reset(library, FT_Done_FreeType);
}

// A real bold file is preferred. Thickening is left for a font asset that names none.
FontFace& Fonts::FaceOf(const FontAsset* font, bool isBold) {
    if (!font) return Open(isBold ? FontAsset::DefaultBoldFile : FontAsset::DefaultFile, false);
    return isBold && !font->BoldFile.empty() ? Open(font->BoldFile, false) : Open(font->File, isBold);
}

const Glyph& Fonts::GlyphOf(char32_t character, FontFace& face, bool isBold) {
    const Glyph& own = face.GlyphOf(character);
    if (own.Index != 0) return own;
    const Glyph& fallback = Open(FallbackFile, isBold).GlyphOf(character);
    return fallback.Index != 0 ? fallback : own;
}

// The file is found and opened before anything is stored. A failure therefore leaves no entry
// behind, and the next call tries again.
FontFace& Fonts::Open(std::string_view file, bool isThickened) {
    auto& faces = _faces[isThickened];
    if (const auto open = faces.find(file); open != faces.end()) return open->second;
    const std::string name(file);
    return faces.try_emplace(name, _library.get(), FindFontFile(_folder, name), isThickened).first->second;
}

}  // namespace engine
