/*
 * Draws a settings panel and two on/off buttons. The panel keeps its own open state, while the
 * buttons keep none: they ask their manager each time they are drawn. A click flips the manager's
 * setting and then redraws, so the managers stay the single source of what is shown.
 */
#include "ui/views/settings_views.h"

#include "core/services/audio_manager.h"
#include "core/services/vibration_manager.h"

namespace vantric {

namespace {

// Exactly one of the two images is enabled if both are set; either may be missing.
void ShowSwitch(bool isOn, engine::Ref<engine::Image> onImage, engine::Ref<engine::Image> offImage) {
    if (onImage) onImage->SetEnabled(isOn);
    if (offImage) offImage->SetEnabled(!isOn);
}

}  // namespace

ENGINE_DESCRIBE(GameplaySettingsView, SettingsButton, SettingsImageOpened, SettingsImageClosed, IsOpened, Canvas,
                OnOpen, OnClose, SetIsOpened, OnSettingsClicked, UpdateUI)
ENGINE_DESCRIBE(GameplaySettingsVibrationView, ENGINE_OWN_OR_CHILD(VibrationButton), VibrationImageOn,
                VibrationImageOff, VibrationText, VibrationTextOn, VibrationTextOff, UpdateUI)
ENGINE_DESCRIBE(GameplaySettingsVolumeView, ENGINE_OWN_OR_CHILD(VolumeButton), VolumeImageOn, VolumeImageOff,
                VolumeText, VolumeTextOn, VolumeTextOff, UpdateUI)

void GameplaySettingsView::SetIsOpened(bool value) {
    // State and visuals change before the event is raised, so listeners find the panel already in
    // its new state.
    IsOpened = value;
    UpdateUI();
    (value ? OnOpen : OnClose).Invoke();
}

void GameplaySettingsView::UpdateUI() const {
    ShowSwitch(IsOpened, SettingsImageOpened, SettingsImageClosed);
    if (Canvas) Canvas->GetSceneObject().SetActive(IsOpened);
}

void GameplaySettingsView::BeforeFirstFrame() {
    // Set directly and not through SetIsOpened, so that starting closed does not raise OnClose. A
    // value of true set beforehand is overridden.
    IsOpened = false;
    UpdateUI();
    SettingsButton->OnClick.AddListener(this, &GameplaySettingsView::OnSettingsClicked);
}

void GameplaySettingsVibrationView::UpdateUI() const {
    // Enabling the view comes here too, so the manager has to exist by then.
    const bool isOn = VibrationManager::Instance()->CanUseVibration;
    ShowSwitch(isOn, VibrationImageOn, VibrationImageOff);
    if (VibrationText) VibrationText->SetText(isOn ? VibrationTextOn : VibrationTextOff);
}

void GameplaySettingsVibrationView::BeforeFirstFrame() {
    VibrationButton->OnClick.AddListener(this, &GameplaySettingsVibrationView::HandleClick);
    // Draws again after the drawing on enabling, to show the setting as it stands by now.
    UpdateUI();
}

void GameplaySettingsVibrationView::HandleClick() const {
    const auto manager = VibrationManager::Instance();
    // Flips what the manager holds, not what the button last showed, so a change made elsewhere in
    // between is respected.
    manager->SetCanUseVibration(!manager->CanUseVibration);
    UpdateUI();
}

void GameplaySettingsVolumeView::UpdateUI() const {
    const bool isOn = AudioManager::Instance()->IsUnmuted();
    ShowSwitch(isOn, VolumeImageOn, VolumeImageOff);
    if (VolumeText) VolumeText->SetText(isOn ? VolumeTextOn : VolumeTextOff);
}

void GameplaySettingsVolumeView::BeforeFirstFrame() {
    VolumeButton->OnClick.AddListener(this, &GameplaySettingsVolumeView::HandleClick);
}

void GameplaySettingsVolumeView::HandleClick() const {
    const auto manager = AudioManager::Instance();
    // The redraw that follows asks the manager again instead of assuming that the new value was
    // taken.
    manager->SetIsUnmuted(!manager->IsUnmuted());
    UpdateUI();
}

}  // namespace vantric
