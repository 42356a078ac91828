/*
 * Provides the fixture and the recording component that the physics tests share. Put loads an
 * object from JSON with a ContactDiary ahead of the requested components, Simulate advances
 * physics, and the diary's hooks note what happened for the test to read through DiaryOf.
 */
#pragma once

#include "engine/physics/physics.h"
#include "support/scene_test.h"

namespace test {

/// Writes down the contacts that it is told of, such as "enter Ball".
class ContactDiary : public engine::Component {
public:
    std::vector<std::string> Entries;
    // Counts trigger and collision stays together, over all partners.
    int Stays = 0;
    engine::Collision FirstCollision;
    // Runs for trigger enters only, and after the entry is written, so it may destroy the other
    // collider.
    std::function<void(engine::Collider&)> Reaction;

    void WhenTriggerEntered(engine::Collider& other) override {
        Write("enter ", other);
        if (Reaction) Reaction(other);
    }
    void WhenTriggerStayed(engine::Collider&) override { ++Stays; }
    void WhenTriggerExited(engine::Collider& other) override { Write("exit ", other); }
    void WhenCollisionEntered(const engine::Collision& collision) override {
        // This has to come before Write, which fills Entries. Any earlier entry, even from a
        // trigger, keeps the collision from being stored.
        if (Entries.empty()) FirstCollision = collision;
        Write("hit ", *collision.Other);
    }
    void WhenCollisionStayed(const engine::Collision&) override { ++Stays; }
    void WhenCollisionExited(const engine::Collision& collision) override { Write("part ", *collision.Other); }

private:
    void Write(const char* verb, engine::Collider& other) { Entries.push_back(verb + other.GetSceneObject().Name()); }

    ENGINE_CLASS(ContactDiary, engine::Component)
};

/// Builds small scenes of colliders. Each object has a diary.
class PhysicsTest : public SceneTest {
public:
    // These are JSON texts for Put, and a test can mix them with texts of its own.
    static constexpr const char* Box = R"({"class": "BoxCollider"})";
    static constexpr const char* Ball = R"({"class": "SphereCollider"})";
    static constexpr const char* Capsule = R"({"class": "CapsuleCollider"})";
    static constexpr const char* Zone = R"({"class": "BoxCollider", "IsTrigger": true})";
    static constexpr const char* Falling = R"({"class": "Rigidbody"})";
    static constexpr const char* Floating = R"({"class": "Rigidbody", "UseGravity": false, "AngularDrag": 0})";
    static constexpr const char* Kinematic = R"({"class": "Rigidbody", "IsKinematic": true})";

    // The name goes into the JSON as it is, so it must not contain quotes or backslashes. The
    // position is set after loading, before any step has run.
    engine::Ref<engine::Transform> Put(const std::string& name, engine::Vector3 position,
                                       const std::vector<const char*>& components) {
        std::string json = R"({"name": ")" + name + R"(", "components": [{"class": "ContactDiary"})";
        for (const char* component : components) json.append(", ").append(component);
        engine::Transform& transform = Load(json + "]}")->GetTransform();
        transform.SetPosition(position);
        return transform;
    }

    /// Its top is at height 0.
    engine::Ref<engine::Transform> PutGround() {
        const auto ground = Put("Ground", {0, -0.5f, 0}, {Box});
        ground->SetLocalScale({200, 1, 200});
        return ground;
    }

    // Looks on the object itself, which must have a Rigidbody; for a part of a larger body, pass
    // the object that carries it.
    static engine::Rigidbody& BodyOf(engine::Ref<engine::Transform> at) {
        return *at->GetComponent<engine::Rigidbody>();
    }
    static ContactDiary& DiaryOf(engine::Ref<engine::Transform> at) { return *at->GetComponent<ContactDiary>(); }

    // Drives physics directly in steps of 0.02 seconds, so 50 steps make one second.
    static void Simulate(int steps = 1) {
        for (int i = 0; i < steps; ++i) engine::Physics::Step(0.02f);
    }
};

}  // namespace test
