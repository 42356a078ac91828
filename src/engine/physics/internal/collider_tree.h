#pragma once

#include <random>

#include "engine/physics/internal/fixture.h"

namespace engine {

/// Finds the fixtures in a region. Each has a box somewhat too large for it, so that small moves change nothing.
class ColliderTree {
public:
    /// Makes the fixture's leaf fit its shape. A new leaf waits for PlantNewcomers.
    void Fit(Fixture& fixture);
    void PlantNewcomers();
    void Remove(Fixture& fixture);
    void RebalanceALittle() { _tree.optimizeIncremental(1); }

    template <class Visit>
    void InBox(const btDbvtVolume& box, Visit visit) const {
        Walk(
            _tree.m_root, [&](const btDbvtVolume& volume) { return Intersect(box, volume); }, visit);
    }

    /// The visitor may shorten `length` as it goes.
    template <class Visit>
    void AlongRay(const Ray& ray, float radius, const float& length, Visit visit) const {
        Walk(
            _tree.m_root, [&](const btDbvtVolume& volume) { return Crosses(ray, radius, length, volume); }, visit);
    }

    /// The nearest hit among the fixtures that `accepts`.
    template <class Accepts>
    std::optional<RaycastHit> Cast(const Ray& ray, float radius, float length, Accepts accepts) const {
        std::optional<RaycastHit> nearest;
        AlongRay(ray, radius, length, [&](Fixture& fixture) {
            const auto hit = accepts(fixture) ? fixture.Geometry.Cast(ray, radius, length) : std::nullopt;
            if (!hit) return;
            nearest = hit;
            nearest->Collider = fixture.Owner;
            length = hit->Distance;
        });
        return nearest;
    }

private:
    template <class Reaches, class Visit>
    static void Walk(const btDbvtNode* node, const Reaches& reaches, Visit& visit) {
        for (; node && reaches(node->volume); node = node->childs[1]) {
            if (node->isleaf()) return visit(*static_cast<Fixture*>(node->data));
            Walk(node->childs[0], reaches, visit);
        }
    }

    static bool Crosses(const Ray& ray, float radius, float length, const btDbvtVolume& volume);
    static btDbvtVolume Padded(btDbvtVolume box);

    btDbvt _tree;
    std::vector<Fixture*> _newcomers;
    /// Its own, so that physics draws nothing from the game's random source.
    std::minstd_rand _random;
};

}  // namespace engine
