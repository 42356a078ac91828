#pragma once

#include "core/events/safe_event.h"
#include "engine/canvas/image.h"

namespace vantric {

/// The number of stars that a level earned.
class CompletionStarsController : public engine::Component {
public:
    /// Kept for scenes; nothing reads it.
    std::vector<float> PercentageThresholdPerStarList{1.5f, 2};
    int CurrentStarCount = 0;
    SafeEvent<int> OnStarCountChanged;

    void SetStarCount(int count);

    ENGINE_CLASS(CompletionStarsController, engine::Component)
};

/// Shows the scene's star count as that many images, from the first.
class CompletionStarsView : public engine::Component {
public:
    std::vector<engine::Ref<engine::Image>> StarImageList;

    void ShowStarCount(int count);

private:
    /// Without a controller in the scene it disables itself.
    void WhenCreated() override;

    ENGINE_CLASS(CompletionStarsView, engine::Component)
};

}  // namespace vantric
