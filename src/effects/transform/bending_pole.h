#pragma once

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/guides.h"

namespace vantric {

/// One link of a bending pole.
class BendingPoleSegment : public engine::Component {
public:
    /// The part that is stretched along its Z axis, and turned to bend.
    engine::Ref<engine::Transform> LengthTransform;
    /// A point at the far end.
    engine::Ref<engine::Transform> EndTransform;
    /// A part under `LengthTransform` that keeps its size.
    engine::Ref<engine::Transform> JointTransform;

    void SetLength(float len);

    ENGINE_CLASS(BendingPoleSegment, engine::Component)
};

/// A pole of equal segments that bends into an even arc, so that its tip lands on a point.
class BendingPoleController : public engine::Component, public engine::GuideSource {
public:
    /// The segments' parent, which is turned to aim the arc.
    engine::Ref<engine::Transform> SegmentRootTransform;
    engine::Ref<engine::Transform> StartTransform;
    engine::Ref<engine::Transform> EndTransform;
    /// Has a BendingPoleSegment, and a collider on or below it.
    engine::Ref<engine::SceneObject> SegmentPrefab;
    int SegmentCount = 20;
    float SegmentLength = 5;
    /// The foot first.
    std::vector<engine::Ref<BendingPoleSegment>> SegmentInstanceList;
    /// The tip.
    engine::Ref<engine::Transform> EndSegmentTransform;
    engine::Ref<engine::Collider> EndCollider;
    bool DisableAllExceptLastCollider = false;
    bool DisableLastCollider = false;
    /// The search for the bend ends after so many tries, or when the tip is within `OkError` of its distance.
    int IterationCount = 10;
    float OkError = 0.1f;
    float TotalLength = 0;
    /// Degrees per segment.
    float CurrentlySetAngle = 0;
    bool RefreshBendInUpdate = false;
    bool RefreshSetupByStartEndTransformInUpdate = false;
    /// Where along the pole the guide is drawn.
    float GizmoT = 0;

    /// Builds the pole anew, straight from the start towards the end.
    void Setup();
    /// Bends and aims the pole from the start to the end.
    void SetupByStartEndTransform();
    /// Finds the bend that puts the tip as far from `s` as `e` is. It lays out each bend that it tries.
    float GetAnglePerSegment(engine::Vector3 s, engine::Vector3 e);
    void UpdateBendByAngle(float angle);
    /// The point at `t`, in 0..1, of the pole's length, and the `LengthTransform` on which it lies.
    engine::Vector3 GetParametrizedPosition(float t, engine::Ref<engine::Transform>& rotationTransform) const;
    engine::Vector3 GetParametrizedPosition(float t) const;

private:
    void DrawGuides(bool isSelected) override;
    void EachFrame() override;
    void AddSegment(engine::Vector3 position, engine::Quaternion rotation, bool isLast);
    void AimArc();

    ENGINE_CLASS(BendingPoleController, engine::Component)
};

}  // namespace vantric
