#pragma once

#include "engine/physics/internal/collider_tree.h"
#include "engine/physics/internal/contact_reports.h"
#include "engine/physics/internal/layer_rules.h"

namespace engine {

/// The pairs of fixtures that are near each other and may meet, in the order of their serials. It knows which of
/// them touch, reports the changes, and keeps the contact points for the solver.
class ContactPairs {
public:
    ContactPairs(const LayerRules& layers, ContactReports& reports);
    ~ContactPairs();

    /// Adds the pairs that the changed fixtures have come near to.
    void Discover(std::span<Fixture* const> changed, const ColliderTree& tree);
    /// Tests the pairs in which something has moved, wakes what is disturbed, and drops the pairs that are over.
    void Update();
    /// The contact points of all awake bodies. Good until the next Update.
    std::span<btPersistentManifold*> Manifolds();

    btDispatcher& Dispatcher() { return _dispatcher; }

private:
    enum class Meeting : uint8_t { None, Trigger, Solid };
    enum class Stage { Entered, Stayed, Exited };

    /// Two fixtures whose boxes overlap, and what the last test of them found.
    struct Pair {
        uint64_t Key;
        Fixture* First;
        Fixture* Second;
        Meeting Kind;
        bool IsTouching = false;
        uint32_t Revision = 0;
        btCollisionAlgorithm* Algorithm = nullptr;
    };

    Meeting HowTheyMeet(const Fixture& first, const Fixture& second) const;
    /// Answers whether the pair goes on.
    bool Update(Pair& pair);
    void UpdateSolid(Pair& pair);
    void FindContactPoints(Pair& pair);
    /// Null when the pair has no contact points.
    btPersistentManifold* ManifoldOf(const Pair& pair);
    void SetTouching(Pair& pair, bool isTouching);
    void Report(const Pair& pair, Stage stage);
    Collision Measure(const Pair& pair);
    void ForgetContactPoints(Pair& pair);

    const LayerRules& _layers;
    ContactReports& _reports;
    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    std::vector<Pair> _pairs;

    // Kept for their memory.
    std::vector<Pair> _discovered;
    std::vector<Pair> _merged;
    std::vector<btPersistentManifold*> _manifolds;
    btManifoldArray _manifoldsOfPair;
};

}  // namespace engine
