#pragma once

#include "engine/canvas/canvas.h"
#include "engine/canvas/controls.h"

namespace vantric {

/// Shows a newcomer's guide over a dimmed background once, until its button is pressed.
class NewGuide : public engine::Component {
public:
    /// 1 once the guide has been completed; stored as "isFirstTime".
    int isFirstTime = 0;
    engine::Ref<engine::SceneObject> guideTemplate;
    engine::Ref<engine::SceneObject> bgObject;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::SceneObject> guideObject;
    engine::Ref<engine::Button> guidBtn;

    void OnGuidClick();

private:
    void BeforeFirstFrame() override;

    ENGINE_CLASS(NewGuide, engine::Component)
};

}  // namespace vantric
