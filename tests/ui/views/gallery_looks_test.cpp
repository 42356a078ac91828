#include "core/progression/currency_controller.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/image.h"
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

// The purse swells for a moment whenever its amount changes.
TEST_F(GalleryLooks, ThePursesCoinStaysOnTheScreenAsThePurseSwells) {
    std::vector<std::string> cut;
    InEveryLanguageAndWindow([&](std::string_view in) {
        for (const std::string page : {"Shops", "Rewards"}) {
            Click("/UI/Tabs/" + page);
            CurrencyController::Instance()->AddCurrency(1);
            int framesCut = 0;
            for (int frame = 0; frame < 60; ++frame) {
                Step();
                framesCut += !IsWithin(Painted(*Get<Image>("/UI/Purse/Coin")), ScreenRect());
            }
            if (framesCut > 0) cut.push_back(Format("{0} {1} for {2} frames", page, in, framesCut));
        }
    });
    EXPECT_THAT(cut, IsEmpty());
}

// The badge shows over the score's corner for a new record; the gear opens the settings.
TEST_F(GalleryLooks, TheHudsBadgeAndGearKeepOffTheOtherPanels) {
    InEveryLanguageAndWindow([&](std::string_view in) {
        Click("/UI/Tabs/Level");
        Get("/UI/Level/Score/Record")->SetActive(true);
        Step();
        std::vector<std::string> overlaps;
        for (const char* part : {"/UI/Level/Score/Record", "/UI/Level/Settings/Gear"}) {
            const Rect painted = Painted(*Get<Image>(part));
            for (const auto& panel : Get<Transform>("/UI/Level")->Children()) {
                const auto image = panel->GetComponent<Image>();
                if (!image || Get<Transform>(part)->IsChildOf(*panel) || !Overlap(painted, Painted(*image))) continue;
                overlaps.push_back(std::string(part) + " over " + panel->GetSceneObject().Name());
            }
        }
        EXPECT_THAT(overlaps, IsEmpty()) << in;
        Get("/UI/Level/Score/Record")->SetActive(false);
    });
}

// Its lower corners are rounded: they must lie below the screen, or the tabs would show beside them.
TEST_F(GalleryLooks, TheDeveloperMenuCoversTheTabsDownToTheBottom) {
    InEveryLanguageAndWindow([&](std::string_view in) {
        Click("/UI/Tabs/Developer");
        DeveloperOptionsController::Instance()->SetVisible(true);
        Step();
        const auto menu = Get<Image>("/UI/Developer/Menu");
        const Rect painted = Painted(*menu);
        const float corner = menu->CornerRadius * PixelsPerUnit(*menu);
        EXPECT_LE(painted.y + corner, 0) << in;
        const Rect square{painted.x, painted.y + corner, painted.width, painted.height - 2 * corner};
        std::vector<std::string> shown;
        for (const auto& tab : Get<Transform>("/UI/Tabs")->Children()) {
            if (!IsWithin(Painted(*tab->GetComponent<Graphic>()), square))
                shown.push_back(tab->GetSceneObject().Name());
        }
        EXPECT_THAT(shown, IsEmpty()) << in;
        DeveloperOptionsController::Instance()->SetVisible(false);
    });
}

}  // namespace
}  // namespace test
