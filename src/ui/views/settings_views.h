#pragma once

#include "engine/canvas/canvas.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/engine.h"

namespace vantric {

// The settings panel and its two switches. Their images, texts and the canvas are optional.

/// Opens and closes the settings panel, which starts closed.
class GameplaySettingsView : public engine::Component {
public:
    engine::Ref<engine::Button> SettingsButton;
    engine::Ref<engine::Image> SettingsImageOpened;
    engine::Ref<engine::Image> SettingsImageClosed;
    bool IsOpened = false;
    /// The panel: its object is active while open.
    engine::Ref<engine::Canvas> Canvas;
    engine::SceneEvent<> OnOpen;
    engine::SceneEvent<> OnClose;

    /// Raises the event also when nothing changes.
    void SetIsOpened(bool value);
    void OnSettingsClicked() { SetIsOpened(!IsOpened); }
    void UpdateUI() const;

private:
    void BeforeFirstFrame() override;

    ENGINE_CLASS(GameplaySettingsView, engine::Component)
};

/// A button that switches haptics on and off.
class GameplaySettingsVibrationView : public engine::Component {
public:
    engine::Ref<engine::Button> VibrationButton;
    engine::Ref<engine::Image> VibrationImageOn;
    engine::Ref<engine::Image> VibrationImageOff;
    engine::Ref<engine::MeshText> VibrationText;
    std::string VibrationTextOn = "Vibration ON";
    std::string VibrationTextOff = "Vibration OFF";

    void UpdateUI() const;

private:
    void WhenEnabled() override { UpdateUI(); }
    void BeforeFirstFrame() override;
    void HandleClick() const;

    ENGINE_CLASS(GameplaySettingsVibrationView, engine::Component)
};

/// A button that switches the sound on and off.
class GameplaySettingsVolumeView : public engine::Component {
public:
    engine::Ref<engine::Button> VolumeButton;
    engine::Ref<engine::Image> VolumeImageOn;
    engine::Ref<engine::Image> VolumeImageOff;
    engine::Ref<engine::MeshText> VolumeText;
    std::string VolumeTextOn = "Sound ON";
    std::string VolumeTextOff = "Sound OFF";

    void UpdateUI() const;

private:
    void WhenEnabled() override { UpdateUI(); }
    void BeforeFirstFrame() override;
    void HandleClick() const;

    ENGINE_CLASS(GameplaySettingsVolumeView, engine::Component)
};

}  // namespace vantric
