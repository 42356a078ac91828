#pragma once

#include "effects/painting/uv_painting_controller.h"
#include "engine/render/renderer.h"

namespace vantric {

/// Paints where a tracked object is over a surface: its position in a box on the surface becomes the stamp's
/// texture coordinates, about once every `UpdateDelay` seconds.
class WorldSpaceUVPaintingController : public engine::Component {
public:
    /// The painted surface.
    engine::Ref<engine::Transform> MyTransform;
    engine::Ref<engine::Transform> TargetTransform;
    engine::Ref<vantric::UVPaintingController> UVPaintingController;
    /// The surface's material, of which it wears a copy that shows the paint.
    engine::Ref<engine::Material> Material;
    engine::Ref<engine::Renderer> MeshRenderer;
    /// The box's centre in the surface's space.
    engine::Vector3 Offset;
    /// The box's size; x and z count.
    engine::Vector3 Size{1, 0, 1};
    /// Added to the tracked position, in the world.
    engine::Vector3 PositionOffset;
    /// Seconds between stamps.
    float UpdateDelay = 0.1f;
    engine::Color GizmoColor = engine::Color::Black;

    /// Follows `t`, painting at once; without `t` the painter switches off.
    void SetTargetTransform(engine::Ref<engine::Transform> t);
    void CustomUpdate();
    /// One stamp with both brush sizes at `radius`.
    void CustomUpdateWithRadius(float radius);
    /// One stamp at a world position with another brush and both brush sizes at `radius`.
    void CustomUpdateWithTextureAndRadius(engine::Vector3 position, engine::Ref<engine::Texture> texture, float radius);

    /// Where a world position falls in the box, in texture coordinates; outside the box they leave 0..1.
    engine::Vector2 UVOf(engine::Vector3 position) const;

private:
    void WhenCreated() override;
    void EachFrame() override;
    void WhenDestroyed() override;
    void PaintAt(engine::Vector3 position);

    float _currentDelay = 0;
    engine::Ref<engine::Material> _materialInstance;

    ENGINE_CLASS(WorldSpaceUVPaintingController, engine::Component)
};

/// Paints with its own brush where a body that carries a world-space painter enters its trigger.
class CustomTriggerEnterWorldSpaceUVPaintingController : public engine::Component {
public:
    /// Paints around the trigger with the painter found last, if any.
    void Execute();

private:
    void WhenTriggerEntered(engine::Collider& other) override;

    bool _executeOnTriggerEnter = true;
    float _radius = 1;
    engine::Ref<engine::Texture> _texture;
    engine::Ref<engine::Transform> _transform;
    engine::Ref<WorldSpaceUVPaintingController> _customUvPaintingController;

    ENGINE_CLASS(CustomTriggerEnterWorldSpaceUVPaintingController, engine::Component)
};

/// Paints where the pointer, held down, meets a mesh; the secondary button clears.
class UVPaintingSimpleInputController : public engine::Component {
public:
    engine::Ref<vantric::UVPaintingController> UVPaintingController;

private:
    void EachFrame() override;

    ENGINE_CLASS(UVPaintingSimpleInputController, engine::Component)
};

}  // namespace vantric
