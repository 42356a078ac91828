/*
 * Plants blades as particles at chosen places, runs passes over them, and checks which are cut or
 * turned. In the first fixture the tests drive the cutter and the leaner directly, and a cut shows
 * as a start lifetime of 0 until the next step removes the blade. The second fixture moves physics
 * bodies into triggers, so there the patch or the kill zone starts the work. Its results need a
 * few world steps, while direct passes can be read at once.
 */
#include "effects/particles/generic_grass_patch_controller.h"
#include "effects/particles/particle_kill.h"
#include "effects/particles/particle_rotation.h"
#include "support/scene_test.h"

namespace test {
namespace {

using namespace engine;
using namespace vantric;

/// A patch "/Grass" of still particles in its own space at the origin, a cutter and a leaner on it that follow
/// "/Mower", and a death burst "/Dust" and replacement system "/Stubble" beside it.
class Grass : public SceneTest {
protected:
    // Holds the fields without their outer braces, so that a scene can wrap them as {{{0}}}: a
    // literal brace, the text, and a closing brace. As an argument its own text is not parsed for
    // placeholders.
    static constexpr const char* Still = R"("class": "ParticleSystem", "PlayOnEnable": false, "SimulationSpace": "Self",
        "MaxParticles": 100, "StartLifetime": 100, "StartSpeed": 0)";

    // Three systems share the same still settings. The Mower hangs at height 10, so any distance
    // that counted height would put the blades out of reach.
    Grass() {
        Load(Format(R"({{"name": "Grass", "components": [{{{0}}},
            {{"class": "ParticleSystemPeriodicProximityKillController", "DeathPS": "/Dust", "DeathPSTransform": "/Dust",
              "DeathPSCount": 5, "NewPS": "/Stubble"}},
            {{"class": "ParticleSystemPeriodicRotationController"}}]}},
            {{"name": "Dust", "components": [{{{0}}}]}}, {{"name": "Stubble", "components": [{{{0}}}]}},
            {{"name": "Mower", "position": [0, 10, 0]}})",
                    Still));
        cutter =
            Get<ParticleSystemPeriodicProximityKillController>("/Grass#ParticleSystemPeriodicProximityKillController");
        leaner = Get<ParticleSystemPeriodicRotationController>("/Grass#ParticleSystemPeriodicRotationController");
        grass = Get<ParticleSystem>("/Grass#ParticleSystem");
        mower = Get<Transform>("/Mower");
    }

    /// Replaces the grass with blades at these places.
    void Plant(std::initializer_list<Vector3> places) const {
        std::vector<Particle> blades;
        // The lifetime has to be above 0, because Cut() reads 0 as the mark of a cut blade.
        for (const Vector3 place : places) blades.push_back({.Position = place, .StartLifetime = 100});
        grass->SetParticles(blades);
    }

    /// Which blades are cut, in order.
    std::vector<bool> Cut() const {
        // Must be read before the next step, which removes the cut blades and shifts the indices
        // of the rest.
        std::vector<bool> cut;
        for (const Particle& blade : grass->Particles()) cut.push_back(blade.StartLifetime == 0);
        return cut;
    }

    Ref<ParticleSystemPeriodicProximityKillController> cutter;
    Ref<ParticleSystemPeriodicRotationController> leaner;
    Ref<ParticleSystem> grass;
    Ref<Transform> mower;
};

TEST_F(Grass, TheCutterCutsInsideItsRadiusButNotOnIt) {
    // The first step lets the cutter find that it has no target and switch itself off.
    Step();
    EXPECT_FALSE(cutter->IsEnabled());
    Plant({{0, 0, 2.9f}, {3, 0, 0}, {0, 0, -2}, {0, 0, 4}});
    // Setting the target runs a pass at once, as no step comes before the check. With a radius of
    // 3, the blades at 2.9 and 2 are cut, and those at exactly 3 and at 4 stay.
    cutter->SetTargetTransform(mower);
    EXPECT_THAT(Cut(), ElementsAre(true, false, true, false)) << "the mower's height does not count";
    // Two cut blades with a DeathPSCount of 5 each give 10 particles.
    EXPECT_EQ(Get<ParticleSystem>("/Dust#ParticleSystem")->ParticleCount(), 10);
    const auto stubble = Get<ParticleSystem>("/Stubble#ParticleSystem");
    ASSERT_EQ(stubble->ParticleCount(), 2);
    EXPECT_THAT(stubble->Particles()[1].Position, IsNear({0, 0, -2}));

    Plant({{0, 0, 2.9f}, {0, 0, -0.01f}, {3, 0, 0}});
    // Only the half in front of the target along z is cut now: 2.9 ahead goes, while 0.01 behind
    // stays, although it is much nearer.
    cutter->UseForwardZAxis = true;
    cutter->CustomUpdate();
    EXPECT_THAT(Cut(), ElementsAre(true, false, false));

    Plant({{3, 0, 0}, {4.5f, 7, 0}, {0.9f, 5, -0.9f}, {1.1f, 0, 0}});
    // Heights are ignored here too: the blade at y 5 is cut, being about 1.27 from the centre on
    // the ground. The one at 3 lies on the edge and goes, unlike in a pass around the target.
    cutter->CustomUpdateWithRadius({0, 3, 0}, 3, false, false);
    EXPECT_THAT(Cut(), ElementsAre(true, false, true, true)) << "a zone's circle includes its edge";
    Plant({{3, 0, 0}, {0.9f, 5, -0.9f}, {1.1f, 0, 0}});
    // A size of 2 reaches 1 to each side of the centre, so 0.9 is inside and 1.1 is not.
    cutter->CustomUpdateWithSize({0, 3, 0}, {2, 10, 2}, false, false);
    EXPECT_THAT(Cut(), ElementsAre(false, true, false));
    // The first pass left 2 and the forward pass 1. The two zone calls, with both flags false, add
    // none.
    EXPECT_EQ(stubble->ParticleCount(), 3) << "zones leave nothing behind";
}

