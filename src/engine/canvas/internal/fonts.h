#pragma once

#include <filesystem>
#include <map>
#include <unordered_map>

#include "engine/canvas/font_asset.h"
#include "engine/canvas/internal/distance_field.h"
#include "engine/scene/world.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace engine {

class FontFace;

/// One character of one face. Lengths are in ems.
struct Glyph {
    FontFace* Face = nullptr;
    /// 0 when the face lacks the character.
    unsigned Index = 0;
    float Advance = 0;
};

/// A glyph's pixels, and where their lower left corner is from the pen.
struct GlyphBitmap {
    Bitmap Coverage;
    Vector2Int Corner;
};

/// An open font file.
class FontFace {
public:
    /// Throws an error that names the file.
    FontFace(FT_LibraryRec_* library, const std::filesystem::path& file, bool isThickened);

    /// Lasts as long as the face.
    const Glyph& GlyphOf(char32_t character);
    float Kerning(const Glyph& left, const Glyph& right) const;
    GlyphBitmap Rasterise(const Glyph& glyph, int pixelsPerEm);

private:
    /// Outlives the face, which reads from it.
    std::shared_ptr<const std::string> _bytes;
    std::shared_ptr<FT_FaceRec_> _face;
    bool _isThickened;
    std::unordered_map<char32_t, Glyph> _glyphs;
};

/// Opens each face when it is first needed.
class Fonts : public System {
public:
    /// Looks for font files by name in and below `folder`.
    explicit Fonts(std::filesystem::path folder = "/usr/share/fonts");

    /// A null `font` is the default one.
    FontFace& FaceOf(const FontAsset* font, bool isBold);
    /// From the fallback when `face` lacks it, and `face`'s sign for a missing character when both do.
    const Glyph& GlyphOf(char32_t character, FontFace& face, bool isBold);

private:
    FontFace& Open(std::string_view file, bool isThickened);

    std::filesystem::path _folder;
    std::shared_ptr<FT_LibraryRec_> _library;
    /// The plain faces and the thickened ones, by file.
    std::map<std::string, FontFace, std::less<>> _faces[2];
};

}  // namespace engine
