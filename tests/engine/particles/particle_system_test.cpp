/*
 * Checks particle emission, motion and playback by building systems from JSON fields, advancing
 * the scene and reading back counts and particle data. Fields left out of the JSON take defaults
 * that the expected numbers rely on: a cycle and a particle's life both last one second. Emit adds
 * particles at once, while rates, bursts and ageing need Step or StepSeconds.
 */
#include "engine/particles/particle_system.h"

#include "support/scene_test.h"

namespace test {
namespace {

using namespace engine;
using Particles = SceneTest;

TEST_F(Particles, RatesAndBurstsEmitWhatTheySay) {
    // Fractions of a particle are dropped: 10.2 per second over 2.5 looping seconds is 25.5, so
    // 25. Looped bursts fire at 0, 1 and 2 (3 each) and at 0.75 and 1.75 (10 each), which makes
    // 29. At speed 2.1 the system passes through 5.25 seconds, so the burst at 0 fires six times
    // and gives 18.
    const std::pair<std::string, int> cases[] = {
        {R"("RateOverTime": 10.5)", 10},
        {R"("RateOverTime": 10.2, "Loop": true)", 25},
        {R"("RateOverTime": 11, "Loop": true, "StartDelay": 2)", 5},
        {R"("RateOverTime": {"Range": 21, "Curve": [[0, 0], [1, 1]]})", 10},
        {R"("Bursts": [[0, 3], [0.75, 10]], "Loop": true)", 29},
        {R"("Bursts": [[0, 3]], "Loop": true, "SimulationSpeed": 2.1)", 18},
        {R"("Bursts": [[0, 30]], "MaxParticles": 7)", 7},
        {R"("Bursts": [[0, 3]], "RateOverTime": 9, "EmissionEnabled": false)", 0},
        {R"("Bursts": [[0, 3]], "PlayOnEnable": false)", 0},
    };
    for (const auto& [fields, count] : cases) {
        // The lifetime of 99 outlasts the 2.5 seconds, so the live count equals the number
        // emitted.
        const auto system = Add<ParticleSystem>(fields + R"(, "StartLifetime": 99)");
        StepSeconds(2.5f);
        EXPECT_EQ(system->ParticleCount(), count) << fields;
    }
}

TEST_F(Particles, AMovingEmitterLeavesAnEvenLine) {
    const auto system = Add<ParticleSystem>(R"("RateOverDistance": 2, "StartSpeed": 0)");
    // This move comes before the first step and must not count as distance, or its 10 units would
    // add 20 particles.
    system->GetTransform().SetPosition({0, 0, 10});
    Step();
    system->GetTransform().SetPosition({2, 0, 10});
    Step();
    // Two units at 2 per unit give four particles, spread 0.5 apart along the path instead of
    // bunched at its end.
    ASSERT_EQ(system->ParticleCount(), 4);
    EXPECT_THAT(system->Particles()[0].Position, IsNear({0.5f, 0, 10}));
    EXPECT_THAT(system->Particles()[2].Position, IsNear({1.5f, 0, 10}));
}

TEST_F(Particles, ShapesFollowTheObjectInWorldSpaceOnly) {
    const auto system = Add<ParticleSystem>(R"("StartSpeed": [1, 2], "StartColor": {"OneOf": ["#FF0000", "#0000FF"]},
        "Shape": {"Kind": "Cone", "Angle": 20, "Radius": 1, "Direction": [0, 0, 1]})");
    system->GetTransform().SetPositionAndRotation({5, 0, 0}, Quaternion::Euler(0, 90, 0));
    // The yaw turns the cone's +z towards world +x, and the scale of 2 turns speeds of 1 to 2 into
    // 2 to 4 and a size of 1 into 2.
    system->GetTransform().SetLocalScale({2, 2, 2});
    system->Emit(50);
    for (const Particle& particle : system->Particles()) {
        EXPECT_NEAR(particle.Position.x, 5, 1e-4f);
        EXPECT_LE(Angle(particle.Velocity, Vector3::Right), 20.01f);
        EXPECT_NEAR(particle.Velocity.Length(), 3, 1.001f);
        EXPECT_NEAR(particle.StartSize, 2, 1e-4f);
        EXPECT_THAT(particle.StartColor, testing::AnyOf(Color::Red, Color::Blue));
    }

    // In its own space the new particle ignores the object's position and scale, so it stays
    // within the shape's radius of 1 around the origin.
    system->SimulationSpace = Space::Self;
    system->Emit(1);
    EXPECT_LE(system->Particles().back().Position.Length(), 1);
}

TEST_F(Particles, AStoppedSystemEmitsOnRequestAndItsParticlesFallFadeAndCanBeCut) {
    const auto system = Add<ParticleSystem>(R"("PlayOnEnable": false, "Gravity": 8, "Spin": 90,
        "SizeOverLife": [[0, 1], [1, 0]], "ColorOverLife": {"Alphas": [[0, 1], [1, 0]]})");
    // A copy of the random state shows whether Emit drew from the shared source: the next values
    // match only if it did not.
    RandomSource untouched = Random::Source();
    system->Emit({.Position = Vector3{0, 9, 0}, .Velocity = Vector3::Right, .StartSize = 4}, 2);
    EXPECT_EQ(Random::Value(), untouched.Value());

    // A lifetime of zero ends this particle at the next step, which leaves the second one alone to
    // be measured.
    system->Particles()[0].StartLifetime = 0;
    StepSeconds(0.5f);
    ASSERT_EQ(system->ParticleCount(), 1);
    const Particle particle = system->Particles()[0];
    // After half a second gravity has taken 8 * 0.5 * 0.5 / 2 = 1 off the height of 9. Half the
    // life is gone too, so size 4 and full alpha are both halved.
    EXPECT_THAT(particle.Position, IsNear({0.5f, 8, 0}));
    EXPECT_THAT(particle.Rotation, IsNear({0, 0, 45}));
    EXPECT_NEAR(system->CurrentSize(particle), 2, 1e-3f);
    EXPECT_THAT(system->CurrentColor(particle), IsColor({1, 1, 1, 0.5f}));

    StepSeconds(0.6f);
    EXPECT_FALSE(system->IsLive());
}

TEST_F(Particles, PauseHoldsStopLetsLiveAndPlayStartsABurstAgain) {
    const auto system = Add<ParticleSystem>(R"("Bursts": [[0, 2], [0.5, 100]])");
    Step();
    system->Pause();
    StepSeconds(2);
    // Play after Pause resumes. A restart would add 2 particles, and counting the paused time
    // would set off the burst of 100.
    system->Play();
    Step();
    EXPECT_EQ(system->ParticleCount(), 2);

    // Play on a system that is already playing starts the cycle again, so the burst at 0 adds 2
    // more.
    system->Play();
    Step();
    system->Stop();
    StepSeconds(0.75f);
    EXPECT_EQ(system->ParticleCount(), 4);
    // A stopped system still counts as playing while particles live, and the burst due at 0.5 no
    // longer fires.
    EXPECT_TRUE(system->IsPlaying());

    system->Clear();
    Step();
    EXPECT_FALSE(system->IsPlaying());
}

TEST_F(Particles, TheStopActionWaitsForTheChildren) {
    const auto effect = Load(R"({"name": "Blast", "components": [
            {"class": "ParticleSystem", "Duration": 0.1, "PlayOnEnable": false, "StopAction": "Deactivate"}],
        "children": [{"name": "Smoke", "components": [
            {"class": "ParticleSystem", "Duration": 0.1, "PlayOnEnable": false, "Bursts": [[0, 1]]}]}]})");
    const auto system = effect->GetComponent<ParticleSystem>();
    // Waiting here shows that the stop action does not run for a system that has never played.
    StepSeconds(2);
    system->Play();
    // The parent is finished after 0.1 seconds, but the child's particle lives for one, so the
    // action must wait until between 0.9 and 1.1 seconds.
    StepSeconds(0.9f);
    EXPECT_TRUE(effect->IsActiveSelf());
    StepSeconds(0.2f);
    EXPECT_FALSE(effect->IsActiveSelf());

    system->StopAction = ParticleStopAction::Destroy;
    effect->SetActive(true);
    // Passing false leaves the child out, so no smoke particle delays the action this time.
    system->Play(false);
    StepSeconds(0.2f);
    EXPECT_FALSE(effect);
}

}  // namespace
}  // namespace test
