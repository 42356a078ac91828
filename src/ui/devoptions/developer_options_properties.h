#pragma once

#include "ui/devoptions/typed_value.h"

namespace vantric {

/// One tunable value of the developer menu. Changing it raises nothing and stores nothing.
class DeveloperOptionsDataSerializableBase : public engine::Record {
public:
    std::string ID;
    std::string TitleText;
    std::string DescriptionText;
    /// Whether edits in the menu are also written into a live component.
    bool UseReflection = false;
    /// That component's class, then its field.
    std::vector<std::string> ReflectionNamesList;

    // None of these limits the value.
    virtual void ResetToDefault() = 0;
    virtual TypedValue GetCurrentValueAsObject() const = 0;
    /// Throws for a value of another type.
    virtual void SetCurrentValueFromObject(const TypedValue& value) = 0;

    ENGINE_CLASS(DeveloperOptionsDataSerializableBase, engine::Record)
};

using DevOpsProperty = std::shared_ptr<DeveloperOptionsDataSerializableBase>;

/// A property that holds a `T`. The concrete classes describe its members.
template <class T>
class DeveloperOptionsDataSerializableValue : public DeveloperOptionsDataSerializableBase {
public:
    T CurrentValue = Zero();
    T DefaultValue = Zero();

    void ResetToDefault() override { CurrentValue = DefaultValue; }
    TypedValue GetCurrentValueAsObject() const override { return TypedValue(CurrentValue); }
    void SetCurrentValueFromObject(const TypedValue& value) override { CurrentValue = value.As<T>(); }
    virtual void SetValue(T value) { CurrentValue = std::move(value); }

private:
    static T Zero() {
        if constexpr (std::is_same_v<T, engine::Color>) return engine::Color::Clear;
        return {};
    }
};

/// A property whose `SetValue` keeps to a range.
template <class T>
class DeveloperOptionsDataSerializableValueLimited : public DeveloperOptionsDataSerializableValue<T> {
public:
    T MinimumValue{};
    T MaximumValue{};

    void SetValue(T value) override { this->CurrentValue = LimitValue(value); }
    virtual T LimitValue(T value) const = 0;
};

/// A switch.
class DevOpsBool : public DeveloperOptionsDataSerializableValue<bool> {
    ENGINE_CLASS(DevOpsBool, DeveloperOptionsDataSerializableBase)
};

/// A text.
class DevOpsString : public DeveloperOptionsDataSerializableValue<std::string> {
    ENGINE_CLASS(DevOpsString, DeveloperOptionsDataSerializableBase)
};

/// A colour.
class DevOpsColor : public DeveloperOptionsDataSerializableValue<engine::Color> {
    ENGINE_CLASS(DevOpsColor, DeveloperOptionsDataSerializableBase)
};

/// A number.
class DevOpsFloat : public DeveloperOptionsDataSerializableValue<float> {
    ENGINE_CLASS(DevOpsFloat, DeveloperOptionsDataSerializableBase)
};

/// A whole number.
class DevOpsInt : public DeveloperOptionsDataSerializableValue<int> {
    ENGINE_CLASS(DevOpsInt, DeveloperOptionsDataSerializableBase)
};

/// Two numbers.
class DevOpsVector2 : public DeveloperOptionsDataSerializableValue<engine::Vector2> {
    ENGINE_CLASS(DevOpsVector2, DeveloperOptionsDataSerializableBase)
};

/// Three numbers.
class DevOpsVector3 : public DeveloperOptionsDataSerializableValue<engine::Vector3> {
    ENGINE_CLASS(DevOpsVector3, DeveloperOptionsDataSerializableBase)
};

/// Two whole numbers.
class DevOpsVector2Int : public DeveloperOptionsDataSerializableValue<engine::Vector2Int> {
    ENGINE_CLASS(DevOpsVector2Int, DeveloperOptionsDataSerializableBase)
};

/// A number in a range.
class DevOpsLimitedFloat : public DeveloperOptionsDataSerializableValueLimited<float> {
public:
    float LimitValue(float value) const override;

    ENGINE_CLASS(DevOpsLimitedFloat, DeveloperOptionsDataSerializableBase)
};

/// A whole number in a range.
class DevOpsLimitedInt : public DeveloperOptionsDataSerializableValueLimited<int> {
public:
    int LimitValue(int value) const override;

    ENGINE_CLASS(DevOpsLimitedInt, DeveloperOptionsDataSerializableBase)
};

/// Two numbers, each in its range.
class DevOpsLimitedVector2 : public DeveloperOptionsDataSerializableValueLimited<engine::Vector2> {
public:
    engine::Vector2 LimitValue(engine::Vector2 value) const override;

    ENGINE_CLASS(DevOpsLimitedVector2, DeveloperOptionsDataSerializableBase)
};

/// Three numbers, each in its range.
class DevOpsLimitedVector3 : public DeveloperOptionsDataSerializableValueLimited<engine::Vector3> {
public:
    engine::Vector3 LimitValue(engine::Vector3 value) const override;

    ENGINE_CLASS(DevOpsLimitedVector3, DeveloperOptionsDataSerializableBase)
};

/// Two whole numbers, each in its range.
class DevOpsLimitedVector2Int : public DeveloperOptionsDataSerializableValueLimited<engine::Vector2Int> {
public:
    engine::Vector2Int LimitValue(engine::Vector2Int value) const override;

    ENGINE_CLASS(DevOpsLimitedVector2Int, DeveloperOptionsDataSerializableBase)
};

}  // namespace vantric