TEST_F(Grass, PassesComeEveryDelayWithTheOverrideForOneOnly) {
    Step();
    cutter->NewPS = {};
    cutter->DeathPS = {};
    cutter->SetTargetTransform(mower);
    // Planted after the pass that setting the target runs. The blade at 4 is beyond the usual
    // radius, so only the override of 5 can cut it.
    Plant({{0, 0, 4}});
    cutter->CustomUpdateWithRadius(5);
    EXPECT_THAT(Cut(), ElementsAre(true));

    // A cut blade is gone by the end of its frame.
    const auto survives = [&](Vector3 place, double seconds) {
        Plant({place});
        TheWorld().Step(seconds);
        return grass->ParticleCount() == 1;
    };
    EXPECT_TRUE(survives({0, 0, 4}, 0.1)) << "the periodic pass is back at the radius of 3";
    // One long step owes several passes but runs only one of them. The two short steps after it
    // each work off another, and by the third nothing is owed, so the blade survives.
    EXPECT_FALSE(survives({0, 0, 1}, 0.35));
    EXPECT_FALSE(survives({0, 0, 1}, 0.01)) << "the backlog";
    EXPECT_FALSE(survives({0, 0, 1}, 0.01)) << "the backlog";
    EXPECT_TRUE(survives({0, 0, 1}, 0.01)) << "the backlog is spent";
}

TEST_F(Grass, BladesLeanTowardsTheMowerTheMoreTheNearer) {
    Step();
    // Brings the mower down to the blades' level, so that the direction from a blade to it lies
    // flat.
    mower->SetPosition({0, 0, 0});
    Plant({{0, 0, 0.001f}, {2.999f, 0, 0}, {3, 0, 0}, {0, 0, -5}});
    // A turn other than zero on the blade at the radius shows that it is left alone and not reset
    // to zero.
    grass->Particles()[2].Rotation = {10, 20, 30};
    // With both entries equal, the expected turn does not depend on how the leaner chooses between
    // them.
    leaner->rotations[0] = leaner->rotations[1] = Quaternion::Euler(0, 90, 0);
    leaner->SetTargetTransform(mower);
    // The leaner stores its angles negated, so they are negated back before being compared as a
    // turn.
    const auto turnOf = [&](int i) { return Quaternion::Euler(-grass->Particles()[i].Rotation); };
    // Facing the mower from z 0.001 is a yaw of 180 and the resting turn is 90, so halfway is 135.
    // The pull is about one half beside the mower and fades to nothing near the radius, where
    // blade 1 keeps a yaw of about 90.
    const Quaternion halfway = Lerp(Quaternion::LookRotation({0, 0, -0.001f}), Quaternion::Euler(0, 90, 0), 0.5f);
    EXPECT_THAT(turnOf(0), IsTurned(halfway.EulerAngles(), 0.5f));
    EXPECT_THAT(turnOf(1), IsTurned({0, 90, 0}, 1));
    EXPECT_THAT(grass->Particles()[2].Rotation, IsNear({10, 20, 30}));
    EXPECT_THAT(grass->Particles()[3].Rotation, IsNear({0, 0, 0}));
}

