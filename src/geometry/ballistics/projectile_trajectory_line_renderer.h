#pragma once

#include "engine/render/ribbon_renderer.h"
#include "geometry/ballistics/projectile.h"

namespace vantric {

/// Shows a projectile's predicted flight as a line, with an arrow where it ends.
class ProjectileTrajectoryLineRenderer : public engine::Component {
public:
    bool AutoUpdateInPlayMode = true;
    engine::Ref<vantric::Projectile> Projectile;
    engine::Ref<engine::LineRenderer> LineRenderer;
    /// Looks back along the path.
    engine::Ref<engine::Transform> EndArrowTransform;

    void RefreshPath();

private:
    void AfterFrame() override;
    void WhenDisabled() override { Show(false); }
    void Show(bool isShown);

    ENGINE_CLASS(ProjectileTrajectoryLineRenderer, engine::Component)
};

}  // namespace vantric
