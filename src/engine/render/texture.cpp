/*
 * Keeps a picture as one block of bytes, bottom row first, and turns it over on the way from and
 * to PNG. Pixel and SetPixel find their bytes through OffsetOf, which refuses places outside.
 * Writing goes through EditBytes or Reset, which raise the version. Reset allows no side below 1,
 * and Fill and CopyUpsideDown rely on that.
 */
#include "engine/render/texture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/render/sprite.h"

namespace engine {
namespace {

constexpr int LongestSide = 8192;
constexpr std::string_view PngSignature = "\x89PNG";

/// An image of the longest sides holds 256 MB of pixels; its file is rarely half as large.
constexpr std::uintmax_t LargestPng = 128 << 20;

const AssetImporter pngImporter(".png", LargestPng, [](std::string bytes) -> std::unique_ptr<Asset> {
    std::unique_ptr<Texture> texture = Texture::FromPng(bytes);
    // Only imported files start out mipmapped; a direct call of FromPng leaves the default,
    // Bilinear.
    texture->Filter = TextureFilter::Mipmapped;
    return texture;
});

uint8_t ToByte(float channel) {
    // Clamping first keeps the cast in range: 1.5 becomes 255 instead of wrapping, and 0.2 becomes
    // 51.
    return static_cast<uint8_t>(RoundToInt(Clamp01(channel) * 255));
}

/// Files keep their top row first.
void CopyUpsideDown(const uint8_t* from, std::span<uint8_t> to, int rowCount) {
    // A 4x2 RGBA picture has 32 bytes, so 16 a row; row 0 is then written at offset 16 and row 1
    // at 0.
    const size_t rowLength = to.size() / rowCount;
    for (int row = 0; row < rowCount; ++row) {
        std::copy_n(from + row * rowLength, rowLength, &to[(rowCount - 1 - row) * rowLength]);
    }
}

}  // namespace

ENGINE_DESCRIBE(Texture, Wrap, Filter, Width, Height, Pixel, Fill)

Texture::Texture(Vector2Int size, PixelFormat format) : _format(format) {
    Reset(size);
}

std::unique_ptr<Texture> Texture::FromPng(std::string_view bytes) {
    // stb_image also reads other formats, such as JPEG, so the signature has to be tested here.
    if (!bytes.starts_with(PngSignature)) throw Error("is not a PNG image");
    Vector2Int size;
    // Asks for 4 channels whatever the file holds, which matches the default Rgba format. The
    // pointer frees the pixels even if the texture's constructor throws for too long a side.
    const std::unique_ptr<uint8_t, void (*)(void*)> pixels(
        stbi_load_from_memory(reinterpret_cast<const uint8_t*>(bytes.data()), static_cast<int>(bytes.size()), &size.x,
                              &size.y, nullptr, 4),
        stbi_image_free);
    if (!pixels) throw Error("is a broken PNG image");
    auto texture = std::make_unique<Texture>(size);
    CopyUpsideDown(pixels.get(), texture->EditBytes(), size.y);
    return texture;
}

std::string Texture::ToPng() const {
    std::vector<uint8_t> rows(_bytes.size());
    CopyUpsideDown(_bytes.data(), rows, _size.y);
    std::string png;
    // Captures nothing, so that it converts to the plain function pointer stb wants; the string
    // travels as the context. It appends because the data may come in pieces.
    const auto append = [](void* to, void* data, int length) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(data), length);
    };
    // A stride of 0 means rows without padding. An Alpha texture is written as a one-channel grey
    // image.
    stbi_write_png_to_func(append, &png, _size.x, _size.y, static_cast<int>(BytesPerPixel()), rows.data(), 0);
    return png;
}

void Texture::Reset(Vector2Int size) {
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > LongestSide) {
        throw Error(engine::Format("a texture cannot be {0}x{1} pixels", size.x, size.y));
    }
    _size = size;
    // BytesPerPixel comes first so that the whole product is computed as size_t.
    _bytes.assign(BytesPerPixel() * size.x * size.y, 0);
    ++_version;
}

Color Texture::Pixel(int x, int y) const {
    const uint8_t* bytes = &_bytes[OffsetOf(x, y)];
    if (_format == PixelFormat::Alpha) return Color::White.WithAlpha(bytes[0] / 255.f);
    return {bytes[0] / 255.f, bytes[1] / 255.f, bytes[2] / 255.f, bytes[3] / 255.f};
}

void Texture::SetPixel(int x, int y, Color color) {
    const std::array rgba{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    // Takes the last bytes of the four: all of them for Rgba, just the opacity for Alpha.
    std::copy(rgba.end() - BytesPerPixel(), rgba.end(), &EditBytes()[OffsetOf(x, y)]);
}

void Texture::Fill(Color color) {
    SetPixel(0, 0, color);
    // Each byte copies the one a pixel before it, so the first pixel spreads through the picture.
    // This works only from front to back.
    for (size_t i = BytesPerPixel(); i < _bytes.size(); ++i) _bytes[i] = _bytes[i - BytesPerPixel()];
}

std::span<uint8_t> Texture::EditBytes() {
    ++_version;
    return _bytes;
}

Object* Texture::FindAs(const ClassInfo& wanted) {
    if (&wanted != &Sprite::StaticClass()) return Asset::FindAs(wanted);
    // The cached sprite's Texture field is public; if it no longer names this texture, a new
    // sprite is made.
    if (!_wholeSprite || _wholeSprite->Texture != this) {
        _wholeSprite = CreateAsset<Sprite>();
        _wholeSprite->Texture = this;
        _wholeSprite->SetName(Name());
        // MarkShared wants the file without its @, which Path puts back: "@ui/icon" is passed as
        // "ui/icon".
        _wholeSprite->MarkShared(Path().starts_with('@') ? Path().substr(1) : "");
    }
    return _wholeSprite.Get();
}

size_t Texture::OffsetOf(int x, int y) const {
    if (x < 0 || y < 0 || x >= _size.x || y >= _size.y) {
        throw Error(engine::Format("{0} has no pixel at {1}, {2}", Shown(Path(), LongestPath), x, y));
    }
    // In an Rgba picture 4 pixels wide, the pixel at 1, 2 begins at byte 4 * (2 * 4 + 1) = 36.
    return BytesPerPixel() * (y * _size.x + x);
}

}  // namespace engine
