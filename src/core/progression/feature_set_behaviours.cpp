/*
 * Components here make a scene follow the selected feature set. The base class decides when to
 * listen: it first applies the manager's current list, then subscribes for later selections. Its
 * subclasses search the announced pairs for their own FeatureID and act on the value, one by
 * switching objects, the other by swapping materials on renderers. A feature set without that key
 * leaves the scene as it was.
 */
#include "core/progression/feature_set_behaviours.h"

#include "core/util/check_index.h"

namespace vantric {

ENGINE_DESCRIBE(FeatureSetBehaviourBase, SetupMode, OnFeatureSetChanged)
ENGINE_DESCRIBE(ObjectFeatureData, ObjectsToActivateList, ObjectsToDeactivateList)
ENGINE_DESCRIBE(ObjectFeatureDataSet, FeatureValue, FeatureData)
ENGINE_DESCRIBE(ObjectFeatureSetBehaviour, FeatureID, FeatureDataSetList)
ENGINE_DESCRIBE(MaterialChangeFeatureSetBehaviour::MaterialChangeFeatureData, MaterialList)
ENGINE_DESCRIBE(MaterialChangeFeatureSetBehaviour::MaterialChangeFeatureDataSet, FeatureValue, FeatureData)
ENGINE_DESCRIBE(MaterialChangeFeatureSetBehaviour, FeatureID, FeatureDataSetList)

void FeatureSetBehaviourBase::BeforeFirstFrame() {
    if (SetupMode == SetupType::Start) Follow();
}

void FeatureSetBehaviourBase::WhenEnabled() {
    if (SetupMode == SetupType::EnableDisable) Follow();
}

void FeatureSetBehaviourBase::WhenDisabled() {
    const auto manager = FeatureSetRuntimeManager::RawInstance();
    // RawInstance may give null, for instance when the manager went first, and then there is
    // nothing to unsubscribe from. In Start mode the subscription outlasts disabling.
    if (SetupMode != SetupType::EnableDisable || !manager) return;
    manager->OnFeatureSetChanged.RemoveListener(this, &FeatureSetBehaviourBase::OnFeatureSetChanged);
}

// The event fires only at a selection, so the list already in force is applied by hand first.
// Without that, a component that appears later would keep its old look until the next selection.
void FeatureSetBehaviourBase::Follow() {
    const auto manager = FeatureSetRuntimeManager::Instance();
    // A copy, since what it switches may select another set.
    OnFeatureSetChanged(FeatureList(manager->CurrentFeatureList));
    manager->OnFeatureSetChanged.AddListener(this, &FeatureSetBehaviourBase::OnFeatureSetChanged);
}

void ObjectFeatureDataSet::Apply(bool shouldApplyPositive) const {
    SetAllActive(FeatureData.ObjectsToActivateList, shouldApplyPositive);
    // This call comes second, so it decides for an object that stands in both lists.
    SetAllActive(FeatureData.ObjectsToDeactivateList, !shouldApplyPositive);
}

void ObjectFeatureSetBehaviour::OnFeatureSetChanged(const FeatureList& featureSet) {
    for (const StringPair& pair : featureSet) {
        if (pair.Key != FeatureID) continue;
        // Entries that don't match are applied too, the other way round. With entries A and B and
        // the value A, B's turn comes last, so an object that both activate ends up switched off.
        for (const auto& entry : FeatureDataSetList) entry.Apply(entry.FeatureValue == pair.Value);
    }
}

void MaterialChangeFeatureSetBehaviour::MaterialChangeFeatureDataSet::Apply(engine::Renderer& renderer,
                                                                            int index) const {
    // A chosen palette may be shorter than the one the position came from; the renderer then keeps
    // its material.
    if (!CheckIndex(FeatureData.MaterialList, index, "MaterialList", &renderer)) return;
    renderer.SetSharedMaterial(FeatureData.MaterialList[index]);
}

void MaterialChangeFeatureSetBehaviour::OnFeatureSetChanged(const FeatureList& featureSet) {
    for (const StringPair& pair : featureSet) {
        if (pair.Key != FeatureID) continue;
        const auto chosen =
            std::ranges::find(FeatureDataSetList, pair.Value, &MaterialChangeFeatureDataSet::FeatureValue);
        // A value without an entry changes nothing, whereas the object behaviour would switch all
        // its entries the other way round.
        if (chosen != FeatureDataSetList.end()) SwapTo(*chosen);
    }
}

void MaterialChangeFeatureSetBehaviour::SwapTo(const MaterialChangeFeatureDataSet& chosen) const {
    for (const auto renderer : engine::FindAll<engine::Renderer>()) {
        // With palettes {red, blue} and {pink, navy}, a renderer in blue has position 1 and gets
        // navy from the second. Navy has position 1 too, so a later swap can bring blue back.
        // Renderers whose material is in no palette are left alone.
        if (const auto position = PositionOf(renderer->SharedMaterial())) chosen.Apply(*renderer, *position);
    }
}

std::optional<int> MaterialChangeFeatureSetBehaviour::PositionOf(engine::Ref<engine::Material> material) const {
    for (const auto& entry : FeatureDataSetList) {
        const auto& palette = entry.FeatureData.MaterialList;
        const auto found = std::ranges::find(palette, material);
        // The first palette that has the material decides, so a material shared between palettes
        // should keep the same position in each.
        if (found != palette.end()) return static_cast<int>(found - palette.begin());
    }
    return std::nullopt;
}

}  // namespace vantric
