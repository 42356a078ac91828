#pragma once

#include "modes/vorplunch/vorplunch_monster_growth.h"

namespace vantric {

/// A trigger that goes wherever the monster goes, without turning or growing with it.
class MonsterFollower : public engine::Component {
public:
    engine::Ref<engine::Transform> Player;

protected:
    MonsterFollower() = default;

private:
    void BeforeFirstFrame() override { GetTransform().SetParent(Player->Parent()); }
    void EachFrame() override { GetTransform().SetPosition(Player->Position()); }

    ENGINE_CLASS(MonsterFollower, engine::Component)
};

/// Swallows the people that it touches.
class Vorplunch_Eater : public MonsterFollower {
public:
    engine::Ref<Vorplunch_MonsterGrowth> Growth;

private:
    void WhenTriggerEntered(engine::Collider& other) override;

    ENGINE_CLASS(Vorplunch_Eater, MonsterFollower)
};

/// Sets the people that it touches running again.
class Vorplunch_PanicStarter : public MonsterFollower {
    void WhenTriggerEntered(engine::Collider& other) override;

    ENGINE_CLASS(Vorplunch_PanicStarter, MonsterFollower)
};

}  // namespace vantric
