/*
 * Moves, turns and scales a box with tweens and checks its state at chosen moments, along with the
 * number of callbacks. Time passes only through StepSeconds, so the expected values follow from
 * the steps taken so far. The last test needs no scene and samples the easing curves directly.
 */
#include "engine/tween/tween.h"

#include "support/scene_test.h"

namespace test {
namespace {

using namespace engine;

/// A box to move, and a callback that counts its calls.
class Tweening : public SceneTest {
protected:
    float X() const { return Box->Position().x; }
    // Linear easing makes the expected position a plain share of the way.
    Tween SlideTo(float x, float duration = 1) { return Tweens::MoveAxis(Box, 0, x, duration).SetEase(Ease::Linear); }

    Ref<Transform> Box = SceneObject::Create("Box")->GetTransform();
    int Calls = 0;
    Listener<> CountCall = [this] { ++Calls; };
};

TEST_F(Tweening, ItReadsItsStartAfterTheDelayEasesOutAndDiesComplete) {
    const Tween tween = Tweens::Move(Box, {6, 0, 0}, 1).SetDelay(0.5f).Then(CountCall);
    StepSeconds(0.25f);
    // Moved during the delay, so the tween must start from 2, not from 0.
    Box->SetPosition({2, 0, 0});
    Box->GetSceneObject().SetActive(false);
    StepSeconds(0.75f);
    // Half of the second has run. Easing out has covered three quarters by then: 2 + 4 * 0.75 = 5.
    // A linear tween would be at 4.
    EXPECT_NEAR(X(), 5, 1e-3);
    StepSeconds(0.5f);
    EXPECT_EQ(X(), 6);
    EXPECT_EQ(Calls, 1);
    EXPECT_FALSE(tween);
}

TEST_F(Tweening, ItStandsInAPauseUnlessInRealTimeAndDiesSilentlyWithItsTarget) {
    Time::SetScale(0);
    const Tween scaled = SlideTo(1).Then(CountCall);
    Tweens::Rotate(Box, {0, 340, 0}, 1).SetEase(Ease::Linear).UseRealTime();
    StepSeconds(0.5f);
    EXPECT_EQ(X(), 0);
    // The turn takes the short way from 0 to 340, which is -20 degrees; half of it is -10, or 350.
    EXPECT_THAT(Box->Rotation(), IsTurned({0, 350, 0}));
    Time::SetScale(1);
    Destroy(Box->GetSceneObject());
    StepSeconds(2);
    EXPECT_FALSE(scaled);
    EXPECT_EQ(Calls, 0);
}

TEST_F(Tweening, AKeptTweenGoesBackAndForth) {
    const Tween tween = SlideTo(4).SetAutoKill(false).WhenRewound(CountCall);
    tween.Complete();
    EXPECT_TRUE(tween.IsComplete());
    tween.PlayBackwards();
    StepSeconds(0.25f);
    // A quarter of the second back from 4 leaves 3.
    EXPECT_NEAR(X(), 3, 1e-3);
    StepSeconds(0.75f);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(Calls, 1);
    tween.SetLoops(2, LoopType::Yoyo).Restart();
    StepSeconds(1.25f);
    // The first loop reaches 4 after one second, and the second has gone back for a quarter: 3.
    EXPECT_NEAR(X(), 3, 1e-3);
}

// One loop lasts 2 seconds: a callback at 0, the slide to 2 until 1 with the scaling alongside it,
// a rest until 1.5, the slide back until 2, and a callback there.
TEST_F(Tweening, ASequenceChainsItsPartsAndRepeatsItsCallbacksInEachLoop) {
    Tweens::MakeSequence(Box)
        .AppendCallback(CountCall)
        .Append(SlideTo(2))
        .Join(Tweens::Scale(Box, {3, 3, 3}, 0.5f))
        .AppendInterval(0.5f)
        .Append(SlideTo(0, 0.5f))
        .AppendCallback(CountCall)
        .SetLoops(2);
    StepSeconds(0.5f);
    EXPECT_THAT(Box->LocalScale(), IsNear({3, 3, 3}));
    StepSeconds(1.25f);
    EXPECT_NEAR(X(), 1, 1e-3);
    EXPECT_EQ(Calls, 1);
    StepSeconds(0.5f);
    // At 2.25 seconds the second loop is a quarter into its first slide: 2 * 0.25 = 0.5.
    EXPECT_NEAR(X(), 0.5f, 1e-3);
    StepSeconds(3);
    EXPECT_EQ(Calls, 4);
}

TEST(Eases, EachIsContinuousFromZeroToOne) {
    for (const Enumerator& ease : EnumeratorsOf(Ease())) {
        const auto at = [&](int step) {
            return Evaluate(static_cast<Ease>(ease.Number), static_cast<float>(step) / 1000);
        };
        // Neighbouring samples lie a thousandth apart, so a jump in a curve shows up as a large
        // difference.
        for (int step = 0; step < 1000; ++step) ASSERT_NEAR(at(step), at(step + 1), 0.05) << ease.Name << step;
    }
}

}  // namespace
}  // namespace test
