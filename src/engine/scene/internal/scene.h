#pragma once

#include <unordered_map>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace engine {

/// Owns every scene object and carries out their lifetime: building, waking, activation and destruction.
///
/// An object is built dormant, outside the scene, where it gets no hook; a template stays there. Destruction kills
/// handles at once but frees memory only at the end of the frame, so no hook ever runs on a freed `this`.
class Scene : public System {
public:
    const SiblingList& Tops() const { return _tops; }

    SceneObject& CreateDormant(std::string name, SceneObject* parent, const ClassInfo& transformClass);
    static Component& AttachDormant(SceneObject& object, const ClassInfo& info) { return object.Attach(info); }
    /// A dormant copy, with inner references pointing into the copy.
    SceneObject& CopyDormant(const SceneObject& original);
    /// Points each field that its description marks so at the component's own object.
    static void FillOwnReferences(Component& component);

    bool IsDormantTop(const SceneObject& object) const { return object._siblings == &_dormant; }
    void NameTemplate(const SceneObject& top, std::string file) { _templateFiles[top] = std::move(file); }
    std::string FileOfTemplate(const SceneObject& top) const;

    /// Moves an object under `parent`, or to the scene's top, and runs no hook. Wake or FinishReparenting follows.
    void Place(SceneObject& object, SceneObject* parent);
    /// Runs the created hooks of all these new hierarchies, then their enabled hooks.
    void Wake(std::span<SceneObject* const> tops);
    void FinishReparenting(SceneObject& object);
    void UpdateActivity(SceneObject& object);
    void AssignSerial(Component& component) { component._serial = ++_lastSerial; }

    /// Whether some object, in the scene or in a template, holds a component of that class or of one derived from it.
    /// Without one, a search of the scene for the class finds nothing.
    bool MayHold(const ClassInfo& componentClass) const;
    /// Counts a component that an object is about to hold. Throwing, it may leave too high a count, never too low.
    void CountIn(const ClassInfo& componentClass);
    /// Counts a component that no object holds any more. It allocates nothing.
    void CountOut(const ClassInfo& componentClass);

    /// `target` is a scene object, a component or an asset.
    void DestroyLater(Object& target, float delay);
    void DestroyNow(Object& target);
    /// Destroys everything in the scene that is not marked to survive loads.
    void Unload() { DestroyTops(false); }
    void EndFrame();

    void AnnouncePause(bool isPaused);
    void Quit();

private:
    /// An object or component to destroy once the clock reaches its time, in seconds.
    struct Doomed {
        Ref<Object> Target;
        double Due = 0;
    };

    SceneObject& CopyHierarchy(const SceneObject& original, SceneObject* parent, Remap& remap);
    void CollectActivityChanges(SceneObject& object);
    /// Runs the hooks that are due on the components in `_changed` from `first` on, and takes them off it.
    void RunActivityHooks(size_t first);
    static void AnnounceReparenting(SceneObject& object);

    void DestroyTops(bool includesSurvivors);
    void DestroyObjects(const std::vector<Ref<SceneObject>>& objects);
    static void CollectDying(SceneObject& top, std::vector<Component*>& dying);
    static void RunLastHooks(std::span<Component* const> components);
    void Bury(SceneObject& object);
    void Bury(Component& component);
    std::vector<Ref<Component>> CreatedComponents(Inactive inactive) const;

    SiblingList _tops;
    SiblingList _dormant;
    std::unordered_map<Ref<SceneObject>, std::string> _templateFiles;
    uint64_t _lastSerial = 0;
    /// For each class that one has ever held, how many components of it or of a class derived from it the objects hold.
    std::unordered_map<const ClassInfo*, size_t> _heldOfClass;
    /// A stack shared by nested activations, so that switching an object allocates nothing.
    std::vector<Component*> _changed;
    std::vector<Doomed> _doomed;
    std::vector<std::unique_ptr<Object>> _graveyard;
};

}  // namespace engine
