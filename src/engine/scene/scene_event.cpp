/*
 * Binds wired calls from written records, writes them back and runs them. Reading finds the
 * target, then its member, then an overload for the arguments, and each step needs the one before.
 * The bound calls sit in a shared constant list, so a change builds a new list instead of touching
 * one that a running pass may hold. Invoke runs each call under its own Guarded, so a standard
 * exception in one does not stop those after it.
 */
#include "engine/scene/scene_event.h"

#include "engine/reflect/json.h"
#include "engine/reflect/text.h"
#include "engine/scene/log.h"
#include "engine/scene/search.h"

namespace engine {
namespace {

/// Stops events that are wired in a circle before they overflow the stack.
class NestingGuard {
public:
    // Throwing before the increment keeps the depth balanced, because a constructor that throws
    // gets no destructor call. With 200 guards alive, the next one throws.
    NestingGuard() {
        if (_depth == Deepest) throw Error("events are wired in a circle");
        ++_depth;
    }
    ~NestingGuard() { --_depth; }

private:
    static constexpr int Deepest = 200;
    static inline int _depth = 0;
};

/// A path without a class names an object; a member that the object lacks is taken from its first component with it.
Object& HolderOfMember(Object& target, std::string_view name) {
    const auto* object = CastTo<SceneObject>(&target);
    // The object's own member wins over a component's of the same name. A target that is no
    // SceneObject is returned unchecked, and ReadTarget then requires the member of its class.
    if (!object || target.GetClass().FindMember(name)) return target;
    for (Component* component : object->Components()) {
        if (component->GetClass().FindMember(name)) return *component;
    }
    throw DataError(Format("nothing on {0} has a member {1}", Shown(target.Path(), LongestPath), Quoted(name)));
}

}  // namespace

/// One wired call or write.
struct Wiring::Call {
    Ref<Object> Target;
    /// Set in place of a target for a bare "#Class".
    const ClassInfo* TargetClass = nullptr;
    const engine::Member* Member = nullptr;
    /// Null when a field is written.
    const Operation* Overload = nullptr;
    Value::List Arguments;
    // When true, Arguments is empty and Run passes the event's value instead.
    bool PassesEventArgument = false;

