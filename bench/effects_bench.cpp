/*
 * Times physics under steady motion, in 3D with chains of jointed boxes and in 2D with falling
 * discs. Each benchmark builds its bodies over a floor, runs a lambda many times to get past the
 * start, then measures that same lambda, whose counter carries on where the warm-up ended. The 3D
 * one calls the physics step alone, the 2D one steps the whole world.
 */
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/physics2d/collision_2d.h"
#include "support/bench_world.h"

namespace bench {
namespace {

using namespace engine;

constexpr float StepTime = 0.02f;

template <class Volume>
Ref<SceneObject> Put(Vector3 position) {
    const auto object = SceneObject::Create("Thing");
    object->GetTransform().SetPosition(position);
    object->AddComponent<Volume>();
    return object;
}

/// Chains of jointed boxes, each hanging from the one above, lifted anew now and then so that they never sleep.
void PhysicsStepOfRagdollChains(benchmark::State& state) {
    const World world(DefaultOptions());
    Put<BoxCollider>({0, -0.5f, 0})->GetTransform().SetLocalScale({400, 1, 400});
    std::vector<Ref<Rigidbody>> roots;
    for (int chain = 0; chain < state.range(); ++chain) {
        // Ten chains to a row, 3 units apart; the integer division picks the row, so chain 23
        // stands at x 9, z 6.
        const Vector3 base{static_cast<float>(chain % 10) * 3, 4, static_cast<float>(chain / 10) * 3};
        Ref<Rigidbody> above;
        for (int link = 0; link < 6; ++link) {
            const auto bone = Put<BoxCollider>(base + Vector3{0, -0.5f * link, 0});
            bone->GetTransform().SetLocalScale({0.3f, 0.45f, 0.3f});
            const auto body = bone->AddComponent<Rigidbody>();
            // The first link has nothing above it and becomes the root that is lifted later; the
            // other five are jointed to the link before.
            if (above) {
                bone->AddComponent<CharacterJoint>([&](CharacterJoint& joint) {
                    joint.SetConnectedBody(above);
                    // Times the bone's height scale of 0.45, this is 0.2475, about half the 0.5
                    // between links, so the joint sits midway.
                    joint.SetAnchor({0, 0.55f, 0});
                });
            } else {
                roots.push_back(body);
            }
            above = body;
        }
    }
    int step = 0;
    const auto liftAndStep = [&] {
        // One root is lifted per step, in turn: with 20 chains each gets its push every 20 steps,
        // or 0.4 seconds.
        const Ref<Rigidbody> root = roots[step++ % roots.size()];
        root->AddForce({0, 30, 5}, ForceMode::VelocityChange);
        Physics::Step(StepTime);
    };
    for (int i = 0; i < 100; ++i) liftAndStep();
    Measure(state, liftAndStep);
}

/// Discs that pour onto a floor, each put back on top when it has landed.
void Physics2DFrameOfFallingDiscs(benchmark::State& state) {
    World world(DefaultOptions());
    Put<BoxCollider2D>({0, -0.5f, 0})->GetComponent<BoxCollider2D>()->SetSize({200, 1});
    std::vector<Ref<Transform>> discs;
    for (int64_t i = 0; i < state.range(); ++i) {
        const auto disc = Put<CircleCollider2D>({static_cast<float>(i % 50) * 0.9f, 1 + static_cast<float>(i / 50), 0});
        disc->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Dynamic);
        discs.emplace_back(disc->GetTransform());
    }
    int frame = 0;
    const auto pourAndStep = [&] {
        Transform& disc = *discs[frame++ % discs.size()];
        // Only one disc is looked at per frame, so with 300 discs a landed one may wait up to 300
        // frames. Its x is kept, which holds it above the floor.
        if (disc.Position().y < 1) disc.SetPosition(disc.Position().WithY(20));
        world.Step(StepTime);
    };
    for (int i = 0; i < 200; ++i) pourAndStep();
    Measure(state, pourAndStep);
}

BENCHMARK(PhysicsStepOfRagdollChains)->Arg(20)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(Physics2DFrameOfFallingDiscs)->Arg(300)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
