#pragma once

#include <map>
#include <source_location>
#include <unordered_map>

#include "core/services/singleton_mono.h"

namespace vantric {

/// The port toolkit's pool, apart from the framework's. It files returned objects by name, and empties itself now and
/// then. In a scene without one, getting instantiates and returning destroys.
class ObjectPool : public SingletonMono<ObjectPool> {
public:
    using ObjectRef = engine::Ref<engine::SceneObject>;
    using ParentRef = engine::Ref<engine::Transform>;
#if defined(__cpp_lib_source_location)
    using Caller = std::source_location;
#else
    /// Where a call was written, for a library that has no std::source_location yet.
    struct Caller {
        const char* File = "";
        unsigned Line = 0;

        static constexpr Caller current(const char* file = __builtin_FILE(), unsigned line = __builtin_LINE()) {
            return {file, line};
        }
        constexpr const char* file_name() const { return File; }
        constexpr unsigned line() const { return Line; }
    };
#endif

    /// The parent of pooled objects; the pool's own transform unless set.
    ParentRef poolRoot;
    /// With more names than this in the pool, a returned object is destroyed.
    int capacity = 500;
    /// The seconds between clean-outs.
    float cleanDelayTime = 600;

    /// Returns an object, or a component's object. A second return is an error that names both callers.
    static void Put(engine::Ref<engine::SceneMember> member, Caller caller = Caller::current());
    /// The same after scaled seconds. It replaces an earlier wait.
    static void Put(engine::Ref<engine::SceneMember> member, float delayTime, Caller caller = Caller::current());

    /// A pooled object of the template's name, else a new copy. `T` is SceneObject, or a component of the template.
    template <class T>
    static engine::Ref<T> Get(engine::Ref<T> original, ParentRef parent = {}, bool worldPositionStays = false) {
        return PartOf<T>(GetObject(original->GetSceneObject(), parent, worldPositionStays));
    }

    template <class T>
    static engine::Ref<T> Get(engine::Ref<T> original, engine::Vector3 position, engine::Quaternion rotation,
                              ParentRef parent = {}, bool worldPositionStays = true) {
        return PartOf<T>(GetObjectAt(original->GetSceneObject(), position, rotation, parent, worldPositionStays));
    }

    static void SetActive(ObjectRef object, bool value);
    /// Destroys what is in the pool. Delayed returns go on.
    static void Clean();

private:
    template <class T>
    static engine::Ref<T> PartOf(ObjectRef object) {
        return static_cast<T*>(object->FindAs(T::StaticClass()));
    }
    static ObjectRef GetObject(ObjectRef original, ParentRef parent, bool worldPositionStays);
    static ObjectRef GetObjectAt(ObjectRef original, engine::Vector3 position, engine::Quaternion rotation,
                                 ParentRef parent, bool worldPositionStays);
    static bool HasRoom();
    static ObjectRef TakePooled(ObjectRef original);

    void WhenCreated() override;
    void File(ObjectRef object, Caller caller);
    void CancelDelayedPut(ObjectRef object);
    engine::Routine PutLaterCRT(ObjectRef object, float delayTime, Caller caller);
    engine::Routine CleanCRT();

    std::map<std::string, std::vector<ObjectRef>> pool;
    /// Who last returned each object, as "file:line".
    std::unordered_map<ObjectRef, std::string> putLog;
    std::unordered_map<ObjectRef, engine::RoutineHandle> _delayedPuts;

    ENGINE_CLASS(ObjectPool, engine::Component)
};

}  // namespace vantric
