#pragma once

#include <span>

#include "engine/scene/asset.h"

namespace engine {

class Sprite;

/// Four bytes a pixel, or one: the opacity of a white pixel.
enum class PixelFormat { Rgba, Alpha };

enum class TextureWrap { Repeat, Clamp };
ENGINE_ENUM(TextureWrap, Repeat, Clamp)

/// `Mipmapped` also stays calm when the picture is drawn much smaller than it is.
enum class TextureFilter { Point, Bilinear, Mipmapped };
ENGINE_ENUM(TextureFilter, Point, Bilinear, Mipmapped)

/// A picture, from a .png file or from code. Rows and texture coordinates count from the bottom left.
class Texture : public Asset {
public:
    TextureWrap Wrap = TextureWrap::Repeat;
    TextureFilter Filter = TextureFilter::Bilinear;

    Texture() : Texture({1, 1}) {}
    /// Every byte starts at 0. Throws for a side outside 1..8192.
    explicit Texture(Vector2Int size, PixelFormat format = PixelFormat::Rgba);

    /// Throws for bytes that are no PNG.
    static std::unique_ptr<Texture> FromPng(std::string_view bytes);
    std::string ToPng() const;

    Vector2Int Size() const { return _size; }
    int Width() const { return _size.x; }
    int Height() const { return _size.y; }
    PixelFormat Format() const { return _format; }
    /// Gives it another size, with every byte 0.
    void Reset(Vector2Int size);

    // A place outside the picture throws.
    Color Pixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    void Fill(Color color);

    /// Row after row, without padding.
    std::span<const uint8_t> Bytes() const { return _bytes; }
    /// The same to write to. Ask again for each change: asking is what marks the texture as changed.
    std::span<uint8_t> EditBytes();
    /// Changes whenever the pixels may have.
    uint32_t Version() const { return _version; }

    /// Where a sprite is wanted, a texture stands for a sprite of its whole picture.
    Object* FindAs(const ClassInfo& wanted) override;

private:
    size_t BytesPerPixel() const { return _format == PixelFormat::Rgba ? 4 : 1; }
    size_t OffsetOf(int x, int y) const;

    Vector2Int _size;
    PixelFormat _format;
    std::vector<uint8_t> _bytes;
    uint32_t _version = 0;
    Ref<Sprite> _wholeSprite;

    ENGINE_CLASS(Texture, Asset)
};

}  // namespace engine
