#pragma once

#include "core/services/singleton_mono.h"

namespace vantric {

/// Remembers whether the tutorial level has been won. Until then the LevelManager keeps choosing it.
class TutorialManager : public SingletonMono<TutorialManager> {
public:
    static constexpr std::string_view PPKey_DidPlayTutorial = "PPKey_DidPlayTutorial";

    bool UseTutorial = true;
    /// Set by the level choice.
    bool IsPlayingTutorial = false;
    bool DidPlayTutorial = false;

    /// IsPlayingTutorial, and false in a scene without a tutorial.
    static bool IsTutorialLevel() { return Instance() && Instance()->IsPlayingTutorial; }

    bool ShouldPlayTutorial() const { return UseTutorial && !DidPlayTutorial; }
    void Load();
    void Save();
    void SetDidPlayTutorial(bool value);
    void ClearSave() { SetDidPlayTutorial(false); }

private:
    void WhenCreated() override;
    void HandleGameWon();

    ENGINE_CLASS(TutorialManager, engine::Component)
};

}  // namespace vantric
