#pragma once

#include "core/flow/gameplay_behaviour_base.h"
#include "engine/canvas/text.h"

namespace vantric {

/// Shows a random number each time a level is set up.
class SetRandomUINumberView : public GameplayBehaviourBase {
public:
    engine::Ref<engine::MeshText> NumberText;
    /// From x, included, to y, excluded.
    engine::Vector2Int NumberRange{12, 100};

    void Setup() override;
    void Unsetup(bool /*isQuittingGameplay*/) override {}

    ENGINE_CLASS(SetRandomUINumberView, GameplayBehaviourBase)
};

}  // namespace vantric
