/*
 * Sends each name, whether loaded or typed, through SetPlayerName, which keeps, stores and
 * announces it. The announcement then writes it to both fields.
 */
#include "core/progression/player_name_manager.h"

#include "core/util/stored_values.h"
#include "engine/device/store.h"

namespace vantric {

ENGINE_DESCRIBE(PlayerNameManager, Instance, PlayerName, PlayerNameInputField, PlayerNameInputField_MeshText, LoadName,
                SaveName)

void PlayerNameManager::BeforeFirstFrame() {
    for (const auto field : {PlayerNameInputField, PlayerNameInputField_MeshText}) {
        if (field) field->OnValueChanged.AddListener(this, &PlayerNameManager::SetPlayerName);
    }
    // This must come before LoadName, or the loaded name would not reach the fields.
    OnPlayerNameChanged.AddListener(this, &PlayerNameManager::OnPlayerNameChangedListener);
    LoadName();
}

void PlayerNameManager::SetPlayerName(std::string name) {
    PlayerName = std::move(name);
    SaveName();
    OnPlayerNameChanged.Invoke(PlayerName);
}

void PlayerNameManager::LoadName() {
    // Loading also saves, so the default name is in the store after the first run.
    SetPlayerName(ReadStoredText(PPKey_PlayerName, DefaultName));
}

void PlayerNameManager::SaveName() const {
    engine::Store::SetText(PPKey_PlayerName, PlayerName);
}

// A field announces only a real change, which ends the exchange.
void PlayerNameManager::OnPlayerNameChangedListener(const std::string& playerName) {
    // The field that was typed in is written as well; its text already matches.
    for (const auto field : {PlayerNameInputField, PlayerNameInputField_MeshText}) {
        if (field) field->SetText(playerName);
    }
}

}  // namespace vantric
