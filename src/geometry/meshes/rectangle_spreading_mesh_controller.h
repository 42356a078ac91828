#pragma once

#include "core/events/safe_event.h"
#include "engine/render/guides.h"
#include "geometry/meshes/mesh_builder.h"

namespace vantric {

/// How a drag picks the place on the outline at which the brush pushes.
enum class JoystickType {
    ClosestVertexByAngle,
    ClosestVertexByAngle_ClosestNeighbourByDistance,
    ClosestVertexByDistanceWithinAngle,
};
ENGINE_ENUM(JoystickType, ClosestVertexByAngle, ClosestVertexByAngle_ClosestNeighbourByDistance,
            ClosestVertexByDistanceWithinAngle)

/// A thin slab that a round brush spreads like dough, until it fills a larger rectangle. All is in its own space.
class RectangleSpreadingMeshController : public engine::Component, public engine::GuideSource {
public:
    using Vector3 = engine::Vector3;

    engine::Ref<engine::MeshFilter> MyMeshFilter;
    float Height = 0.1f;
    /// Half the size of the rectangle to fill.
    Vector3 LocalExtentLimits{2, 0, 2};

    // The default parameters.
    Vector3 DebugLocalCenter;
    Vector3 DebugLocalExtents{2, 0, 2};
    int DebugVerticesPerSide = 4;
    float DebugBrushRadius = 1;
    float DebugBrushStrength = 0.1f;
    engine::Curve DebugBrushAnimationCurveFalloff{{{0, 0}, {0.5f, 1}, {1, 0}}};

    SafeEvent<> OnAllVerticesMovedToLimit;

    /// Of the last drag.
    Vector3 DebugSpreadDirection;
    JoystickType CurrentJoystickType = JoystickType::ClosestVertexByAngle;
    /// How far inside the outline a drag puts the brush.
    float JoystickClosestVertexByAngleDistanceReduction = 0.1f;
    float JoystickClosestVertexByDistanceWithinAngleRange = 10;

    engine::Ref<engine::Mesh> MyMesh() const { return _mesh; }
    void GenerateMesh(Vector3 localCenter, Vector3 localExtents, int verticesPerSide);
    void GenerateMeshWithDefaultParameters();
    void RegenerateMesh();
    /// Keeps the outline.
    void ClearMesh();

    /// One stroke. The falloff is read at a point's distance over the square of the radius.
    void UpdateMesh(Vector3 localSpreadPosition, float brushRadius, float brushStrength,
                    const engine::Curve& brushFalloffCurve);
    void UpdateMeshWithDefaultParameters(Vector3 localSpreadPosition);
    /// A stroke at the outline, in the direction of a drag.
    void UpdateMeshWithDefaultParameters(Vector3 currentPosition, Vector3 pressPosition);

private:
    /// Visits the index of each outline point that the next one of its side follows.
    template <class Visit>
    void ForEachSegment(Visit visit) const;
    void AddTop();
    void AddWall();
    void MapTexture();
    std::optional<Vector3> FindSpreadPosition() const;
    void DrawGuides(bool isSelected) override;

    engine::Ref<engine::Mesh> _mesh;
    MeshBuilder _builder;
    Vector3 _localCenter;
    Vector3 _localExtents;
    int _verticesPerSide = 2;
    /// The outline, anticlockwise from above. Each corner is there twice, once for each side.
    std::vector<Vector3> _implicitVertices;
    std::vector<Vector3> _implicitVerticesLimits;

    ENGINE_CLASS(RectangleSpreadingMeshController, engine::Component)
};

}  // namespace vantric
