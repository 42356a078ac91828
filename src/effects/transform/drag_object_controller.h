#pragma once

#include "core/services/input_manager_draggable.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/guides.h"

namespace vantric {

/// Moves a kinematic body with the finger, inside a box around a reference point.
class DragObjectController : public GameplayBehaviourBaseUpdateable, public engine::GuideSource {
public:
    engine::Ref<GameplayBehaviourInputManagerDraggable> InputDraggable;
    engine::Ref<engine::Transform> InitialPositionTransform;
    engine::Vector3 MinLimit = -engine::Vector3::One;
    engine::Vector3 MaxLimit = engine::Vector3::One;
    /// Units for a drag as long as the screen is wide.
    float DragSpeed = 1;
    // Where in the world the finger's horizontal and vertical motion lead.
    engine::Vector3 InputXAxisOffset = engine::Vector3::Right;
    engine::Vector3 InputYAxisOffset = engine::Vector3::Up;
    engine::Ref<engine::Rigidbody> RigidbodyToMove;
    bool CanMove = true;
    /// The part of the move that the box allowed.
    SafeEvent<engine::Vector3> OnPositionChanged;

    void OnDragPressed(engine::Vector3 pos);
    void OnDragChangedNewPosition(engine::Vector3 pos);
    void MoveRigidbody(engine::Vector3 moveDelta);
    void CustomUpdate() override {}

private:
    void WhenCreated() override;
    void DrawGuides(bool isSelected) override;

    engine::Vector3 _lastScreenPosition;

    ENGINE_CLASS(DragObjectController, GameplayBehaviourBaseUpdateable)
};

}  // namespace vantric
