#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/log.h"

namespace engine {

/// The moments of a frame at which systems work, in order. World::Step shows where the hooks fall between them.
enum class Phase { Input, DeviceMessages, PhysicsStep, Pointer, Tweens, Animation, Particles, Drawing };

/// A part of the engine of which a world has one. It is made on first use and lasts until the world's objects are gone.
class System {
public:
    virtual ~System() = default;

    virtual void Run(Phase) {}
    /// Runs after the components have heard of it.
    virtual void WhenApplicationPaused(bool /*isPaused*/) {}
    /// Runs after the last object has been destroyed.
    virtual void AfterQuit() {}
};

/// What a world is given from outside.
struct WorldOptions {
    /// Where "@folder/name" is looked for, in this order.
    std::vector<std::string> ContentFolders;
    /// Holds the store. Empty keeps the store in memory.
    std::string DataFolder;
    uint64_t Seed = 0;
    Vector2Int ScreenSize{540, 960};
    /// Receives the log in place of standard error.
    std::function<void(const LogEntry&)> LogSink;
};

/// One run of the game: its scene, clocks, store and class-level variables. There is one world at a time.
class World {
public:
    explicit World(WorldOptions options = {});
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    static bool Exists();
    static World& Current();

    const WorldOptions& Options() const { return _options; }

    /// Runs one frame that took `realSeconds`.
    void Step(double realSeconds);

    /// The application went to the background or came back.
    void SetApplicationPaused(bool isPaused);

    /// Asks the player to quit after this frame.
    void RequestQuit() { _isQuitRequested = true; }
    bool IsQuitRequested() const { return _isQuitRequested; }
    /// Runs the quit hooks, destroys every object and saves. The destructor does it if nobody has.
    void Quit();

    /// How many exceptions have escaped from game code.
    int CaughtErrorCount() const { return _caughtErrorCount; }

    /// The world's system of that class, if it has been made.
    template <class S>
    static inline S* SystemIfMade = nullptr;

    template <class S>
    S& MakeSystem() {
        auto system = std::make_unique<S>();
        SystemIfMade<S> = system.get();
        _systems.push_back({std::move(system), [] { SystemIfMade<S> = nullptr; }});
        return *SystemIfMade<S>;
    }

private:
    friend class Log;

    /// A system, and how to clear its look-up when it goes.
    struct OwnedSystem {
        std::unique_ptr<System> Instance;
        void (*Forget)();
    };

    void RunPhase(Phase phase);
    void ForEachSystem(const std::function<void(System&)>& action);

    WorldOptions _options;
    std::vector<OwnedSystem> _systems;
    int _caughtErrorCount = 0;
    bool _isPaused = false;
    bool _isQuitRequested = false;
    bool _isQuitting = false;
};

/// The current world's system of class `S`. A system that needs another in its destructor gets it in its constructor.
template <class S>
S& GetSystem() {
    return World::SystemIfMade<S> ? *World::SystemIfMade<S> : World::Current().MakeSystem<S>();
}

}  // namespace engine
