#pragma once

#include "engine/canvas/canvas.h"
#include "engine/canvas/controls.h"
#include "ui/devoptions/developer_options_controller.h"

namespace vantric {

/// A class of property, by its described name, and the template of its row.
struct ViewDataMapping {
    std::string TypeName;
    engine::Ref<engine::SceneObject> Prefab;

    ENGINE_STRUCT(ViewDataMapping)
};

/// Knows which row shows which class of property.
class DeveloperOptionsViewDataMappingController : public engine::Component {
public:
    std::vector<ViewDataMapping> ViewDataMappingList;

    /// Empty when the class has no row.
    engine::Ref<engine::SceneObject> GetPrefabForType(const engine::ClassInfo& propertyClass) const;

    ENGINE_CLASS(DeveloperOptionsViewDataMappingController, engine::Component)
};

/// Builds the developer menu once: a tab and a page for each feature, and a row for each property.
class DeveloperOptionsView : public engine::Component {
public:
    engine::Ref<DeveloperOptionsViewDataMappingController> ViewDataMappingController;
    engine::Ref<engine::Canvas> Canvas;
    engine::Ref<engine::Button> CloseButton;
    // The parents of the tabs and of the pages, and their templates.
    engine::Ref<engine::Transform> FeatureRootTransform;
    engine::Ref<engine::Transform> PropertyRootTransform;
    engine::Ref<engine::SceneObject> FeatureButtonPrefab;
    engine::Ref<engine::SceneObject> PropertyRootPrefab;
    std::string CurrentFeatureID;

    void Setup(DeveloperOptionsController& controller);
    void SetVisibleCallback(bool value) { Canvas->SetEnabled(value); }
    void SetVisibleToController(bool value) { _controller->SetVisible(value); }
    void SetCurrentFeature(std::string id);
    void OnPropertyValueChangedListener(const std::string& featureID, const std::string& propertyID,
                                        const DevOpsProperty& property);

private:
    void WhenCreated() override;
    void CreateData();
    void CreateTab(const DeveloperOptionsDataSO& feature);
    void CreatePage(const DeveloperOptionsDataSO& feature);
    void CreateRow(const std::string& featureID, const DevOpsProperty& property, engine::Transform& page);
    void ShowCurrentPage(bool isShown) const;

    engine::Ref<DeveloperOptionsController> _controller;
    std::map<std::string, engine::Ref<engine::SceneObject>> _pages;

    ENGINE_CLASS(DeveloperOptionsView, engine::Component)
};

}  // namespace vantric
