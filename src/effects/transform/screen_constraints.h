#pragma once

#include "effects/transform/chosen_moment.h"
#include "engine/canvas/rect_transform.h"
#include "engine/render/camera.h"

namespace vantric {

// These take an element's world position for pixels, which it is on an overlay canvas.

/// Keeps an interface element over an object in the world.
class TransformFollowInScreenSpace : public ChosenMomentBehaviour {
public:
    using FollowMode = HookMoment;

    engine::Ref<engine::Transform> TransformToFollow;
    engine::Ref<engine::RectTransform> TransformScreenSpace;
    FollowMode CurrentFollowMode = FollowMode::Frame;

private:
    HookMoment ChosenMoment() const override { return CurrentFollowMode; }
    void AtChosenMoment() override;

    ENGINE_CLASS(TransformFollowInScreenSpace, ChosenMomentBehaviour)
};

/// Puts one transform at the screen point of another, while both exist.
class WorldToScreenPointPositionController : public ChosenMomentBehaviour {
public:
    /// In the order of HookMoment.
    enum class UpdateType { Normal, Late, Fixed };

    engine::Ref<engine::Transform> SourceTransform;
    engine::Ref<engine::Transform> TargetTransform;
    /// Left empty, it becomes the gameplay camera.
    engine::Ref<engine::Camera> Camera;
    UpdateType CurrentUpdateType = UpdateType::Normal;

    void CustomUpdate();

private:
    HookMoment ChosenMoment() const override { return static_cast<HookMoment>(CurrentUpdateType); }
    void AtChosenMoment() override { CustomUpdate(); }

    ENGINE_CLASS(WorldToScreenPointPositionController, ChosenMomentBehaviour)
};
ENGINE_ENUM(WorldToScreenPointPositionController::UpdateType, Normal, Late, Fixed)

/// Keeps an object behind an interface element, on the upright plane through a root that faces the camera.
class ScreenPointToWorldPlanePositionController : public engine::Component {
public:
    engine::Ref<engine::Transform> RootTransform;
    engine::Ref<engine::Transform> TargetTransform;
    engine::Ref<engine::RectTransform> SourceRectTransform;

private:
    void EachFrame() override;

    ENGINE_CLASS(ScreenPointToWorldPlanePositionController, engine::Component)
};

}  // namespace vantric
