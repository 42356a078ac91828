/*
 * Fires shells, traces their paths and predicts a throw, then compares what was foretold with what
 * the physics does. The fixture supplies a shell and a level with ground; a test adds the ground
 * only when its paths should meet something. Real flights and throws are followed frame by frame
 * until they come close to the expected point.
 */
#include "../geometry_test.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "geometry/ballistics/prediction.h"
#include "geometry/ballistics/projectile_trajectory_line_renderer.h"
#include "geometry/ballistics/trajectory_utility.h"

namespace test {
namespace {

using engine::Physics;

/// A shell that can be fired, and ground for it to land on.
class BallisticsTest : public GeometryTest {
public:
    Ref<Projectile> AddShell() {
        // The shell starts at the origin, kinematic and with its collider off.
        const auto shell = Load(R"({"name": "Shell", "components": [{"class": "Rigidbody", "IsKinematic": true},
            {"class": "SphereCollider", "enabled": false}, {"class": "Projectile", "Speed": 12}]})");
        return shell->GetComponent<Projectile>();
    }

    /// Its top is at y = -3.
    void AddGround() {
        // The ground lies below a parent, next to a child without components, so that the
        // prediction can be given a whole hierarchy as its obstacles.
        Load(R"({"name": "Level", "children": [{"name": "Ground", "tag": "Bouncy", "position": [0, -4, 0],
                 "scale": [200, 2, 200], "components": [{"class": "BoxCollider"}]}, {"name": "Decoration"}]})");
    }
};

TEST_F(BallisticsTest, BothArcsLandOnTheirTarget) {
    constexpr Vector3 Target{6, 2, -8};
    std::vector<int> frames;
    for (const bool isFlat : {true, false}) {
        const auto shell = AddShell();
        shell->UseSmallerAngle = isFlat;
        shell->FireToPosition(Target);
        const auto isNear = [&](Vector3 point) { return Distance(point, Target) < 0.25f; };
        EXPECT_TRUE(std::ranges::any_of(shell->GetPath(), isNear));
        // The reference is valid until the next emplace_back, which comes only after its last use.
        int& flown = frames.emplace_back();
        // Counts the frames as a side effect: the incremented number is never zero, so the
        // condition rests on the distance alone.
        EXPECT_TRUE(StepUntil([&] { return ++flown && isNear(shell->Rigidbody->Position()); }));
        // The path still begins where the shell was fired, although the shell has moved on.
        EXPECT_EQ(shell->GetPath().front(), Vector3::Zero);
    }
    // The flat arc has to arrive in fewer frames than the steep one.
    EXPECT_LT(frames[0], frames[1]);
    // Too far for a speed of 12: with gravity at 9.81 the level range is about 144 / 9.81 = 14.7.
    // No angle reaches 100, and the identity is returned.
    EXPECT_EQ(AddShell()->GetRotationToFireAtPosition({100, 0, 0}), engine::Quaternion::Identity);
}

TEST_F(BallisticsTest, TheShownPathEndsAtWhatItMeets) {
    const auto shell = AddShell();
    shell->GizmoStepTime = 0.001f;
    // Measured before there is any ground, so that nothing cuts the path short.
    EXPECT_EQ(shell->GetPath().size(), 500u);
    AddGround();
    shell->CastMask = engine::LayerMask::Everything;
    const auto line = Add<engine::LineRenderer>();
    const auto view = Add<ProjectileTrajectoryLineRenderer>();
    view->Projectile = shell;
    view->LineRenderer = line;
    view->EndArrowTransform = Points({{}})[0];
    // Both ways of probing must end the path just above the ground, whose top is at -3.
    for (const bool overlaps : {true, false}) {
        shell->UseSphereOverlap = overlaps;
        Step();
        EXPECT_NEAR(view->EndArrowTransform->Position().y, -2.07f, 0.07f);
        // The arrow points away from the surface, not along the falling path.
        EXPECT_GT(view->EndArrowTransform->Forward().y, 0);
    }
    shell->UseSphereOverlap = true;
    // The ground is 3 below the start, so a sphere of 10 touches it at once and the path keeps a
    // single point.
    shell->SphereRadius = 10;
    Step();
    EXPECT_EQ(line->PositionCount(), 1);
    view->SetEnabled(false);
    EXPECT_FALSE(line->IsEnabled());
}

