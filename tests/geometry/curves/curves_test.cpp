/*
 * Checks curve functions against values that can be worked out by hand, and then the components
 * built on them: chains of points, drawn guides, a track mesh and a mover that rides along the
 * track. The curve tests use a small arch or a straight row of points. The track tests use
 * straight segments of known length, so a position on the track is simply a distance along z.
 */
#include "../geometry_test.h"
#include "geometry/curves/catmull_rom_segment.h"
#include "geometry/curves/curve_aligned_movement_controller.h"
#include "geometry/curves/curve_utility_hyp.h"

namespace test {
namespace {

using Curves = CurveUtilityHyp;
using CurvesTest = GeometryTest;
using TrackTest = GeometryTest;

// Serves as the four control points of one cubic curve or as a chain of four points, depending on
// the test.
const std::vector<Vector3> Arch{{0, 0, 0}, {0, 4, 0}, {4, 4, 0}, {4, 0, 0}};

TEST_F(CurvesTest, ABezierCurveFollowsItsHandlesAndSplitsWithoutChangingShape) {
    Vector3 forward;
    EXPECT_EQ(Curves::BezierCubicFrom4Array(forward, Arch, 0), Arch[0]);
    EXPECT_THAT(forward, IsNear(Vector3::Up));
    // The weights at the middle are 1/8, 3/8, 3/8 and 1/8: x is 4 * 3/8 + 4 * 1/8 = 2, and y is 2
    // * 4 * 3/8 = 3.
    EXPECT_THAT(Curves::BezierCubicFrom4Array(forward, Arch, 0.5f), IsNear({2, 3, 0}));
    EXPECT_THAT(forward, IsNear(Vector3::Right, 0.01f));
    EXPECT_EQ(Curves::BezierCubicFrom4Array(forward, Arch, 1), Arch[3]);
    EXPECT_THAT(forward, IsNear(Vector3::Down));
    // The speed at the start is three times the first handle's length, 3 * 4 = 12, so a distance
    // of 3 takes 3 / 12 = 0.25.
    EXPECT_NEAR(Curves::BezierGetTForDistanceOffset(Arch, 0, 3), 0.25f, 1e-5f);

    const auto halves = Curves::BezierSubdivide(Arch, 0.4f);
    // The last four points are the part from 0.4 to 1, whose middle lies at 0.4 + 0.6 / 2 = 0.7 of
    // the whole.
    EXPECT_THAT(Curves::BezierCubicFrom4Array(PointSpan(halves).last(4), 0.5f),
                IsNear(Curves::BezierCubicFrom4Array(Arch, 0.7f)));
}

TEST_F(CurvesTest, AFrameSurvivesHandlesOnTheirEndsAndBlendsTheUps) {
    // Both handles lie on their ends, where the derivative is therefore zero; the direction has to
    // be found in another way.
    const auto controls = Points({{0, 0, 0}, {0, 0, 0}, {0, 0, 5}, {0, 0, 5}});
    // Only the last point is turned, so the normal has to change from up to right along the curve.
    controls[3]->SetUp(Vector3::Right);
    Vector3 forward;
    Vector3 normal;
    for (const auto& [t, up] : {std::pair{0.f, Vector3::Up}, {1.f, Vector3::Right}}) {
        Curves::BezierCubicFrom4Array(forward, normal, controls, t);
        EXPECT_THAT(forward, IsNear(Vector3::Forward));
        EXPECT_THAT(normal, IsNear(up));
    }
}

TEST_F(CurvesTest, SamplersCrossAsManySegmentsAsAStepSpans) {
    std::vector<Vector3> chain;
    for (float x = 0; x <= 6; ++x) chain.push_back({x, 0, 0});
    std::vector<Vector3> forwards;
    // Three samples over six units include both ends, so each step is 3 and skips whole segments.
    EXPECT_THAT(Curves::CatmullRomPrecalculatePositions(chain, 3),
                ElementsAre(IsNear({0, 0, 0}), IsNear({3, 0, 0}), IsNear({6, 0, 0})));
    // These samplers divide by the number of samples itself: two over six units are 3 apart, and
    // the end is not among them.
    const auto stopsShort = ElementsAre(IsNear({0, 0, 0}), IsNear({3, 0, 0}));
    EXPECT_THAT(Curves::LinearPrecalculatePositions(forwards, chain, 2), stopsShort);
    EXPECT_THAT(Curves::BezierCubicPrecalculatePositions(forwards, chain, 2, 0.3f), stopsShort);
    EXPECT_THAT(forwards, testing::Each(IsNear(Vector3::Right)));
    // A single sample has no step to work out and gives the first point; a negative number gives
    // an empty list.
    EXPECT_THAT(Curves::CatmullRomPrecalculatePositions(chain, 1), ElementsAre(chain[0]));
    EXPECT_THAT(Curves::CatmullRomPrecalculatePositions(chain, -1), IsEmpty());
    EXPECT_NEAR(Curves::CatmullRomLengthEstimate(chain, 5), 6, 1e-3f);
}

TEST_F(CurvesTest, MissingPointsAndSegmentsThrow) {
    // Too few points for either of the curves that get it below.
    const PointSpan one = PointSpan(Arch).first(1);
    EXPECT_THROW(Curves::BezierCubicFrom4Array(one, 0), engine::Error);
    EXPECT_THROW(Curves::Linear(Arch, 0, 3), engine::Error);
    EXPECT_THROW(Curves::BezierCubic(Arch, 0, -1, 1), engine::Error);
    EXPECT_THROW(Curves::CatmullRomCubic(Arch, 1.5f, 0), engine::Error);
    EXPECT_THROW(Curves::CatmullRomPrecalculatePositions(one, 2), engine::Error);
    EXPECT_THROW(Curves::GizmosDrawBezier(Points(Arch), {}, 0), engine::Error);
}

TEST_F(CurvesTest, AChainPassesThroughItsPointsWhateverTheirNumber) {
    const auto chain = Add<CatmullRomSegment>();
    // Without any points the chain answers with the origin and does not throw.
    EXPECT_EQ(chain->GetPosition(0.5f), Vector3::Zero);
    for (int count = 1; count <= 4; ++count) {
        chain->SegmentPoints = Points({Arch.begin(), Arch.begin() + count});
        // Spreads the fractions over the chain so that each one falls on a point, down to a chain
        // of only one.
        for (int i = 0; i < count; ++i) EXPECT_THAT(chain->GetPosition(SampleFraction(i, count)), IsNear(Arch[i]));
        // A fraction below the range is held at the first point.
        EXPECT_THAT(chain->GetPosition(-2), IsNear(Arch[0]));
    }
}

TEST_F(CurvesTest, GuidesReachTheSinkInTheirColours) {
    std::vector<engine::Guide> guides;
    engine::Guides::SetSink([&](const engine::Guide& guide) { guides.push_back(guide); });
    Curves::GizmosDrawCatmullRomCubicIncomplete(Points(Arch), engine::Color::Cyan, 2.f / 3, 0.25f);
    // The arch has three segments as a chain, so two thirds of it end at the third point.
    EXPECT_THAT(guides.back().To, IsNear(Arch[2]));
    EXPECT_EQ(guides.back().Color, engine::Color::Cyan);

    const auto track = AddTrack({10});
    track->BezierSegmentList[0]->DrawGizmos = false;
    guides.clear();
    engine::Guides::DrawScene();
    EXPECT_THAT(guides, IsEmpty());
    // Naming the track's object brings out guides that the plain drawing left out: three of them,
    // with the line added by hand as the fourth.
    engine::Guides::DrawScene(track->GetSceneObject());
    engine::Guides::Line({}, {});
    ASSERT_EQ(guides.size(), 4u);
    EXPECT_EQ(guides[0].Color, engine::Color::Yellow);
    EXPECT_EQ(guides[3].Color, engine::Color::White);
}

TEST_F(TrackTest, GeneratingLaysTheRibbonAndSharesTheTrackOutByLength) {
    const auto track = AddTrack({30, 10});
    track->EndTransform = Points({{}})[0];
    track->GenerateMesh();

    // Each entry holds a length and the range of t it covers: 30 of 40 units is 0.75, and the rest
    // goes to the second segment.
    EXPECT_THAT(track->SegmentLengthTStartEndList, ElementsAre(IsNear({30, 0, 0.75f}), IsNear({10, 0.75f, 1})));
    // At 0.8 the second segment is (0.8 - 0.75) / 0.25 = 0.2 along: 30 + 0.2 * 10 = 32. Values
    // outside 0 to 1 stop at the ends.
    for (const auto& [t, z] : {std::pair{-1.f, 0.f}, {0.8f, 32.f}, {7.f, 40.f}}) {
        EXPECT_THAT(track->GetPositionForT(t), IsNear({0, 0, z}));
    }
    EXPECT_THAT(track->EndTransform->Position(), IsNear({0, 0, 40}));
    EXPECT_THAT(track->Material->GetTextureScale("_MainTex"), IsNear2({0.4f, 1}));

    const Ref<engine::Mesh> mesh = MeshOf(track);
    ExpectSound(*mesh);
    EXPECT_THAT(mesh->Normals(), testing::Each(IsNear(Vector3::Up)));
    EXPECT_THAT(mesh->Vertices()[0], IsNear({-2.5f, 0, 0}));
    EXPECT_THAT(mesh->Uvs().back(), IsNear2({40, 1}));

    track->GenerateMesh();
    Step();
    // Generating again replaces the mesh, and the old one is gone after a step.
    EXPECT_FALSE(mesh);
}

TEST_F(TrackTest, WithoutSegmentsNothingChanges) {
    const auto track = AddTrack({});
    track->GenerateMesh();
    EXPECT_EQ(Logged("BezierSegmentList is empty"), 1);
    EXPECT_FALSE(track->HasGeneratedMesh);
    EXPECT_THROW(track->GetPositionForT(0), engine::Error);
}

TEST_F(TrackTest, EveryModeCoversTheTrackAtTheUnitSpeed) {
    for (const std::string mode : {"TSpeed", "TDistance", "PresampledDistance"}) {
        SCOPED_TRACE(mode);
        // The raw string ends inside an open JSON quote, which the last character closes after the
        // mode.
        const auto mover = Add<CurveAlignedMovementController>(R"("UpdateMode": ")" + mode + '"');
        mover->MeshGenerator = AddTrack({30, 10});
        mover->Controllable = Add<PathRider>();
        mover->Setup();
        mover->SetTSpeedFactor(2);
        mover->MoveDeltaXLocal(5);
        Step(60);
        // The sideways move of 5 stops at 2.5, the edge of the ribbon. Going 20 units in 60 steps
        // is a third of a unit per step.
        EXPECT_THAT(mover->Controllable->GetTransform().Position(), IsNear({2.5f, 0, 20}, 0.01f));
        // The remaining 20 units take 60 more steps; the other three leave room for rounding.
        Step(63);
        EXPECT_THAT(mover->Controllable->GetTransform().Position(), IsNear({2.5f, 0, 40}));
        EXPECT_FALSE(mover->CanUpdate);
    }
}

TEST_F(TrackTest, PresamplingEvensOutASegmentWithUnevenHandles) {
    const auto mover = Add<CurveAlignedMovementController>();
    mover->MeshGenerator = AddTrack({30});
    // Puts the first handle on the start, so the curve sets off slowly although its length stays
    // 30.
    mover->MeshGenerator->BezierSegmentList[0]->SegmentPoints[1]->SetPosition({});
    mover->Controllable = Add<PathRider>();
    mover->Setup();
    Step(30);
    // Even motion covers 5 units, a sixth of the length. The curve taken at t = 1/6 would have
    // come only about 1.5 far.
    EXPECT_THAT(mover->Controllable->GetTransform().Position(), IsNear({0, 0, 5}, 0.01f));
    EXPECT_EQ(mover->GetTForDistance(-1), 0);
}

}  // namespace
}  // namespace test
