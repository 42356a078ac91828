/*
 * Passes a star count from controller to view by an event: the setter stores the count before it
 * invokes the event, and the view subscribes on creation.
 */
#include "ui/views/completion_stars.h"

namespace vantric {

ENGINE_DESCRIBE(CompletionStarsController, PercentageThresholdPerStarList, CurrentStarCount, SetStarCount)
ENGINE_DESCRIBE(CompletionStarsView, StarImageList, ShowStarCount)

void CompletionStarsController::SetStarCount(int count) {
    CurrentStarCount = count;
    OnStarCountChanged.Invoke(count);
}

void CompletionStarsView::ShowStarCount(int count) {
    // With 3 images and a count of 2, images 0 and 1 are enabled and image 2 is disabled.
    for (int i = std::ssize(StarImageList) - 1; i >= 0; --i) StarImageList[i]->SetEnabled(i < count);
}

void CompletionStarsView::WhenCreated() {
    const auto controller = engine::FindFirst<CompletionStarsController>();
    if (!controller) return SetEnabled(false);
    controller->OnStarCountChanged.AddListener(this, &CompletionStarsView::ShowStarCount);
}

}  // namespace vantric
