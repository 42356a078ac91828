#pragma once

#include "core/events/safe_event.h"
#include "core/services/singleton_mono.h"
#include "engine/canvas/input_field.h"

namespace vantric {

/// Keeps and stores the player's name, and holds up to two input fields in step with it.
class PlayerNameManager : public SingletonMono<PlayerNameManager> {
public:
    static constexpr std::string_view PPKey_PlayerName = "PlayerName";
    static constexpr std::string_view DefaultName = "Player";

    std::string PlayerName{DefaultName};
    SafeEvent<std::string> OnPlayerNameChanged;
    // Both are optional.
    engine::Ref<engine::InputField> PlayerNameInputField;
    engine::Ref<engine::InputField> PlayerNameInputField_MeshText;

    void SetPlayerName(std::string name);
    void LoadName();
    void SaveName() const;

private:
    void BeforeFirstFrame() override;
    void OnPlayerNameChangedListener(const std::string& playerName);

    ENGINE_CLASS(PlayerNameManager, engine::Component)
};

}  // namespace vantric
