#pragma once

#include <deque>
#include <memory>
#include <span>

#include "engine/reflect/type.h"

namespace engine {

/// One overload of a described function.
struct Operation {
    std::span<const Type* const> Parameters;
    /// Null when there is no result, or none that data can express.
    const Type* Result = nullptr;
    bool IsStatic = false;
    Value (*Call)(void* self, const Value* arguments, const Resolver& resolver) = nullptr;
};

/// Where the loader looks for the target of a reference that a file leaves out.
enum class DefaultTarget { None, OwnObject, OwnObjectOrChild };

/// A described field, property or operation. `self` is what SelfOf gives, and null for a class-level member.
struct Member {
    std::string Name;
    bool IsStatic = false;

    /// Set for what files fill and copies copy: a field, or the field behind a stored property.
    const Type* FieldType = nullptr;
    void* (*LocateField)(void* self) = nullptr;
    DefaultTarget Default = DefaultTarget::None;
    /// Whether the field's value holds the Ref that stands at `address`, and where: "" for the field itself,
    /// "[2]" or "[2].Holder" inside it. Null for a type that holds no Ref.
    bool (*HoldsReference)(const void* field, const void* address, std::string& place) = nullptr;

    /// The overloads of an operation. One without parameters that has a result also reads as a property.
    std::vector<Operation> Operations;
    std::vector<Operation> Setters;

    /// The type of the field or property; null for a plain operation.
    const Type* ValueType() const;
    bool IsWritable() const { return FieldType || !Setters.empty(); }

    Value Get(void* self) const;
    void Set(void* self, const Value& value, const Resolver& resolver = Resolver()) const;
    Value Call(void* self, std::span<const Value> arguments = {}, const Resolver& resolver = Resolver()) const;
};

/// The overload that suits the arguments best, or null.
const Operation* ChooseOverload(std::span<const Operation> overloads, std::span<const Value> arguments);
/// The same for arguments of which only the types are known.
const Operation* ChooseOverload(std::span<const Operation> overloads, std::span<const Type* const> argumentTypes);

/// The description of a class: what scene files, copies, wired events, messages and scripts know of it.
class ClassInfo {
public:
    ClassInfo(std::string name, const ClassInfo* base, void (*describe)(ClassInfo&));
    ClassInfo(const ClassInfo&) = delete;
    ClassInfo& operator=(const ClassInfo&) = delete;

    /// The class of that name, or null.
    static const ClassInfo* Find(std::string_view name);
    /// The class of that name, which must be a `base`; else throws a DataError.
    static const ClassInfo& Require(std::string_view name, const ClassInfo& base);
    /// In order of name.
    static std::vector<const ClassInfo*> All();
    /// The plain structs, which data holds by value and never names by class; in order of name.
    static std::vector<const ClassInfo*> AllStructs();

    const std::string& Name() const { return _name; }
    /// The nearest described base; null for a root class or a struct.
    const ClassInfo* Base() const { return _lineage.size() > 1 ? _lineage[_lineage.size() - 2] : nullptr; }

    bool IsA(const ClassInfo& other) const {
        const size_t depth = other._lineage.size() - 1;
        return depth < _lineage.size() && _lineage[depth] == &other;
    }

    bool IsAbstract() const { return _create == nullptr; }
    /// A new instance with its defaults. Throws a DataError for an abstract class.
    template <class T>
    std::unique_ptr<T> Create() const {
        return std::unique_ptr<T>(static_cast<T*>(CreateDescribed()));
    }

    /// The file that declares the class, from the tree's root, such as "src/engine/render/renderer.h".
    std::string_view DeclaringFile() const { return _declaringFile; }
    /// For a plain struct, how data holds one by value; null for a class.
    const Type* StructType() const { return _structType; }

    /// For a component, the set of hooks that it overrides.
    uint32_t Traits() const { return _traits; }

    // These include what the class inherits.
    const Member* FindMember(std::string_view name) const;
    /// Throws a DataError when there is none.
    const Member& RequireMember(std::string_view name) const;
    const std::vector<const Member*>& Members() const { return _allMembers; }
    /// What each instance stores.
    const std::vector<const Member*>& Fields() const { return _fields; }

    /// Fills the field that `name` stands for, without running a setter.
    void ReadField(void* self, std::string_view name, const Value& value, const Resolver& resolver) const;
    /// Fills a field from each entry of a record but "class".
    void ReadFields(void* self, const Value& record, const Resolver& resolver) const;
    Value::Record WriteFields(const void* self) const;
    void CopyFields(const void* from, void* to, const Remap& remap) const;
    /// The field of `self` that holds the Ref at `address`, as "Flap", "Items[2]" or "Slots[0].Holder"; class-level
    /// fields count too, whatever `self`. Empty when none holds it.
    std::string PlaceOfReference(const void* self, const void* address) const;

private:
    template <class>
    friend class ClassBuilder;

    Described* CreateDescribed() const;
    Member& Declare(std::string_view name);
    void AddField(const char* name, const Type& type, void* (*locate)(void*), bool isStatic, DefaultTarget target,
                  decltype(Member::HoldsReference) holdsReference);
    void AddOperation(const char* name, const Operation& operation);
    void AddSetter(const char* name, const Operation& setter);
    void PairPropertiesWithSetters();
    void GatherMembers(const ClassInfo* base);
    void Register() const;
    void RegisterStruct() const;

    std::string _name;
    /// From the root class down to this one.
    std::vector<const ClassInfo*> _lineage;
    Described* (*_create)() = nullptr;
    const char* _declaringFile = "";
    const Type* _structType = nullptr;
    uint32_t _traits = 0;
    std::deque<Member> _ownMembers;
    std::vector<const Member*> _allMembers;
    std::vector<const Member*> _fields;
};

/// Names the described field that holds the Ref at `address`: "Class.Field" when it is one of `first`'s, else, when
/// `isEveryObjectSearched`, "Class.Field of PATH" for any other live object, a search as long as the objects are many.
/// Empty when no field holds it, as for a Ref held in a local.
std::string NameFieldOfReference(const void* address, const Object* first, bool isEveryObjectSearched = true);

/// The untyped pointer by which descriptions reach an instance.
template <class T>
void* SelfOf(const T& instance) {
    if constexpr (std::is_base_of_v<Described, T>) {
        return const_cast<Described*>(static_cast<const Described*>(&instance));
    } else {
        return const_cast<T*>(&instance);
    }
}

/// Whether `T` has a description of its own, rather than its base's or none.
template <class T>
concept SelfDescribed = std::is_same_v<typename T::ThisClass, T>;

/// `object` as a `T`, or null. `T` may be an interface.
template <class T>
T* CastTo(Object* object) {
    if constexpr (SelfDescribed<T>) {
        return object && object->GetClass().IsA(T::StaticClass()) ? static_cast<T*>(object) : nullptr;
    } else {
        return dynamic_cast<T*>(object);
    }
}

}  // namespace engine
