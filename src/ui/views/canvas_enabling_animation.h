#pragma once

#include "engine/canvas/canvas.h"

namespace vantric {

/// Which frame time drives a flip-book. `Both` is the scaled one, and the real one while the game is paused.
enum class TimeSampling { Both, Unscaled, Scaled };
ENGINE_ENUM(TimeSampling, Both, Unscaled, Scaled)

/// A page of a flip-book, and how long it shows.
struct CanvasEnablingAnimationData {
    engine::Ref<engine::Canvas> Canvas;
    /// In seconds.
    float Time = 1;

    ENGINE_STRUCT(CanvasEnablingAnimationData)
};

/// A flip-book of canvases: each shows for its time, then the next, round and round.
class CanvasEnablingAnimationView : public engine::Component {
public:
    std::string ID;
    TimeSampling CurrentTimeSampling = TimeSampling::Both;
    std::vector<CanvasEnablingAnimationData> DataList;
    /// Seconds into the current page.
    float CurrentTime = 0;
    int CurrentIndex = 0;

    /// Starts from the first page. A flip-book that runs already is not stopped.
    void Show();
    void Hide();

private:
    void WhenCreated() override { DisableAll(); }
    void DisableAll() const;
    float TimeSample() const;
    engine::Routine CRT();

    ENGINE_CLASS(CanvasEnablingAnimationView, engine::Component)
};

/// Shows the flip-books of one ID and hides the rest.
class CanvasEnablingAnimationController : public engine::Component {
public:
    /// Left out of a file, the flip-books among its children.
    std::vector<engine::Ref<CanvasEnablingAnimationView>> ViewList;

    void ShowAnimationWithID(const std::string& id);
    void HideAll();

private:
    void WhenCreated() override;

    ENGINE_CLASS(CanvasEnablingAnimationController, engine::Component)
};

}  // namespace vantric
