/*
 * Drops copies of an animated character on a timer, freezes each in the pose of that moment and
 * fades it out. Each frame the controller first decides whether to make a copy and then ages the
 * whole list, so a new copy is already aged in the frame that makes it. Copies are instantiated
 * without a parent and tracked in that list, so the controller destroys them when it goes; each
 * copy in turn destroys its own material.
 */
#include "effects/materials/after_image.h"

namespace vantric {

ENGINE_DESCRIBE(SkinnedMeshRendererAfterImageInstanceController, _skinnedMeshRenderer, _animator, _startColor,
                _startAlpha, Setup, UpdateMaterial)
ENGINE_DESCRIBE(SkinnedMeshRendererAfterImageController::CacheData, CurrentDuration, InstanceController)
ENGINE_DESCRIBE(SkinnedMeshRendererAfterImageController, _canCache, _autoCache, _cacheDelay, _currentCacheDelay,
                _useUnscaledTime, _afterImageMaterial, _afterImageDuration, _minimumOffsetForAfterImage,
                _ignoreYForMinimumOffset, _lastPosition, _cacheAnimator, _cacheTransform, _prefab)

void SkinnedMeshRendererAfterImageInstanceController::Setup(engine::Ref<engine::Material> material,
                                                            engine::Ref<engine::Animator> animator) {
    _material = material->Copy();
    const size_t slots = std::max<size_t>(_skinnedMeshRenderer->Materials().size(), 1);
    // One material fills all the slots, so a single colour change fades the whole mesh.
    _skinnedMeshRenderer->SetMaterials(std::vector(slots, _material));
    _startColor = _material->Color();
    _startAlpha = _startColor.a;

    // Just layer 0 is read, so states on other layers are not carried over. The speed is zeroed
    // before the state is played, and the advance by 0 seconds applies the pose without moving
    // past it.
    const engine::AnimatorStateInfo pose = animator->CurrentState(0);
    _animator->Speed = 0;
    _animator->Play(pose.Name, 0, pose.NormalizedTime);
    _animator->Advance(0);
}

void SkinnedMeshRendererAfterImageInstanceController::UpdateMaterial(float t) {
    _material->SetColor(_startColor.WithAlpha((1 - t) * _startAlpha));
}

void SkinnedMeshRendererAfterImageInstanceController::WhenDestroyed() {
    if (_material) engine::Destroy(_material);
}

void SkinnedMeshRendererAfterImageController::EachFrame() {
    const float seconds = _useUnscaledTime ? engine::Time::RealDelta() : engine::Time::Delta();
    if (_canCache && _autoCache) {
        _currentCacheDelay += seconds;
        // The distance is tested after the delay has run out, because HasMovedEnough also records
        // the position. Subtracting the delay keeps the surplus: 0.27 s against a delay of 0.25
        // leaves 0.02 toward the next copy.
        if (_currentCacheDelay >= _cacheDelay && HasMovedEnough()) {
            _currentCacheDelay -= _cacheDelay;
            MakeCopy();
        }
    }
    AgeCopies(seconds);
}

bool SkinnedMeshRendererAfterImageController::HasMovedEnough() {
    if (_minimumOffsetForAfterImage <= 0) return true;
    const engine::Vector3 position = _cacheTransform->Position();
    engine::Vector3 offset = _lastPosition - position;
    _lastPosition = position;
    if (_ignoreYForMinimumOffset) offset.y = 0;
    if (offset.LengthSquared() >= _minimumOffsetForAfterImage * _minimumOffsetForAfterImage) return true;
    // Holds the counter at the delay while the character stands still. Otherwise a pause of 1 s
    // would save up enough time for several copies in successive frames.
    _currentCacheDelay = _cacheDelay;
    return false;
}

void SkinnedMeshRendererAfterImageController::MakeCopy() {
    const auto copy = engine::Instantiate(_prefab, _cacheTransform->Position(), _cacheTransform->Rotation());
    const auto instance = copy->GetComponent<SkinnedMeshRendererAfterImageInstanceController>();
    if (!instance) {
        engine::Destroy(copy);
        return engine::Log::Error("The after-image template has no SkinnedMeshRendererAfterImageInstanceController.",
                                  this);
    }
    instance->Setup(_afterImageMaterial, _cacheAnimator);
    _cacheDataList.push_back({0, instance});
}

void SkinnedMeshRendererAfterImageController::AgeCopies(float seconds) {
    // Walking backwards means that erasing an entry shifts just those already visited.
    for (size_t i = _cacheDataList.size(); i-- > 0;) {
        CacheData& data = _cacheDataList[i];
        data.CurrentDuration += seconds;
        // With a duration of 0 this test ends the copy at once, so the division below never meets
        // a zero. With a duration of 0.5, an age of 0.125 gives t = 0.25 and three quarters of the
        // start opacity.
        if (data.CurrentDuration >= _afterImageDuration || !data.InstanceController) {
            if (data.InstanceController) engine::Destroy(data.InstanceController->GetSceneObject());
            _cacheDataList.erase(_cacheDataList.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        data.InstanceController->UpdateMaterial(data.CurrentDuration / _afterImageDuration);
    }
}

void SkinnedMeshRendererAfterImageController::WhenDestroyed() {
    for (const CacheData& data : _cacheDataList) {
        if (data.InstanceController) engine::Destroy(data.InstanceController->GetSceneObject());
    }
    _cacheDataList.clear();
}

}  // namespace vantric
