#pragma once

#include "engine/engine.h"

namespace vantric {

// Components that give objects another parent. All keep the moved object's pose in the world.

/// Puts one transform under another.
class ParentEffect : public engine::Component {
public:
    engine::Ref<engine::Transform> ParentToBe;
    engine::Ref<engine::Transform> ChildToBe;

    void Execute() { ChildToBe->SetParent(ParentToBe); }

    ENGINE_CLASS(ParentEffect, engine::Component)
};

/// Moves a transform, by default its own, to the scene's top.
class UnparentEffect : public engine::Component {
public:
    engine::Ref<engine::Transform> TransformToUnparent;

    void Execute();

    ENGINE_CLASS(UnparentEffect, engine::Component)
};

/// Puts each listed child under its parent, in list order.
class ChangeHierarchy : public engine::Component {
public:
    /// A transform and the one that it goes under.
    struct TransformPair {
        engine::Ref<engine::Transform> Parent;
        engine::Ref<engine::Transform> Child;

        ENGINE_STRUCT(TransformPair)
    };

    std::vector<TransformPair> TransformPairList;

    void Execute();

    ENGINE_CLASS(ChangeHierarchy, engine::Component)
};

/// Puts a transform under whatever a ray hits, or under the body to which that belongs.
class CastAndParentEffect : public engine::Component {
public:
    engine::LayerMask Mask = engine::LayerMask::Everything;
    float Distance = 10;
    engine::Ref<engine::Transform> TransformToParent;
    engine::Ref<engine::Transform> TransformToCast;
    bool CastOnEnable = false;
    /// In the world.
    engine::Vector3 CastDirection = engine::Vector3::Down;

    void Cast();

private:
    void WhenEnabled() override;

    ENGINE_CLASS(CastAndParentEffect, engine::Component)
};

}  // namespace vantric
