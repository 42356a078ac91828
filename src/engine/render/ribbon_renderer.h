#pragma once

#include "engine/render/renderer.h"

namespace engine {

/// Which way a ribbon's face is turned: to the camera, or along the object's Z axis.
enum class RibbonAlignment { View, TransformZ };
ENGINE_ENUM(RibbonAlignment, View, TransformZ)

/// Whether a texture covers a ribbon once, or once for each unit of its length.
enum class RibbonTextureMode { Stretch, Tile };
ENGINE_ENUM(RibbonTextureMode, Stretch, Tile)

/// A flat band through points, whose width and colour change along its length.
class RibbonRenderer : public Renderer {
public:
    /// Over 0..1 of the length.
    Curve WidthCurve = Curve::Constant(1);
    float WidthMultiplier = 1;
    Gradient ColorGradient;
    RibbonAlignment Alignment = RibbonAlignment::View;
    RibbonTextureMode TextureMode = RibbonTextureMode::Stretch;

    // Setting an end leaves a straight run from one end to the other.
    float StartWidth() const { return WidthAt(0); }
    void SetStartWidth(float width) { SetEndWidths(width, EndWidth()); }
    float EndWidth() const { return WidthAt(1); }
    void SetEndWidth(float width) { SetEndWidths(StartWidth(), width); }
    Color StartColor() const { return ColorGradient.Evaluate(0); }
    void SetStartColor(Color color) { ColorGradient = Gradient(color, EndColor()); }
    Color EndColor() const { return ColorGradient.Evaluate(1); }
    void SetEndColor(Color color) { ColorGradient = Gradient(StartColor(), color); }

    Bounds WorldBounds() const override;
    void Draw(DrawList& list) override;

protected:
    RibbonRenderer() = default;

    /// Adds the points in the world, from the start to the end. A path that ends where it starts is a ring.
    virtual void TracePath(std::vector<Vector3>& path) const = 0;

private:
    BuiltInMaterial DefaultMaterial() const override { return BuiltInMaterial::Sprite; }
    float WidthAt(float share) const { return WidthCurve.Evaluate(share) * WidthMultiplier; }
    void SetEndWidths(float start, float end);
    void RefreshPath() const;
    /// Across the ribbon at a point, and longer than 1 in a corner so that the band keeps its width.
    Vector3 SideAt(size_t index, const Camera& viewer) const;

    // Kept only to spare allocations.
    mutable std::vector<Vector3> _path;
    std::vector<DrawVertex> _vertices;

    ENGINE_CLASS(RibbonRenderer, Renderer)
};

/// A ribbon through given points.
class LineRenderer : public RibbonRenderer {
public:
    std::vector<Vector3> Positions;
    /// Else the positions are in the object's space.
    bool UseWorldSpace = true;
    bool Loop = false;

    int PositionCount() const { return static_cast<int>(Positions.size()); }
    void SetPositionCount(int count) { Positions.resize(std::max(count, 0)); }
    // An index out of range throws.
    Vector3 GetPosition(int index) const { return Positions.at(index); }
    void SetPosition(int index, Vector3 position) { Positions.at(index) = position; }

private:
    void TracePath(std::vector<Vector3>& path) const override;

    ENGINE_CLASS(LineRenderer, RibbonRenderer)
};

/// A ribbon that starts at the object and runs back along where it has been.
class TrailRenderer : public RibbonRenderer {
public:
    /// How many scaled seconds a point lasts.
    float Time = 1;
    float MinVertexDistance = 0.1f;
    bool Emitting = true;

    int PositionCount() const { return static_cast<int>(_points.size()); }
    /// Lays a point now, however near the last one is.
    void AddPosition(Vector3 position);
    void Clear() { _points.clear(); }

    void AfterFrame() override;
    void WhenDisabled() override;

private:
    /// A place that the trail passed, and when, in seconds of game time.
    struct Point {
        Vector3 Position;
        float Birth;
    };

    void TracePath(std::vector<Vector3>& path) const override;

    /// The oldest first.
    std::vector<Point> _points;

    ENGINE_CLASS(TrailRenderer, RibbonRenderer)
};

}  // namespace engine
