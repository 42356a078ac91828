/*
 * Turns values into slider positions from 0 to 1 by dividing by their sum. The list bar uses
 * running totals, so a slider shows its own share past those in front; the triple bar fills its
 * third from the other end.
 */
#include "ui/views/value_bars.h"

#include <numeric>

#include "core/util/check_index.h"
#include "engine/canvas/image.h"

namespace vantric {

ENGINE_DESCRIBE(MultipleValueUIBar, SliderList, SetValues, SetColor)
ENGINE_DESCRIBE(TripleValueUIBar, LeftSlider, MiddleSlider, RightSlider, SetValues)

void MultipleValueUIBar::SetValues(const std::vector<float>& values) {
    const size_t count = std::min(values.size(), SliderList.size());
    for (size_t i = 0; i < SliderList.size(); ++i) SliderList[i]->GetSceneObject().SetActive(i < count);

    const float sum = std::accumulate(values.begin(), values.begin() + count, 0.0f);
    float total = 0;
    for (size_t i = 0; i < count; ++i) {
        // Values 1, 1, 2 give 0.25, 0.5 and 1; the last is set to exactly 1 so rounding leaves no
        // gap.
        total = sum > 0 ? total + values.at(i) / sum : static_cast<float>(i + 1) / static_cast<float>(count);
        SliderList.at(i)->SetValue(i + 1 == count ? 1 : total);
    }
}

void MultipleValueUIBar::SetColor(int index, engine::Color color) {
    if (!CheckIndex(SliderList, index, "SliderList", this)) return;
    SliderList[index]->FillRect->GetComponentInChildren<engine::Image>(engine::Inactive::Include)->SetColor(color);
}

void TripleValueUIBar::SetValues(float left, float middle, float right) {
    const float sum = left + middle + right;
    // The negated test also catches a NaN sum, and 1, 1, 1 ends the recursion at once.
    if (!(sum > 0)) return SetValues(1, 1, 1);
    LeftSlider->SetValue(left / sum);
    MiddleSlider->SetValue((left + middle) / sum);
    RightSlider->SetValue(right / sum);
}

}  // namespace vantric
