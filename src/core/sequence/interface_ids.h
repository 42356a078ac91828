#pragma once

#include "core/sequence/id_registry.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"

namespace vantric {

class ButtonIDController;
class TextIDMainController;
class UIImageIDMainController;

/// Lets a label be written by ID.
class TextID : public IDComponent<TextID, TextIDMainController> {
public:
    /// Writes to the mesh text if there is one, else to the plain one.
    void Setup(std::string_view content);

private:
    engine::Ref<engine::MeshText> _meshText;
    engine::Ref<engine::Text> _legacyText;

    ENGINE_CLASS(TextID, engine::Component)
};

/// The scene's labels by ID.
class TextIDMainController : public IDRegistry<TextIDMainController, TextID> {
public:
    engine::Ref<TextID> GetTextID(std::string_view textID) const { return Find(textID); }
    /// An unknown ID is an error, and gives false.
    bool Setup(std::string_view textID, std::string_view content);

    ENGINE_CLASS(TextIDMainController, engine::Component)
};

/// Lets an image be given a sprite by ID.
class UIImageID : public IDComponent<UIImageID, UIImageIDMainController> {
public:
    void Setup(engine::Ref<engine::Sprite> sprite) { _image->Sprite = sprite; }

private:
    engine::Ref<engine::Image> _image;

    ENGINE_CLASS(UIImageID, engine::Component)
};

/// The scene's images by ID.
class UIImageIDMainController : public IDRegistry<UIImageIDMainController, UIImageID> {
public:
    /// Named as the labels' look-up is, though it finds an image.
    engine::Ref<UIImageID> GetTextID(std::string_view uiImageID) const { return Find(uiImageID); }
    /// An unknown ID is an error, and gives false.
    bool Setup(std::string_view uiImageID, engine::Ref<engine::Sprite> sprite);

    ENGINE_CLASS(UIImageIDMainController, engine::Component)
};

/// Lets a button be found by ID.
class ButtonID : public IDComponent<ButtonID, ButtonIDController> {
public:
    engine::Ref<engine::Button> Button() const { return _button; }

private:
    engine::Ref<engine::Button> _button;

    ENGINE_CLASS(ButtonID, engine::Component)
};

/// The scene's buttons by ID.
class ButtonIDController : public IDRegistry<ButtonIDController, ButtonID> {
public:
    engine::Ref<ButtonID> GetButtonID(std::string_view buttonID) const { return FindOrReport(buttonID, "ButtonID"); }

    ENGINE_CLASS(ButtonIDController, engine::Component)
};

}  // namespace vantric
