#include "engine/physics2d/collision_2d.h"
#include "support/bench_world.h"

namespace bench {
namespace {

using namespace engine;

constexpr float StepTime = 0.02f;

template <class Area>
Ref<SceneObject> Put(Vector2 position, Ref<Transform> parent = {}) {
    const auto object = SceneObject::Create("Thing", parent);
    object->GetTransform().SetPosition({position.x, position.y, 0});
    object->AddComponent<Area>();
    return object;
}

/// Triggers without bodies side by side in a row, each overlapping most of the others, and a dynamic body among
/// them: built, stepped once, destroyed.
void Physics2DFirstStepOfTriggersSideBySide(benchmark::State& state) {
    World world(DefaultOptions());
    const int64_t count = state.range();
    Measure(state, [&] {
        const auto level = SceneObject::Create("Level");
        const auto runner = Put<CircleCollider2D>({0, -0.5f}, level->GetTransform());
        runner->AddComponent<Rigidbody2D>([](Rigidbody2D& body) {
            body.SetBodyType(RigidbodyType2D::Dynamic);
            body.GravityScale = 0;
        });
        for (int64_t i = 0; i < count; ++i) {
            const float across = static_cast<float>(i) / static_cast<float>(count) * 4.4f - 2.2f;
            Put<CircleCollider2D>({across, 0}, level->GetTransform())->GetComponent<Collider2D>()->SetIsTrigger(true);
        }
        world.Step(StepTime);
        Destroy(level);
        world.Step(StepTime);
    });
    state.SetComplexityN(count);
}

/// One dynamic body made of many overlapping boxes, dropped on the ground: built, stepped and destroyed.
void Physics2DOneObjectOfManyBoxes(benchmark::State& state) {
    World world(DefaultOptions());
    Put<BoxCollider2D>({0, -0.5f})->GetComponent<BoxCollider2D>()->SetSize({200, 1});
    const int64_t count = state.range();
    Measure(state, [&] {
        const auto heap = SceneObject::Create("Heap");
        heap->GetTransform().SetPosition({0, 1, 0});
        for (int64_t i = 0; i < count; ++i) {
            const Vector2 offset{static_cast<float>(i % 20) * 0.01f, static_cast<float>(i / 20) * 0.01f};
            heap->AddComponent<BoxCollider2D>()->SetOffset(offset);
        }
        heap->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Dynamic);
        for (int step = 0; step < 5; ++step) world.Step(StepTime);
        Destroy(heap);
        world.Step(StepTime);
    });
    state.SetComplexityN(count);
}

/// Dynamic discs apart from each other, each an object of its own with a body: built, stepped once and destroyed.
void Physics2DBodiesApart(benchmark::State& state) {
    World world(DefaultOptions());
    const int64_t count = state.range();
    Measure(state, [&] {
        const auto level = SceneObject::Create("Level");
        for (int64_t i = 0; i < count; ++i) {
            const Vector2 place{static_cast<float>(i % 100) * 2, static_cast<float>(i / 100) * 2};
            Put<CircleCollider2D>(place, level->GetTransform())
                ->AddComponent<Rigidbody2D>()
                ->SetBodyType(RigidbodyType2D::Dynamic);
        }
        world.Step(StepTime);
        Destroy(level);
        world.Step(StepTime);
    });
    state.SetComplexityN(count);
}

BENCHMARK(Physics2DFirstStepOfTriggersSideBySide)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(Physics2DOneObjectOfManyBoxes)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(Physics2DBodiesApart)->Arg(4000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
}  // namespace bench
