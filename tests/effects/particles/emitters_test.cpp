/*
 * Loads two named emitters into a scene, fires bursts at them by ID, and reads the particles back
 * to see where they landed. An emitter can be found by its ID while it is enabled, so the static
 * calls, the invoker and the changers reach it without holding a reference. The particles have no
 * speed and live for 10 seconds, so a position read after a burst is still the place of birth. The
 * last test covers a separate warm-up component that bursts while its scene loads.
 */
#include "effects/particles/particle_system_emit.h"
#include "effects/particles/particle_system_emit_invokers.h"
#include "effects/particles/particle_system_utility_hyp.h"
#include "support/scene_test.h"

namespace test {
namespace {

using namespace vantric;
using engine::Vector3;

/// Emitters "Sparks" and "Smoke" whose particles stand still where they are born, and invokers aimed at them.
class Emitters : public SceneTest {
protected:
    Emitters() {
        for (const std::string id : {"Sparks", "Smoke"}) {
            // The text goes through Format, so doubled braces come out as single ones and {0}
            // becomes the name, used for both the object and its ID.
            Load(engine::Format(R"({{"name": "{0}", "components": [
                {{"class": "ParticleSystem", "PlayOnEnable": false, "StartSpeed": 0, "StartLifetime": 10}},
                {{"class": "ParticleSystemEmit", "ID": "{0}", "DefaultEmitCount": 3}}]}})",
                                id));
        }
    }

    static engine::ParticleSystem& Particles(std::string_view name) {
        return *Get<engine::ParticleSystem>("/" + std::string(name));
    }
    static engine::Ref<ParticleSystemEmit> Emitter(std::string_view name) {
        return Get<ParticleSystemEmit>("/" + std::string(name));
    }
};

TEST_F(Emitters, BurstsByIDGoWhereTheyAreAskedInTheSameFrame) {
    ParticleSystemEmit::Emit("Sparks", Vector3{1, 0, 0});
    ParticleSystemEmit::Emit("Sparks", Vector3{5, 0, 0}, engine::Quaternion::Euler({0, 90, 0}));
    const auto particles = Particles("Sparks").Particles();
    // Two bursts of the default 3 make 6, in order of emission: 0 to 2 belong to the first call
    // and 3 to 5 to the second. No step runs in between, so the bursts must happen inside the
    // calls.
    ASSERT_EQ(particles.size(), 6u);
    EXPECT_THAT(particles[0].Position, IsNear({1, 0, 0}));
    EXPECT_THAT(particles[5].Position, IsNear({5, 0, 0}));
    EXPECT_THAT(Get<engine::Transform>("/Sparks")->Rotation(), IsTurned({0, 90, 0}));

    Load(R"({"name": "Changer", "components": [{"class": "ParticleSystemEmitChangeAmount", "ID": "Sparks"},
                                               {"class": "ParticleSystemEmitSetColor", "ID": "Sparks",
                                                "Color": "#FF0000"}]})");
    // An amount of 0 is valid and makes the next burst add nothing, which is why the count below
    // is still 6.
    Get<ParticleSystemEmitChangeAmount>("/Changer")->Apply(0);
    Get<ParticleSystemEmitSetColor>("/Changer")->SetColor();
    ParticleSystemEmit::Emit("Sparks");
    EXPECT_EQ(Particles("Sparks").ParticleCount(), 6);
    EXPECT_THAT(ParticleSystemUtilityHyp::GetStartColor(Particles("Sparks")), IsColor(engine::Color::Red));
}

TEST_F(Emitters, AnUnknownIDIsLoggedByBurstsAndIgnoredByTheRest) {
    Load(R"({"name": "Invoker", "components": [{"class": "ParticleSystemEmitInvokerMultiple",
                                               "IDList": ["Sparks", "Nothing", "Smoke"]},
                                              {"class": "ParticleSystemEmitChangeAmount", "ID": "Nothing"}]})");
    Get("/Invoker")->GetTransform().SetPosition({0, 2, 0});
    // The unknown ID stands between two known ones, so Smoke getting its burst proves that the
    // miss does not end the loop.
    Get<ParticleSystemEmitInvokerMultiple>("/Invoker")->EmitWithMyPosition();
    EXPECT_EQ(Logged("No ParticleSystemEmit with ID \"Nothing\""), 1);
    EXPECT_THAT(Particles("Smoke").Particles()[0].Position, IsNear({0, 2, 0}));
    EXPECT_EQ(Particles("Sparks").ParticleCount(), 3);

    Get<ParticleSystemEmitChangeAmount>("/Invoker")->Apply(7);
    ParticleSystemEmit::ChangeStartColor("Nothing", engine::Color::Red);
}

TEST_F(Emitters, AnEmitterLeavesOnlyTheKeyThatItHoldsAndADuplicateLeavesTheFirst) {
    const auto first = Emitter("Sparks");
    const auto second = Emitter("Smoke");
    // The ID is changed while the emitter is disabled, so enabling it is what makes it ask for the
    // key that the first one already holds.
    second->SetEnabled(false);
    second->ID = "Sparks";
    second->SetEnabled(true);
    EXPECT_EQ(Logged("Another ParticleSystemEmit already has the ID \"Sparks\""), 1);
    EXPECT_EQ(ParticleSystemEmit::Find("Sparks"), first);

    // The second emitter never got the key, so switching it off must not remove the first one's
    // entry.
    second->SetEnabled(false);
    EXPECT_EQ(ParticleSystemEmit::Find("Sparks"), first);

    // A new ID on an enabled emitter does not move its entry. Disabling has to remove the key it
    // was registered under, "Sparks", and not the current ID; enabling then registers "Embers".
    first->ID = "Embers";
    EXPECT_EQ(ParticleSystemEmit::Find("Sparks"), first);
    first->SetEnabled(false);
    EXPECT_FALSE(ParticleSystemEmit::Find("Sparks"));
    first->SetEnabled(true);
    EXPECT_EQ(ParticleSystemEmit::Find("Embers"), first);
    ParticleSystemEmit::Emit("Sparks");
    EXPECT_EQ(Logged("No ParticleSystemEmit with ID \"Sparks\""), 1);
}

TEST_F(Emitters, TheWarmUpBurstsBehindTheCameraAndPutsTheSystemBack) {
    Load(R"({"name": "Camera", "position": [0, 0, -10]},
            {"name": "Warm", "position": [3, 0, 0], "components": [
              {"class": "ParticleSystem", "PlayOnEnable": false, "StartSpeed": 0},
              {"class": "ParticleEffectPreEmitOnAwake", "PS": "#ParticleSystem", "PSTransform": "#Transform",
               "CameraTransform": "/Camera#Transform", "EmitCount": 4, "BackDistance": 100}]})");
    const auto& warm = Particles("Warm");
    ASSERT_EQ(warm.ParticleCount(), 4);
    // The camera stands at z -10 and looks along +z, so 100 behind it is -10 - 100 = -110. The
    // burst is born there, and the system is back at x 3 afterwards.
    EXPECT_THAT(warm.Particles()[0].Position, IsNear({0, 0, -110}));
    EXPECT_THAT(Get<engine::Transform>("/Warm")->Position(), IsNear({3, 0, 0}));
}

}  // namespace
}  // namespace test
