/*
 * Steps a ball through time under gravity and records where it is after each step. Before each
 * move, an overlap test at the destination decides whether the ball bounces, and a sphere cast
 * along the step then supplies the contact point and the normal.
 */
#include "geometry/ballistics/trajectory_utility.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace vantric {
namespace {

using engine::Physics;
using engine::Vector3;

// The sweep that finds the surface once the ball is known to touch it.
constexpr float ProbeRadius = 0.5f;
constexpr float ProbeReach = 1;

}  // namespace

ENGINE_DESCRIBE(TrajectoryUtility, GetTrajectoryPath)

std::vector<Vector3> TrajectoryUtility::GetTrajectoryPath(Vector3 startPosition, Vector3 direction, float sphereRadius,
                                                          float speed, float bounceFactor, float deltaTime,
                                                          int numberOfTimeSteps, std::string_view objectToBounceOfTag,
                                                          engine::LayerMask layerMask) {
    std::vector<engine::Ref<engine::Collider>> touched;
    const auto findBounce = [&](Vector3 from, Vector3 step) -> std::optional<engine::RaycastHit> {
        Physics::OverlapSphere(from + step, sphereRadius, touched, layerMask);
        // No hit is returned when nothing is touched or the tag differs, and the ball then flies
        // on.
        if (touched.empty() || !touched.front()->HasTag(objectToBounceOfTag)) return {};
        return Physics::SphereCast({from, step}, ProbeRadius, ProbeReach);
    };

    std::vector<Vector3> path;
    // A step is velocity times deltaTime, so gravity enters with deltaTime squared. With a gravity
    // of 10 and a deltaTime of 0.1, each step falls 0.1 further than the one before.
    const Vector3 fall = Physics::Gravity() * (deltaTime * deltaTime);
    Vector3 position = startPosition;
    Vector3 step = direction * (speed * deltaTime);
    for (int i = 0; i < numberOfTimeSteps; ++i) {
        step += fall;
        if (const auto hit = findBounce(position, step)) {
            step = fall + Reflect(step, hit->Normal) * bounceFactor;
            position = hit->Point;
        }
        position += step;
        path.push_back(position);
    }
    return path;
}

}  // namespace vantric
