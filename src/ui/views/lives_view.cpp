/*
 * Colours a row of images by the lives left whenever the controller reports a change.
 */
#include "ui/views/lives_view.h"

#include "core/flow/lives_controller.h"

namespace vantric {

ENGINE_DESCRIBE(LivesView, LivesImageList, LifeLostColor, LifeNormalColor, OnLivesChanged)

void LivesView::OnLivesChanged(int, int newLives) {
    for (int i = 0; i < std::ssize(LivesImageList); ++i) {
        // With 3 images and 2 lives, only image 2 takes the lost colour.
        LivesImageList[i]->SetColor(i < newLives ? LifeNormalColor : LifeLostColor);
    }
}

void LivesView::BeforeFirstFrame() {
    const auto lives = LivesController::Instance();
    if (!lives) return SetEnabled(false);
    lives->OnLivesChanged.AddListener(this, &LivesView::OnLivesChanged);
}

}  // namespace vantric
