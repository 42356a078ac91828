/*
 * Loads systems that emit nothing by themselves, calls one setter or spawner on them, and reads
 * the changed settings or the new particles. Setters turn a factor into speed, rate or size, and
 * spawners place particles at computed points. Expected numbers follow from the fields in each
 * scene or from the component's defaults. The preview tests at the end use playing systems
 * instead, because there the timing of the replay matters.
 */
#include "effects/particles/particle_system_preview.h"
#include "effects/particles/particle_system_setters.h"
#include "effects/particles/particle_system_spawners.h"
#include "support/scene_test.h"

namespace test {
namespace {

using namespace engine;
using namespace vantric;

/// A quiet system that emits only when asked to.
constexpr std::string_view Quiet = R"({"class": "ParticleSystem", "PlayOnEnable": false, "StartLifetime": 10,
    "StartSpeed": 0, "MaxParticles": 5000})";

/// Quiet systems carrying the setters, and where their particles are.
class ParticleSetters : public SceneTest {
protected:
    // Puts the quiet system before the given components, so their "." references find it on the
    // same object. The components text needs no leading comma, as the pattern supplies it.
    Ref<SceneObject> MakeSystem(std::string_view name, std::string_view components, Vector3 at = {}) {
        return Load(Format(R"({{"name": "{0}", "position": [{1}, {2}, {3}], "components": [{4}, {5}]}})", name, at.x,
                           at.y, at.z, Quiet, components));
    }

    static std::vector<Vector3> Positions(const ParticleSystem& ps) {
        std::vector<Vector3> positions;
        for (const Particle& particle : ps.Particles()) positions.push_back(particle.Position);
        return positions;
    }
};

TEST_F(ParticleSetters, AFactorSetsTheSpeedAndPausesAtZeroButNotTwiceOrAtTheStartValue) {
    Load(Format(R"({{"name": "A", "components": [{0}]}}, {{"name": "B", "components": [{0}]}},
                   {{"name": "Knob", "components": [{{"class": "ParticleSystemFloatFactorController", "_usePausing": true,
                     "_psList": ["/A", "/B"]}}]}})",
                Quiet));
    auto& knob = *Get<ParticleSystemFloatFactorController>("/Knob");
    const auto a = Get<ParticleSystem>("/A");
    // The stored factor starts at -1, so passing -1 counts as no change and the speed stays at 1.
    knob.UpdateFactor(-1);
    EXPECT_EQ(a->SimulationSpeed, 1);
    // Half of the factor range gives a speed of 2.5. The same call also starts the system, which
    // was not playing on its own.
    knob.UpdateFactor(0.5f);
    EXPECT_EQ(a->SimulationSpeed, 2.5f);
    EXPECT_TRUE(a->IsPlaying());
    knob.UpdateFactor(0);
    EXPECT_EQ(Get<ParticleSystem>("/B")->SimulationSpeed, 0);
    EXPECT_TRUE(a->IsPaused());
    // A speed written by hand reveals whether the repeated 0 is applied again: it would turn 3
    // back into 0.
    a->SimulationSpeed = 3;
    knob.UpdateFactor(0);
    EXPECT_EQ(a->SimulationSpeed, 3);
}

TEST_F(ParticleSetters, ListsPlayAndStopAndEmissionSwitches) {
    MakeSystem("Fountain", R"({"class": "ParticleSystemMultiplePlayStopController", "ParticleSystemList": ["."]},
        {"class": "ParticleSystemSetEmissionEnabledEffect", "PS": "."})");
    auto& list = *Get<ParticleSystemMultiplePlayStopController>("/Fountain");
    const auto ps = Get<ParticleSystem>("/Fountain");
    list.Play();
    EXPECT_TRUE(ps->IsEmitting());
    list.Stop(true);
    EXPECT_FALSE(ps->IsEmitting());
    // Without an argument the call switches emission off here, and an argument takes its place for
    // that call.
    Get<ParticleSystemSetEmissionEnabledEffect>("/Fountain")->Execute();
    EXPECT_FALSE(ps->EmissionEnabled);
    Get<ParticleSystemSetEmissionEnabledEffect>("/Fountain")->Execute(true);
    EXPECT_TRUE(ps->EmissionEnabled);
}

