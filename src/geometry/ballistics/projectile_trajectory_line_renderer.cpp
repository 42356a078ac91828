/*
 * Copies a projectile's predicted path into a line and puts an arrow on its last point, after each
 * frame while AutoUpdateInPlayMode is set. Disabling the component hides both, and the next
 * refresh shows them again.
 */
#include "geometry/ballistics/projectile_trajectory_line_renderer.h"

namespace vantric {

ENGINE_DESCRIBE(ProjectileTrajectoryLineRenderer, AutoUpdateInPlayMode, Projectile, LineRenderer, EndArrowTransform,
                RefreshPath)

void ProjectileTrajectoryLineRenderer::RefreshPath() {
    if (!Projectile) return;
    std::vector<engine::Vector3>& path = LineRenderer->Positions;
    Projectile->WritePath(path);
    if (!LineRenderer->IsEnabled()) Show(true);
    if (!path.empty()) EndArrowTransform->SetPosition(path.back());
    // The arrow faces the point before the last, so a path with a single point leaves its rotation
    // as it was.
    if (path.size() > 1) EndArrowTransform->LookAt(path[path.size() - 2]);
}

void ProjectileTrajectoryLineRenderer::AfterFrame() {
    if (AutoUpdateInPlayMode) RefreshPath();
}

void ProjectileTrajectoryLineRenderer::Show(bool isShown) {
    // When a scene is torn down, these may have gone first.
    if (LineRenderer) LineRenderer->SetEnabled(isShown);
    if (EndArrowTransform) EndArrowTransform->GetSceneObject().SetActive(isShown);
}

}  // namespace vantric
