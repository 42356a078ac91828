/*
 * Walks parsed records and makes one dormant object for each object record, merged with the
 * templates it names. BuildObject gathers these layers, creates the object, then applies them from
 * the innermost template outwards, recursing for children. Names, positions and the like are
 * written at once, while component fields join a queue that Finish works off in order once
 * everything exists. The list of files being expanded is shared by the whole recursion and catches
 * templates that contain themselves.
 */
#include "engine/scene/internal/hierarchy_builder.h"

#include "engine/reflect/text.h"
#include "engine/scene/internal/scene.h"
#include "engine/scene/layers.h"

namespace engine {
namespace {

// Templates within templates multiply; these bounds turn a runaway file into an error.
constexpr int DeepestHierarchy = 200;
constexpr int MostObjects = 500'000;

/// Writes one of the entries that describe the object itself.
void ReadObjectEntry(SceneObject& object, const std::string& key, const Value& value) {
    // Only these keys are open to data, whatever other members the class declares.
    constexpr std::string_view keys[] = {"name", "active", "tag", "layer", "position", "rotation", "scale"};
    if (std::ranges::find(keys, key) == std::end(keys)) throw DataError("an object has no such field");
    const Member& member = SceneObject::StaticClass().RequireMember(key);
    const Value checked = key == "layer" ? Layers::Read(value) : member.ValueType()->Normalize(value, Resolver());
    member.Set(SelfOf(object), checked);
}

/// The kind of transform that a record's components name, or null.
const ClassInfo* TransformClassIn(const Value& record) {
    // This looks ahead, before the object exists, so entries it cannot make out are passed over
    // here; AddComponent meets the same records later.
    const Value* components = record.Find("components");
    if (!components || !components->IsList()) return nullptr;
    for (const Value& component : components->AsList()) {
        const Value* name = component.Find("class");
        const ClassInfo* info = name && name->IsText() ? ClassInfo::Find(name->AsText()) : nullptr;
        if (info && info->IsA(Transform::StaticClass())) return info;
    }
    return nullptr;
}

/// The object's path as its own file would write it.
std::string PathInFile(const SceneObject& object, const SceneObject* templateRoot) {
    // The climb ends at the template's root, which adds nothing: B under the root A gives "/B".
    // With a null root it runs to the top and gives "/A/B".
    if (&object == templateRoot) return "";
    const Ref<Transform> parent = object.GetTransform().Parent();
    return (parent ? PathInFile(parent->GetSceneObject(), templateRoot) : "") + "/" + object.Name();
}

}  // namespace

/// Runs `action`; an error from it learns the file and the object.
template <class Action>
void HierarchyBuilder::Attributed(const Origin& origin, Action action) {
    try {
        action();
    } catch (const ContentError&) {
        // This error already names the file it arose in, perhaps a template deeper than `origin`,
        // so it passes unchanged.
        throw;
    } catch (const Error& error) {
        const std::string path = Shown(PlaceOf(origin), LongestPath);
        throw ContentError(origin.Source->File, (path.empty() ? "" : path + ": ") + error.what());
    }
}

std::string HierarchyBuilder::PlaceOf(const Origin& origin) {
    const std::string path = origin.Near ? PathInFile(*origin.Near, origin.TemplateRoot) : "";
    return origin.Unmade ? path + "/" + *origin.Unmade : path;
}

HierarchyBuilder::~HierarchyBuilder() {
    // Finish empties the list only after its last fill, so a throw before that leaves the
    // half-built objects here to be destroyed.
    for (SceneObject* top : _tops) GetSystem<Scene>().DestroyNow(*top);
}

void HierarchyBuilder::BuildScene(const Document& document) {
    // With no template root, absolute paths in a scene are looked up among `_tops`.
    const Origin origin{&document};
    Attributed(origin, [&] {
        const Value& objects = document.Root.At("objects");
        for (const auto& [key, value] : document.Root.AsRecord()) {
            if (key != "objects") throw DataError(Format("a scene has no field {0}", Quoted(key)));
        }
        ReadWithin("objects", [&] {
            ReadEach(objects, [&](const Value& record) { BuildObject({&record, &document, false}, origin, nullptr); });
        });
    });
}

SceneObject& HierarchyBuilder::BuildTemplate(const std::string& name, const Document& document) {
    const Origin origin{&document};
    // The file counts as being expanded from the start, so a template that leads back to itself is
    // refused by OpenTemplate.
    _expanding.push_back(&document);
    Attributed(origin, [&] { BuildObject({&document.Root, &document, true}, origin, nullptr); });
    SceneObject& root = *_tops.back();
    // "folder/name" gives "name". Without a slash rfind returns npos, and adding 1 wraps to 0,
    // which keeps the whole name.
    if (root.Name().empty()) root.SetName(name.substr(name.rfind('/') + 1));
    GetSystem<Scene>().NameTemplate(root, name);
    return root;
}

std::vector<SceneObject*> HierarchyBuilder::Finish() {
    // Own references come first, so the queued records have the last word. Among those, a
    // template's record was queued before the ones that refine it, so the outermost write to a
    // field wins.
    for (Component* component : _components) Scene::FillOwnReferences(*component);
    for (const Pending& pending : _pending) Attributed(pending.From, [&] { Fill(pending); });
    return std::exchange(_tops, {});
}

SceneObject& HierarchyBuilder::BuildObject(Layer own, Origin outer, SceneObject* parent) {
    if (++_depth > DeepestHierarchy) throw DataError("objects are nested too deep");
    if (++_objectCount > MostObjects) throw DataError("there are too many objects");
    // If a record uses @a, whose root uses @b, gathering adds a and b here and yields the layers
    // b, a, own. Each template layer is popped once applied, so the list is back at this size when
    // the object is done.
    const size_t outerExpansions = _expanding.size();
    const std::vector<Layer> layers = GatherLayers(own, outer);

    const ClassInfo* transformClass = &Transform::StaticClass();
    std::string name;
    for (const Layer& layer : layers) {
        const ClassInfo* named = TransformClassIn(*layer.Record);
        // A layer can only narrow the class: one that names a base of the class chosen so far
        // changes nothing.
        if (named && named->IsA(*transformClass)) transformClass = named;
        if (const Value* given = layer.Record->Find("name"); given && given->IsText()) name = given->AsText();
    }
    SceneObject& object = GetSystem<Scene>().CreateDormant(name, parent, *transformClass);
    if (!parent) _tops.push_back(&object);

    for (const Layer& layer : layers) {
        // One object can have several origins: in a template's layer "/" means this object, in its
        // own record it keeps the meaning of the surrounding file.
        const Origin origin{layer.Source, layer.IsFileRoot ? &object : outer.TemplateRoot, &object};
        // An earlier layer may just have written its own name. With template "Enemy" and own
        // record "Boss", this restores "Boss" before the own record is applied, so errors there
        // show the final name.
        object.SetName(name);
        Attributed(origin, [&] { ApplyLayer(object, *layer.Record, origin); });
        // The next layer may use this one's template again, among its own children.
        if (_expanding.size() > outerExpansions) _expanding.pop_back();
    }
    --_depth;
    return object;
}

/// Innermost template first, the object's own record last.
std::vector<HierarchyBuilder::Layer> HierarchyBuilder::GatherLayers(Layer own, const Origin& outer) {
    if (!own.Record->IsRecord()) own.Record->ThrowExpected("an object");
    // The object is made once its layers are known, so an error in its own record's template names it by that name.
    const Value* givenName = own.Record->Find("name");
    const std::string ownName = givenName && givenName->IsText() ? givenName->AsText() : "";
    Origin ownPlace = outer;
    // This points at a local string, so `ownPlace` must not outlive this function.
    if (!own.IsFileRoot) ownPlace.Unmade = &ownName;

    std::vector<Layer> layers{own};
    // Each template goes to the front, so the next turn follows that template's own reference. The
    // loop ends because OpenTemplate refuses a file that is already being expanded.
    while (const Value* reference = layers.front().Record->Find("template")) {
        const Origin origin = layers.size() == 1 ? ownPlace : Origin{layers.front().Source};
        Attributed(origin,
                   [&] { ReadWithin("template", [&] { layers.insert(layers.begin(), OpenTemplate(*reference)); }); });
    }
    return layers;
}

HierarchyBuilder::Layer HierarchyBuilder::OpenTemplate(const Value& reference) {
    if (!reference.IsText() || !reference.AsText().starts_with('@')) {
        reference.ThrowExpected("a template such as \"@folder/name\"");
    }
    const Document& document = GetSystem<ContentLibrary>().Open(reference.AsText().substr(1));
    // The library keeps one Document for each file path, so comparing addresses is enough.
    if (std::ranges::find(_expanding, &document) != _expanding.end()) {
        throw DataError(Format("the template {0} contains itself", Quoted(reference.AsText())));
    }
    _expanding.push_back(&document);
    return {&document.Root, &document, true};
}

void HierarchyBuilder::ApplyLayer(SceneObject& object, const Value& record, const Origin& origin) {
    for (const auto& entry : record.AsRecord()) {
        const std::string& key = entry.first;
        const Value& value = entry.second;
        ReadWithin(KeyStep(key), [&] {
            if (key == "components") {
                ReadEach(value, [&](const Value& component) { AddComponent(object, component, origin); });
            } else if (key == "children") {
                ReadEach(value, [&](const Value& child) {
                    BuildObject({&child, origin.Source, false}, origin, &object);
                });
            } else if (key != "template" && key != "overrides") {
                ReadObjectEntry(object, key, value);
            }
        });
    }
    // Overrides wait until the other entries are done, wherever they stand in the record, since
    // their targets may be children that this layer adds.
    const Value* overrides = record.Find("overrides");
    if (!overrides) return;
    ReadWithin("overrides", [&] {
        for (const auto& entry : overrides->AsRecord()) {
            ReadWithin(KeyStep(entry.first), [&] { ApplyOverride(object, entry.first, entry.second, origin); });
        }
    });
}

void HierarchyBuilder::AddComponent(SceneObject& object, const Value& record, const Origin& origin) {
    const ClassInfo& info = ClassNamedIn(record, Component::StaticClass());
    const bool isTransform = info.IsA(Transform::StaticClass());
    // The transform was made with the object, in the class BuildObject chose, so its record only
    // supplies fields.
    Component& component = isTransform ? object.GetTransform() : Scene::AttachDormant(object, info);
    if (!isTransform) _components.push_back(&component);
    _pending.push_back({&component, &record, origin});
}

void HierarchyBuilder::ApplyOverride(SceneObject& instance, const std::string& path, const Value& fields,
                                     const Origin& origin) {
    if (path.starts_with('@') || path.starts_with("..")) throw DataError("an override stays inside its own object");
    // Unlike paths in fields, this one is resolved during the first pass, so its target must exist
    // by now. Both "/A" and "./A" start at the instance.
    Object& target = DocumentResolver(&instance, &instance, {}).Resolve(path);
    if (auto* component = CastTo<Component>(&target)) {
        // Queued behind the component's own record, the override wins. It keeps the template root
        // of the file that wrote it, so "/" in its values has that file's meaning, while relative
        // paths start at the component's object.
        _pending.push_back({component, &fields, {origin.Source, origin.TemplateRoot, &component->GetSceneObject()}});
        return;
    }
    for (const auto& entry : fields.AsRecord()) {
        ReadWithin(KeyStep(entry.first),
                   [&] { ReadObjectEntry(static_cast<SceneObject&>(target), entry.first, entry.second); });
    }
}

void HierarchyBuilder::Fill(const Pending& pending) const {
    Component& component = *pending.Target;
    // The resolver only views `_tops`, so filling has to happen before Finish hands the list over.
    const DocumentResolver resolver(&component.GetSceneObject(), pending.From.TemplateRoot, _tops);
    const ClassInfo& info = component.GetClass();
    ReadWithin(info.Name(), [&] { info.ReadFields(SelfOf(component), *pending.Fields, resolver); });
}

}  // namespace engine
