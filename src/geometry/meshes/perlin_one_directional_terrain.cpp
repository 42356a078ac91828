/*
 * Samples a middle line whose height follows one-dimensional noise and widens it into a strip with
 * a top, two walls and a flat bottom. GenerateTerrain passes the samples from MiddleAt to the
 * optional outputs and to BuildStrip, then gives the mesh to the filter and from there to the
 * collider.
 */
#include "geometry/meshes/perlin_one_directional_terrain.h"

#include "engine/math/noise.h"

namespace vantric {
namespace {

using engine::Vector3;

MeshBuilder BuildStrip(PointSpan middle, float halfWidth) {
    MeshBuilder builder;
    const auto addPair = [&](Vector3 point) {
        // The left vertex comes first, so each row alternates left and right.
        builder.AddVertices(std::array{point.WithX(-halfWidth), point.WithX(halfWidth)});
    };
    std::ranges::for_each(middle, addPair);
    const int wallTops = builder.VertexCount();
    // The walls get their own copy of the top edge, so their normals do not blend with the top's.
    std::ranges::for_each(middle, addPair);
    const int wallFeet = builder.VertexCount();
    for (const Vector3 point : middle) addPair(point.WithY(0));
    const int bottom = builder.VertexCount();
    addPair(middle.front().WithY(0));
    addPair(middle.back().WithY(0));

    builder.AddStrip(0, 1, static_cast<int>(middle.size()), 2);
    // With 3 points the tops are vertices 6 to 11, and `top` takes 6 and 8.
    for (int top = wallTops, foot = wallFeet; top + 2 < wallFeet; top += 2, foot += 2) {
        builder.AddQuad(top, foot, top + 2, foot + 2);
        // The middle corners are swapped against the left wall, so this one faces the other way.
        builder.AddQuad(top + 1, top + 3, foot + 1, foot + 3);
    }
    builder.AddStrip(bottom, bottom + 2, 2);
    return builder;
}

}  // namespace

ENGINE_DESCRIBE(PerlinOneDirectionalTerrain, ENGINE_OWN(MeshFilter), LineRenderer, MeshCollider, Width, Length,
                PointCount, Amplitude, Offset, OffsetAfterScaleCurve, Frequency, FrequencyOffset, OffsetScaleCurve,
                ValueScalingCurve, LengthAxis, CachePoints, Points, GenerateTerrain, CachePointsFromLineRenderer)

void PerlinOneDirectionalTerrain::GenerateTerrain() {
    if (!CheckCount(PointCount, 2, "PointCount", this)) return;
    const std::vector<Vector3> middle = SampleEvenly(PointCount, [this](float fraction) { return MiddleAt(fraction); });
    if (LineRenderer) LineRenderer->Positions = middle;
    if (CachePoints) Points = middle;
    ReplaceMesh(*MeshFilter, BuildStrip(middle, Width / 2).Build("Terrain_" + GetSceneObject().Name()));
    CopyToCollider(MeshFilter, MeshCollider);
}

void PerlinOneDirectionalTerrain::CachePointsFromLineRenderer() {
    if (LineRenderer) Points = LineRenderer->Positions;
}

Vector3 PerlinOneDirectionalTerrain::MiddleAt(float fraction) const {
    const Vector3 along = LengthAxis * (fraction * Length);
    const float noise = engine::GradientNoise(FrequencyOffset + Frequency * (along.x + along.y + along.z), 0);
    const float height = Offset + ValueScalingCurve.Evaluate(noise) * Amplitude;
    // A height of 3, a ramp of 0.5 and an OffsetAfterScaleCurve of 3 give 3 + 0.5 * 3 = 4.5.
    return along.WithY(OffsetAfterScaleCurve + OffsetScaleCurve.Evaluate(fraction) * height);
}

}  // namespace vantric
