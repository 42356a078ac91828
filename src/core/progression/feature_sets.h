#pragma once

#include "core/events/safe_event.h"
#include "core/sequence/id_data.h"
#include "core/services/singleton_mono.h"
#include "engine/input/key.h"

namespace vantric {

using FeatureList = std::vector<StringPair>;

/// One variant of a scene, as keys with values.
struct FeatureSetData {
    std::string FeatureID;
    FeatureList KeyValueList;

    ENGINE_STRUCT(FeatureSetData)
};

/// A default feature set, and further sets that override or extend it.
class FeatureSetDataManager : public engine::Asset {
public:
    FeatureSetData DefaultFeatureSet;
    std::vector<FeatureSetData> FeatureSetDataList;

    ENGINE_CLASS(FeatureSetDataManager, engine::Asset)
};

/// Selects one feature set at a time, and announces its pairs merged with the default ones.
class FeatureSetRuntimeManager : public SingletonMono<FeatureSetRuntimeManager> {
public:
    /// The index that selects the default set alone.
    static constexpr int DefaultIndex = -1;

    engine::Ref<vantric::FeatureSetDataManager> FeatureSetDataManager;
    FeatureList CurrentFeatureList;
    /// At every selection, even of the set that was selected already.
    SafeEvent<FeatureList> OnFeatureSetChanged;

    /// Selects the default set when it first finds the manager.
    static engine::Ref<FeatureSetRuntimeManager> Instance();
    /// It does not search.
    static engine::Ref<FeatureSetRuntimeManager> RawInstance() { return IsIntialized() ? Instance() : nullptr; }

    int CurrentFeatureSetIndex() const { return _currentFeatureSetIndex; }
    /// An index past the last set is refused with an error.
    void SetCurrentFeatureSetIndex(int index);
    const FeatureSetData& CurrentFeatureSet() const;

    void Initialize() { SetDefaultFeatureSet(); }
    void SetDefaultFeatureSet() { SetCurrentFeatureSetIndex(DefaultIndex); }
    // Both cycle, with the default set between the last and the first.
    void SetNextFeatureSet();
    void SetPreviousFeatureSet();

private:
    void WhenCreated() override;
    void UpdateCurrentFeatureList();
    int SetCount() const { return static_cast<int>(FeatureSetDataManager->FeatureSetDataList.size()); }

    int _currentFeatureSetIndex = DefaultIndex;

    ENGINE_CLASS(FeatureSetRuntimeManager, engine::Component)
};

/// Holds the keys with which a developer would switch feature sets.
class FeatureSetRuntimeManagerTestBridge : public engine::Component {
public:
    engine::Ref<vantric::FeatureSetRuntimeManager> FeatureSetRuntimeManager;
    bool UseComboKeyForActivation = true;
    engine::Key ComboKeyForActivation = engine::Key::LeftShift;
    engine::Key DefaultFeatureSetKey = engine::Key::F;
    engine::Key PreviousFeatureSetKey = engine::Key::G;
    engine::Key NextFeatureSetKey = engine::Key::H;

    bool IsComboKeyValid() const;

    ENGINE_CLASS(FeatureSetRuntimeManagerTestBridge, engine::Component)
};

}  // namespace vantric
