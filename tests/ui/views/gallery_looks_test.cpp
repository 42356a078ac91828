#include "engine/canvas/canvas.h"
#include "engine/canvas/controls.h"
#include "engine/device/screen.h"
#include "engine/scene/scenes.h"
#include "support/click.h"
#include "support/looks.h"
#include "ui/devoptions/developer_options_controller.h"
#include "ui/localization/localization_runtime_manager.h"

namespace test {
namespace {

using namespace engine;
using namespace vantric;

/// The interface gallery as a player sees it, page by page.
class GalleryLooks : public SceneTest {
protected:
    GalleryLooks() {
        Scenes::Load("interface-gallery");
        Step();
    }

    /// Opens each page through its tab, and the developer menu on its page, in both languages and on a narrow, a
    /// middle and a wide window, and looks at each. `look` is told which page it sees.
    void LookAtEveryPage(const std::function<void(std::string_view where)>& look) {
        InEveryLanguageAndWindow([&](std::string_view in) {
            for (const auto& tab : Get<Transform>("/UI/Tabs")->Children()) {
                Click(tab->GetSceneObject().Path());
                Step();
                look(Format("{0} {1}", tab->GetSceneObject().Name(), in));
            }
            Click("/UI/Tabs/Developer");
            DeveloperOptionsController::Instance()->SetVisible(true);
            Step();
            look(Format("the developer menu {0}", in));
            DeveloperOptionsController::Instance()->SetVisible(false);
        });
    }
};

TEST_F(GalleryLooks, ARowOfTabsOrButtonsShowsItsLabelsAtOneSize) {
    LookAtEveryPage([](std::string_view where) { EXPECT_THAT(UnevenLabelRows(), IsEmpty()) << where; });
}

// Panels with canvases of their own, such as the developer menu, draw over the tabs.
TEST_F(GalleryLooks, TheTabsLeaveTheControlsOfEveryPageUncovered) {
    LookAtEveryPage([](std::string_view where) {
        const auto tabs = Get<Transform>("/UI/Tabs");
        std::vector<std::string> covered;
        for (const auto& control : FindAll<Control>()) {
            const auto graphic = control->GetComponent<Graphic>();
            const bool isOnThePage = control->GetComponentInParent<Canvas>() == Get<Canvas>("/UI");
            if (!graphic || !isOnThePage || control->GetTransform().Parent() == tabs) continue;
            for (const auto& tab : tabs->Children()) {
                if (Overlap(OnScreen(*graphic), OnScreen(*tab->GetComponent<Graphic>()))) {
                    covered.push_back(control->GetSceneObject().Path() + " under " + tab->GetSceneObject().Name());
                }
            }
        }
        EXPECT_THAT(covered, IsEmpty()) << where;
    });
}

}  // namespace
}  // namespace test
