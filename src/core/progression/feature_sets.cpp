/*
 * Keeps the selected feature set as an index and turns it into one flat list of pairs for
 * listeners. Every selection goes through SetCurrentFeatureSetIndex, which checks the index,
 * rebuilds the list and then announces it. The further sets hold only what differs from the
 * default one, so Merge lays them over its pairs. FeatureSetDataManager must be assigned before
 * the first selection, which already happens when the manager is created or first found.
 */
#include "core/progression/feature_sets.h"

#include "core/util/check_index.h"
#include "core/util/combo_key.h"

namespace vantric {

namespace {

/// Of a default key's pairs the first stays, with the last value that `overrides` has for it. Other keys are appended.
FeatureList Merge(const FeatureList& defaults, const FeatureList& overrides) {
    // Defaults {a:1, b:2, a:3} with overrides {b:5, c:6, b:7, c:8} give {a:1, b:7, c:6, c:8}.
    FeatureList merged;
    for (const StringPair& pair : defaults) {
        if (std::ranges::find(merged, pair.Key, &StringPair::Key) == merged.end()) merged.push_back(pair);
    }
    // New pairs wait in their own list, so that a repeated new key isn't found in merged and
    // overwritten; both of its pairs survive.
    FeatureList added;
    for (const StringPair& pair : overrides) {
        const auto found = std::ranges::find(merged, pair.Key, &StringPair::Key);
        if (found != merged.end()) {
            found->Value = pair.Value;
        } else {
            added.push_back(pair);
        }
    }
    merged.insert(merged.end(), added.begin(), added.end());
    return merged;
}

}  // namespace

ENGINE_DESCRIBE(FeatureSetData, FeatureID, KeyValueList)
ENGINE_DESCRIBE(FeatureSetDataManager, DefaultFeatureSet, FeatureSetDataList)
ENGINE_DESCRIBE(FeatureSetRuntimeManager, Instance, RawInstance, FeatureSetDataManager, CurrentFeatureList,
                CurrentFeatureSetIndex, CurrentFeatureSet, Initialize, SetDefaultFeatureSet, SetNextFeatureSet,
                SetPreviousFeatureSet)
ENGINE_DESCRIBE(FeatureSetRuntimeManagerTestBridge, ENGINE_OWN(FeatureSetRuntimeManager), UseComboKeyForActivation,
                ComboKeyForActivation, DefaultFeatureSetKey, PreviousFeatureSetKey, NextFeatureSetKey, IsComboKeyValid)

engine::Ref<FeatureSetRuntimeManager> FeatureSetRuntimeManager::Instance() {
    return InstancePreparedBy(&FeatureSetRuntimeManager::Initialize);
}

void FeatureSetRuntimeManager::WhenCreated() {
    // Initializing again would throw the present selection back to the default set.
    if (IsIntialized()) return;
    BecomeInstance();
    Initialize();
}

void FeatureSetRuntimeManager::SetCurrentFeatureSetIndex(int index) {
    // The default index is let through first, since -1 is no position in the list.
    const bool isKnown = index == DefaultIndex ||
                         CheckIndex(FeatureSetDataManager->FeatureSetDataList, index, "FeatureSetDataList", this);
    if (!isKnown) return;
    _currentFeatureSetIndex = index;
    // Index and list are both up to date before the announcement, so a listener may read either
    // from the manager.
    UpdateCurrentFeatureList();
    OnFeatureSetChanged.Invoke(CurrentFeatureList);
}

const FeatureSetData& FeatureSetRuntimeManager::CurrentFeatureSet() const {
    if (_currentFeatureSetIndex < 0) return FeatureSetDataManager->DefaultFeatureSet;
    // The index was checked when it was selected; if the list has shrunk since, at() throws.
    return FeatureSetDataManager->FeatureSetDataList.at(_currentFeatureSetIndex);
}

void FeatureSetRuntimeManager::SetNextFeatureSet() {
    const int next = _currentFeatureSetIndex + 1;
    // With three sets the order is -1, 0, 1, 2 and back to -1. With none, 0 equals the count, so
    // the default stays selected.
    SetCurrentFeatureSetIndex(next == SetCount() ? DefaultIndex : next);
}

void FeatureSetRuntimeManager::SetPreviousFeatureSet() {
    // With three sets, -1 leads to 3 - 1 = 2, and 0 leads to -1, the default. An empty list gives
    // 0 - 1 = -1.
    SetCurrentFeatureSetIndex((_currentFeatureSetIndex < 0 ? SetCount() : _currentFeatureSetIndex) - 1);
}

void FeatureSetRuntimeManager::UpdateCurrentFeatureList() {
    const FeatureList& defaults = FeatureSetDataManager->DefaultFeatureSet.KeyValueList;
    // The default set alone is copied as it stands, repeated keys included.
    CurrentFeatureList =
        _currentFeatureSetIndex == DefaultIndex ? defaults : Merge(defaults, CurrentFeatureSet().KeyValueList);
}

bool FeatureSetRuntimeManagerTestBridge::IsComboKeyValid() const {
    return IsComboKeyHeldIfUsed(UseComboKeyForActivation, ComboKeyForActivation);
}

}  // namespace vantric
