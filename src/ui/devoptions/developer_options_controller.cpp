/*
 * Keeps the menu's visibility and routes its edits to listeners. Each feature ID has its own
 * channel, created by the first subscription, and an edit goes to that channel first and then, if
 * its property uses reflection, to the general event. The view is set up once the instance is
 * prepared.
 */
#include "ui/devoptions/developer_options_controller.h"

#include "ui/devoptions/developer_options_view.h"

namespace vantric {

ENGINE_DESCRIBE(DeveloperOptionsController, Instance, RawInstance, Data, View, IsVisible, SetVisible)

engine::Ref<DeveloperOptionsController> DeveloperOptionsController::Instance() {
    return InstancePreparedBy(&DeveloperOptionsController::Initialize);
}

engine::Ref<DeveloperOptionsController> DeveloperOptionsController::RawInstance() {
    return IsIntialized() ? Instance() : nullptr;
}

void DeveloperOptionsController::Initialize() {
    View->Setup(*this);
}

void DeveloperOptionsController::SetVisible(bool value) {
    // IsVisible already holds the new value when listeners run, and setting the same value twice
    // notifies once.
    if (std::exchange(IsVisible, value) != value) OnIsVisibleChanged.Invoke(value);
}

void DeveloperOptionsController::Subscribe(const std::string& featureID, const FeatureListener& callback) {
    // Indexing creates the channel if it is new.
    _channels[featureID].AddListener(callback);
}

void DeveloperOptionsController::Unsubscribe(const std::string& featureID, const FeatureListener& callback) {
    const auto channel = _channels.find(featureID);
    // The channel stays even when its last listener leaves, so later edits of that feature still
    // reach the general event.
    if (channel != _channels.end()) channel->second.RemoveListener(callback);
}

void DeveloperOptionsController::InvokeFeaturePropertyValueChanged(const std::string& featureID,
                                                                   const std::string& propertyID,
                                                                   const DevOpsProperty& property) {
    const auto channel = _channels.find(featureID);
    if (channel == _channels.end()) return;
    channel->second.Invoke(propertyID, property);
    // An empty property still reaches the feature's listeners above, but stops here.
    if (property && property->UseReflection) OnAnyPropertyChanged.Invoke(property);
}

}  // namespace vantric
