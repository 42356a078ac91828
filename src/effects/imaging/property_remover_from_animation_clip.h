#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/engine.h"

namespace vantric {

/// Settings of a tool that strips position, rotation or scale tracks from a clip; it does nothing in the game.
class PropertyRemoverFromAnimationClip : public engine::Component {
public:
    engine::Ref<engine::AnimationClip> AnimationToEdit;
    bool RemovePosition = false;
    bool RemoveRotation = false;
    bool RemoveScale = false;

    ENGINE_CLASS(PropertyRemoverFromAnimationClip, engine::Component)
};

}  // namespace vantric
