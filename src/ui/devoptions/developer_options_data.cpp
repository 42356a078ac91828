/*
 * Looks up features and their properties by ID, in lists that may hold null entries. Both lookups
 * share one linear search, and setting a value goes through the same lookup, so of duplicates only
 * the first is reached that way.
 */
#include "ui/devoptions/developer_options_data.h"

namespace vantric {
namespace {

template <class Pointer>
Pointer FindByID(const std::vector<Pointer>& list, std::string_view id) {
    // The null test comes first, since an empty entry has no ID to compare.
    const auto found = std::ranges::find_if(list, [&](const Pointer& entry) { return entry && entry->ID == id; });
    return found == list.end() ? nullptr : *found;
}

}  // namespace

ENGINE_DESCRIBE(DeveloperOptionsDataSO, ID, ViewID, TitleText, DescriptionText, PropertyList, GetPropertyByID,
                ResetAllProperties)
ENGINE_DESCRIBE(DeveloperOptionsDataManager, FeatureList, GetFeatureByID)

DevOpsProperty DeveloperOptionsDataSO::GetPropertyByID(std::string_view id) const {
    return FindByID(PropertyList, id);
}

void DeveloperOptionsDataSO::SetPropertyValue(std::string_view id, const TypedValue& value) {
    // The pointer shares ownership of the listed property, so this write changes the feature
    // itself.
    if (const DevOpsProperty property = GetPropertyByID(id)) property->SetCurrentValueFromObject(value);
}

void DeveloperOptionsDataSO::ResetAllProperties() {
    for (const DevOpsProperty& property : PropertyList) {
        if (property) property->ResetToDefault();
    }
}

engine::Ref<DeveloperOptionsDataSO> DeveloperOptionsDataManager::GetFeatureByID(std::string_view id) const {
    return FindByID(FeatureList, id);
}

}  // namespace vantric
