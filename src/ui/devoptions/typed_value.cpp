/*
 * Writes a typed value into a component's field by name, and finds a component by class name.
 * WriteField makes its checks before it writes, so a failed check leaves the field as it was.
 */
#include "ui/devoptions/typed_value.h"

namespace vantric {

void TypedValue::WriteField(engine::Component& target, std::string_view fieldName) const {
    const engine::Member& field = target.GetClass().RequireMember(fieldName);
    // A leading underscore counts as private here, and a member without a field type cannot be
    // written.
    if (!field.FieldType || field.IsStatic || fieldName.starts_with('_')) {
        throw engine::Error(engine::Format("{0} is no public field of {1}", fieldName,
                                           engine::Shown(target.Path(), engine::LongestPath)));
    }
    // Types are compared by identity, without conversion: an int for a float field throws.
    if (field.FieldType != _type) {
        throw engine::Error(engine::Format("{0} of {1} is of another type", fieldName,
                                           engine::Shown(target.Path(), engine::LongestPath)));
    }
    field.Set(engine::SelfOf(target), _value);
}

engine::Component* FindComponentByClassName(std::string_view className) {
    const engine::ClassInfo* named = engine::ClassInfo::Find(className);
    return named ? engine::FindFirstOfClass(*named) : nullptr;
}

}  // namespace vantric
