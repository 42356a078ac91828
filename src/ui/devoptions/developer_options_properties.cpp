/*
 * Describes the property classes to the engine and does the clamping for the limited ones. A
 * limited property's SetValue passes its input through the LimitValue defined here before storing
 * it, while ResetToDefault and SetCurrentValueFromObject assign directly and never come here.
 */
#include "ui/devoptions/developer_options_properties.h"

namespace vantric {

using engine::Clamp;
using engine::ClampInt;

// The value members live in class templates, which have no description of their own, so each
// concrete class has to list them through these macros.
#define VALUE_MEMBERS CurrentValue, DefaultValue, SetValue
#define LIMITED_MEMBERS VALUE_MEMBERS, MinimumValue, MaximumValue, LimitValue

ENGINE_DESCRIBE(DeveloperOptionsDataSerializableBase, ID, TitleText, DescriptionText, UseReflection,
                ReflectionNamesList, ResetToDefault)
ENGINE_DESCRIBE(DevOpsBool, VALUE_MEMBERS)
ENGINE_DESCRIBE(DevOpsString, VALUE_MEMBERS)
ENGINE_DESCRIBE(DevOpsColor, VALUE_MEMBERS)
ENGINE_DESCRIBE(DevOpsFloat, VALUE_MEMBERS)
ENGINE_DESCRIBE(DevOpsInt, VALUE_MEMBERS)
ENGINE_DESCRIBE(DevOpsVector2, VALUE_MEMBERS)
ENGINE_DESCRIBE(DevOpsVector3, VALUE_MEMBERS)
ENGINE_DESCRIBE(DevOpsVector2Int, VALUE_MEMBERS)
ENGINE_DESCRIBE(DevOpsLimitedFloat, LIMITED_MEMBERS)
ENGINE_DESCRIBE(DevOpsLimitedInt, LIMITED_MEMBERS)
ENGINE_DESCRIBE(DevOpsLimitedVector2, LIMITED_MEMBERS)
ENGINE_DESCRIBE(DevOpsLimitedVector3, LIMITED_MEMBERS)
ENGINE_DESCRIBE(DevOpsLimitedVector2Int, LIMITED_MEMBERS)

float DevOpsLimitedFloat::LimitValue(float value) const {
    // With limits 0 and 10, an input of 12 comes back as 10 and 7 stays 7.
    return Clamp(value, MinimumValue, MaximumValue);
}

int DevOpsLimitedInt::LimitValue(int value) const {
    return ClampInt(value, MinimumValue, MaximumValue);
}

engine::Vector2 DevOpsLimitedVector2::LimitValue(engine::Vector2 value) const {
    // Each axis is clamped on its own, so the proportions can change: with limits (0, 0) and (10,
    // 10), (20, 5) becomes (10, 5).
    return {Clamp(value.x, MinimumValue.x, MaximumValue.x), Clamp(value.y, MinimumValue.y, MaximumValue.y)};
}

engine::Vector3 DevOpsLimitedVector3::LimitValue(engine::Vector3 value) const {
    return {Clamp(value.x, MinimumValue.x, MaximumValue.x), Clamp(value.y, MinimumValue.y, MaximumValue.y),
            Clamp(value.z, MinimumValue.z, MaximumValue.z)};
}

engine::Vector2Int DevOpsLimitedVector2Int::LimitValue(engine::Vector2Int value) const {
    return {ClampInt(value.x, MinimumValue.x, MaximumValue.x), ClampInt(value.y, MinimumValue.y, MaximumValue.y)};
}

}  // namespace vantric
