#pragma once

#include "engine/animation/animator.h"
#include "modes/vorplunch/artillery.h"

namespace vantric {

/// Stands still, and fires whenever the monster crosses its line of sight.
class Vorplunch_Cannon : public ShellGun {
public:
    /// Looks along its forward.
    engine::Ref<engine::Transform> CannonAim;
    /// What the sight sees.
    engine::LayerMask Layer;
    /// Seconds from the end of a shell's flight to the next shot.
    float CannonFireRate = 0;
    engine::Ref<engine::Animator> CannonAnime;

    engine::Routine Shoot();

private:
    void EachFrame() override;
    bool SeesMonster() const;

    bool _isReadyForNextShot = true;

    ENGINE_CLASS(Vorplunch_Cannon, ShellGun)
};

}  // namespace vantric
