#include "engine/physics/physics.h"
#include "support/bench_world.h"

namespace bench {
namespace {

using namespace engine;

constexpr float StepTime = 0.02f;

/// The place of the `index`th thing in rows of twenty.
Vector3 InRows(int64_t index, float spacing, float height) {
    return {static_cast<float>(index % 20) * spacing, height, static_cast<float>(index / 20) * spacing};
}

template <class Volume>
Transform& Place(Vector3 position, Ref<Transform> parent = {}) {
    const auto object = SceneObject::Create("Thing", parent);
    object->GetTransform().SetPosition(position);
    object->AddComponent<Volume>();
    return object->GetTransform();
}

/// Triggers with kinematic bodies that walk in circles on a ground, moved by their transforms.
class Crowd {
public:
    explicit Crowd(int count) {
        Place<BoxCollider>({0, -0.5f, 0}).SetLocalScale({200, 1, 4000});
        for (int i = 0; i < count; ++i) {
            Transform& walker = Place<CapsuleCollider>(InRows(i, 2, 0.9f));
            walker.GetComponent<Collider>()->SetIsTrigger(true);
            walker.AddComponent<Rigidbody>()->SetIsKinematic(true);
            walker.Rotate(Vector3::Up * Random::Range(0.0f, 360.0f));
            _walkers.emplace_back(walker);
        }
    }

    void WalkAndStep() const {
        for (const Ref<Transform> walker : _walkers) {
            walker->Rotate(Vector3::Up * 3);
            walker->Translate(Vector3::Forward * 0.08f);
        }
        Physics::Step(StepTime);
    }

private:
    std::vector<Ref<Transform>> _walkers;
};

void PhysicsStepOfTriggersAndFallingBoxes(benchmark::State& state) {
    const World world(DefaultOptions());
    const Crowd crowd(500);
    std::vector<Ref<Rigidbody>> boxes;
    for (int i = 0; i < 200; ++i) boxes.push_back(Place<BoxCollider>(InRows(i, 2, 3)).AddComponent<Rigidbody>());

    // Each box is dropped anew every two seconds: it falls, tumbles, and is lifted before it sleeps.
    int step = 0;
    const auto dropAndStep = [&] {
        for (int i = step++ % 100; i < 200; i += 100) {
            boxes[i]->GetTransform().SetPositionAndRotation(InRows(i, 2, 4), Quaternion::Euler(20, 30, 40));
        }
        crowd.WalkAndStep();
    };
    while (step < 200) dropAndStep();
    Measure(state, dropAndStep);
}

void PhysicsStepAmongRestingColliders(benchmark::State& state) {
    const World world(DefaultOptions());
    const Crowd crowd(300);
    for (int64_t i = 0; i < state.range(); ++i) Place<BoxCollider>(InRows(i, 4, 0.5f));
    for (int i = 0; i < 200; ++i) crowd.WalkAndStep();
    Measure(state, [&] { crowd.WalkAndStep(); });
}

void PhysicsBuildAndDestroy(benchmark::State& state) {
    World world(DefaultOptions());
    Measure(state, [&] {
        const auto level = SceneObject::Create("Level");
        Place<BoxCollider>({0, -0.5f, 0}, level->GetTransform()).SetLocalScale({200, 1, 40000});
        for (int64_t i = 0; i < state.range(); ++i) {
            Transform& thing = Place<BoxCollider>(InRows(i, 4, 0.6f), level->GetTransform());
            if (i % 10 == 0) thing.AddComponent<Rigidbody>();
        }
        world.Step(StepTime);
        Destroy(level);
        world.Step(2 * StepTime);
    });
}

/// As a curved track of one-cell lanes lays them: triggers without bodies side by side across the track at one
/// distance, each overlapping most of the others. They are built and meet the runner's body in the first step.
void PhysicsFirstStepOfTriggersSideBySide(benchmark::State& state) {
    World world(DefaultOptions());
    const int64_t count = state.range();
    Measure(state, [&] {
        const auto level = SceneObject::Create("Level");
        Transform& runner = Place<SphereCollider>({0, 0.8f, -0.5f}, level->GetTransform());
        runner.AddComponent<Rigidbody>()->SetIsKinematic(true);
        for (int64_t i = 0; i < count; ++i) {
            const float across = static_cast<float>(i) / static_cast<float>(count) * 4.4f - 2.2f;
            Place<SphereCollider>({across, 0.8f, 0}, level->GetTransform())
                .GetComponent<Collider>()
                ->SetIsTrigger(true);
        }
        world.Step(StepTime);
        Destroy(level);
        world.Step(StepTime);
    });
    state.SetComplexityN(count);
}

/// One dynamic body made of many overlapping boxes, dropped on the ground: built, stepped and destroyed.
void PhysicsOneObjectOfManyBoxes(benchmark::State& state) {
    World world(DefaultOptions());
    Place<BoxCollider>({0, -0.5f, 0}).SetLocalScale({200, 1, 200});
    const int64_t count = state.range();
    Measure(state, [&] {
        const auto heap = SceneObject::Create("Heap");
        heap->GetTransform().SetPosition({0, 1, 0});
        for (int64_t i = 0; i < count; ++i) {
            heap->AddComponent<BoxCollider>()->SetCenter(InRows(i, 0.01f, 0));
        }
        heap->AddComponent<Rigidbody>();
        for (int step = 0; step < 5; ++step) world.Step(StepTime);
        Destroy(heap);
        world.Step(StepTime);
    });
    state.SetComplexityN(count);
}

BENCHMARK(PhysicsStepOfTriggersAndFallingBoxes)->Unit(benchmark::kMillisecond);
BENCHMARK(PhysicsStepAmongRestingColliders)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(PhysicsBuildAndDestroy)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(PhysicsFirstStepOfTriggersSideBySide)->Arg(4000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(PhysicsOneObjectOfManyBoxes)->Arg(4000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
}  // namespace bench