TEST_F(BallisticsTest, APathBouncesOnlyOffATaggedSurfaceThatTheProbeFinds) {
    AddGround();
    const auto endOf = [](std::string_view tag, float radius, int steps) {
        return TrajectoryUtility::GetTrajectoryPath({}, Vector3::Forward, radius, 5, 0.8f, 0.02f, steps, tag,
                                                    engine::LayerMask::Everything)
            .back();
    };
    // A sphere of 0.5 meets the ground with its centre at -3 + 0.5 = -2.5, so ending higher means
    // that it bounced. The other tag lets the path fall on through.
    EXPECT_GT(endOf("Bouncy", 0.5f, 55).y, -2.5f);
    EXPECT_LT(endOf("Wall", 0.5f, 55).y, -5);
    // A probe of 5 already reaches the ground from the start, and then the tag makes no
    // difference.
    EXPECT_EQ(endOf("Bouncy", 5, 10), endOf("Wall", 5, 10));
}

TEST_F(BallisticsTest, APredictionForetellsTheThrowWithoutTouchingTheGame) {
    WriteContent("test/ball.json",
                 R"({"name": "Ball", "components": [{"class": "Rigidbody"}, {"class": "SphereCollider"}]})");
    AddGround();
    const auto thrower = Load(R"({"name": "Thrower", "components": [
        {"class": "PredictionSourceController", "PredictionController": ".", "PrefabToPredict": "@test/ball",
         "ReferenceTransform": ".", "MaxIterations": 60},
        {"class": "PredictionSimulationController"}, {"class": "LineRenderer"}]})");
    const auto source = thrower->GetComponent<PredictionSourceController>();
    source->ObstacleRootObject = Get("/Level");
    // A reference to the renderer's own points, which later steps change; the copy below keeps the
    // first prediction for comparison.
    const std::vector<Vector3>& line = thrower->GetComponent<engine::LineRenderer>()->Positions;
    Step();
    const std::vector<Vector3> predicted = line;
    // The 60 iterations and the starting point.
    ASSERT_EQ(predicted.size(), 61u);
    EXPECT_NEAR(predicted.back().y, -2.5f, 0.05f);
    source->CalculatePrediction();
    // A second run must give the same end, so the first may leave nothing behind in the
    // simulation.
    EXPECT_THAT(line.back(), IsNear(predicted.back()));
    std::vector<engine::RaycastHit> hits;
    Physics::RaycastAll({{}, Vector3::Down}, 100, hits);
    // The ray meets the ground once; a second hit would mean that the prediction's obstacles had
    // got into the game's physics.
    EXPECT_EQ(hits.size(), 1u);

    engine::InputFeed::SetKey(engine::Key::Space, true);
    Step();
    const engine::Transform& ball = Get("/Ball(Clone)")->GetTransform();
    // The thrown ball has to pass through the point where the prediction ended.
    EXPECT_TRUE(StepUntil([&] { return Distance(ball.Position(), predicted.back()) < 0.02f; }));

    source->MaxIterations = 0;
    Step();
    EXPECT_EQ(line.size(), 2u);
    EXPECT_FALSE(Physics::AutoStep());
    engine::Destroy(thrower);
    // Destruction is deferred, so frames must pass before automatic stepping is back on and the
    // object named Prediction is gone.
    Step(2);
    EXPECT_TRUE(Physics::AutoStep());
    EXPECT_FALSE(engine::FindNamed("Prediction"));
}

}  // namespace
}  // namespace test
