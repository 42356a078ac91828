/*
 * Builds a pole from copies of a segment and bends it into an even arc whose tip meets a target.
 * Setup must come first, as there is nothing to bend until it has filled the segment list.
 * SetupByStartEndTransform then searches for the angle per segment by laying out trial bends and
 * measuring where the tip lands, and finally turns the root to aim the arc. UpdateBendByAngle is
 * the layout step that the search, the aiming and the refresh in each frame share, so each of them
 * moves the real segments.
 */
#include "effects/transform/bending_pole.h"

#include "core/util/check_index.h"

namespace vantric {

ENGINE_DESCRIBE(BendingPoleSegment, LengthTransform, EndTransform, JointTransform, SetLength)
ENGINE_DESCRIBE(BendingPoleController, SegmentRootTransform, StartTransform, EndTransform, SegmentPrefab, SegmentCount,
                SegmentLength, SegmentInstanceList, EndSegmentTransform, EndCollider, DisableAllExceptLastCollider,
                DisableLastCollider, IterationCount, OkError, TotalLength, CurrentlySetAngle, RefreshBendInUpdate,
                RefreshSetupByStartEndTransformInUpdate, GizmoT, Setup, SetupByStartEndTransform, GetAnglePerSegment,
                UpdateBendByAngle, ENGINE_OVERLOAD(GetParametrizedPosition, float))

void BendingPoleSegment::SetLength(float len) {
    LengthTransform->SetLocalScale({1, 1, len});
    const engine::Vector3 jointScale = JointTransform->LocalScale();
    // Undoes the stretch of the parent: at length 5 a joint scale of 1 becomes 0.2, and 5 times
    // 0.2 is 1 again. It divides the current scale, so it fits a fresh instance, which is how
    // AddSegment calls it.
    if (len != 0) JointTransform->SetLocalScale(jointScale.WithZ(jointScale.z / len));
}

void BendingPoleController::Setup() {
    const engine::Vector3 start = StartTransform->Position();
    const engine::Vector3 direction = (EndTransform->Position() - start).Normalized();
    for (const auto segment : std::exchange(SegmentInstanceList, {})) {
        if (segment) engine::Destroy(segment->GetSceneObject());
    }

    const auto rotation = engine::Quaternion::LookRotation(direction);
    for (int i = 0; i < SegmentCount; ++i) {
        // Each segment starts where the one before ends: with length 5, the third begins 10 units
        // from the start.
        AddSegment(start + direction * (SegmentLength * i), rotation, i == SegmentCount - 1);
    }
    TotalLength = SegmentLength * std::max(SegmentCount, 0);
}

void BendingPoleController::AddSegment(engine::Vector3 position, engine::Quaternion rotation, bool isLast) {
    const auto object = engine::Instantiate(SegmentPrefab, position, rotation, SegmentRootTransform);
    const auto segment = SegmentInstanceList.emplace_back(object->GetComponent<BendingPoleSegment>());
    segment->SetLength(SegmentLength);

    const auto collider = object->GetComponentInChildren<engine::Collider>();
    if (isLast) {
        EndCollider = collider;
        EndSegmentTransform = segment->EndTransform;
    }
    // The last segment obeys only its own flag, whatever is set for the others.
    if (isLast ? DisableLastCollider : DisableAllExceptLastCollider) collider->SetEnabled(false);
}

void BendingPoleController::SetupByStartEndTransform() {
    if (SegmentInstanceList.empty()) return;
    // The search flings the tip about, and it must not hit anything meanwhile.
    EndCollider->SetEnabled(false);
    const float angle = GetAnglePerSegment(StartTransform->Position(), EndTransform->Position());
    // The search leaves the pole in one of its trial bends. Laying out the old angle again brings
    // the tip back before its collider is switched on.
    UpdateBendByAngle(CurrentlySetAngle);
    if (!DisableLastCollider) EndCollider->SetEnabled(true);

    CurrentlySetAngle = angle;
    AimArc();
}

void BendingPoleController::AimArc() {
    const engine::Vector3 span = EndTransform->Position() - StartTransform->Position();
    const float pitch = engine::Quaternion::LookRotation(span).EulerAngles().x;
    // Turning back by half the whole bend makes the arc symmetric about the span.
    const float footPitch = pitch - CurrentlySetAngle * (SegmentCount - 1.0f) / 2;
    // The links turn by (SegmentCount - 1) steps in all: 5 segments at 10 degrees make 40, so the
    // foot starts 20 degrees before the span. For a span that points backwards, each pitch p
    // becomes 180 - p, which mirrors the arc along Z and keeps its height. That is why the bend
    // changes sign too.
    const bool isAhead = span.z > 0;
    SegmentRootTransform->SetLocalEuler({isAhead ? footPitch : 180 - footPitch, 0, 0});
    // Has to follow the turn of the root, because the joints are placed in world space along each
    // link's current forward direction.
    UpdateBendByAngle(isAhead ? CurrentlySetAngle : -CurrentlySetAngle);
}

float BendingPoleController::GetAnglePerSegment(engine::Vector3 s, engine::Vector3 e) {
    constexpr float StraightSlack = 0.01f;
    const float target = engine::Distance(s, e);
    // A target at or beyond nearly the full length needs a straight pole: 20 segments of 5 give 0
    // from 99.99 on. The count check also guards the division below.
    if (SegmentCount < 1 || target >= SegmentLength * SegmentCount - StraightSlack) return 0;

    float lower = 0;
    // At this angle the segments close into a ring and the tip is back at the start. From 0 up to
    // here the tip's distance shrinks steadily for two or more segments, which the halving relies
    // on. With 20 segments the range is 0 to 18 and the first guess is 9.
    float upper = 360.0f / SegmentCount;
    float guess = upper / 2;
    for (int i = 0; i < IterationCount; ++i) {
        UpdateBendByAngle(guess);
        // The layout begins at StartTransform, so `s` has to be its position for this distance to
        // mean anything.
        const float measured = engine::Distance(s, EndSegmentTransform->Position());
        if (std::abs(measured - target) < OkError) break;
        (measured > target ? lower : upper) = guess;
        // A tip that is too far needs more bend, so the guess becomes the lower bound, else the
        // upper one. When the tries run out, the value returned is the next midpoint, which has
        // not been laid out.
        guess = (lower + upper) / 2;
    }
    return guess;
}

void BendingPoleController::UpdateBendByAngle(float angle) {
    if (SegmentInstanceList.empty()) return;
    engine::Vector3 joint = StartTransform->Position();
    for (size_t i = 0; i < SegmentInstanceList.size(); ++i) {
        engine::Transform& link = *SegmentInstanceList[i]->LengthTransform;
        link.SetPosition(joint);
        // The segments are siblings, so a link does not inherit the turn of the one before and is
        // given the whole sum: at 10 degrees each, the link at index 3 gets 30.
        link.SetLocalEuler({i * angle, 0, 0});
        joint += link.Forward() * SegmentLength;
    }
}

engine::Vector3 BendingPoleController::GetParametrizedPosition(
    float t, engine::Ref<engine::Transform>& rotationTransform) const {
    const int count = std::max(SegmentCount, 1);
    const float along = engine::Clamp01(t) * count;
    // The cap lets `t` = 1 fall on the end of the last link instead of one past it: with 20
    // segments, 20 becomes index 19 with a whole length left over. For `t` = 0.52 it is index 10
    // and 0.4 of a length.
    const int index = std::min(engine::FloorToInt(along), count - 1);
    // SegmentCount may have changed since the pole was built, so the list itself is checked. On
    // failure `rotationTransform` stays as it was.
    if (!CheckIndex(SegmentInstanceList, index, "SegmentInstanceList", this)) return {};
    rotationTransform = SegmentInstanceList[index]->LengthTransform;
    return rotationTransform->Position() + rotationTransform->Forward() * (SegmentLength * (along - index));
}

engine::Vector3 BendingPoleController::GetParametrizedPosition(float t) const {
    engine::Ref<engine::Transform> link;
    return GetParametrizedPosition(t, link);
}

void BendingPoleController::EachFrame() {
    if (RefreshBendInUpdate) UpdateBendByAngle(CurrentlySetAngle);
    if (RefreshSetupByStartEndTransformInUpdate) SetupByStartEndTransform();
}

void BendingPoleController::DrawGuides(bool isSelected) {
    if (!isSelected || SegmentInstanceList.empty()) return;
    engine::Ref<engine::Transform> link;
    const engine::Vector3 point = GetParametrizedPosition(GizmoT, link);
    engine::Guides::Line(point, point + link->Right(), engine::Color::Red);
    engine::Guides::Line(point, point + link->Up(), engine::Color::Green);
}

}  // namespace vantric
