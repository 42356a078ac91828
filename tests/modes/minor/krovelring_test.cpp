/*
 * Walks kinematic bodies into hurting colliders and reads how far their stats drop. The fixture
 * puts one trigger at the origin for each test; Walker builds a victim from JSON well outside it,
 * and Touch moves it in and out so that every visit is a fresh entry. A victim with a damageable
 * component gets a grace time between hits, while one with bare stats loses the named stat at each
 * touch.
 */
#include "modes/minor/krovelring_damage.h"
#include "modes/minor/lull_saver_humanoid_controller.h"
#include "support/scene_test.h"

namespace test {
namespace {

using namespace vantric;

/// A hurting trigger at x = 0, and things that walk into it by transform.
class ContactDamage : public SceneTest {
protected:
    // The mask names two layers, so a victim on another one, such as Debris, can pass through
    // unhurt.
    ContactDamage() {
        Load(R"({"name": "Spikes", "components": [
            {"class": "BoxCollider", "IsTrigger": true, "Size": [1, 1, 1]},
            {"class": "KrovelringTriggerEnterDamageController", "_damagingLayerMask": ["Default", "Player"]}]})");
    }

    /// An entity at x = 5 with the stats given, and the named further components.
    engine::Ref<engine::SceneObject> Walker(std::string_view name, std::string_view stats,
                                            std::string_view components = {}, std::string_view layer = "Default") {
        // Format turns doubled braces into single ones. The further components bring their own
        // leading comma, because one written into the template would leave the JSON list ending in
        // a comma when there are none.
        return Load(engine::Format(R"({{"name": "{0}", "layer": "{3}", "position": [5, 0, 0], "components": [
            {{"class": "Rigidbody", "IsKinematic": true}}, {{"class": "SphereCollider", "Radius": 0.3}},
            {{"class": "RotaBossStatEntityController", "_statList": [{1}]}}{2}]}})",
                                   name, stats, components.empty() ? "" : ", " + std::string(components), layer));
    }

    /// Walks in, and out again, staying long enough for a physics step each time.
    void Touch(engine::Ref<engine::SceneObject> walker) {
        // The trigger reaches 0.5 from the origin and the walker's sphere has a radius of 0.3, so
        // x = 0 is inside and x = 5 is clear of it.
        walker->GetTransform().SetPosition({0, 0, 0});
        Step(2);
        walker->GetTransform().SetPosition({5, 0, 0});
        Step(2);
    }

    static float Value(engine::Ref<engine::SceneObject> walker, const std::string& stat) {
        return walker->GetComponent<RotaBossStatEntityController>()->GetStatByID(stat)->CurrentValue();
    }
};

constexpr std::string_view Damageable = R"({"class": "KrovelringDamageableEntityController", "_statEntity": "."})";

TEST_F(ContactDamage, AHitMakesADamageableEntityInvulnerableForAWhile) {
    const auto walker = Walker("Hero", R"({"_id": "Health", "_initialValue": 5},
        {"_id": "Invulnerability", "_initialValue": 1})",
                               Damageable);
    // Invulnerability starts at its full value of 1 and runs down with time, so the first hit
    // counts only after this wait.
    StepSeconds(1.1f);
    Touch(walker);
    EXPECT_EQ(Value(walker, "Health"), 4);
    StepSeconds(0.5f);
    Touch(walker);
    EXPECT_EQ(Value(walker, "Health"), 4);
    // The two waits of 0.5 s and the steps of the touches add up to more than the 1 s of grace
    // since the first hit, so this touch costs health again.
    StepSeconds(0.5f);
    Touch(walker);
    EXPECT_EQ(Value(walker, "Health"), 3);
    EXPECT_TRUE(walker->GetComponent<KrovelringDamageableEntityController>()->HasHealth());
}

TEST_F(ContactDamage, TheInvulnerabilityStatCapsEachHitsGrace) {
    const auto walker = Walker("Hero", R"({"_id": "Health", "_initialValue": 5},
        {"_id": "Invulnerability", "_initialValue": 0.5})",
                               Damageable);
    StepSeconds(0.6f);
    Touch(walker);
    // The hit refills the stat to 0.5 at most, and the few steps left in Touch have taken only a
    // little off it.
    EXPECT_GT(Value(walker, "Invulnerability"), 0.4f);
    EXPECT_LT(Value(walker, "Invulnerability"), 0.5f);
    StepSeconds(0.5f);
    Touch(walker);
    EXPECT_EQ(Value(walker, "Health"), 3);
}

TEST_F(ContactDamage, APlainStatEntityLosesTheNamedStatAndOtherLayersAreSpared) {
    // The second trigger stands at z = 10, where the one at the origin cannot add its own damage.
    Load(R"({"name": "Thorns", "position": [0, 0, 10], "components": [
        {"class": "BoxCollider", "IsTrigger": true, "Size": [1, 1, 1]},
        {"class": "KrovelringTriggerEnterDamageController", "_statID": "Satisfaction", "_statOffset": -0.25}]})");
    const auto customer = Walker("Customer", R"({"_id": "Satisfaction", "_initialValue": 1})");
    customer->GetTransform().SetPosition({0, 0, 10});
    Step(2);
    // 1 − 0.25 is exact in binary, so plain equality holds.
    EXPECT_EQ(Value(customer, "Satisfaction"), 0.75f);

    const auto ghost = Walker("Ghost", R"({"_id": "Health", "_initialValue": 2})", Damageable, "Debris");
    Touch(ghost);
    EXPECT_EQ(Value(ghost, "Health"), 2);
}

TEST_F(ContactDamage, ASolidHurtingObjectHurtsWhatFallsOnIt) {
    Load(R"({"name": "Hotplate", "position": [20, 0, 0], "components": [
        {"class": "BoxCollider", "Size": [4, 1, 4]},
        {"class": "KrovelringTriggerEnterDamageController", "_statOffset": -2}]})");
    // The crate lands and stays lying there, so 5 − 2 = 3 also shows that resting contact does not
    // repeat the hit.
    const auto crate = Load(R"({"name": "Crate", "position": [20, 2, 0], "components": [
        {"class": "Rigidbody"}, {"class": "BoxCollider"},
        {"class": "RotaBossStatEntityController", "_statList": [{"_id": "Health", "_initialValue": 5}]}]})");
    StepSeconds(1);
    EXPECT_EQ(Value(crate, "Health"), 3);
}

TEST_F(ContactDamage, AHumanoidNoticesEveryLossOfHealth) {
    const auto walker = Walker("Sleeper", R"({"_id": "Health", "_initialValue": 2})",
                               R"({"class": "LullSaverHumanoidController", "_statEntity": "."})");
    const auto humanoid = walker->GetComponent<LullSaverHumanoidController>();
    Heard<> damaged(humanoid->OnDamaged);
    Step();
    EXPECT_FALSE(humanoid->IsDamaged());
    // Without a damageable component there is no grace time, so three touches can follow each
    // other directly.
    Touch(walker);
    Touch(walker);
    Touch(walker);
    EXPECT_TRUE(humanoid->IsDamaged());
    // Three hits on a Health of 2 end at 0 rather than −1, yet the count of events still reaches
    // three.
    EXPECT_EQ(Value(walker, "Health"), 0);
    EXPECT_EQ(damaged.Count(), 3);
}

}  // namespace
}  // namespace test
