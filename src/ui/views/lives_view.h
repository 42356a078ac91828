#pragma once

#include "engine/canvas/image.h"
#include "engine/engine.h"

namespace vantric {

/// Shows an image for each life, in another colour once that life is lost.
class LivesView : public engine::Component {
public:
    std::vector<engine::Ref<engine::Image>> LivesImageList;
    engine::Color LifeLostColor = engine::Color::Red;
    engine::Color LifeNormalColor = engine::Color::White;

    void OnLivesChanged(int oldLives, int newLives);

private:
    void BeforeFirstFrame() override;

    ENGINE_CLASS(LivesView, engine::Component)
};

}  // namespace vantric
