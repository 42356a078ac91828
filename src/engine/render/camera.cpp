/*
 * Converts between world, viewport and screen points and builds the view and projection matrices,
 * for both perspective and orthographic cameras. HalfSizeAt is where the two modes mainly differ,
 * and the point conversions, rays and projection all rest on it. Enabled cameras enter themselves
 * in the Stage's list, from which Main picks.
 */
#include "engine/render/camera.h"

#include "engine/device/screen.h"
#include "engine/render/internal/stage.h"

namespace engine {

ENGINE_DESCRIBE(Camera, FieldOfView, Orthographic, OrthographicSize, NearClip, FarClip, Clear, BackgroundColor,
                CullingMask, Depth, DepthTextureMode, Main, Aspect, WorldToViewportPoint, ViewportToWorldPoint,
                WorldToScreenPoint, ScreenToWorldPoint, ScreenToViewportPoint, ViewportToScreenPoint)

Ref<Camera> Camera::Main() {
    const std::vector<Camera*>& cameras = GetSystem<Stage>().Cameras;
    for (Camera* camera : cameras) {
        if (camera->HasTag("MainCamera")) return camera;
    }
    return cameras.empty() ? nullptr : cameras.front();
}

float Camera::Aspect() const {
    const Vector2 size = ToVector2(Screen::Size());
    return size.x / size.y;
}

Matrix4 Camera::ViewMatrix() const {
    // A world point p becomes back * (p - position). Seen from (0, 0, -10) without rotation, the
    // origin lands at (0, 0, 10), so z is the distance in front.
    const Quaternion back = GetTransform().Rotation().Inverse();
    return Matrix4::FromPose(back * -GetTransform().Position(), back);
}

Matrix4 Camera::ProjectionMatrix() const {
    const Vector2 half = HalfSizeAt(1);
    // Perspective divides by depth, so its near plane must stay in front of the camera. An
    // orthographic one may lie at zero or behind.
    const float nearClip = Orthographic ? NearClip : std::max(NearClip, 0.001f);
    // Keeps the divisions below finite and the depth direction unchanged even if FarClip is not
    // beyond the near plane.
    const float range = std::max(FarClip - nearClip, 0.001f);
    const float sum = 2 * nearClip + range;
    Matrix4 projection;
    projection.Columns[0].x = 1 / half.x;
    projection.Columns[1].y = 1 / half.y;
    // Depth runs from -1 at the near plane to 1 at the far one. The last component copies z into w
    // for perspective, whereas the orthographic w stays 1.
    projection.Columns[2] = Orthographic ? Vector4{0, 0, 2 / range, 0} : Vector4{0, 0, sum / range, 1};
    projection.Columns[3] =
        Orthographic ? Vector4{0, 0, -sum / range, 1} : Vector4{0, 0, -2 * nearClip * (nearClip + range) / range, 0};
    return projection;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 seen = ViewMatrix().TransformPoint(world);
    // The offset from the axis as a share of the full view at that depth: at the top edge it is
    // 0.5, which becomes 1 below.
    const Vector3 share = Unscale(seen, ToVector3(HalfSizeAt(seen.z) * 2));
    return {share.x + 0.5f, share.y + 0.5f, seen.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    // Turns 0..1 into -1..1 of the half size at that depth, so (0.5, 0.5, 10) is the point 10
    // units straight ahead.
    const Vector2 across = Scale(viewport.XY() * 2 - Vector2::One, HalfSizeAt(viewport.z));
    return GetTransform().Position() + GetTransform().TransformDirection(ToVector3(across, viewport.z));
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    // The 1 leaves z alone: on a 1920 by 1080 screen (960, 540, 5) becomes (0.5, 0.5, 5).
    return Unscale(screen, ToVector3(ToVector2(Screen::Size()), 1));
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    return Scale(viewport, ToVector3(ToVector2(Screen::Size()), 1));
}

Ray Camera::ViewportPointToRay(Vector2 viewport) const {
    // How far the view widens per unit of distance. An orthographic view does not widen, so the
    // difference is zero and its rays run parallel.
    const Vector2 slope = Scale(viewport * 2 - Vector2::One, HalfSizeAt(1) - HalfSizeAt(0));
    return {ViewportToWorldPoint(ToVector3(viewport, NearClip)),
            GetTransform().TransformDirection(ToVector3(slope, 1))};
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(ToVector3(screen)).XY());
}

Vector2 Camera::HalfSizeAt(float distance) const {
    // At 60 degrees and distance 10 this is 10 * tan(30°), about 5.77. The limits keep the tangent
    // away from zero, by which callers divide, and from its pole at 90 degrees.
    const float halfHeight = Orthographic ? std::max(OrthographicSize, MinimumLength)
                                          : distance * std::tan(Clamp(FieldOfView, 0.1f, 179) / 2 * DegreesToRadians);
    return {halfHeight * Aspect(), halfHeight};
}

void Camera::WhenEnabled() {
    GetSystem<Stage>().Cameras.push_back(this);
}

void Camera::WhenDisabled() {
    std::erase(GetSystem<Stage>().Cameras, this);
}

}  // namespace engine
