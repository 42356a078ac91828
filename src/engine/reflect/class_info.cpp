/*
 * Builds the run-time description of a class and answers questions from it by name. The
 * constructor does the build in one pass: it extends the base's lineage, lets `describe` declare
 * members, pairs properties with setters, gathers inherited and own members, then enters a derived
 * class in a registry. Lookups, field reading, writing and copying, and the search for a held Ref
 * then walk the lists built there, reaching an instance through an untyped `self` and each
 * member's locator. Descriptions point into their bases, so a base must be built first and outlive
 * what derives from it.
 */
#include "engine/reflect/class_info.h"

#include <algorithm>
#include <map>

#include "engine/reflect/text.h"

namespace engine {
namespace {

// A local static is built on first use, so descriptions that are themselves statics can register
// in whatever order they are initialised. std::less<> lets Find look up a string_view without
// making a string.
std::map<std::string, const ClassInfo*, std::less<>>& Registry() {
    static std::map<std::string, const ClassInfo*, std::less<>> registry;
    return registry;
}

/// Two structs may share a name in different namespaces.
std::multimap<std::string, const ClassInfo*>& StructRegistry() {
    static std::multimap<std::string, const ClassInfo*> registry;
    return registry;
}

// Parameter lists are compared by the addresses of their Types, and a later overload with an equal
// list replaces the earlier one.
void AddOverload(std::vector<Operation>& overloads, const Operation& added) {
    std::erase_if(overloads,
                  [&](const Operation& old) { return std::ranges::equal(old.Parameters, added.Parameters); });
    overloads.push_back(added);
}

}  // namespace

// The order counts: `describe` fills _ownMembers, pairing needs the setters declared by then, and
// gathering copies what the base has gathered. A member declared afterwards would be missing from
// _allMembers and _fields.
ClassInfo::ClassInfo(std::string name, const ClassInfo* base, void (*describe)(ClassInfo&)) : _name(std::move(name)) {
    if (base) _lineage = base->_lineage;
    _lineage.push_back(this);
    describe(*this);
    PairPropertiesWithSetters();
    GatherMembers(base);
    if (base) Register();
}

const ClassInfo* ClassInfo::Find(std::string_view name) {
    const auto entry = Registry().find(name);
    return entry == Registry().end() ? nullptr : entry->second;
}

const ClassInfo& ClassInfo::Require(std::string_view name, const ClassInfo& base) {
    // The base is compared first because a root class is not put in the registry, so Find alone
    // would report it as unknown.
    const ClassInfo* found = name == base.Name() ? &base : Find(name);
    if (!found) throw DataError(Format("unknown class {0}", Quoted(name)));
    if (!found->IsA(base)) throw DataError(Format("class {0} is no {1}", name, base.Name()));
    return *found;
}

std::vector<const ClassInfo*> ClassInfo::All() {
    std::vector<const ClassInfo*> classes;
    for (const auto& [name, info] : Registry()) classes.push_back(info);
    return classes;
}

std::vector<const ClassInfo*> ClassInfo::AllStructs() {
    std::vector<const ClassInfo*> structs;
    for (const auto& [name, info] : StructRegistry()) structs.push_back(info);
    return structs;
}

const Member* ClassInfo::FindMember(std::string_view name) const {
    // From the back, so that a class's own member hides an inherited one.
    const auto found = std::find_if(_allMembers.rbegin(), _allMembers.rend(),
                                    [&](const Member* member) { return member->Name == name; });
    return found == _allMembers.rend() ? nullptr : *found;
}

const Member& ClassInfo::RequireMember(std::string_view name) const {
    const Member* member = FindMember(name);
    if (!member) throw DataError(Format("class {0} has no member {1}", _name, Quoted(name)));
    return *member;
}

void ClassInfo::ReadField(void* self, std::string_view name, const Value& value, const Resolver& resolver) const {
    const Member* member = FindMember(name);
    if (!member) throw DataError(Format("class {0} has no field {1}", _name, Quoted(name)));
    if (!member->FieldType || member->IsStatic) throw DataError(Format("{0}.{1} is not a stored field", _name, name));
    ReadWithin(name, [&] { member->FieldType->Read(value, member->LocateField(self), resolver); });
}

void ClassInfo::ReadFields(void* self, const Value& record, const Resolver& resolver) const {
    for (const auto& [name, value] : record.AsRecord()) {
        // The "class" entry chooses the type and is no member; passed on, it would be refused as
        // an unknown field.
        if (name != "class") ReadField(self, name, value, resolver);
    }
}

Value::Record ClassInfo::WriteFields(const void* self) const {
    Value::Record record;
    for (const Member* field : _fields) {
        record.emplace_back(field->Name, field->FieldType->Write(field->LocateField(const_cast<void*>(self))));
    }
    return record;
}

void ClassInfo::CopyFields(const void* from, void* to, const Remap& remap) const {
    for (const Member* field : _fields) {
        field->FieldType->Copy(field->LocateField(const_cast<void*>(from)), field->LocateField(to), remap);
    }
}

std::string ClassInfo::PlaceOfReference(const void* self, const void* address) const {
    for (const Member* member : _allMembers) {
        // Without an instance only class-level fields can be located, so the others are passed
        // over.
        if (!member->HoldsReference || (!self && !member->IsStatic)) continue;
        std::string place;
        const void* field = member->LocateField(member->IsStatic ? nullptr : const_cast<void*>(self));
        if (member->HoldsReference(field, address, place)) return member->Name + place;
    }
    return {};
}

std::string NameFieldOfReference(const void* address, const Object* first, bool isEveryObjectSearched) {
    const auto placeIn = [address](const Object& holder) {
        const std::string place = holder.GetClass().PlaceOfReference(SelfOf(holder), address);
        return place.empty() ? place : holder.GetClass().Name() + "." + place;
    };
    if (first) {
        if (std::string place = placeIn(*first); !place.empty()) return place;
    }
    if (!isEveryObjectSearched) return {};
    for (const Object* holder : Object::AllAlive()) {
        if (holder == first) continue;
        if (std::string place = placeIn(*holder); !place.empty()) {
            return place + " of " + Shown(holder->Path(), LongestPath);
        }
    }
    return {};
}

Described* ClassInfo::CreateDescribed() const {
    if (IsAbstract()) throw DataError(Format("class {0} is abstract", _name));
    return _create();
}

// A field, an operation and a setter declared under one name share one Member. The deque keeps the
// returned reference, and the pointers in _allMembers, valid while more members are appended.
Member& ClassInfo::Declare(std::string_view name) {
    const auto found = std::ranges::find(_ownMembers, name, &Member::Name);
    return found != _ownMembers.end() ? *found : _ownMembers.emplace_back(Member{std::string(name)});
}

void ClassInfo::AddField(const char* name, const Type& type, void* (*locate)(void*), bool isStatic,
                         DefaultTarget target, decltype(Member::HoldsReference) holdsReference) {
    Member& member = Declare(name);
    member.IsStatic = isStatic;
    member.FieldType = &type;
    member.LocateField = locate;
    member.Default = target;
    member.HoldsReference = holdsReference;
}

void ClassInfo::AddOperation(const char* name, const Operation& operation) {
    Member& member = Declare(name);
    AddOverload(member.Operations, operation);
    // One overload that needs an instance makes the whole member an instance member.
    member.IsStatic = std::ranges::all_of(member.Operations, &Operation::IsStatic);
}

void ClassInfo::AddSetter(const char* name, const Operation& setter) {
    AddOverload(Declare(name).Setters, setter);
}

// An operation "Speed" beside "SetSpeed(float)" gains that overload as a setter; a two-parameter
// SetSpeed is left out. Only members declared by this class are matched, and a plain field without
// operations gets no setter this way.
void ClassInfo::PairPropertiesWithSetters() {
    for (Member& property : _ownMembers) {
        const auto setter = std::ranges::find(_ownMembers, "Set" + property.Name, &Member::Name);
        if (property.Operations.empty() || setter == _ownMembers.end()) continue;
        for (const Operation& overload : setter->Operations) {
            if (overload.Parameters.size() == 1) AddOverload(property.Setters, overload);
        }
    }
}

// Inherited members come first and own ones last, which is the order that FindMember's search from
// the back relies on.
void ClassInfo::GatherMembers(const ClassInfo* base) {
    if (base) _allMembers = base->_allMembers;
    for (const Member& member : _ownMembers) _allMembers.push_back(&member);
    for (const Member* member : _allMembers) {
        if (member->FieldType && !member->IsStatic) _fields.push_back(member);
    }
}

void ClassInfo::Register() const {
    if (!Registry().emplace(_name, this).second) throw std::logic_error("two classes are described as " + _name);
}

void ClassInfo::RegisterStruct() const {
    StructRegistry().emplace(_name, this);
}

}  // namespace engine
