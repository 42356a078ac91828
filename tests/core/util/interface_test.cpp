/*
 * Checks the helpers and views of the interface on elements built from JSON on a test canvas.
 * Input goes through a simulated click or a controller, and the result is read from the components
 * that a player would see change.
 */
#include "core/flow/view_base.h"
#include "core/progression/experience_level_view.h"
#include "core/util/ui_utility_hyp.h"
#include "support/canvas_test.h"

namespace test {
namespace {

using namespace vantric;

/// The least that a view can be.
class BlankCanvasView : public UIViewBase {
    void Initialize() override {}

    ENGINE_CLASS(BlankCanvasView, UIViewBase)
};

ENGINE_DESCRIBE(BlankCanvasView)

class CoreInterface : public CanvasTest {};

TEST_F(CoreInterface, EachPointerDownActionRunsAndTheButtonStillClicks) {
    const auto button =
        AddElement("Go", "", R"({"class": "Image"}, {"class": "Button"})")->GetComponent<engine::Button>();
    const Heard clicks(button->OnClick);
    int downs = 0;
    // Both helpers add to the same trigger: the second must neither replace the first's action nor
    // create another EventTrigger.
    UIUtilityHyp::OnButtonDown(*button, [&] { ++downs; });
    UIUtilityHyp::AddTriggerEventPointerDown(*button, [&] { ++downs; });
    Click("/UI/Go");
    EXPECT_EQ(downs, 2);
    EXPECT_EQ(clicks.Count(), 1);
    EXPECT_EQ(button->GetComponents<engine::EventTrigger>().size(), 1u);
}

TEST_F(CoreInterface, AViewSwitchesItsOwnCanvas) {
    // The view and its Canvas share one object, and Hide must disable that Canvas.
    AddElement("Menu", "", R"({"class": "Canvas"}, {"class": "BlankCanvasView"})")->GetComponent<ViewBase>()->Hide();
    EXPECT_FALSE(Get<engine::Canvas>("/UI/Menu")->IsEnabled());
}

TEST_F(CoreInterface, TheExperienceViewFollowsItsController) {
    // Everything sits on one object, which "." names; "#MeshText:1" picks the second of its two
    // texts.
    const auto view = AddElement("Experience", "", R"(
        {"class": "ExperienceLevelController",
         "DataManager": {"class": "ExperienceLevelDataManagerSOList", "ExperienceLevelThresholdsList": [10, 20]}},
        {"class": "MeshText"}, {"class": "MeshText"}, {"class": "Slider"},
        {"class": "ExperienceLevelView", "Controller": ".", "Slider": ".",
         "TextCurrentLevel": ".#MeshText", "TextNextLevel": ".#MeshText:1"})")
                          ->GetComponent<ExperienceLevelView>();
    Step();
    EXPECT_EQ(view->TextCurrentLevel->GetText(), "1");
    // Each threshold counts from the start of its level: 25 points pay 10 for level 2 and leave 15
    // of the 20 for level 3, so the slider shows 0.75.
    view->Controller->AddExperience(15);
    view->Controller->AddExperience(10);
    EXPECT_EQ(view->TextNextLevel->GetText(), "3");
    EXPECT_EQ(view->Slider->Value(), 0.75f);
}

}  // namespace
}  // namespace test