TEST_F(ParticleSetters, RatesFollowTheFactorOverTimeOrDistanceAndThroughTheCurve) {
    MakeSystem("Smoke", R"({"class": "ParticleSystemSetEmissionRateByNormalizedFactor"})");
    auto& rate = *Get<ParticleSystemSetEmissionRateByNormalizedFactor>("/Smoke");
    const auto ps = Get<ParticleSystem>("/Smoke");
    // Storing a factor changes nothing yet; the rate is written by Execute. The full rate is 100,
    // so 0.25 gives 25.
    rate.SetFactor(0.25f);
    EXPECT_EQ(ps->RateOverTime.Max, 0);
    rate.Execute();
    EXPECT_EQ(ps->RateOverTime.Min, 25);
    // Factors above 1 are clamped, so 2 gives the full 100 and not 200.
    rate.Execute(2);
    EXPECT_EQ(ps->RateOverTime.Max, 100);

    rate.UseEmissionOverTime = false;
    rate.UseScaleCurve = true;
    // A flat curve of 0.5 hides the factor: 0.9 goes in, 0.5 comes out, and half of 100 is 50. The
    // result now lands in the rate over distance.
    rate.ScaleCurve = Curve::Constant(0.5f);
    rate.Execute(0.9f);
    EXPECT_EQ(ps->RateOverDistance.Max, 50);
}

TEST_F(ParticleSetters, StartSizesScaleTheFirstReadingAndNeverCompound) {
    MakeSystem("Spark", R"({"class": "ParticleSystemSetStartSizeByNormalizedFactor"})");
    const auto ps = Get<ParticleSystem>("/Spark");
    // Set after loading and before the first Execute, because that call takes the reading which
    // later ones scale.
    ps->StartSize = ParticleValue(0.1f, 0.2f);
    auto& size = *Get<ParticleSystemSetStartSizeByNormalizedFactor>("/Spark");
    // A factor of 0.5 scales by 50, so 0.1 and 0.2 become 5 and 10. Working from the current size
    // instead would already make the low end 250 on the second call.
    for (int i = 0; i < 3; ++i) size.Execute(0.5f);
    EXPECT_NEAR(ps->StartSize.Min, 5, 1e-4f);
    EXPECT_NEAR(ps->StartSize.Max, 10, 1e-4f);

    // In this mode the low end is not rewritten, so it keeps the 5 from the loop above.
    size.UseStartSizeMultiplier = true;
    size.Execute(0.1f);
    EXPECT_NEAR(ps->StartSize.Multiplier(), 10, 1e-4f);
    EXPECT_NEAR(ps->StartSize.Min, 5, 1e-4f);
}

TEST_F(ParticleSetters, ABoxSpawnLaysALatticeFromItsLowCornerIgnoringTurnAndScale) {
    Load(Format(R"({{"name": "Box", "position": [1, 2, 3], "rotation": [0, 45, 0], "scale": [3, 3, 3], "components": [
                   {0}, {{"class": "ParticleSystemSpawnInBoxController", "ParticleCountPerAxis": [2, 1, 1],
                   "ParticleSizeRange": [0.5, 0.5]}}]}})",
                Quiet));
    Get<ParticleSystemSpawnInBoxController>("/Box")->Emit();
    const auto ps = Get<ParticleSystem>("/Box");
    // The first point is 0.9 below the object's position on each axis: 1 - 0.9, 2 - 0.9 and 3 -
    // 0.9. The second is 0.2 further along x. A turn of 45 or a scale of 3 would have moved both.
    EXPECT_THAT(Positions(*ps), ElementsAre(IsNear({0.1f, 1.1f, 2.1f}), IsNear({0.3f, 1.1f, 2.1f})));
    // Both ends of the size range are 0.5, so a pick from it can give only this value.
    EXPECT_EQ(ps->Particles()[0].StartSize, 0.5f);

    // With no transform there is no place to start from, so Emit adds nothing and the count stays
    // at 2.
    Get<ParticleSystemSpawnInBoxController>("/Box")->MyTransform = nullptr;
    Get<ParticleSystemSpawnInBoxController>("/Box")->Emit();
    EXPECT_EQ(ps->ParticleCount(), 2);
}

