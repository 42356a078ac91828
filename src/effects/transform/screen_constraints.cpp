/*
 * Ties positions in the world to positions on the screen, in both directions. Two of the
 * components project a world position through a camera and write it to another transform, at the
 * moment their ChosenMomentBehaviour base picks. The third casts a ray through an interface
 * element each frame and puts an object where it meets a plane. CameraManager supplies the view,
 * except where a component has been given its own camera.
 */
#include "effects/transform/screen_constraints.h"

#include "core/services/camera_manager.h"

namespace vantric {

ENGINE_DESCRIBE(TransformFollowInScreenSpace, TransformToFollow, TransformScreenSpace, CurrentFollowMode)
ENGINE_DESCRIBE(WorldToScreenPointPositionController, SourceTransform, TargetTransform, Camera, CurrentUpdateType,
                CustomUpdate)
ENGINE_DESCRIBE(ScreenPointToWorldPlanePositionController, RootTransform, TargetTransform, SourceRectTransform)

void TransformFollowInScreenSpace::AtChosenMoment() {
    const auto camera = CameraManager::Instance()->Camera;
    TransformScreenSpace->SetPosition(camera->WorldToScreenPoint(TransformToFollow->Position()));
}

void WorldToScreenPointPositionController::CustomUpdate() {
    // The camera found here is kept in the field, so later calls go on using it.
    if (!Camera) Camera = CameraManager::Instance()->Camera;
    if (!SourceTransform || !TargetTransform) return;
    TargetTransform->SetPosition(Camera->WorldToScreenPoint(SourceTransform->Position()));
}

void ScreenPointToWorldPlanePositionController::EachFrame() {
    if (!RootTransform || !SourceRectTransform) return;
    const CameraManager& view = *CameraManager::Instance();
    const engine::Ray ray = view.RayThrough(SourceRectTransform->Position());
    // The cross product with Up makes the normal horizontal and so the plane upright, however the
    // camera is pitched. A camera whose right is (1, 0, 0) gives the normal (0, 0, -1).
    const engine::Plane plane{engine::Cross(engine::Vector3::Up, view.CameraTransform->Right()).Normalized(),
                              RootTransform->Position()};

    // A plane behind the camera counts too, and one that the ray runs along leaves the object at the ray's origin.
    const float distanceBehind = plane.Raycast({ray.Origin, -ray.Direction}).value_or(0);
    // For a plane 3 units behind, the forward cast finds nothing and the object goes to distance
    // -3 along the ray.
    TargetTransform->SetPosition(ray.PointAt(plane.Raycast(ray).value_or(-distanceBehind)));
}

}  // namespace vantric
