/*
 * Holds the one current world, runs its frames and takes it down again. Step moves the clock on,
 * then alternates system phases, component hooks and waiting routines in a fixed order. Systems
 * join the list as they are first asked for; phases visit them in that order and the destructor
 * removes them in reverse.
 */
#include "engine/scene/world.h"

#include "engine/math/random.h"
#include "engine/scene/internal/asset_table.h"
#include "engine/scene/internal/clock.h"
#include "engine/scene/internal/delayed_calls.h"
#include "engine/scene/internal/hook_rounds.h"
#include "engine/scene/internal/routine_scheduler.h"
#include "engine/scene/internal/scene.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

World* current = nullptr;

}  // namespace

World::World(WorldOptions options) : _options(std::move(options)) {
    // Throws before `current` is touched, so a failed second world leaves the first in place; its
    // destructor does not run.
    if (current) throw Error("there is a world already");
    current = this;
    PerWorldBase::ResetAll();
    Random::Source() = RandomSource(_options.Seed);
}

World::~World() {
    Quit();
    PerWorldBase::ResetAll();
    GetSystem<AssetTable>().Clear();
    while (!_systems.empty()) {
        // Newest first: a system obtained in another's constructor is listed before it and so
        // outlives it. The entry leaves the list and its look-up is cleared before `last` goes out
        // of scope and destroys the system.
        OwnedSystem last = std::move(_systems.back());
        _systems.pop_back();
        last.Forget();
    }
    current = nullptr;
}

bool World::Exists() {
    return current != nullptr;
}

World& World::Current() {
    if (!current) throw Error("there is no world");
    return *current;
}

void World::Step(double realSeconds) {
    auto& clock = GetSystem<Clock>();
    auto& hooks = GetSystem<HookRounds>();
    auto& routines = GetSystem<RoutineScheduler>();

    clock.BeginFrame(realSeconds);
    RunPhase(Phase::Input);
    RunPhase(Phase::DeviceMessages);
    // May run no step or several. With steps of 0.02, a scaled frame of 0.05 from a level start
    // runs two and carries 0.01 over.
    while (clock.NextPhysicsStep()) {
        hooks.RunRound(Hook::EachPhysicsStep);
        RunPhase(Phase::PhysicsStep);
        routines.Resume(Wait::Moment::AfterPhysicsStep);
    }
    RunPhase(Phase::Pointer);
    hooks.RunRound(Hook::EachFrame);
    routines.Resume(Wait::Moment::MidFrame);
    GetSystem<DelayedCalls>().RunDue();
    RunPhase(Phase::Tweens);
    RunPhase(Phase::Animation);
    hooks.RunRound(Hook::AfterFrame);
    RunPhase(Phase::Particles);
    hooks.RunRound(Hook::EachImmediatePass);
    routines.Resume(Wait::Moment::EndOfFrame);
    GetSystem<PendingSceneLoad>().FinishIfAllowed();
    GetSystem<Scene>().EndFrame();
    RunPhase(Phase::Drawing);
}

void World::SetApplicationPaused(bool isPaused) {
    if (std::exchange(_isPaused, isPaused) == isPaused) return;
    GetSystem<Scene>().AnnouncePause(isPaused);
    ForEachSystem([&](System& system) { system.WhenApplicationPaused(isPaused); });
}

void World::Quit() {
    // Set before any hook runs, so a quit hook that calls Quit again, or the destructor later,
    // returns at once.
    if (std::exchange(_isQuitting, true)) return;
    GetSystem<Scene>().Quit();
    ForEachSystem([](System& system) { system.AfterQuit(); });
}

void World::RunPhase(Phase phase) {
    // Input comes first, so that a component's first hook already sees this frame's.
    if (phase != Phase::Input) GetSystem<HookRounds>().RunFirstFrameHooks();
    ForEachSystem([&](System& system) { system.Run(phase); });
}

// A system made during the walk is appended and visited in the same pass. Growth of the list moves
// the owning pointers, not the systems, so the reference in use stays valid.
void World::ForEachSystem(const std::function<void(System&)>& action) {
    // By index: a system may be made meanwhile.
    for (size_t i = 0; i < _systems.size(); ++i) Guarded(nullptr, "The engine", [&] { action(*_systems[i].Instance); });
}

}  // namespace engine
