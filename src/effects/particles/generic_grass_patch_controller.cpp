/*
 * Hands one transform at a time to a cutter, a leaner and a painter, starting when a tracked body
 * enters the trigger. Every change of target goes through SetTransform. It is cleared by a trigger
 * exit or, with _canUseBoxOverlap, by a physics-step query that begins after the first entry.
 */
#include "effects/particles/generic_grass_patch_controller.h"

#include "engine/physics/physics.h"

namespace vantric {

ENGINE_DESCRIBE(GenericGrassPatchController, _rotationController, _proximityKillController, _paintingController,
                _trackedLayerRigidbody, OnEnter, _hasTransform, _canUseBoxOverlap, _boxTransform, _boxSize,
                _isUsingBoxOverlap, HasTransform, SetTransform)

engine::Ref<engine::Rigidbody> GenericGrassPatchController::TrackedBodyOf(engine::Collider& other) const {
    const engine::Ref<engine::Rigidbody> body = other.AttachedBody();
    // The mask is tested on the body's object, so a child collider on another layer still counts.
    if (!body || !_trackedLayerRigidbody.Contains(body->GetSceneObject().Layer())) return {};
    return body;
}

void GenericGrassPatchController::WhenTriggerEntered(engine::Collider& other) {
    const engine::Ref<engine::Rigidbody> body = TrackedBodyOf(other);
    if (!body) return;
    SetTransform(body->GetTransform());
    // Raised after SetTransform, so listeners already find HasTransform true.
    OnEnter.Invoke();
    if (_canUseBoxOverlap) _isUsingBoxOverlap = true;
}

void GenericGrassPatchController::WhenTriggerExited(engine::Collider& other) {
    if (_canUseBoxOverlap || !TrackedBodyOf(other)) return;
    SetTransform({});
}

void GenericGrassPatchController::EachPhysicsStep() {
    if (!_isUsingBoxOverlap) return;
    // The query takes half extents: a _boxSize of 2, 1, 4 reaches 1, 0.5 and 2 from the centre.
    // The identity rotation keeps the box on the world axes however _boxTransform is turned.
    engine::Physics::OverlapBox(_boxTransform->Position(), _boxSize / 2, engine::Quaternion::Identity, _overlapping,
                                {_trackedLayerRigidbody, engine::Triggers::Ignore});
    const bool isAnyBodyInside = std::ranges::any_of(
        _overlapping, [](const auto& collider) { return static_cast<bool>(collider->AttachedBody()); });
    if (!isAnyBodyInside) SetTransform({});
}

void GenericGrassPatchController::SetTransform(engine::Ref<engine::Transform> t) {
    _hasTransform = static_cast<bool>(t);
    if (_proximityKillController) _proximityKillController->SetTargetTransform(t);
    if (_rotationController) _rotationController->SetTargetTransform(t);
    if (_paintingController) _paintingController->SetTargetTransform(t);
}

}  // namespace vantric
