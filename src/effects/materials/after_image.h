#pragma once

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/render/renderer.h"

namespace vantric {

/// One frozen copy of a character, holding its pose of one moment and fading out.
class SkinnedMeshRendererAfterImageInstanceController : public engine::Component {
public:
    /// Gives the copy its own copy of the material and the character's current pose, held still.
    void Setup(engine::Ref<engine::Material> material, engine::Ref<engine::Animator> animator);
    /// Fades from the start opacity at 0 to nothing at 1.
    void UpdateMaterial(float t);

private:
    void WhenDestroyed() override;

    engine::Ref<engine::Renderer> _skinnedMeshRenderer;
    engine::Ref<engine::Animator> _animator;
    engine::Color _startColor;
    float _startAlpha = 0;
    engine::Ref<engine::Material> _material;

    ENGINE_CLASS(SkinnedMeshRendererAfterImageInstanceController, engine::Component)
};

/// Leaves fading, frozen copies of an animated character behind it as it moves.
class SkinnedMeshRendererAfterImageController : public engine::Component {
public:
    /// A live copy and how long it has lived.
    struct CacheData {
        float CurrentDuration = 0;
        engine::Ref<SkinnedMeshRendererAfterImageInstanceController> InstanceController;

        ENGINE_STRUCT(CacheData)
    };

private:
    void EachFrame() override;
    void WhenDestroyed() override;
    /// Whether the character has moved far enough since the last check; a check that fails is repeated next frame.
    bool HasMovedEnough();
    void MakeCopy();
    void AgeCopies(float seconds);

    bool _canCache = false;
    bool _autoCache = true;
    float _cacheDelay = 0.25f;
    float _currentCacheDelay = 0;
    bool _useUnscaledTime = true;
    engine::Ref<engine::Material> _afterImageMaterial;
    float _afterImageDuration = 0.5f;
    /// 0 or less switches the test off.
    float _minimumOffsetForAfterImage = 0.1f;
    bool _ignoreYForMinimumOffset = true;
    engine::Vector3 _lastPosition;
    engine::Ref<engine::Animator> _cacheAnimator;
    engine::Ref<engine::Transform> _cacheTransform;
    engine::Ref<engine::SceneObject> _prefab;
    /// The oldest first.
    std::vector<CacheData> _cacheDataList;

    ENGINE_CLASS(SkinnedMeshRendererAfterImageController, engine::Component)
};

}  // namespace vantric
