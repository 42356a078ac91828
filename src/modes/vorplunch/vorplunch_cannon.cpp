/*
 * Each frame the cannon looks along its aim and, once ready, fires if the first thing hit is the
 * monster. The shell is moved every frame, whether or not the monster stays in sight.
 */
#include "modes/vorplunch/vorplunch_cannon.h"

namespace vantric {

ENGINE_DESCRIBE(Vorplunch_Cannon, CannonAim, Layer, CannonFireRate, ENGINE_OWN(CannonAnime))

engine::Routine Vorplunch_Cannon::Shoot() {
    _isReadyForNextShot = false;
    CannonAnime->Play("Vorplunch_CannonRecoil");
    co_await FireShell();
    co_await engine::Seconds(CannonFireRate);
    _isReadyForNextShot = true;
}

void Vorplunch_Cannon::EachFrame() {
    if (_isReadyForNextShot && !IsShellInFlight() && SeesMonster()) StartRoutine(Shoot());
    FlyShell(Victims::All);
}

bool Vorplunch_Cannon::SeesMonster() const {
    constexpr float range = 60;
    // Anything else on Layer that stands nearer takes the hit and hides the monster.
    const auto hit = engine::Physics::Raycast({CannonAim->Position(), CannonAim->Forward()}, range, Layer);
    return hit && hit->Collider->HasTag("Player");
}

}  // namespace vantric
