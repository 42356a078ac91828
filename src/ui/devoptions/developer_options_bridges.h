#pragma once

#include "ui/devoptions/developer_options_data.h"
#include "ui/devoptions/input_grid_unlock_controller.h"

// What connects the developer menu to the game. In a scene without a controller, these do nothing.
namespace vantric {

/// Opens the menu when its tap code is entered.
class DeveloperOptionsActivationBridge : public engine::Component {
public:
    engine::Ref<vantric::InputGridUnlockController> InputGridUnlockController;
    std::string DeveloperOptionsID = "Devops";

    void OnIDUnlocked(const std::string& id);

private:
    void WhenEnabled() override;

    ENGINE_CLASS(DeveloperOptionsActivationBridge, engine::Component)
};

/// Hears the edits of one feature while it is enabled.
class DeveloperOptionsFeatureBridgeControllerBase : public engine::Component {
public:
    std::string FeatureID;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;
    virtual void OnFeatureChanged(const std::string& propertyID, const DevOpsProperty& property) = 0;

    ENGINE_CLASS(DeveloperOptionsFeatureBridgeControllerBase, engine::Component)
};

/// Logs the edits of one feature.
class DeveloperOptionsFeatureBridgeControllerTest : public DeveloperOptionsFeatureBridgeControllerBase {
    void OnFeatureChanged(const std::string& propertyID, const DevOpsProperty& property) override;

    ENGINE_CLASS(DeveloperOptionsFeatureBridgeControllerTest, DeveloperOptionsFeatureBridgeControllerBase)
};

/// When disabled, gives every property the value that it had when this was enabled. Rows and components keep theirs.
class DeveloperOptionsFeatureValueRestoreBridge : public engine::Component {
public:
    bool RestoreCurrentValuesOnGameplayEnd = true;

    void CacheCurrentValues();
    void RestoreCurrentValues();

private:
    /// A property's ID and its value.
    struct StringObjectPair {
        std::string String;
        TypedValue Object;
    };

    void WhenEnabled() override;
    void WhenDisabled() override;

    engine::Ref<DeveloperOptionsDataManager> _data;
    /// By feature ID.
    std::map<std::string, std::vector<StringObjectPair>> _cache;

    ENGINE_CLASS(DeveloperOptionsFeatureValueRestoreBridge, engine::Component)
};

/// Writes each edited property into the component's field that the property names.
class DeveloperOptionsReflectionValueChangeController : public engine::Component {
    void WhenCreated() override;
    void OnAnyPropertyChangedListener(const DevOpsProperty& property);

    ENGINE_CLASS(DeveloperOptionsReflectionValueChangeController, engine::Component)
};

/// A target for such writes, which logs them.
class DeveloperOptionsReflectionValueChangeTest : public engine::Component {
public:
    int Value = 0;

private:
    void WhenCreated() override;
    void AfterFrame() override;

    int _lastValue = 0;

    ENGINE_CLASS(DeveloperOptionsReflectionValueChangeTest, engine::Component)
};

}  // namespace vantric
