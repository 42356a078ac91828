/*
 * Switches scene objects on or off and rolls percentages.
 */
#include "core/services/common_tool.h"

namespace vantric {

void CommonTool::SetActive(engine::Ref<engine::SceneObject> object, bool value) {
    if (object) object->SetActive(value);
}

void CommonTool::SetActive(engine::Ref<engine::Component> component, bool value) {
    if (component) component->GetSceneObject().SetActive(value);
}

bool CommonTool::Probability(float probability) {
    // The roll is in hundredths, from 1.00 up: a probability of 50 succeeds on 50.00 and fails on
    // 50.01.
    return probability >= 0 && probability >= static_cast<float>(engine::Random::Range(100, 10001)) * 0.01f;
}

}  // namespace vantric
