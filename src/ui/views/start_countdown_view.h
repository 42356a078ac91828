#pragma once

#include "core/services/singleton_mono.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/text.h"

namespace vantric {

using CountdownEvent = engine::SceneEvent<int>;

/// Counts down at the start of a level, and holds time frozen until "GO!". Its waits are in real seconds.
class StartCountdownView : public SingletonMono<StartCountdownView> {
public:
    /// Switched only when floating texts are not used.
    engine::Ref<engine::Canvas> CountdownCanvas;
    engine::Ref<engine::Canvas> BlockInputCanvas;
    /// How long the first entry stays.
    float StartNumberTime = 0.75f;
    float TimePerNumber = 0.5f;
    float GoTimeBeforeUnscaleTime = 0.5f;
    float GoTimeAfterUnscaleTime = 0.5f;
    int StartNumber = 3;
    int MinNumber = 1;
    bool UseCustomTextList = false;
    std::vector<std::string> CustomTextList;
    engine::Ref<engine::Text> Text;
    engine::Ref<engine::MeshText> Text_Mesh;
    std::string GoText = "GO!";
    bool UseFloatingText = false;
    engine::Ref<engine::RectTransform> FloatingTextRoot;
    engine::Ref<engine::SceneObject> FloatingTextPrefab;
    engine::SceneEvent<> OnCountdownStart;
    engine::SceneEvent<> OnCountdownEnd;
    /// After each entry, counting down from one below `StartNumber`.
    CountdownEvent OnTimerChanged;

    void SetText(std::string_view text);
    void OnGameStart(int levelIndex);
    void OnStop();
    void OnUnsetup(bool /*isQuitting*/) { OnStop(); }

private:
    void BeforeFirstFrame() override;
    void WhenDisabled() override;
    void WhenDestroyed() override { ReleaseTime(); }
    engine::Routine CountdownCRT();
    engine::Routine EntriesCRT();
    bool HasEntry(int index) const;
    void ShowEntry(int index);
    void Show(std::string_view text);
    void SetCountdownCanvasEnabled(bool isEnabled) const;
    void HideCanvases() const;
    void ReleaseTime();

    bool _isHoldingTime = false;

    ENGINE_CLASS(StartCountdownView, engine::Component)
};

}  // namespace vantric
