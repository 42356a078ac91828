#pragma once

#include "engine/engine.h"

namespace vantric {

/// Random picks, shuffles and clean-up on lists. Picking from an empty list throws.
class ListUtilityHyp {
public:
    template <class T>
    static T GetAtRandomIndex(const std::vector<T>& list) {
        return list[RandomIndex(list.size())];
    }

    template <class T>
    static void RemoveAtRandomIndex(std::vector<T>& list) {
        RemoveAtRandomIndexAndReturn(list);
    }

    template <class T>
    static T RemoveAtRandomIndexAndReturn(std::vector<T>& list) {
        const auto picked = list.begin() + RandomIndex(list.size());
        T item = std::move(*picked);
        list.erase(picked);
        return item;
    }

    template <class T>
    static void Shuffle(std::vector<T>& list) {
        const int count = static_cast<int>(list.size());
        for (int i = 0; i < count - 1; ++i) std::swap(list[i], list[engine::Random::Range(i, count)]);
    }

    /// Removes at random until at most `count` remain. The survivors keep their order.
    template <class T>
    static void SubsampleToCount(std::vector<T>& list, int count) {
        while (std::ssize(list) > std::max(count, 0)) RemoveAtRandomIndex(list);
    }

    template <class T>
    static std::vector<T> SubsampleToCountToNewList(std::vector<T> list, int count) {
        SubsampleToCount(list, count);
        return list;
    }

    /// Makes the list 0, 1, ... count - 1.
    static void FillWithIndices(std::vector<int>& list, int count);

    // Both empty the list.
    static void DestroyObjects(std::vector<engine::Ref<engine::SceneObject>>& list);
    static void DestroyObjectsImmediate(std::vector<engine::Ref<engine::SceneObject>>& list);

private:
    static int RandomIndex(size_t count);
};

}  // namespace vantric
