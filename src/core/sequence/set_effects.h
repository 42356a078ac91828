#pragma once

#include "core/sequence/sequence_effect_base.h"
#include "engine/canvas/text.h"
#include "engine/render/sprite.h"

namespace vantric {

// Steps that write a value and complete at once. One whose ID is not registered logs an error and does not complete.

/// Writes a number to the store, without saving it.
class SetStoredIntEffect : public SequenceEffectBase {
    void CustomExecute() override;

    std::string _storedKey = "PPKey";
    int _storedValue = 0;

    ENGINE_CLASS(SetStoredIntEffect, SequenceEffectBase)
};

/// Writes a mesh text.
class SetMeshTextEffect : public SequenceEffectBase {
    void CustomExecute() override;

    engine::Ref<engine::MeshText> _textComponent;
    std::string _textContent;

    ENGINE_CLASS(SetMeshTextEffect, SequenceEffectBase)
};

/// Writes the label that has an ID.
class SetTextContentEffect : public SequenceEffectBase {
public:
    const std::string& TextID() const { return _textID; }

private:
    void CustomExecute() override;

    std::string _textID;
    std::string _textContent;

    ENGINE_CLASS(SetTextContentEffect, SequenceEffectBase)
};

/// Gives a sprite to the image that has an ID.
class SetUIImageIDContentEffect : public SequenceEffectBase {
public:
    const std::string& UIImageID() const { return _uiImageID; }

private:
    void CustomExecute() override;

    std::string _uiImageID;
    engine::Ref<engine::Sprite> _sprite;

    ENGINE_CLASS(SetUIImageIDContentEffect, SequenceEffectBase)
};

/// Copies a marker's placement to the transform that has an ID.
class SetTransformPropertyEffect : public SequenceEffectBase {
    void CustomExecute() override;

    std::string _transformId;
    engine::Ref<engine::Transform> _sourceTransform;
    bool _isLocal = false;
    bool _applyPosition = true;
    bool _applyRotation = false;
    bool _applyScale = false;

    ENGINE_CLASS(SetTransformPropertyEffect, SequenceEffectBase)
};

}  // namespace vantric
