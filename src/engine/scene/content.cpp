/*
 * Finds content by name and scene objects by path. Resolve cuts a path at its first #;
 * ResolveObject loads the part before it as content or walks it through the hierarchy, and
 * PickComponent chooses by the part after it. Relative paths start at _holder. While walking, a
 * missing object is a null pointer, which becomes a DataError at the end.
 */
#include "engine/scene/content.h"

#include "engine/reflect/text.h"
#include "engine/scene/internal/content_library.h"
#include "engine/scene/internal/scene.h"

namespace engine {
namespace {

bool IsRelativeStep(const std::string& step) {
    return step == "." || step == "..";
}

SceneObject* Follow(SceneObject& from, const std::string& step) {
    if (step == ".") return &from;
    const Ref<Transform> next = step == ".." ? from.GetTransform().Parent() : from.GetTransform().Find(step);
    return next ? &next->GetSceneObject() : nullptr;
}

/// `selector` is "Class" or "Class:index".
Object& PickComponent(Object& named, std::string_view selector) {
    const size_t colon = selector.find(':');
    const ClassInfo& wanted = ClassInfo::Require(selector.substr(0, colon), Object::StaticClass());
    // "Light:2" gives the class Light and index 2; plain "Light" gives index 0.
    const int index = colon == std::string_view::npos ? 0 : ParseInt(selector.substr(colon + 1));
    const auto* object = CastTo<SceneObject>(&named);
    // Index 0 goes through FindAs, so that an asset can answer as another class, as a texture does
    // for a sprite. Other indices count only on a scene object and are ignored elsewhere. Anything
    // below -1 is passed as -1.
    Object* found = object && index != 0 ? object->FindComponent(wanted, std::max(index, -1)) : named.FindAs(wanted);
    if (!found) throw DataError(Format("{0} has no {1}", Shown(named.Path(), LongestPath), selector));
    return *found;
}

}  // namespace

Object& Content::Load(std::string_view name, const ClassInfo& wanted) {
    const Ref<Object> loaded = GetSystem<ContentLibrary>().Load(name);
    return *detail::ReadReference(loaded, wanted, Resolver());
}

bool Content::Exists(std::string_view name) {
    return GetSystem<ContentLibrary>().Locate(name).has_value();
}

std::vector<Ref<TextAsset>> Content::LoadAllTexts(std::string_view folder) {
    const auto& library = GetSystem<ContentLibrary>();
    std::vector<Ref<TextAsset>> texts;
    for (const std::string& name : library.ListTexts(folder)) {
        // The try is inside the loop, so one unreadable text costs only itself.
        try {
            texts.push_back(library.ReadText(name));
        } catch (const Error& error) {
            Log::Warning(Format("The text {0} is skipped: {1}", Quoted(name + ".txt"), error.what()));
        }
    }
    return texts;
}

Object& PathResolver::Resolve(std::string_view path) const {
    const size_t hash = path.find('#');
    if (hash == std::string_view::npos) return ResolveObject(path);
    // An empty part before the # means the holder, so "#Light" equals ".#Light". "/Door#Light:1"
    // splits into "/Door" and "Light:1".
    return PickComponent(ResolveObject(hash == 0 ? "." : path.substr(0, hash)), path.substr(hash + 1));
}

Object& PathResolver::ResolveObject(std::string_view path) const {
    if (path.starts_with('@')) return GetSystem<ContentLibrary>().Load(path.substr(1));

    const bool isAbsolute = path.starts_with('/');
    std::vector<std::string> steps = Split(path, '/');
    // A slash after "." or ".." names the same object: "./#Class" is ".#Class". After a name, an empty step is still
    // an object without a name, as its path shows it.
    if (steps.size() > 1 && steps.back().empty() && IsRelativeStep(steps.end()[-2])) steps.pop_back();
    if (!isAbsolute && !IsRelativeStep(steps[0])) {
        throw DataError(Format("{0} is not a path: one begins with /, ., # or @", Quoted(path)));
    }
    // "/A/B" splits into an empty step, "A" and "B", so the top object is step 1 and the walk goes
    // on at step 2. A relative path walks from step 0. Without a holder the loop does not run and
    // the error below follows.
    SceneObject* object = isAbsolute ? FindTop(steps[1]) : _holder;
    for (size_t i = isAbsolute ? 2 : 0; object && i < steps.size(); ++i) {
        // Top objects have no parent, so ".." with a step after it leads to another top: from a
        // top object, "../Lamp" finds the top named Lamp and uses up both steps. A final ".."
        // there goes to Follow, finds nothing and ends in the error.
        const bool stepsToOtherTop = steps[i] == ".." && !object->GetTransform().Parent() && i + 1 < steps.size();
        object = stepsToOtherTop ? FindTop(steps[++i]) : Follow(*object, steps[i]);
    }
    if (!object) throw DataError(Format("there is no object at {0}", Quoted(path)));
    return *object;
}

Object& PathResolver::ReadInlineAsset(const Value& record, const ClassInfo& wanted) const {
    // Only assets can be written out in place; for any other class the record is refused, since a
    // path is needed.
    if (!wanted.IsA(Asset::StaticClass())) record.ThrowExpected("a path to a " + wanted.Name());
    Asset& asset = AdoptAsset(ClassNamedIn(record, wanted).Create<Asset>());
    FillAsset(asset, record, *this);
    return asset;
}

// Serves the first step of an absolute path and the step from one top to another; ResolveObject
// tests the result for null.
SceneObject* PathResolver::FindTop(std::string_view name) const {
    return GetSystem<Scene>().Tops().FindNamed(name);
}

}  // namespace engine
