/*
 * Makes a real instance of a class, writes its fields back out as JSON and keeps the texts per
 * class, so that a default is what loading yields rather than what a declaration says. `Of` reads
 * from `ShownOf`, which calls `Made` once with an empty record and then overlays what is shown
 * differently. Classes that cannot be made go through `AgreedOf`, which asks `Of` about the
 * classes based on them. `Check` feeds the shown texts back into `Made` and compares the outcome
 * with the first instance.
 */
#include "defaults.h"

#include <set>

#include "engine/reflect/json.h"
#include "engine/scene/scenes.h"

namespace reference {
namespace {

using engine::ClassInfo;
using engine::Member;
using engine::Value;

/// How the reference writes a reference that the loader points at the holder's own.
const std::string HoldersOwn = "\".\"";

bool IsComponent(const ClassInfo& described) {
    return described.IsA(engine::Component::StaticClass());
}

/// A class of component for the holder to carry, so that an own reference to a `wanted` finds one; null when the
/// holder has one anyway.
const ClassInfo* StandInFor(const ClassInfo& wanted, const ClassInfo& holderClass) {
    const bool isEverywhere =
        &wanted == &engine::SceneObject::StaticClass() || &wanted == &engine::Transform::StaticClass();
    if (isEverywhere || holderClass.IsA(wanted) || !IsComponent(wanted)) return nullptr;
    if (!wanted.IsAbstract()) return &wanted;
    // An abstract class cannot be a component itself, so the first concrete class based on it, in
    // the order of `All()`, takes its place.
    for (const ClassInfo* other : ClassInfo::All()) {
        if (other->IsA(wanted) && !other->IsAbstract()) return other;
    }
    // With no concrete class to carry, the caller adds nothing for this reference.
    return nullptr;
}

/// An inactive object with the component, given `given`, and what the component's own references look for.
Value HolderOf(const ClassInfo& described, Value::Record given) {
    given.emplace(given.begin(), "class", described.Name());
    Value::List components{std::move(given)};
    std::set<const ClassInfo*> added;
    for (const Member* field : FileFieldsOf(described)) {
        if (field->Default == engine::DefaultTarget::None) continue;
        const ClassInfo* standIn = StandInFor(field->FieldType->TargetClass(), described);
        if (standIn && added.insert(standIn).second) components.emplace_back(Value::Record{{"class", standIn->Name()}});
    }
    return Value::Record{{"name", described.Name()}, {"active", false}, {"components", std::move(components)}};
}

// `self` must be the pointer that `SelfOf` gives for an instance of `described`, since each field
// is located from it. Values become JSON text here, which lets `Check` compare them as strings.
std::map<std::string, std::string, std::less<>> WrittenFields(const ClassInfo& described, void* self) {
    std::map<std::string, std::string, std::less<>> written;
    for (const Member* field : FileFieldsOf(described)) {
        written[field->Name] = engine::ToJson(field->FieldType->Write(field->LocateField(self)));
    }
    return written;
}

/// The fields of a new instance, once a file has given it `given`.
std::map<std::string, std::string, std::less<>> Made(const ClassInfo& described, const Value::Record& given) {
    // A struct is made by normalizing the record, with no object behind it, so its fields come
    // from the resulting record and not from `FileFieldsOf`.
    if (const engine::Type* type = described.StructType()) {
        const Value made = type->Normalize(given, engine::PathResolver());
        std::map<std::string, std::string, std::less<>> written;
        for (const auto& [name, value] : made.AsRecord()) written[name] = engine::ToJson(value);
        return written;
    }
    if (!IsComponent(described)) {
        const auto instance = described.Create<engine::Described>();
        described.ReadFields(engine::SelfOf(*instance), given, engine::PathResolver());
        return WrittenFields(described, engine::SelfOf(*instance));
    }
    // A component goes through scene text, so its values and its own references are resolved by
    // the scene loader.
    const std::string scene = engine::ToJson(Value::Record{{"objects", Value::List{HolderOf(described, given)}}});
    const engine::Ref<engine::SceneObject> holder = engine::Scenes::AddFromText(scene).at(0);
    // The fields are read from the live component, so this has to come before the holder is
    // destroyed.
    auto written = WrittenFields(described, engine::SelfOf(*holder->FindComponent(described)));
    engine::DestroyImmediate(holder);
    return written;
}

}  // namespace

std::vector<const Member*> FileFieldsOf(const ClassInfo& described) {
    std::vector<const Member*> fields;
    for (const Member* field : described.Fields()) {
        if (!field->FieldType->IsEvent) fields.push_back(field);
    }
    return fields;
}

const std::string& Defaults::Of(const ClassInfo& described, const Member& field) {
    static const std::string none;
    // Structs skip this branch even when abstract, because `Made` needs only their type.
    if (described.IsAbstract() && !described.StructType()) {
        const auto key = std::pair(&described, &field);
        const auto agreed = _agreed.find(key);
        return agreed != _agreed.end() ? agreed->second : _agreed[key] = AgreedOf(described, field);
    }
    const Fields& shown = ShownOf(described).Shown;
    const auto found = shown.find(field.Name);
    // A class that failed to be made has nothing in `Shown`, so it ends here too. `none` is static
    // because a reference to it is returned.
    return found == shown.end() ? none : found->second;
}

std::vector<std::string> Defaults::Check() {
    std::vector<std::string> faults;
    std::vector<const ClassInfo*> described = ClassInfo::All();
    const std::vector<const ClassInfo*> structs = ClassInfo::AllStructs();
    described.insert(described.end(), structs.begin(), structs.end());
    for (const ClassInfo* info : described) {
        if (info->IsAbstract() && !info->StructType()) continue;
        const std::vector<std::string> found = Check(*info);
        faults.insert(faults.end(), found.begin(), found.end());
    }
    return faults;
}

std::vector<std::string> Defaults::Check(const ClassInfo& described) {
    const Instance& instance = ShownOf(described);
    if (!instance.Failure.empty()) return {described.Name() + " cannot be made: " + instance.Failure};
    Value::Record given;
    for (const Member* field : FileFieldsOf(described)) {
        given.emplace_back(field->Name, engine::ParseJson(instance.Shown.at(field->Name)));
    }
    Fields readBack;
    try {
        readBack = Made(described, given);
    } catch (const std::exception& error) {
        return {described.Name() + ": its defaults, written as shown, do not read: " + error.what()};
    }
    std::vector<std::string> faults;
    for (const auto& [name, made] : instance.Made) {
        // The comparison is with `Made`, not `Shown`: a reference shown as "." reads back as
        // whatever the loader resolved it to. A name missing from `readBack` counts as empty text
        // and is reported as a difference.
        if (readBack[name] == made) continue;
        faults.push_back(engine::Format("{0}.{1}: shown as {2}, it reads back as {3} where a new instance has {4}",
                                        described.Name(), name, instance.Shown.at(name), readBack[name], made));
    }
    return faults;
}

const Defaults::Instance& Defaults::ShownOf(const ClassInfo& described) {
    const auto known = _instances.find(&described);
    if (known != _instances.end()) return known->second;
    // The entry is stored before the attempt, so a failure is remembered as well and the class is
    // not tried again. References to entries stay valid as the map grows.
    Instance& instance = _instances[&described];
    try {
        instance.Made = Made(described, {});
    } catch (const std::exception& error) {
        instance.Failure = error.what();
        return instance;
    }
    instance.Shown = instance.Made;
    for (const Member* member : described.Members()) {
        if (member->Default != engine::DefaultTarget::None) instance.Shown[member->Name] = HoldersOwn;
        // Class-level fields have no instance, hence the null pointer. Members without a field
        // type are passed over.
        if (member->IsStatic && member->FieldType && !member->FieldType->IsEvent) {
            instance.Shown[member->Name] = engine::ToJson(member->FieldType->Write(member->LocateField(nullptr)));
        }
    }
    return instance;
}

std::string Defaults::AgreedOf(const ClassInfo& described, const Member& field) {
    if (!described.Base()) return {};
    std::set<std::string> values;
    for (const ClassInfo* other : ClassInfo::All()) {
        // Concrete classes never lead `Of` back here, so the recursion ends after one step. Two
        // classes that both give `1` leave one value, which is shown; `1` and `2`, or `1` and an
        // empty text from a class that failed, leave two, and the result is empty.
        if (other->IsA(described) && !other->IsAbstract()) values.insert(Of(*other, field));
    }
    return values.size() == 1 ? *values.begin() : std::string();
}

}  // namespace reference
