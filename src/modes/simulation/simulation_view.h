#pragma once

#include "core/flow/gameplay_behaviour_base.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"

namespace vantric {

/// A canvas of the story mode that fades in and out. It takes touches once it has fully opened, until it has closed.
class SimulationView : public engine::Component {
public:
    engine::Ref<engine::Canvas> Canvas() const { return _canvas; }
    engine::RectTransform& CanvasRectTransform() const { return engine::RectTransformOf(*_canvas); }

    /// Closes the view at once.
    virtual void Initialize();
    // Both take seconds, and always fade from the far end.
    virtual void Open(float fadeIn) { FadeTo(1, fadeIn); }
    virtual void Close(float fadeOut) { FadeTo(0, fadeOut); }

private:
    void FadeTo(float alpha, float duration);
    void Settle(float alpha);
    engine::Routine FadeCRT(float target, float duration);

    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::CanvasGroup> _canvasGroup;

    ENGINE_CLASS(SimulationView, engine::Component)
};

/// Closes the views below it for each level, and hides them while the game is paused or over.
class SimulationViewController : public GameplayBehaviourBase {
public:
    void Setup() override { ReInitialize(); }
    void Pause() override { HideUI(); }
    void Resume() override { ShowUI(); }
    void Unsetup(bool /*isQuittingGameplay*/) override { ReInitialize(); }

    void ReInitialize() { CallOnEach(_initializables, &SimulationView::Initialize); }
    void HideUI() { EnableCanvases(false); }
    void ShowUI() { EnableCanvases(true); }

private:
    void WhenCreated() override;
    void BeforeFirstFrame() override;
    void WhenDestroyed() override;
    void EnableCanvases(bool areEnabled) const;

    std::vector<engine::Ref<SimulationView>> _initializables;

    ENGINE_CLASS(SimulationViewController, GameplayBehaviourBase)
};

}  // namespace vantric
