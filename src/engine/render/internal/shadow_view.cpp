#include "engine/render/internal/shadow_view.h"

namespace engine {

ShadowView::ShadowView(const Camera& camera, Quaternion sunRotation, float distance, int resolution) {
    // The smallest ball around the view up to the distance.
    const float nearReach = camera.HalfSizeAt(0).LengthSquared();
    const float farReach = camera.HalfSizeAt(distance).LengthSquared();
    const float ahead = std::min((distance * distance + farReach - nearReach) / (2 * distance), distance);
    const float radius = std::sqrt((distance - ahead) * (distance - ahead) + farReach);
    TexelSize = 2 * radius / resolution;
    // What stands between the ball and the sun casts into it too.
    Depth = 4 * radius;

    const Transform& eye = camera.GetTransform();
    const Vector3 center = sunRotation.Inverse() * (eye.Position() + eye.Forward() * ahead);
    const Vector3 middle{Round(center.x / TexelSize) * TexelSize, Round(center.y / TexelSize) * TexelSize,
                         center.z - radius};
    WorldToClip = Matrix4::FromPose({}, {}, {1 / radius, 1 / radius, 2 / Depth}) *
                  Matrix4::FromPose(-middle, sunRotation.Inverse());
}

}  // namespace engine
