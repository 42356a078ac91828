#pragma once

#include "core/events/safe_event.h"

namespace vantric {

/// The rim along one side of a spreading rectangle.
class RectangleSpreadingTopChunk : public engine::Component {
public:
    bool IsSideAlongZAxis = true;
    /// Its right points out of the rectangle, and its forward along the side.
    engine::Ref<engine::Transform> MainTransform;
    // Three strips that are stretched along the side.
    engine::Ref<engine::Transform> OuterTransform;
    engine::Ref<engine::Transform> CenterTransform;
    engine::Ref<engine::Transform> InnerTransform;
    /// At the side's forward end.
    engine::Ref<engine::Transform> CornerTransform;

    void Apply(engine::Vector3 center, engine::Vector3 scale);

    ENGINE_CLASS(RectangleSpreadingTopChunk, engine::Component)
};

/// A lump that is pushed out over the ground into a rectangle, and sinks as that grows. It never shrinks.
class RectangleSpreadingController : public engine::Component {
public:
    /// The spread surface.
    engine::Ref<engine::Transform> CenterTransformToScalePosition;
    /// What is left of the lump.
    engine::Ref<engine::Transform> SideRootScaleYTransform;
    std::vector<engine::Ref<RectangleSpreadingTopChunk>> TopChunkList;
    /// Half the largest rectangle, on x and z.
    engine::Vector2 SizeLimits{2, 2};
    /// Half the area that one point covers.
    engine::Vector3 ReachOffset{0.5f, 0, 0.5f};
    float MinScale = 0.001f;

    // Fixed when the component is created.
    engine::Vector3 CenterPosition;
    float FinalSurface = 0;
    engine::Vector2 SizeLimitsRuntimeX;
    engine::Vector2 SizeLimitsRuntimeZ;

    // The corners so far, in the world: a rectangle away from the origin needs them set in its scene.
    engine::Vector3 MinReachedSizeLeftBottom;
    engine::Vector3 MaxReachedSizeRightTop;

    /// At every update that finds the rectangle full.
    SafeEvent<> OnLimitsReached;

    /// Covers a point in the world.
    void UpdateSpreading(engine::Vector3 position);
    /// Pushes the edges that a drag on the screen points to.
    void UpdateSpreadingDirection(engine::Vector3 screenSpaceDeltaRaw, float speed);
    void UpdateSpreadingReached(engine::Vector3 minCurrentReach, engine::Vector3 maxCurrentReach);

private:
    void WhenCreated() override;
    void Cover(engine::Vector3 min, engine::Vector3 max);
    void KeepWithinLimits();
    bool FillsLimits() const;

    ENGINE_CLASS(RectangleSpreadingController, engine::Component)
};

}  // namespace vantric
