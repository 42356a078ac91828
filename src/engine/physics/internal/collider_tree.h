#pragma once

#include <map>
#include <random>

#include "engine/physics/internal/fixture.h"
#include "engine/physics/internal/layer_rules.h"

namespace engine {

/// The fixtures of one body, or of none, that share a layer and a kind, in a tree of their own.
struct FixtureGroup {
    Body* Carrier;
    int Layer;
    FixtureKind Kind;
    btDbvt Tree;
    /// In the tree of the groups of its layer and kind; it holds the group's whole tree.
    btDbvtNode* Leaf = nullptr;
    bool IsStale = false;
};

/// Finds the fixtures in a region. Each has a box somewhat too large for it, so that small moves change nothing. The
/// fixtures are filed by layer and kind, and by body within those, so that the search for what a fixture may meet
/// passes over whole groups that cannot meet it.
class ColliderTree {
public:
    /// Makes the fixture's leaf fit its shape, and files it anew if its body, layer or kind is another. A new leaf
    /// waits for Settle.
    void Fit(Fixture& fixture);
    /// Plants the new leaves, and fits the groups to what they hold.
    void Settle();
    void Remove(Fixture& fixture);
    void RebalanceALittle();

    template <class Visit>
    void InBox(const btDbvtVolume& box, Visit visit) const {
        const auto reaches = [&](const btDbvtVolume& volume) { return Intersect(box, volume); };
        for (int kind = 0; kind < FixtureKindCount; ++kind) WalkKind(kind, AllLayers, reaches, visit);
    }

    /// The fixtures whose boxes overlap the fixture's and whose group may meet it: of another body, of a layer that
    /// meets its own, and of a kind that meets its kind.
    template <class Visit>
    void Near(const Fixture& fixture, const LayerRules& layers, Visit visit) const {
        const btDbvtVolume& box = fixture.Leaf->volume;
        const auto reaches = [&](const btDbvtVolume& volume) { return Intersect(box, volume); };
        const auto isOther = [&](const FixtureGroup& group) { return group.Carrier != fixture.Carrier; };
        for (int kind = 0; kind < FixtureKindCount; ++kind) {
            if (!KindsMeet(fixture.Kind(), static_cast<FixtureKind>(kind))) continue;
            WalkKind(kind, layers.Partners(fixture.Layer), reaches, visit, isOther);
        }
    }

    /// The visitor may shorten `length` as it goes.
    template <class Visit>
    void AlongRay(const Ray& ray, float radius, const float& length, Visit visit) const {
        const auto reaches = [&](const btDbvtVolume& volume) { return Crosses(ray, radius, length, volume); };
        for (int kind = 0; kind < FixtureKindCount; ++kind) WalkKind(kind, AllLayers, reaches, visit);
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
    using GroupKey = std::tuple<const Body*, int, FixtureKind>;
    static constexpr uint32_t AllLayers = ~0u;

    /// Visits the leaves that `reaches` lets it reach, with what each leaf holds.
    template <class Reaches, class Visit>
    static void Walk(const btDbvtNode* node, const Reaches& reaches, Visit& visit) {
        for (; node && reaches(node->volume); node = node->childs[1]) {
            if (node->isleaf()) return visit(node->data);
            Walk(node->childs[0], reaches, visit);
        }
    }

    /// Walks the groups of one kind on the given layers, and the fixtures of those that `takes`.
    template <class Reaches, class Visit, class Takes>
    void WalkKind(int kind, uint32_t layers, const Reaches& reaches, Visit& visit, const Takes& takes) const {
        const auto visitFixture = [&](void* fixture) { visit(*static_cast<Fixture*>(fixture)); };
        const auto visitGroup = [&](void* data) {
            const auto& group = *static_cast<const FixtureGroup*>(data);
            if (takes(group)) Walk(group.Tree.m_root, reaches, visitFixture);
        };
        for (uint32_t left = layers & _layersHeld[kind]; left != 0; left &= left - 1) {
            Walk(GroupsOf(std::countr_zero(left), kind).m_root, reaches, visitGroup);
        }
    }

    template <class Reaches, class Visit>
    void WalkKind(int kind, uint32_t layers, const Reaches& reaches, Visit& visit) const {
        WalkKind(kind, layers, reaches, visit, [](const FixtureGroup&) { return true; });
    }

    static GroupKey KeyOf(const Fixture& fixture) { return {fixture.Carrier, fixture.Layer, fixture.Kind()}; }
    static GroupKey KeyOf(const FixtureGroup& group) { return {group.Carrier, group.Layer, group.Kind}; }
    btDbvt& GroupsOf(int layer, int kind) { return _groups[layer * FixtureKindCount + kind]; }
    const btDbvt& GroupsOf(int layer, int kind) const { return _groups[layer * FixtureKindCount + kind]; }
    FixtureGroup& GroupFor(const Fixture& fixture);
    void NoteStale(FixtureGroup& group);
    void PlantNewcomers();
    /// Gives the group's leaf the box of all it holds, or drops the group when it holds nothing.
    void Refit(FixtureGroup& group);

    static bool Crosses(const Ray& ray, float radius, float length, const btDbvtVolume& volume);
    static btDbvtVolume Padded(btDbvtVolume box);

    std::map<GroupKey, std::unique_ptr<FixtureGroup>> _groupsByKey;
    /// The trees of the groups, by layer and kind.
    std::array<btDbvt, LayerCount * FixtureKindCount> _groups;
    /// For each kind, the layers whose tree holds a group.
    std::array<uint32_t, FixtureKindCount> _layersHeld{};
    std::vector<Fixture*> _newcomers;
    std::vector<FixtureGroup*> _staleGroups;
    /// Its own, so that physics draws nothing from the game's random source.
    std::minstd_rand _random;
};

}  // namespace engine
