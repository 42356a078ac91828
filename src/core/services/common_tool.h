#pragma once

#include "engine/engine.h"

namespace vantric {

/// Something that CommonTool::FadeTo can fade. `T` is the component on which the fade runs.
template <class T>
class IFadeAble {
public:
    virtual ~IFadeAble() = default;

    virtual engine::Ref<T> FadeHost() = 0;
    virtual engine::Routine Fade(float alpha, float duration) = 0;

    /// The fade that is running, if any.
    engine::RoutineHandle FadeRoutine;
};

/// Small operations that the port toolkit and the shipped game share.
class CommonTool {
public:
    // Both ignore what is absent or destroyed.
    static void SetActive(engine::Ref<engine::SceneObject> object, bool value);
    static void SetActive(engine::Ref<engine::Component> component, bool value);

    /// Rolls a percentage: 100 always succeeds, and anything below 1 never does.
    static bool Probability(float probability);

    /// Replaces the fader's running fade.
    template <class T>
    static void FadeTo(float alpha, float duration, IFadeAble<T>& fader) {
        fader.FadeRoutine.Stop();
        fader.FadeRoutine = fader.FadeHost()->StartRoutine(fader.Fade(alpha, duration));
    }
};

}  // namespace vantric
