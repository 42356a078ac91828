#pragma once

#include "engine/physics/internal/fixture.h"

namespace engine {

/// The contacts of a step, kept until it is over, because their handlers destroy, disable and move things.
class ContactReports {
public:
    /// Whether any component on either side may override the hook.
    static bool IsAwaited(Hook hook, const Fixture& first, const Fixture& second);

    /// `vectors` holds the point, the normal and the relative velocity as the first side sees them.
    void Add(Hook hook, const Fixture& first, const Fixture& second, const Collision& vectors = {});
    void Deliver();

private:
    /// One contact hook, as each of the two sides sees it.
    struct Report {
        engine::Hook Hook;
        Collision ForFirst;
        Collision ForSecond;
    };

    void Tell(Hook hook, const Collision& collision, Ref<Rigidbody> ownBody);

    std::vector<Report> _reports;
    std::vector<Ref<Component>> _receivers;
};

}  // namespace engine
