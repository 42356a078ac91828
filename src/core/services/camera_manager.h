#pragma once

#include "core/services/singleton_mono.h"
#include "engine/render/camera.h"

namespace vantric {

/// The way to the gameplay camera, and between the screen and the world.
class CameraManager : public SingletonMono<CameraManager> {
public:
    // Left empty, these become the main camera and its transform.
    engine::Ref<engine::Camera> Camera;
    engine::Ref<engine::Transform> CameraTransform;

    /// Sets the manager up when it first finds it.
    static engine::Ref<CameraManager> Instance();

    void Setup();

    /// The z of `screenPosition` is the distance in front of the camera.
    engine::Vector3 ScreenToWorldPosition(engine::Vector3 screenPosition) const;
    engine::Ray RayThrough(engine::Vector3 screenPosition) const;
    /// Where the ray through a screen position meets the plane z = 0.
    engine::Vector3 GetZ0WorldPosition(engine::Vector3 screenPosition) const;
    engine::Vector3 GetCurrentMousePositionZ0() const;

    // From the view's one edge to the other, for an orthographic camera.
    engine::Vector2 GetHorizontalScreenBorders() const;
    engine::Vector2 GetVerticalScreenBorders() const;

    ENGINE_CLASS(CameraManager, engine::Component)
};

}  // namespace vantric