TEST_F(ParticleSetters, AGridFillsItsLimitsOrOnlyTheAreaHandedToIt) {
    MakeSystem("Grid", R"({"class": "ParticleSystemSpawnInGrid", "PS": ".", "MinXYLimits": [0, 0],
        "MaxXYLimits": [4, 4], "ParticleCountPerAxis": 2})");
    auto& grid = *Get<ParticleSystemSpawnInGrid>("/Grid");
    const auto ps = Get<ParticleSystem>("/Grid");
    // An area of 4 with 2 cells per axis has cells of 2, centred on 1 and 3. The order runs
    // through y first for each x, and a particle is as large as its cell.
    grid.SpawnInFullArea();
    EXPECT_THAT(Positions(*ps),
                ElementsAre(IsNear({1, 1, 0}), IsNear({1, 3, 0}), IsNear({3, 1, 0}), IsNear({3, 3, 0})));
    EXPECT_EQ(ps->Particles()[0].StartSize, 2);

    ps->Clear();
    // The slanted side of this triangle is x + y = 2.5. The centre (1, 1) adds up to 2 and is
    // inside; the next ones, (1, 3) and (3, 1), add up to 4 and are not.
    const std::vector<Vector2> corner{{0, 0}, {2.5f, 0}, {0, 2.5f}};
    grid.OnSurfaceDiscardedListener(corner, {0, 1, 2});
    EXPECT_THAT(Positions(*ps), ElementsAre(IsNear({1, 1, 0})));

    // An area smaller than a cell gets one cell over its larger side.
    ps->Clear();
    grid.UseMinMaxOfDiscardedArea = true;
    grid.MinCubeSize = 1;
    // Two triangles form a rectangle of 0.6 by 0.4, smaller than MinCubeSize on both axes. Its
    // larger side gives one cell of 0.6 starting at (5, 5), so the centre is (5.3, 5.3).
    grid.OnSurfaceDiscardedListener({{5, 5}, {5.6f, 5}, {5.6f, 5.4f}, {5, 5.4f}}, {0, 1, 2, 0, 2, 3});
    ASSERT_EQ(ps->ParticleCount(), 1);
    EXPECT_THAT(ps->Particles()[0].Position, IsNear({5.3f, 5.3f, 0}));
    EXPECT_NEAR(ps->Particles()[0].StartSize, 0.6f, 1e-5f);

    // Index 7 points past the three vertices. Such a call, like the one with empty lists, is
    // logged and spawns nothing, so the count stays at 1.
    grid.OnSurfaceDiscardedListener(corner, {0, 1, 7});
    EXPECT_EQ(Logged("The area has no vertex 7."), 1);
    grid.OnSurfaceDiscardedListener({}, {});
    EXPECT_EQ(Logged("The area has no vertices."), 1);
    EXPECT_EQ(ps->ParticleCount(), 1);
}

TEST_F(ParticleSetters, APreviewNamesItsEffectAndReplaysItUntilStopped) {
    Load(R"({"name": "Preview", "components": [{"class": "ParticleSystemPreviewController", "ParticleSystem": "./Pop",
               "Text": "./Label", "DistanceEmissionComponent": "./Trail#ParticleSystem", "ParticleSystemRenderer":
               "./Pop"}],
             "children": [{"name": "Pop", "components": [{"class": "ParticleSystem", "StartLifetime": 0.4,
                            "Bursts": [[0, 5]]}, {"class": "ParticleRenderer"}]},
                          {"name": "Trail", "components": [{"class": "ParticleSystem", "RateOverDistance": 0}]},
                          {"name": "Label", "components": [{"class": "MeshText"}]}]})");
    auto& preview = *Get<ParticleSystemPreviewController>("/Preview");
    EXPECT_EQ(Get<MeshText>("/Preview/Label")->GetText(), "Pop");
    // The trail has a rate of 0 over distance, and the preview leaves it disabled.
    EXPECT_FALSE(Get<ParticleSystem>("/Preview/Trail")->IsEnabled());

    const auto pop = Get<ParticleSystem>("/Preview/Pop");
    // The burst at time 0 lives for 0.4 seconds, so at 0.5 it has died and the replay has not come
    // yet. By 0.65 it has, with 5 new particles.
    StepSeconds(0.5f);
    EXPECT_EQ(pop->ParticleCount(), 0);
    StepSeconds(0.15f);
    EXPECT_EQ(pop->ParticleCount(), 5);

    preview.Stop();
    EXPECT_EQ(pop->ParticleCount(), 0);
    // Long enough for more than one replay, so a timer still running after Stop would show up
    // here.
    StepSeconds(1.5f);
    EXPECT_EQ(pop->ParticleCount(), 0);
    preview.Play();
    Step();
    EXPECT_EQ(pop->ParticleCount(), 5);
}

TEST_F(ParticleSetters, APreviewFillsOnlyEmptyMaterialSlots) {
    Load(R"({"name": "Pop", "components": [{"class": "ParticleSystem"}, {"class": "ParticleRenderer"},
              {"class": "ParticleSystemPreviewController", "Text": "./Label", "ParticleSystem": "."}],
             "children": [{"name": "Label", "components": [{"class": "MeshText"}]}]})");
    auto& preview = *Get<ParticleSystemPreviewController>("/Pop");
    // The scene names no renderer, so this call has to find the one on the effect's object.
    preview.CacheParticleSystem();
    EXPECT_EQ(preview.ParticleSystemRenderer, Get<ParticleRenderer>("/Pop"));
    const auto glow = Material::BuiltIn(BuiltInMaterial::Standard)->Copy();
    const auto streak = Material::BuiltIn(BuiltInMaterial::Standard)->Copy();
    // The first call fills both slots. The second passes the materials swapped, so any overwriting
    // would show; the two are separate copies and compare as different.
    preview.SetMaterials(glow, streak);
    preview.SetMaterials(streak, glow);
    EXPECT_THAT(preview.ParticleSystemRenderer->Materials(), ElementsAre(glow));
    EXPECT_EQ(preview.ParticleSystemRenderer->TrailMaterial, streak);
}

}  // namespace
}  // namespace test
