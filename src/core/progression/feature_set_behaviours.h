#pragma once

#include "core/progression/feature_sets.h"
#include "core/util/object_lists.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace vantric {

/// A component that follows the selected feature set.
class FeatureSetBehaviourBase : public engine::Component {
public:
    /// It follows from its first frame on for good, or only while it is enabled.
    enum class SetupType { Start, EnableDisable };

    SetupType SetupMode = SetupType::Start;

    virtual void OnFeatureSetChanged(const FeatureList& featureSet) = 0;

protected:
    void BeforeFirstFrame() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    void Follow();

    ENGINE_CLASS(FeatureSetBehaviourBase, engine::Component)
};
ENGINE_ENUM(FeatureSetBehaviourBase::SetupType, Start, EnableDisable)

/// What a feature's value switches on and off.
struct ObjectFeatureData {
    SceneObjectList ObjectsToActivateList;
    SceneObjectList ObjectsToDeactivateList;

    ENGINE_STRUCT(ObjectFeatureData)
};

/// One value of a feature, and its objects.
struct ObjectFeatureDataSet {
    std::string FeatureValue;
    ObjectFeatureData FeatureData;

    /// False switches the objects the other way round.
    void Apply(bool shouldApplyPositive) const;

    ENGINE_STRUCT(ObjectFeatureDataSet)
};

/// Switches objects on and off by the value of one feature.
class ObjectFeatureSetBehaviour : public FeatureSetBehaviourBase {
public:
    std::string FeatureID = "ID";
    std::vector<ObjectFeatureDataSet> FeatureDataSetList;

    void OnFeatureSetChanged(const FeatureList& featureSet) override;

    ENGINE_CLASS(ObjectFeatureSetBehaviour, FeatureSetBehaviourBase)
};

/// Swaps materials throughout the scene by the value of one feature.
class MaterialChangeFeatureSetBehaviour : public FeatureSetBehaviourBase {
public:
    /// A palette. A position in the list plays the same role in every palette.
    struct MaterialChangeFeatureData {
        std::vector<engine::Ref<engine::Material>> MaterialList;

        ENGINE_STRUCT(MaterialChangeFeatureData)
    };

    /// One value of the feature, and its palette.
    struct MaterialChangeFeatureDataSet {
        std::string FeatureValue;
        MaterialChangeFeatureData FeatureData;

        void Apply(engine::Renderer& renderer, int index) const;

        ENGINE_STRUCT(MaterialChangeFeatureDataSet)
    };

    std::string FeatureID = "ID";
    std::vector<MaterialChangeFeatureDataSet> FeatureDataSetList;

    void OnFeatureSetChanged(const FeatureList& featureSet) override;

private:
    void SwapTo(const MaterialChangeFeatureDataSet& chosen) const;
    /// Where the material first stands in any palette.
    std::optional<int> PositionOf(engine::Ref<engine::Material> material) const;

    ENGINE_CLASS(MaterialChangeFeatureSetBehaviour, FeatureSetBehaviourBase)
};

}  // namespace vantric
