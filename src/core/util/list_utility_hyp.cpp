/*
 * Fills index lists, destroys listed objects and draws the random index behind the header's picks.
 */
#include "core/util/list_utility_hyp.h"

#include <numeric>

namespace vantric {

void ListUtilityHyp::FillWithIndices(std::vector<int>& list, int count) {
    // A negative count gives an empty list; unclamped, it would convert to a huge size.
    list.resize(std::max(count, 0));
    std::iota(list.begin(), list.end(), 0);
}

void ListUtilityHyp::DestroyObjects(std::vector<engine::Ref<engine::SceneObject>>& list) {
    for (const auto object : std::exchange(list, {})) engine::Destroy(object);
}

void ListUtilityHyp::DestroyObjectsImmediate(std::vector<engine::Ref<engine::SceneObject>>& list) {
    // The caller's list is emptied before the first object goes, so code that runs during
    // destruction cannot disturb this loop.
    for (const auto object : std::exchange(list, {})) engine::DestroyImmediate(object);
}

int ListUtilityHyp::RandomIndex(size_t count) {
    if (count == 0) throw engine::Error("cannot pick from an empty list");
    // The upper end is excluded: a count of 3 gives 0, 1 or 2.
    return engine::Random::Range(0, static_cast<int>(count));
}

}  // namespace vantric
