/*
 * Moves a bending pole, a distance counter, a tilting body and a dragged object, and checks where
 * they end up and what they report. The pole is built by Setup and then bent by
 * SetupByStartEndTransform, which has to run again whenever its end has moved. The counter and the
 * tilting body work while the world steps, whereas the drag answers directly to the input events
 * that the test raises.
 */
#include "effects/transform/bending_pole.h"
#include "effects/transform/body_tilting.h"
#include "effects/transform/distance_passed_trigger_controller.h"
#include "effects/transform/drag_object_controller.h"
#include "support/motion_test.h"
#include "support/scene_test.h"

namespace test {
namespace {

using namespace engine;
using namespace vantric;

/// A bending pole from the motion gallery, built straight towards its end.
class Movers : public MotionTest {
protected:
    BendingPoleController& MakePole() {
        Make(R"({"class": "BendingPoleController", "SegmentRootTransform": "./Root", "StartTransform": ".",
            "EndTransform": "./End", "SegmentPrefab": "@motion-gallery/pole_segment", "SegmentLength": 0.5,
            "OkError": 0.01, "IterationCount": 20, "DisableAllExceptLastCollider": true})",
             R"("children": [{"name": "Root"}, {"name": "End", "position": [0, 0, 10]}])");
        The<BendingPoleController>().Setup();
        return The<BendingPoleController>();
    }
};

TEST_F(Movers, ThePolesTipLandsOnItsTargetAheadOrBehind) {
    auto& pole = MakePole();
    // The same pole is bent three times, so no bend may leave traces in the next. The targets lie
    // ahead, behind and straight out.
    for (const Vector3 target : {Vector3{0, 3, 6}, {0, 2, -5}, {0, 0, 10}}) {
        pole.EndTransform->SetPosition(target);
        pole.SetupByStartEndTransform();
        EXPECT_THAT(pole.EndSegmentTransform->Position(), IsNear(target, 0.02f));
        EXPECT_THAT(pole.GetParametrizedPosition(1), IsNear(target, 0.02f));
        // The middle may rise above the straight line to the target but not sag below it: for a
        // target height of 3 it has to reach at least 1.49.
        EXPECT_GE(pole.GetParametrizedPosition(0.5f).y, target.y / 2 - 0.01f);
    }
    EXPECT_TRUE(pole.EndCollider->IsEnabled());
    EXPECT_FALSE(pole.SegmentInstanceList[0]->GetComponentInChildren<Collider>()->IsEnabled());
    // Without iterations nothing refines the angle, so the first estimate comes back.
    pole.IterationCount = 0;
    EXPECT_EQ(pole.GetAnglePerSegment({}, Vector3::Up), 9);
}

TEST_F(Movers, APoleOfNoSegmentsIsNothing) {
    auto& pole = MakePole();
    pole.SegmentCount = 0;
    pole.Setup();
    pole.SetupByStartEndTransform();
    // The segments from the first Setup have to be gone as well, which is checked after a step.
    Step();
    EXPECT_EQ(pole.SegmentRootTransform->ChildCount(), 0);
    pole.GetParametrizedPosition(0.5f);
    EXPECT_EQ(Logged("SegmentInstanceList is empty."), 1);
}

TEST_F(Movers, DistanceIsReportedForEachWholeStretchWhileTracking) {
    auto& it =
        Make(R"({"class": "DistancePassedTriggerController", "TargetTransform": ".", "DistanceAxisScale": [1, 0, 1]})");
    auto& counter = The<DistancePassedTriggerController>();
    const Heard reports(counter.OnDistancePassed);
    const auto jump = [&](Vector3 by) {
        it.Translate(by);
        Step();
    };
    Step();
    jump({3, 50, 4});
    // The height is scaled by 0, so the jump counts as 5, the length of (3, 0, 4). That holds two
    // stretches of 2 with 1 left over, and both are reported from the place where the step ended.
    EXPECT_THAT(reports.Values(), ElementsAre(it.Position(), it.Position()));

    counter.SetCanTrack(false);
    jump({9, 0, 0});
    counter.SetCanTrack(true);
    Step();
    // The 9 units moved while tracking was off are not made up for, so the remainder is still 1.
    EXPECT_EQ(counter.CurrentDistance, 1);

    // None of these lengths can be counted off: 0 and -1 never use the distance up, and taking
    // 1e-20 from a float of 9 leaves it at 9, so a loop that subtracts would not end.
    for (const float hopeless : {0.0f, -1.0f, 1e-20f}) {
        counter.TargetDistance = hopeless;
        jump({9, 0, 0});
    }
    EXPECT_EQ(reports.Count(), 2);
}

TEST_F(Movers, ABodyLeansIntoItsSteeringAndBackAsItSpeedsUp) {
    auto& it = Make(R"({"class": "Rigidbody", "UseGravity": false, "Velocity": [0, 0, 10]},
        {"class": "BodyTilting", "MyRigidbody": ".", "SideAxis": "./Side", "ForwardAxis": "./Front", "ExternalInputDirection": [1, 0]})",
                    R"("children": [{"name": "Side"}, {"name": "Front"}])");
    // The angles below hold for one step of this length, with the body moving forward at 10 and
    // the input at 1 to the side.
    TheWorld().Step(0.021);
    EXPECT_THAT(it.Child(0).Rotation(), IsTurned({0, 0, 2.4f}, 0.1f));
    EXPECT_THAT(it.Child(1).Rotation(), IsTurned({-20, 0, 0}, 0.1f));
}

TEST_F(Movers, ADragIsMeasuredByTheScreensWidthAndStopsAtTheBox) {
    auto& it = Make(R"({"class": "Rigidbody", "IsKinematic": true}, {"class": "GameplayBehaviourInputManagerDraggable"},
        {"class": "DragObjectController", "InputDraggable": ".", "RigidbodyToMove": ".",
         "InitialPositionTransform": "/Neighbour", "DragSpeed": 4})");
    auto& drag = The<DragObjectController>();
    const Heard moves(drag.OnPositionChanged);
    drag.InputDraggable->OnDragPressed.Invoke({100, 100, 0});
    drag.InputDraggable->OnDragChangedNewPosition.Invoke({208, 46, 0});
    drag.InputDraggable->OnDragChangedNewPosition.Invoke({500, 46, 0});
    // The first drag is (108, -54) pixels. At a speed of 4 on a screen 540 wide that gives 108 * 4
    // / 540 = 0.8 and -0.4, so the height is divided by the width too. The second would add about
    // 2.16, but the box ends at x = 1, and the report holds the 0.2 actually moved.
    EXPECT_THAT(moves.Values(), ElementsAre(IsNear({0.8f, -0.4f, 0}), IsNear({0.2f, 0, 0})));
    EXPECT_THAT(it.Position(), IsNear({1, -0.4f, 0}));
}

}  // namespace
}  // namespace test
