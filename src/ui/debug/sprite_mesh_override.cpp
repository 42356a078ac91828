/*
 * Draws, reshapes and logs the mesh of the sprite that a renderer holds. Three on-screen buttons
 * start the drawing and the two reshapings, while logging has no button and is reached through the
 * class description. Reading gives vertices in the sprite's local units around its pivot, but
 * overriding takes pixels counted from the rectangle's corner, so the code converts between the
 * two. The changes go to the sprite object itself, not to a copy, so whatever else uses that
 * object is affected as well.
 */
#include "ui/debug/sprite_mesh_override.h"

#include "engine/canvas/immediate.h"
#include "engine/reflect/json.h"
#include "engine/render/guides.h"

namespace vantric {

using engine::Vector2;

ENGINE_DESCRIBE(SpriteMeshOverride, ENGINE_OWN(_spriteRenderer), buttonPos1, buttonPos2, DrawDebug,
                PerformOverrideGeometry, OverrideWithFourTriangles, LogSpriteData)

namespace {

constexpr float NudgePixels = 5;
constexpr float DebugLineSeconds = 100;

// Going through the engine's general value type lets one helper print vectors and rectangles
// alike.
template <class T>
std::string Shown(const T& value) {
    return engine::ToJson(engine::ToValue(value));
}

}  // namespace

void SpriteMeshOverride::DrawDebug() const {
    const std::vector<Vector2> vertices = TheSprite().Vertices();
    const std::vector<uint16_t> triangles = TheSprite().Triangles();
    const engine::Transform& place = _spriteRenderer->GetTransform();
    // Three indices in a row make one triangle. The bound drops an incomplete group at the end: 7
    // indices give two triangles.
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        for (size_t side = 0; side < 3; ++side) {
            const Vector2 from = vertices.at(triangles[i + side]);
            // The remainder closes the outline: side 2 runs from the third corner back to the
            // first.
            const Vector2 to = vertices.at(triangles[i + (side + 1) % 3]);
            engine::Guides::Line(place.TransformPoint(engine::ToVector3(from)),
                                 place.TransformPoint(engine::ToVector3(to)), engine::Color::Red, DebugLineSeconds);
        }
    }
}

void SpriteMeshOverride::PerformOverrideGeometry() const {
    engine::Sprite& sprite = TheSprite();
    const Vector2 size = sprite.PixelRect().Size();
    // The pivot is a fraction of the rectangle: (0.5, 0.5) of 100 by 60 pixels becomes (50, 30).
    const Vector2 pivot = engine::Scale(sprite.Pivot, size);
    std::vector<Vector2> pixels;
    for (const Vector2 vertex : sprite.Vertices()) {
        // With that pivot and 100 pixels per unit, the vertex (-0.5, 0.3) becomes (-50, 30) + (50,
        // 30) = (0, 60).
        const Vector2 pixel = vertex * sprite.PixelsPerUnit + pivot;
        // Rounding in the conversion can land slightly outside the rectangle, so both coordinates
        // are held between 0 and its size.
        pixels.push_back({engine::Clamp(pixel.x, 0.0f, size.x), engine::Clamp(pixel.y, 0.0f, size.y)});
    }
    // A mesh with fewer than three vertices has no third one to move, and goes back without a
    // nudge.
    if (pixels.size() > 2) {
        float& x = pixels[2].x;
        // Past the right edge the vertex starts again at the left. In a width of 100, 95 moves to
        // 100, while 97 would reach 102 and so becomes 0.
        x = x + NudgePixels > size.x ? 0 : x + NudgePixels;
    }
    // The old index list still fits, because the vertices keep their number and order.
    sprite.OverrideGeometry(pixels, sprite.Triangles());
}

void SpriteMeshOverride::OverrideWithFourTriangles() const {
    // Each three entries form one triangle, as offsets from the middle in fractions of the size.
    // The middle is listed four times, since the triangles share no vertices.
    constexpr std::array<Vector2, 12> Corners{{{-0.5f, 0},
                                               {0, 0},
                                               {-0.5f, 0.5f},
                                               {0, 0},
                                               {0.5f, 0.5f},
                                               {0, 0.5f},
                                               {0, 0},
                                               {0.5f, -0.5f},
                                               {0.5f, 0},
                                               {0, 0},
                                               {-0.5f, -0.5f},
                                               {0, -0.5f}}};
    engine::Sprite& sprite = TheSprite();
    const Vector2 size = sprite.PixelRect().Size();
    std::vector<Vector2> pixels;
    std::vector<uint16_t> triangles;
    for (const Vector2 corner : Corners) {
        // Has to come before the vertex is added: the size at this point is that vertex's index,
        // so the list runs from 0 to 11.
        triangles.push_back(static_cast<uint16_t>(pixels.size()));
        // Moves the range from -0.5..0.5 to 0..1 and then scales it: (-0.5, 0.5) in 100 by 60
        // pixels becomes (0, 60).
        pixels.push_back(engine::Scale(corner + Vector2{0.5f, 0.5f}, size));
    }
    sprite.OverrideGeometry(pixels, triangles);
}

void SpriteMeshOverride::LogSpriteData() const {
    const engine::Sprite& sprite = TheSprite();
    const engine::Bounds bounds = sprite.Bounds();
    engine::Log::Info("Bounds = " + Shown(bounds.Center) + " " + Shown(bounds.Size), this);
    engine::Log::Info("Rect = " + Shown(sprite.PixelRect()), this);
    engine::Log::Info("TextureRect " + Shown(sprite.PixelRect()), this);
    const std::vector<Vector2> vertices = sprite.Vertices();
    for (size_t i = 0; i < vertices.size(); ++i) {
        engine::Log::Info(engine::Format("Vertices[{0}]={1}", i, Shown(vertices[i])), this);
    }
    const std::vector<uint16_t> triangles = sprite.Triangles();
    for (size_t i = 0; i < triangles.size(); ++i) {
        engine::Log::Info(engine::Format("Triangles[{0}]={1}", i, triangles[i]), this);
    }
}

void SpriteMeshOverride::EachImmediatePass() {
    // In immediate mode one call both draws the button and reports its press, so these run again
    // in each pass.
    if (engine::Immediate::Button({10, 10, 200, 30}, "Draw Debug")) DrawDebug();
    if (engine::Immediate::Button({10, 50, 200, 30}, "Perform OverrideGeometry")) PerformOverrideGeometry();
    if (engine::Immediate::Button({10, 100, 200, 30}, "Pat3")) OverrideWithFourTriangles();
}

}  // namespace vantric
