#pragma once

#include <map>

#include "core/events/safe_event.h"
#include "modes/templates/straight_runner_level_controller.h"

namespace vantric {

/// One of a row of pieces at the same z, of which the runner may take only one.
class GenericStraightRunnerObjectPositionSetController : public engine::Component {
public:
    SafeEvent<engine::Ref<GenericStraightRunnerObjectPositionSetController>> OnActivate;
    /// Another of the row was taken.
    engine::SceneEvent<> OnDeactivate;

    float Z() const { return _transform->Position().z; }
    void Activate() { OnActivate.Invoke(this); }
    void Deactivate() { OnDeactivate.Invoke(); }

private:
    engine::Ref<engine::Transform> _transform;

    ENGINE_CLASS(GenericStraightRunnerObjectPositionSetController, engine::Component)
};

/// Groups pieces into rows, and deactivates the rest of a row when one is activated. List it after the level's builder.
class GenericStraightRunnerObjectPositionSetMainController : public GameplayBehaviourBase {
public:
    using RowMember = engine::Ref<GenericStraightRunnerObjectPositionSetController>;

    void Setup() override;
    void Unsetup(bool /*isQuittingGameplay*/) override { _dict.clear(); }
    void OnActivate(RowMember member);

private:
    /// The rows by their exact z.
    std::map<float, std::vector<RowMember>> _dict;

    ENGINE_CLASS(GenericStraightRunnerObjectPositionSetMainController, GameplayBehaviourBase)
};

/// Nudges a placed piece away from the middle of the track; from the middle itself, to the right.
class GenericStraightRunnerOffsetEffect : public engine::Component, public IStraightRunnerObjectSetupable {
public:
    void Setup(float x, int laneIndex, int laneCount) override;

private:
    engine::Ref<engine::Transform> _transform;
    float _offset = 0.2f;

    ENGINE_CLASS(GenericStraightRunnerOffsetEffect, engine::Component)
};

}  // namespace vantric
