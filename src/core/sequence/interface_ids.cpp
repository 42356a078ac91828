/*
 * Writes text or a sprite to a component that is looked up by ID. The components enter their
 * registry when enabled and leave it when disabled, so a disabled one counts as a miss.
 * FindOrReport logs the miss, and the controller's Setup turns it into false.
 */
#include "core/sequence/interface_ids.h"

namespace vantric {

ENGINE_DESCRIBE(TextID, ID, Setup, _id, ENGINE_OWN(_meshText), ENGINE_OWN(_legacyText))
ENGINE_DESCRIBE(TextIDMainController, Instance, Register, Unregister, GetTextID, Setup)
ENGINE_DESCRIBE(UIImageID, ID, Setup, _id, ENGINE_OWN(_image))
ENGINE_DESCRIBE(UIImageIDMainController, Instance, Register, Unregister, GetTextID, Setup)
ENGINE_DESCRIBE(ButtonID, ID, Button, _id, ENGINE_OWN(_button))
ENGINE_DESCRIBE(ButtonIDController, Instance, Register, Unregister, GetButtonID)

void TextID::Setup(std::string_view content) {
    if (_meshText) {
        _meshText->SetText(content);
    } else {
        // Reached only without a mesh text, so a label needs at least one of the two.
        _legacyText->SetText(content);
    }
}

bool TextIDMainController::Setup(std::string_view textID, std::string_view content) {
    const auto label = FindOrReport(textID, "TextID");
    if (!label) return false;
    label->Setup(content);
    return true;
}

bool UIImageIDMainController::Setup(std::string_view uiImageID, engine::Ref<engine::Sprite> sprite) {
    const auto image = FindOrReport(uiImageID, "UIImageID");
    if (!image) return false;
    image->Setup(sprite);
    return true;
}

}  // namespace vantric
