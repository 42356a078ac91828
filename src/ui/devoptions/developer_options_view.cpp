/*
 * Builds the developer menu from the controller's data and switches between its pages. Setup
 * starts listening to the controller, then makes one tab and one page per distinct feature ID,
 * with each row made from the prefab mapped to its property's class. Tabs and pages meet only
 * through the feature ID: a tab passes it to SetCurrentFeature, which finds the page in _pages.
 * The close button asks the controller to hide the menu, and the canvas follows the controller's
 * event. Edits go from a row to the controller with both IDs.
 */
#include "ui/devoptions/developer_options_view.h"

#include "ui/devoptions/developer_options_rows.h"

namespace vantric {

ENGINE_DESCRIBE(ViewDataMapping, TypeName, Prefab)
ENGINE_DESCRIBE(DeveloperOptionsViewDataMappingController, ViewDataMappingList)
ENGINE_DESCRIBE(DeveloperOptionsView, ENGINE_OWN(ViewDataMappingController), ENGINE_OWN(Canvas), CloseButton,
                FeatureRootTransform, PropertyRootTransform, FeatureButtonPrefab, PropertyRootPrefab, CurrentFeatureID,
                SetVisibleCallback, SetVisibleToController, SetCurrentFeature)

engine::Ref<engine::SceneObject> DeveloperOptionsViewDataMappingController::GetPrefabForType(
    const engine::ClassInfo& propertyClass) const {
    // Matches the exact class name: a mapping for a base class does not serve a derived one, and
    // of two mappings for one name the first wins.
    const auto found = std::ranges::find(ViewDataMappingList, propertyClass.Name(), &ViewDataMapping::TypeName);
    return found == ViewDataMappingList.end() ? nullptr : found->Prefab;
}

void DeveloperOptionsView::WhenCreated() {
    Canvas->SetEnabled(false);
    UIUtilityHyp::AddTriggerEventPointerDown(*CloseButton, {this, [this] { SetVisibleToController(false); }});
}

void DeveloperOptionsView::Setup(DeveloperOptionsController& controller) {
    _controller = controller;
    controller.OnIsVisibleChanged.AddListener(this, &DeveloperOptionsView::SetVisibleCallback);
    // Comes last, because it reads the feature list through _controller.
    CreateData();
}

void DeveloperOptionsView::CreateData() {
    // A copy of the list, so the loop is not disturbed if the asset's list changes meanwhile.
    const auto features = _controller->Data->FeatureList;
    for (const auto feature : features) {
        // IDs are the keys of _pages, so with features A, B, A the third gets neither tab nor
        // page, and A keeps its first page.
        if (_pages.contains(feature->ID)) {
            engine::Log::Error(
                engine::Format("A second feature {0} is left out of the menu.", engine::Quoted(feature->ID)), this);
            continue;
        }
        CreateTab(*feature);
        CreatePage(*feature);
    }
    if (!features.empty()) SetCurrentFeature(features.front()->ID);
}

void DeveloperOptionsView::CreateTab(const DeveloperOptionsDataSO& feature) {
    const auto tab = engine::Instantiate(FeatureButtonPrefab, FeatureRootTransform);
    tab->SetName(feature.ID);
    tab->GetComponentInChildren<engine::TextBase>()->SetText(feature.TitleText);
    // The ID is copied into the handler, which runs long after this call and its reference to the
    // feature have ended.
    UIUtilityHyp::AddTriggerEventPointerDown(*tab->GetComponentInChildren<engine::Button>(),
                                             {this, [this, id = feature.ID] { SetCurrentFeature(id); }});
}

void DeveloperOptionsView::CreatePage(const DeveloperOptionsDataSO& feature) {
    const auto object = engine::Instantiate(PropertyRootPrefab, PropertyRootTransform);
    object->SetName(feature.ID);
    const auto view = object->GetComponent<DeveloperOptionsFeatureView>();
    view->Setup(feature);
    engine::Transform& page = *view->RootTransform;
    _pages.emplace(feature.ID, page.GetSceneObject());
    for (const DevOpsProperty& property : feature.PropertyList) {
        // Null entries are skipped here because CreateRow reads the property's class at once.
        if (property) CreateRow(feature.ID, property, page);
    }
    page.GetSceneObject().SetActive(false);
}

void DeveloperOptionsView::CreateRow(const std::string& featureID, const DevOpsProperty& property,
                                     engine::Transform& page) {
    const auto prefab = ViewDataMappingController->GetPrefabForType(property->GetClass());
    // A missing mapping costs only its own row: the rest of the page is still built.
    if (!prefab) {
        return engine::Log::Error(
            "Prefab not found in ViewDataMappingController for property type " + property->GetClass().Name(), this);
    }
    const auto object = engine::Instantiate(prefab, page);
    object->SetName(property->ID);
    const auto row = object->GetComponent<DeveloperOptionsPropertyViewBase>();
    row->Setup(property);
    // The handler keeps its own copies of the IDs and a share of the property, since the arguments
    // are references that it must not outlive.
    row->OnCurrentValueChanged.AddListener(this, [this, featureID, propertyID = property->ID, property] {
        OnPropertyValueChangedListener(featureID, propertyID, property);
    });
}

void DeveloperOptionsView::SetCurrentFeature(std::string id) {
    // The old page must be hidden before CurrentFeatureID changes, as that is the only record of
    // which page is open.
    ShowCurrentPage(false);
    CurrentFeatureID = std::move(id);
    ShowCurrentPage(true);
}

void DeveloperOptionsView::ShowCurrentPage(bool isShown) const {
    const auto page = _pages.find(CurrentFeatureID);
    // An ID without a page is ignored, so choosing an unknown feature hides the old page and shows
    // none.
    if (page != _pages.end()) page->second->SetActive(isShown);
}

void DeveloperOptionsView::OnPropertyValueChangedListener(const std::string& featureID, const std::string& propertyID,
                                                          const DevOpsProperty& property) {
    _controller->InvokeFeaturePropertyValueChanged(featureID, propertyID, property);
}

}  // namespace vantric
