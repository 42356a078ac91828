#pragma once

#include "engine/engine.h"
#include "engine/render/guides.h"

namespace vantric {

// Tools for whoever lays a level out. They do nothing until an operation is called, and work in world space.
// Rounding takes halves to the even step, and a step of 0 leaves a value as it is.

/// Snaps or spreads the children of a transform.
class ChangeObjectSpacing : public engine::Component {
public:
    engine::Ref<engine::Transform> Parent;
    float SpacingFactor = 2.5f;
    float SnapPositionFactor = 0.1f;
    float SnapRotationFactor = 15;

    void ExecuteSnapPosition();
    void ExecuteSnapRotation();
    /// Spreads them from their lowest corner.
    void ExecuteSpacing();

    ENGINE_CLASS(ChangeObjectSpacing, engine::Component)
};

/// Lines the children of a transform up behind the first.
class PositionChildrenHelper : public engine::Component {
public:
    engine::Ref<engine::Transform> ReferenceTransform;
    engine::Vector3 Offset{0, 0, 45};

    void Align();

    ENGINE_CLASS(PositionChildrenHelper, engine::Component)
};

/// Rounds the positions of a list of transforms.
class PositionRoundingSnapHelper : public engine::Component {
public:
    float RoundingAmount = 1;
    bool RoundXPosition = true;
    bool RoundYPosition = true;
    bool RoundZPosition = true;
    std::vector<engine::Ref<engine::Transform>> TransformList;

    void ApplyRounding();

    ENGINE_CLASS(PositionRoundingSnapHelper, engine::Component)
};

/// Regroups the children of some roots under one new object for each cell of a grid.
class ReparentTransformsPerPosition : public engine::Component, public engine::GuideSource {
public:
    std::vector<engine::Ref<engine::Transform>> SourceRootList;
    engine::Ref<engine::Transform> TargetRoot;
    /// Stands in the middle of cell (0, 0, 0). Its local scale on x is the size of a cell.
    engine::Ref<engine::Transform> ReferenceTransform;
    /// How many cells the guide reaches to each side.
    int Spaces = 5;
    engine::Vector3 PositionOffset;

    void Reparent();
    void ShiftChildrenPosition();

private:
    void DrawGuides(bool isSelected) override;
    std::vector<engine::Ref<engine::Transform>> SourceChildren() const;
    engine::Ref<engine::Transform> CreateCell(engine::Vector3Int cell, float size) const;

    ENGINE_CLASS(ReparentTransformsPerPosition, engine::Component)
};

}  // namespace vantric
