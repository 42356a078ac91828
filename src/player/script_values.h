#pragma once

#include <string_view>

#include "engine/engine.h"

namespace player {

/// What a script's TARGET names: "/path", "/path#Class", "#Class" or "@asset".
struct Target {
    const engine::ClassInfo* Class = nullptr;
    /// Null for a bare "#Class" of which the scene has no component.
    engine::Object* Instance = nullptr;

    static Target Find(std::string_view text);
};

/// What a script's "TARGET.Member" names. Further steps, as in "#GameLogic.CurrentState.ID", follow references.
struct MemberPath {
    const engine::Member* Member = nullptr;
    engine::Object* Instance = nullptr;
    /// Steps into the member's value: "x" of a vector, an index of a list, an entry of a record.
    std::vector<std::string> InnerSteps;

    static MemberPath Find(std::string_view text);

    engine::Value Read() const;
    void Write(const engine::Value& value) const;
    /// The result, if the operation has one.
    std::optional<engine::Value> Call(const engine::Value::List& arguments) const;
};

// A VALUE is a member path or "store:KEY".
bool IsStoreValue(std::string_view name);
engine::Value ReadValue(std::string_view name);
void WriteValue(std::string_view name, const engine::Value& value);

/// Whether the VALUE is as expected, as it would print, with numbers allowed to differ by `tolerance`.
bool ValueEquals(std::string_view name, const engine::Value& expected, double tolerance);

}  // namespace player
