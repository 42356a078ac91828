#pragma once

#include "core/util/list_utility_hyp.h"
#include "engine/canvas/image.h"

namespace vantric {

/// Puts pictures into images.
class WyfImageTool {
public:
    /// Gives the image a new sprite of the whole texture, with its pivot at the lower left.
    static void SetImage(engine::Ref<engine::Image> image, engine::Ref<engine::Texture> texture);
};

/// Picks from lists that may be empty.
class WyfListTool {
public:
    /// The type's default for an empty list.
    template <class T>
    static T GetRandomItem(const std::vector<T>& list) {
        return list.empty() ? T() : ListUtilityHyp::GetAtRandomIndex(list);
    }
};

/// A service of the toolkit that has no operations.
class JsonManager {
public:
    static JsonManager& Instance();
};

/// A mark that the toolkit's scenes may carry. It does nothing.
class HidePrefs : public engine::Component {
    ENGINE_CLASS(HidePrefs, engine::Component)
};

}  // namespace vantric