/// A patch of blades with a trigger, and two bodies that may walk into it: "/Walker", and "/Ghost" on its own layer.
class GrassPatch : public SceneTest {
protected:
    // The extra fields are spliced in straight after "_boxSize", so text that is not empty has to
    // begin with a comma.
    Ref<GenericGrassPatchController> MakePatch(std::string_view fields) {
        Load(Format(
            R"({{"name": "Patch", "components": [{{"class": "BoxCollider", "IsTrigger": true, "Size": [4, 2, 4]}},
            {{"class": "GenericGrassPatchController", "_proximityKillController": "./Blades", "_boxTransform": ".",
              "_boxSize": [4, 2, 4] {0}}}],
            "children": [{{"name": "Blades", "components": [{{"class": "ParticleSystem", "PlayOnEnable": false}},
                           {{"class": "ParticleSystemPeriodicProximityKillController"}}]}}]}},
            {{"name": "Walker", "position": [10, 0, 0], "components": [{{"class": "Rigidbody", "IsKinematic": true}},
                                                                   {{"class": "SphereCollider"}}]}},
            {{"name": "Ghost", "layer": "Debris", "position": [-10, 0, 0], "components": [
              {{"class": "Rigidbody", "IsKinematic": true}}, {{"class": "SphereCollider"}}]}})",
            fields));
        return Get<GenericGrassPatchController>("/Patch#GenericGrassPatchController");
    }

    // Moves the body in one jump, then runs three steps so that physics can notice the new overlap
    // and deliver the enter or exit call before the test looks.
    static void Walk(std::string_view who, Vector3 to) {
        Get<Transform>(Format("/{0}", who))->SetPosition(to);
        for (int i = 0; i < 3; ++i) TheWorld().Step(0.02);
    }
};

TEST_F(GrassPatch, ATrackedBodyIsFollowedFromItsEntryToItsExit) {
    const auto patch = MakePatch(R"(, "_trackedLayerRigidbody": ["Default"])");
    const auto cutter = Get<ParticleSystemPeriodicProximityKillController>(
        "/Patch/Blades#ParticleSystemPeriodicProximityKillController");
    const Heard entered(patch->OnEnter);
    // The Ghost's layer is not in the tracked list, so it may stand in the middle of the trigger
    // without becoming the target. The count of 1 further down confirms that it raised no enter
    // event either.
    Walk("Ghost", {0, 0, 0});
    EXPECT_FALSE(patch->HasTransform());
    Walk("Walker", {0.5f, 0, 0});
    EXPECT_TRUE(patch->HasTransform());
    EXPECT_EQ(cutter->TargetTransform, Get<Transform>("/Walker"));
    EXPECT_TRUE(cutter->IsEnabled());
    EXPECT_EQ(entered.Count(), 1);
    Walk("Walker", {10, 0, 0});
    EXPECT_FALSE(patch->HasTransform());
    EXPECT_FALSE(cutter->IsEnabled());
}

TEST_F(GrassPatch, TheBoxDecidesLeavingWhenAsked) {
    const auto patch = MakePatch(R"(, "_canUseBoxOverlap": true, "_boxSize": [2, 2, 2])");
    Walk("Walker", {1.5f, 0, 0});
    EXPECT_TRUE(patch->HasTransform()) << "inside the trigger, at the box's edge";
    Walk("Walker", {2.8f, 0, 0});
    EXPECT_FALSE(patch->HasTransform()) << "out of the box, though still in the trigger";
    // Leaves the trigger fully and comes back, to show that a leave decided by the box does not
    // keep the patch from taking the same body again.
    Walk("Walker", {10, 0, 0});
    Walk("Walker", {0, 0, 0});
    EXPECT_TRUE(patch->HasTransform());
}

TEST_F(GrassPatch, AKillZoneCutsTheGrassThatABodyCarriesIn) {
    Load(R"({"name": "Zone", "components": [{"class": "SphereCollider", "IsTrigger": true},
                                             {"class": "ParticleSystemKillWorldSpaceCircleController"}]},
            {"name": "Cart", "position": [10, 0, 0], "components": [{"class": "Rigidbody", "IsKinematic": true},
                                                                 {"class": "BoxCollider"}],
             "children": [{"name": "Load", "components": [
               {"class": "ParticleSystem", "PlayOnEnable": false, "SimulationSpace": "Self"},
               {"class": "ParticleSystemPeriodicProximityKillController"}]}]})");
    const auto load = Get<SceneObject>("/Cart/Load");
    // The places are in the cart's own space, which matches world space once the cart stands at
    // the origin. The first blade is then 0.5 from the zone's centre on the ground, its height of
    // 3 not counting, and the second is 2 away, outside.
    const std::vector<Particle> blades{{.Position = {0.5f, 3, 0}, .StartLifetime = 100},
                                       {.Position = {2, 0, 0}, .StartLifetime = 100}};
    load->GetComponent<ParticleSystem>()->SetParticles(blades);
    Walk("Cart", {0, 0, 0});
    // The steps inside Walk have already removed the cut blade, so the survivor moves up to index
    // 0.
    ASSERT_EQ(load->GetComponent<ParticleSystem>()->ParticleCount(), 1);
    EXPECT_THAT(load->GetComponent<ParticleSystem>()->Particles()[0].Position, IsNear({2, 0, 0}));
}

}  // namespace
}  // namespace test
