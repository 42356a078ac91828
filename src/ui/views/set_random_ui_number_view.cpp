/*
 * Writes one random whole number into the label per setup and leaves it there afterwards.
 */
#include "ui/views/set_random_ui_number_view.h"

#include "core/util/vector_utility_hyp.h"

namespace vantric {

ENGINE_DESCRIBE(SetRandomUINumberView, NumberText, NumberRange)

void SetRandomUINumberView::Setup() {
    NumberText->SetText(engine::ToText(VectorUtilityHyp::Random(NumberRange, false)));
}

}  // namespace vantric
