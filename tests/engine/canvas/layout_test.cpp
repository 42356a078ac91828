/*
 * Places elements on a canvas designed for 540 by 960 and checks anchors, screen scaling and
 * layout groups against positions worked out by hand. Setters of position and size show at once,
 * while the tests of screen size and groups step a frame before they measure.
 */
#include "engine/canvas/layout_group.h"
#include "engine/device/screen.h"
#include "support/canvas_test.h"

namespace test {
namespace {

using namespace engine;

class CanvasLayout : public CanvasTest {};

TEST_F(CanvasLayout, PositionAndAnchoredPositionAgreeAtOnce) {
    const auto panel = AddElement("Panel", R"("AnchorMin": [0, 0], "AnchorMax": [1, 0.5], "SizeDelta": [-40, 0])");
    const auto badge = AddElement("Badge", R"("AnchorMin": [1, 1], "AnchorMax": [1, 1], "AnchoredPosition": [-10, 0])",
                                  R"({"class": "Image"})", "/UI/Panel");
    // Anchors give 540 by 480, less 40 in width. The panel is centred at x = 270, so its right
    // edge is at 520 and the badge 10 to the left of it.
    EXPECT_THAT(panel->Size(), IsNear2({500, 480}));
    EXPECT_THAT(badge->Position(), IsNear({510, 480, 0}));

    badge->SetPosition({500, 400, 0});
    EXPECT_THAT(badge->AnchoredPosition(), IsNear2({-20, -80}));
    // The panel narrows around its middle, so its right edge moves to 320. The badge keeps its
    // offset of -20 and lands at 300.
    panel->SetSize({100, 480});
    EXPECT_THAT(badge->Position(), IsNear({300, 400, 0}));

    const auto copy = Instantiate(badge, Ref<Transform>(panel));
    EXPECT_THAT(copy->Position(), IsNear(badge->Position()));
    badge->SetParent(Get<Transform>("/UI"));
    EXPECT_THAT(badge->Position(), IsNear({300, 400, 0}));
    EXPECT_THROW(badge->SetAnchoredPosition({Infinity, 0}), Error);
}

TEST_F(CanvasLayout, TheReferenceSizeStaysOnEveryScreen) {
    const auto design = AddElement("Design", R"("SizeDelta": [540, 960])");
    // The smaller of the two ratios sets the scale and the design stays centred. On 540 by 1200
    // the scale is 1 and 120 is left over above and below, so the top is at 1080.
    const std::pair<Vector2Int, Vector3> upperRightCorners[] = {
        {{1080, 1920}, {1080, 1920, 0}}, {{540, 1200}, {540, 1080, 0}}, {{720, 960}, {630, 960, 0}}};
    for (const auto& [screen, corner] : upperRightCorners) {
        Screen::Resize(screen);
        Step();
        EXPECT_THAT(design->WorldCorners()[2], IsNear(corner));
        EXPECT_THAT(Get<RectTransform>("/UI")->WorldCorners()[2].XY(), IsNear2(ToVector2(screen)));
    }
}

TEST_F(CanvasLayout, GroupsFollowTheirChildrenAndRestOtherwise) {
    AddElement("Column", R"("SizeDelta": [320, 400])",
               R"({"class": "VerticalLayoutGroup", "Padding": [10, 0], "ChildAlignment": "Top", "ExpandWidth": true})");
    AddElement("Row", "", R"({"class": "HorizontalLayoutGroup", "Spacing": 20, "ExpandWidth": true})", "/UI/Column");
    AddElement("Grid", "", R"({"class": "GridLayoutGroup", "CellSize": [140, 50]})", "/UI/Column");
    for (const char* name : {"A", "B", "C"}) {
        for (const char* parent : {"/UI/Column/Row", "/UI/Column/Grid"}) {
            AddElement(name, "", R"({"class": "Image"})", parent);
        }
    }
    Get("/UI/Column/Row/A")->SetActive(false);
    Step();
    // The inactive A takes no space. B and C share 300 - 20, so each is 140 wide, and C's middle
    // is 120 + 140 + 20 + 70 = 350.
    EXPECT_THAT(Get<RectTransform>("/UI/Column/Row/C")->Position(), IsNear({350, 630, 0}));
    // Two cells fit in a line, centred within 300, and C starts the second line: x = 130 + 70 and
    // y = 580 - 50 - 25.
    EXPECT_THAT(Get<RectTransform>("/UI/Column/Grid/C")->Position(), IsNear({200, 505, 0}));

    Destroy(Get("/UI/Column/Row/B"));
    Step();
    const auto last = Get<RectTransform>("/UI/Column/Row/C");
    EXPECT_THAT(last->Size(), IsNear2({300, 100}));
    Step(3);
    // A settled group has to report no change, or it would be arranged anew in each frame.
    EXPECT_FALSE(Get<LayoutGroup>("/UI/Column/Row")->ArrangeIfChanged());
}

}  // namespace
}  // namespace test
