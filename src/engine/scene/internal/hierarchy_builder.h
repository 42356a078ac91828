#pragma once

#include "engine/scene/internal/content_library.h"

namespace engine {

/// Builds dormant objects from documents in two passes: first every object and component, then their fields, so that
/// a path may point anywhere. What it has built is destroyed unless Finish succeeds.
class HierarchyBuilder {
public:
    HierarchyBuilder() = default;
    HierarchyBuilder(const HierarchyBuilder&) = delete;
    HierarchyBuilder& operator=(const HierarchyBuilder&) = delete;
    ~HierarchyBuilder();

    void BuildScene(const Document& document);
    SceneObject& BuildTemplate(const std::string& name, const Document& document);
    /// Fills the fields and hands over the top objects.
    std::vector<SceneObject*> Finish();

private:
    /// Where a record stands: what its "/" means, and how errors name the place.
    struct Origin {
        const Document* Source = nullptr;
        /// The object that the file's own root record became; null in a scene file.
        SceneObject* TemplateRoot = nullptr;
        /// The object whose record it is or stands in; null until that object exists.
        const SceneObject* Near = nullptr;
        /// The name of the object, yet to be made under `Near`, whose record it is; null once that object is `Near`.
        const std::string* Unmade = nullptr;
    };

    /// A record whose entries are still to be written into a component.
    struct Pending {
        Component* Target;
        const Value* Fields;
        Origin From;
    };

    /// One of the records that make up an object: its own, its template's, that template's template's...
    struct Layer {
        const Value* Record;
        const Document* Source;
        bool IsFileRoot;
    };

    SceneObject& BuildObject(Layer own, Origin outer, SceneObject* parent);
    std::vector<Layer> GatherLayers(Layer own, const Origin& outer);
    /// The root layer of the template that `reference` names, which must not be one being expanded.
    Layer OpenTemplate(const Value& reference);
    void ApplyLayer(SceneObject& object, const Value& record, const Origin& origin);
    void AddComponent(SceneObject& object, const Value& record, const Origin& origin);
    void ApplyOverride(SceneObject& instance, const std::string& path, const Value& fields, const Origin& origin);
    void Fill(const Pending& pending) const;

    template <class Action>
    static void Attributed(const Origin& origin, Action action);
    /// The object's path as its own file would write it; empty for the file's root.
    static std::string PlaceOf(const Origin& origin);

    std::vector<SceneObject*> _tops;
    std::vector<Component*> _components;
    std::vector<Pending> _pending;
    /// The template files that are being expanded, outermost first.
    std::vector<const Document*> _expanding;
    int _depth = 0;
    int _objectCount = 0;
};

}  // namespace engine
