/*
 * Links the developer menu's controller to the rest of the game in both directions. An entered
 * code opens the menu, and edits travel back out, either to a component subscribed to one feature
 * or, for properties that use reflection, straight into a named field. Another component copies
 * the property values when enabled and puts them back when disabled. Each use of the controller
 * tests for its absence first.
 */
#include "ui/devoptions/developer_options_bridges.h"

#include "ui/devoptions/developer_options_controller.h"

namespace vantric {

ENGINE_DESCRIBE(DeveloperOptionsActivationBridge, ENGINE_OWN(InputGridUnlockController), DeveloperOptionsID,
                OnIDUnlocked)
ENGINE_DESCRIBE(DeveloperOptionsFeatureBridgeControllerBase, FeatureID)
ENGINE_DESCRIBE(DeveloperOptionsFeatureBridgeControllerTest)
ENGINE_DESCRIBE(DeveloperOptionsFeatureValueRestoreBridge, RestoreCurrentValuesOnGameplayEnd, CacheCurrentValues,
                RestoreCurrentValues)
ENGINE_DESCRIBE(DeveloperOptionsReflectionValueChangeController)
ENGINE_DESCRIBE(DeveloperOptionsReflectionValueChangeTest, Value)

void DeveloperOptionsActivationBridge::WhenEnabled() {
    InputGridUnlockController->OnIDUnlocked.AddListener(this, &DeveloperOptionsActivationBridge::OnIDUnlocked);
}

void DeveloperOptionsActivationBridge::OnIDUnlocked(const std::string& id) {
    if (id != DeveloperOptionsID) return;
    // Asking for the instance may also build the menu, so it is ready before it is shown.
    if (const auto controller = DeveloperOptionsController::Instance()) controller->SetVisible(true);
}

void DeveloperOptionsFeatureBridgeControllerBase::WhenEnabled() {
    if (const auto controller = DeveloperOptionsController::Instance()) {
        controller->Subscribe(FeatureID, {this, &DeveloperOptionsFeatureBridgeControllerBase::OnFeatureChanged});
    }
}

void DeveloperOptionsFeatureBridgeControllerBase::WhenDisabled() {
    // Uses the accessor that does not search, so that disabling, for instance while a scene
    // closes, does not set up a controller just to leave it.
    if (const auto controller = DeveloperOptionsController::RawInstance()) {
        // The listener is built afresh from the same object and method to match the one added.
        // FeatureID must not change while this is enabled, or the removal looks in another
        // feature's channel.
        controller->Unsubscribe(FeatureID, {this, &DeveloperOptionsFeatureBridgeControllerBase::OnFeatureChanged});
    }
}

void DeveloperOptionsFeatureBridgeControllerTest::OnFeatureChanged(const std::string& propertyID,
                                                                   const DevOpsProperty&) {
    engine::Log::Info(engine::Format("On property ID changed {0}", engine::Quoted(propertyID)), this);
}

void DeveloperOptionsFeatureValueRestoreBridge::WhenEnabled() {
    if (RestoreCurrentValuesOnGameplayEnd) CacheCurrentValues();
}

void DeveloperOptionsFeatureValueRestoreBridge::WhenDisabled() {
    if (RestoreCurrentValuesOnGameplayEnd) RestoreCurrentValues();
}

void DeveloperOptionsFeatureValueRestoreBridge::CacheCurrentValues() {
    // Cleared before the controller is looked up, so that without one no older values remain to be
    // restored.
    _cache.clear();
    const auto controller = DeveloperOptionsController::Instance();
    if (!controller) return;
    // Kept so that restoring needs the data alone and not the controller, which may be gone by
    // then.
    _data = controller->Data;
    // Of a repeated ID only the first is kept, since only that one would be found again.
    for (const auto feature : _data->FeatureList) {
        std::vector<StringObjectPair> values;
        for (const DevOpsProperty& property : feature->PropertyList) {
            // The test for an empty entry comes first, because the second test reads the
            // property's ID.
            if (!property || feature->GetPropertyByID(property->ID) != property) continue;
            values.push_back({property->ID, property->GetCurrentValueAsObject()});
        }
        // For a repeated feature ID, emplace keeps the values stored first and ignores the later
        // ones.
        _cache.emplace(feature->ID, std::move(values));
    }
}

void DeveloperOptionsFeatureValueRestoreBridge::RestoreCurrentValues() {
    // Without a cache the loop does not run, so _data is not touched even if it was never set.
    for (const auto& [featureID, values] : _cache) {
        // Features are found again by ID, and one that has since left the data is skipped.
        const auto feature = _data->GetFeatureByID(featureID);
        if (!feature) continue;
        for (const StringObjectPair& pair : values) feature->SetPropertyValue(pair.String, pair.Object);
    }
}

void DeveloperOptionsReflectionValueChangeController::WhenCreated() {
    if (const auto controller = DeveloperOptionsController::Instance()) {
        controller->OnAnyPropertyChanged.AddListener(
            this, &DeveloperOptionsReflectionValueChangeController::OnAnyPropertyChangedListener);
    }
}

void DeveloperOptionsReflectionValueChangeController::OnAnyPropertyChangedListener(const DevOpsProperty& property) {
    // Both at() calls throw when the list has fewer than two names, and the guard keeps that from
    // reaching whoever made the edit.
    engine::Guarded(this, "Writing a developer option", [&] {
        const std::vector<std::string>& names = property->ReflectionNamesList;
        // The first name is the component's class and the second its field. If no such component
        // is found, nothing is written.
        engine::Component* target = FindComponentByClassName(names.at(0));
        if (target) property->GetCurrentValueAsObject().WriteField(*target, names.at(1));
    });
}

void DeveloperOptionsReflectionValueChangeTest::WhenCreated() {
    engine::Log::Info("Log type " + GetClass().Name(), this);
}

void DeveloperOptionsReflectionValueChangeTest::AfterFrame() {
    // The remembered value starts at 0, so a Value of 5 set in the scene is logged in the first
    // frame, while 0 stays silent.
    if (std::exchange(_lastValue, Value) == Value) return;
    engine::Log::Info(engine::Format("Value changed to {0}", Value), this);
}

}  // namespace vantric
