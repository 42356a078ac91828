#pragma once

#include "ui/devoptions/developer_options_properties.h"

namespace vantric {

/// One feature of the developer menu: a tab with a page of properties.
class DeveloperOptionsDataSO : public engine::Asset {
public:
    std::string ID = "ID";
    /// Kept in the asset; nothing reads it.
    std::string ViewID = "Default";
    std::string TitleText;
    std::string DescriptionText;
    std::vector<DevOpsProperty> PropertyList;

    /// The first with that ID, or null.
    DevOpsProperty GetPropertyByID(std::string_view id) const;
    /// Does nothing for an unknown ID.
    void SetPropertyValue(std::string_view id, const TypedValue& value);
    void ResetAllProperties();

    ENGINE_CLASS(DeveloperOptionsDataSO, engine::Asset)
};

/// The features of the developer menu, in the order of their tabs.
class DeveloperOptionsDataManager : public engine::Asset {
public:
    std::vector<engine::Ref<DeveloperOptionsDataSO>> FeatureList;

    /// The first with that ID, or nothing.
    engine::Ref<DeveloperOptionsDataSO> GetFeatureByID(std::string_view id) const;

    ENGINE_CLASS(DeveloperOptionsDataManager, engine::Asset)
};

}  // namespace vantric
