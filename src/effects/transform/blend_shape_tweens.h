#pragma once

#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"

namespace vantric {

/// The base of the tweens of one blend shape's weight.
class BlendShapeTween : public engine::Component {
protected:
    BlendShapeTween() = default;

    /// Whether the renderer's mesh has the blend shape. If not, it logs an error.
    bool CheckBlendShape() const;
    void ShowProgress(float progress) const;

    engine::Ref<engine::MeshRenderer> _skinnedMeshRenderer;
    int _blendShapeIndex = 0;
    engine::Vector2 _startEndValue{0, 100};
    float _duration = 0.5f;
    engine::Curve _curve = engine::Curve::EaseInOut();

    ENGINE_CLASS(BlendShapeTween, engine::Component)
};

/// Blends a shape in once.
class TweenSkinnedMeshRendererBlendShapeEffect : public BlendShapeTween {
public:
    /// A blend that is still running goes on beside the new one.
    void StartBlend() { StartRoutine("BlendCRT", BlendCRT()); }

private:
    engine::Routine BlendCRT();

    ENGINE_CLASS(TweenSkinnedMeshRendererBlendShapeEffect, BlendShapeTween)
};

/// Blends a shape in again and again, jumping back each time.
class RepetableTweenSkinnedMeshRendererBlendShapeEffect : public BlendShapeTween {
public:
    bool RandomTimeStart() const { return _randomTimeStart; }
    void SetRandomTimeStart(bool isRandom) { _randomTimeStart = isRandom; }

    void StartTween();
    /// Goes back to the start weight.
    void StopTween();

private:
    void WhenEnabled() override;
    void WhenDisabled() override { StopTween(); }
    engine::Routine CRT();

    bool _randomTimeStart = true;
    bool _startOnEnable = true;

    ENGINE_CLASS(RepetableTweenSkinnedMeshRendererBlendShapeEffect, BlendShapeTween)
};

}  // namespace vantric
