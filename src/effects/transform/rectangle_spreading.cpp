/*
 * Grows a rectangle on the ground and fits a surface, its rim and a sinking lump to it. The two
 * reached corners are the state that lasts between calls, and all the public updates end in
 * UpdateSpreadingReached. That widens the corners, clamps them to the limits taken at creation,
 * and then derives the centre and size that the surface and the rim chunks share. The event comes
 * last, when the transforms already show the new state.
 */
#include "effects/transform/rectangle_spreading.h"

namespace vantric {

namespace {

// How the rim's parts fit together, in units.
constexpr float RimInset = 0.5f;
constexpr float InnerStripShortening = 0.6f;
constexpr float StripShortening = 0.2f;

// Takes only x and z from the position, so the rim parts keep the height they have in the scene.
void PlaceAtOwnHeight(engine::Transform& transform, engine::Vector3 position) {
    transform.SetPosition(position.WithY(transform.Position().y));
}

}  // namespace

ENGINE_DESCRIBE(RectangleSpreadingTopChunk, IsSideAlongZAxis, MainTransform, OuterTransform, CenterTransform,
                InnerTransform, CornerTransform, Apply)
ENGINE_DESCRIBE(RectangleSpreadingController, CenterTransformToScalePosition, SideRootScaleYTransform, TopChunkList,
                SizeLimits, ReachOffset, MinScale, CenterPosition, FinalSurface, SizeLimitsRuntimeX, SizeLimitsRuntimeZ,
                MinReachedSizeLeftBottom, MaxReachedSizeRightTop, UpdateSpreading, UpdateSpreadingDirection,
                UpdateSpreadingReached)

void RectangleSpreadingTopChunk::Apply(engine::Vector3 center, engine::Vector3 scale) {
    // For a side along z of a 4 by 3 rectangle, the edge is 2 from the centre and the side 3 long.
    // The main transform then sits 1.5 out, the inner strip is 2.4 long and the other two 2.8.
    const float toEdge = (IsSideAlongZAxis ? scale.x : scale.z) / 2;
    const float length = IsSideAlongZAxis ? scale.z : scale.x;
    const engine::Vector3 outwards = MainTransform->Right();
    PlaceAtOwnHeight(*MainTransform, center + outwards * (toEdge - RimInset));

    InnerTransform->SetLocalScale(InnerTransform->LocalScale().WithZ(length - InnerStripShortening));
    CenterTransform->SetLocalScale(CenterTransform->LocalScale().WithZ(length - StripShortening));
    // Copies all three axes, so the outer strip takes its width and height from the centre strip
    // too and must be set after it.
    OuterTransform->SetLocalScale(CenterTransform->LocalScale());
    PlaceAtOwnHeight(*CornerTransform, center + MainTransform->Forward() * (length / 2) + outwards * toEdge);
}

void RectangleSpreadingController::WhenCreated() {
    CenterPosition = GetTransform().Position();
    FinalSurface = 4 * SizeLimits.x * SizeLimits.y;
    // The limits are half sizes, so a centre at x = 10 with a limit of 2 gives 8 to 12.
    SizeLimitsRuntimeX = {CenterPosition.x - SizeLimits.x, CenterPosition.x + SizeLimits.x};
    SizeLimitsRuntimeZ = {CenterPosition.z - SizeLimits.y, CenterPosition.z + SizeLimits.y};
}

void RectangleSpreadingController::UpdateSpreading(engine::Vector3 position) {
    UpdateSpreadingReached(position - ReachOffset, position + ReachOffset);
}

void RectangleSpreadingController::UpdateSpreadingDirection(engine::Vector3 screenSpaceDeltaRaw, float speed) {
    Cover(-ReachOffset, ReachOffset);
    // The drag's y on the screen becomes z on the ground, and the frame time makes the speed units
    // per second for a drag of length 1.
    const engine::Vector3 shift =
        engine::Vector3{screenSpaceDeltaRaw.x, 0, screenSpaceDeltaRaw.y} * (speed * engine::Time::Delta());
    // Both corners are shifted, but covering never pulls an edge back, so only the leading edges
    // move. With x from -0.5 to 0.5, a shift of 0.1 gives -0.5 to 0.6.
    UpdateSpreadingReached(MinReachedSizeLeftBottom + shift, MaxReachedSizeRightTop + shift);
}

void RectangleSpreadingController::UpdateSpreadingReached(engine::Vector3 minCurrentReach,
                                                          engine::Vector3 maxCurrentReach) {
    Cover(minCurrentReach, maxCurrentReach);
    // Clamping must come before the size is read, or the surface and the rim would reach past the
    // limits for this update.
    KeepWithinLimits();

    const engine::Vector3 center =
        (MinReachedSizeLeftBottom + MaxReachedSizeRightTop) / 2 + engine::Vector3::Up * CenterPosition.y;
    const engine::Vector3 size = (MaxReachedSizeRightTop - MinReachedSizeLeftBottom).WithY(1);
    CenterTransformToScalePosition->SetPosition(center);
    CenterTransformToScalePosition->SetLocalScale(size);
    for (const auto chunk : TopChunkList) chunk->Apply(center, size);

    const float area = size.x * size.z;
    // The lump loses height in step with the covered share: 4 of 16 square units leave 0.75.
    // MinScale is the floor once the rectangle is full.
    const float height = std::max(MinScale, 1 - area / FinalSurface);
    SideRootScaleYTransform->SetLocalScale(SideRootScaleYTransform->LocalScale().WithY(height));
    // Away from the origin, rounding can leave the area of a full rectangle just short of the final one.
    if (area >= FinalSurface || FillsLimits()) OnLimitsReached.Invoke();
}

// Each corner keeps its own y, so the heights of the points passed in have no effect on the
// surface.
void RectangleSpreadingController::Cover(engine::Vector3 min, engine::Vector3 max) {
    MinReachedSizeLeftBottom = engine::Min(MinReachedSizeLeftBottom, min).WithY(MinReachedSizeLeftBottom.y);
    MaxReachedSizeRightTop = engine::Max(MaxReachedSizeRightTop, max).WithY(MaxReachedSizeRightTop.y);
}

void RectangleSpreadingController::KeepWithinLimits() {
    // The infinite y bounds leave the corners' heights alone.
    MinReachedSizeLeftBottom =
        engine::Max(MinReachedSizeLeftBottom, {SizeLimitsRuntimeX.x, -engine::Infinity, SizeLimitsRuntimeZ.x});
    MaxReachedSizeRightTop =
        engine::Min(MaxReachedSizeRightTop, {SizeLimitsRuntimeX.y, engine::Infinity, SizeLimitsRuntimeZ.y});
}

bool RectangleSpreadingController::FillsLimits() const {
    // Clamping puts the limit values themselves into the corners, so an exact comparison can
    // succeed here where the computed area falls short.
    return SizeLimitsRuntimeX == engine::Vector2{MinReachedSizeLeftBottom.x, MaxReachedSizeRightTop.x} &&
           SizeLimitsRuntimeZ == engine::Vector2{MinReachedSizeLeftBottom.z, MaxReachedSizeRightTop.z};
}

}  // namespace vantric
