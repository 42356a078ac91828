/*
 * Looks a template up by its ID, with the first entry as the fallback.
 */
#include "core/sequence/id_data.h"

#include "core/util/check_index.h"

namespace vantric {

ENGINE_DESCRIBE(StringPair, Key, Value)
ENGINE_DESCRIBE(CustomID, ID, TagList)
ENGINE_DESCRIBE(TransformReferenceHolder, ID, TransformList)
ENGINE_DESCRIBE(IDToTemplateDataSO::IDTemplate, ID, Template)
ENGINE_DESCRIBE(IDToTemplateDataSO, List, GetTemplateForID)

engine::Ref<engine::SceneObject> IDToTemplateDataSO::GetTemplateForID(std::string_view id) const {
    // Has to come before the search, whose fallback calls front(), which needs a non-empty list.
    if (!CheckNotEmpty(List, "List", this)) return {};
    // Among duplicate IDs, the earliest entry wins.
    const auto found = std::ranges::find(List, id, &IDTemplate::ID);
    return (found != List.end() ? *found : List.front()).Template;
}

}  // namespace vantric
