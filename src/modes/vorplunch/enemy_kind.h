#pragma once

#include "engine/physics/collider.h"

namespace vantric {

/// What the monster can eat.
enum class EnemyKind { None, Person, Tank, Other };

/// An enemy is tagged "Enemy" and tells its kind by the fifteenth character of its name, as in "Vorplunch_Obj_Human"
/// and "Vorplunch_Obj_Tank". One with a shorter name is no enemy.
inline EnemyKind KindOf(const engine::Collider& collider) {
    constexpr size_t kindLetterIndex = 14;
    const std::string& name = collider.GetSceneObject().Name();
    if (!collider.HasTag("Enemy") || name.size() <= kindLetterIndex) return EnemyKind::None;
    switch (name[kindLetterIndex]) {
        case 'H': return EnemyKind::Person;
        case 'T': return EnemyKind::Tank;
        default: return EnemyKind::Other;
    }
}

}  // namespace vantric