    void Read(const Value& record, const Type* eventArgument, const Resolver& resolver);
    void ReadTarget(const std::string& path, const std::string& memberName, const Resolver& resolver);
    void BindArguments(std::span<const Operation> overloads, const Value& given, const Resolver& resolver);
    void BindEventArgument(std::span<const Operation> overloads, const Type* eventArgument);
    void Run(const Value& eventArgument) const;
};

void Wiring::Call::Read(const Value& record, const Type* eventArgument, const Resolver& resolver) {
    for (const auto& [key, value] : record.AsRecord()) {
        const bool isKnown = key == "target" || key == "call" || key == "set" || key == "args";
        if (!isKnown) throw DataError(Format("a wired call has no {0}", Quoted(key)));
    }
    const Value* written = record.Find("set");
    if (written && record.Find("call")) throw DataError("a wired call has either \"call\" or \"set\"");
    ReadTarget(record.At("target").AsText(), (written ? *written : record.At("call")).AsText(), resolver);
    if (written && !Member->IsWritable()) throw DataError(Member->Name + " cannot be written");

    // Writing a plain field is like calling a setter that takes the field's type.
    const Operation fieldWrite{{&Member->FieldType, 1}};
    const bool writesField = written && Member->Setters.empty();
    const std::span<const Operation> overloads =
        writesField ? std::span(&fieldWrite, 1) : std::span(written ? Member->Setters : Member->Operations);
    if (const Value* given = record.Find("args")) {
        ReadWithin("args", [&] { BindArguments(overloads, *given, resolver); });
    } else {
        BindEventArgument(overloads, eventArgument);
    }
    // `fieldWrite` ends with this function, so a kept pointer to it would dangle. Null also tells
    // Run to write through Member->Set.
    if (writesField) Overload = nullptr;
}

void Wiring::Call::ReadTarget(const std::string& path, const std::string& memberName, const Resolver& resolver) {
    // "#Door" gives a class, looked up as "Door"; with a colon, as in "#Door:x", the whole path
    // goes to the resolver.
    if (path.starts_with('#') && path.find(':') == std::string::npos) {
        TargetClass = &ClassInfo::Require(path.substr(1), Object::StaticClass());
    } else {
        Target = HolderOfMember(resolver.Resolve(path), memberName);
    }
    Member = &(TargetClass ? *TargetClass : Target->GetClass()).RequireMember(memberName);
}

void Wiring::Call::BindArguments(std::span<const Operation> overloads, const Value& given, const Resolver& resolver) {
    Overload = ChooseOverload(overloads, given.AsList());
    if (!Overload) throw DataError(Format("{0} cannot take {1}", Member->Name, ToJsonExcerpt(given)));
    ReadEach(given, [&](const Value& argument) {
        // The size before each push is the index of the parameter being filled: the second
        // argument finds size 1 and takes Parameters[1].
        Arguments.push_back(Overload->Parameters[Arguments.size()]->Normalize(argument, resolver));
    });
}

void Wiring::Call::BindEventArgument(std::span<const Operation> overloads, const Type* eventArgument) {
    // An overload that accepts the event's type is preferred. Failing that, or without an event
    // argument, the still empty Arguments choose one that can be called with nothing.
    if (eventArgument) Overload = ChooseOverload(overloads, std::span(&eventArgument, 1));
    PassesEventArgument = Overload != nullptr;
    if (!Overload) Overload = ChooseOverload(overloads, Arguments);
    if (!Overload) throw DataError(Member->Name + " is no operation, or needs \"args\"");
}

void Wiring::Call::Run(const Value& eventArgument) const {
    const bool isStatic = Overload ? Overload->IsStatic : Member->IsStatic;
    // A class target is searched for afresh on each run, so it may reach a different object each
    // time. Finding none skips the call silently, unless the member is static.
    Object* target = TargetClass && !isStatic ? FindFirstOfClass(*TargetClass) : Target.Get();
    if (!target && !isStatic) return;

    Guarded(target, Member->Name, [&] {
        const NestingGuard guard;
        void* self = target ? SelfOf(*target) : nullptr;
        const Value* arguments = PassesEventArgument ? &eventArgument : Arguments.data();
        if (Overload) {
            Overload->Call(self, arguments, Resolver());
        } else {
            Member->Set(self, *arguments);
        }
    });
}

void Wiring::Read(const Value& calls, const Type* argument, const Resolver& resolver) {
    // Filling a local list first means that a record that throws leaves the present calls as they
    // were.
    std::vector<Call> read;
    ReadEach(calls, [&](const Value& record) { read.emplace_back().Read(record, argument, resolver); });
    _calls = read.empty() ? nullptr : std::make_shared<const std::vector<Call>>(std::move(read));
}

Value Wiring::Write() const {
    Value::List records;
    if (!_calls) return records;
    for (const Call& call : *_calls) {
        const Value target = call.TargetClass ? Value("#" + call.TargetClass->Name()) : Value(call.Target);
        const bool isWrite = !call.Overload || call.Overload == call.Member->Setters.data();
        Value::Record record{{"target", target}, {isWrite ? "set" : "call", call.Member->Name}};
        // Leaving out "args" makes a later Read bind the event's argument again. A call that takes
        // nothing still writes an empty list, which keeps that Read from trying the event's
        // argument.
        if (!call.PassesEventArgument) record.emplace_back("args", call.Arguments);
        records.push_back(std::move(record));
    }
    return records;
}

Wiring Wiring::Remapped(const Remap& remap) const {
    if (!_calls) return {};
    // The shared list is constant and may belong to other wirings, so the targets and arguments
    // are remapped in a copy.
    std::vector<Call> calls = *_calls;
    for (Call& call : calls) {
        call.Target = remap(call.Target.Get());
        for (Value& argument : call.Arguments) argument = remap(argument);
    }
    Wiring copy;
    copy._calls = std::make_shared<const std::vector<Call>>(std::move(calls));
    return copy;
}

void Wiring::Invoke(const Value& argument) const {
    // Keeps the list alive through the pass, even if a call replaces this wiring's calls.
    const auto snapshot = _calls;
    if (!snapshot) return;
    for (const Call& call : *snapshot) call.Run(argument);
}

}  // namespace engine
