/*
 * Each step here writes its values in CustomExecute and then calls Complete in the same call, so
 * OnExecuted is raised before CustomExecute returns. The steps that address their object by ID
 * first ask a main controller for it, and complete only if that succeeds.
 */
#include "core/sequence/set_effects.h"

#include "core/sequence/interface_ids.h"
#include "core/sequence/scene_ids.h"
#include "engine/device/store.h"

namespace vantric {

ENGINE_DESCRIBE(SetStoredIntEffect, _storedKey, _storedValue)
ENGINE_DESCRIBE(SetMeshTextEffect, ENGINE_OWN_OR_CHILD(_textComponent), _textContent)
ENGINE_DESCRIBE(SetTextContentEffect, TextID, _textID, _textContent)
ENGINE_DESCRIBE(SetUIImageIDContentEffect, UIImageID, _uiImageID, _sprite)
ENGINE_DESCRIBE(SetTransformPropertyEffect, _transformId, _sourceTransform, _isLocal, _applyPosition, _applyRotation,
                _applyScale)

void SetStoredIntEffect::CustomExecute() {
    engine::Store::SetInt(_storedKey, _storedValue);
    Complete();
}

void SetMeshTextEffect::CustomExecute() {
    _textComponent->SetText(_textContent);
    Complete();
}

void SetTextContentEffect::CustomExecute() {
    if (TextIDMainController::Instance()->Setup(_textID, _textContent)) Complete();
}

void SetUIImageIDContentEffect::CustomExecute() {
    if (UIImageIDMainController::Instance()->Setup(_uiImageID, _sprite)) Complete();
}

void SetTransformPropertyEffect::CustomExecute() {
    const auto named = TransformIDMainController::Instance()->GetTransformID(_transformId);
    // Returning here leaves out Complete too, so OnExecuted is not raised.
    if (!named) return;
    engine::Transform& target = *named->Transform();
    if (_isLocal) {
        if (_applyPosition) target.SetLocalPosition(_sourceTransform->LocalPosition());
        if (_applyRotation) target.SetLocalRotation(_sourceTransform->LocalRotation());
    } else {
        if (_applyPosition) target.SetPosition(_sourceTransform->Position());
        if (_applyRotation) target.SetRotation(_sourceTransform->Rotation());
    }
    // Scale is copied as local in both modes: a source with local scale 2 under a parent of scale
    // 3 gives the target local scale 2, not 6.
    if (_applyScale) target.SetLocalScale(_sourceTransform->LocalScale());
    Complete();
}

}  // namespace vantric
