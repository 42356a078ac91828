#pragma once

#include "engine/scene/layers.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// What a camera starts its picture with. `Depth` keeps the colours of the cameras before it.
enum class CameraClear { Sky, Color, Depth };
ENGINE_ENUM(CameraClear, Sky, Color, Depth)

/// What a camera keeps for the image effects on its object: bits of `Camera::DepthTextureMode`. The depth reaches
/// their shaders as `uCameraDepth`; the normals come from its slopes, through `CameraNormal` in include/frame.glsl.
struct DepthTexture {
    static constexpr int None = 0;
    static constexpr int Depth = 1;
    static constexpr int DepthNormals = 2;
};

/// Shows the scene along its Z axis, on the whole screen. Screen points are pixels from the bottom left, viewport
/// points 0..1; the z of both is the distance in front of the camera.
class Camera : public BuiltInComponent {
public:
    /// From the bottom of the picture to its top, in degrees.
    float FieldOfView = 60;
    bool Orthographic = false;
    /// Half the height of an orthographic view, in units.
    float OrthographicSize = 5;
    float NearClip = 0.3f;
    float FarClip = 1000;
    CameraClear Clear = CameraClear::Sky;
    Color BackgroundColor{0.2f, 0.3f, 0.47f};
    LayerMask CullingMask = LayerMask::Everything;
    /// Cameras draw from the lowest depth to the highest.
    float Depth = 0;
    /// `DepthTexture` bits. A camera with image effects keeps its depth for them in any case.
    int DepthTextureMode = DepthTexture::None;

    /// The first running camera tagged "MainCamera", else the first running one; empty when none runs.
    static Ref<Camera> Main();

    /// Width over height.
    float Aspect() const;
    /// From the world to a space with the camera's axes, unscaled.
    Matrix4 ViewMatrix() const;
    Matrix4 ProjectionMatrix() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // Rays start on the near plane.
    Ray ViewportPointToRay(Vector2 viewport) const;
    Ray ScreenPointToRay(Vector2 screen) const;

    /// Half the width and height of the view at a distance.
    Vector2 HalfSizeAt(float distance) const;

    void WhenEnabled() override;
    void WhenDisabled() override;

    ENGINE_CLASS(Camera, BuiltInComponent)
};

}  // namespace engine
