#pragma once

#include "core/events/safe_event.h"
#include "core/services/singleton_mono.h"
#include "ui/devoptions/developer_options_data.h"

namespace vantric {

class DeveloperOptionsView;

/// Shows and hides the developer menu, and passes its edits on to those who listen to a feature.
class DeveloperOptionsController : public SingletonMono<DeveloperOptionsController> {
public:
    /// (property ID, property)
    using FeatureListener = engine::Listener<std::string, DevOpsProperty>;

    engine::Ref<DeveloperOptionsDataManager> Data;
    engine::Ref<DeveloperOptionsView> View;
    bool IsVisible = false;
    SafeEvent<bool> OnIsVisibleChanged;
    /// For properties that use reflection.
    SafeEvent<DevOpsProperty> OnAnyPropertyChanged;

    /// The call that finds it also builds the menu.
    static engine::Ref<DeveloperOptionsController> Instance();
    /// It does not search.
    static engine::Ref<DeveloperOptionsController> RawInstance();

    void Initialize();
    void SetVisible(bool value);
    void Subscribe(const std::string& featureID, const FeatureListener& callback);
    void Unsubscribe(const std::string& featureID, const FeatureListener& callback);
    /// An edit of a feature to which nobody has ever subscribed goes nowhere, not even to `OnAnyPropertyChanged`.
    void InvokeFeaturePropertyValueChanged(const std::string& featureID, const std::string& propertyID,
                                           const DevOpsProperty& property);

private:
    std::map<std::string, SafeEvent<std::string, DevOpsProperty>> _channels;

    ENGINE_CLASS(DeveloperOptionsController, engine::Component)
};

}  // namespace vantric
