/*
 * Registers the publisher data assets with the engine and gives access to the list of publishers'
 * requirements. Callers get the manager asset through Instance, then ask it for the IDs or for the
 * entry with a given ID.
 */
#include "publishing/bridges/publisher_data.h"

namespace vantric {

ENGINE_DESCRIBE(ProjectDataSO, PublisherID, Icon, ProductName, SharedVersionAndroidIos, iOSIdentifier, iOSBuildNumber,
                AndroidIdentifier, AndroidBundleVersionCode, AndroidKeystorePass, AndroidKeyAliasName,
                AndroidKeyAliasPass, PlinketSettingsAssetPath, SocialSdkSettingsAssetResourcesPath, AnalyticsIosGameKey,
                AnalyticsIosSecretKey, AnalyticsAndroidGameKey, AnalyticsAndroidSecretKey, SocialSdkAppID,
                AttributionApiKey, InstallTrackerDevKey, InstallTrackerAppID, EventLogApiKey)
ENGINE_DESCRIBE(PublisherSceneDataSO, PublisherID, RequiredSceneCount, RequiresSocialSdk, RequiresAnalytics,
                RequiresAnalyticsBridge, RequiresInstallTracker, RequiresEventLog, RequiresMeasurementSdk,
                RequiredSceneNameBeforeGameplayList, RequiredScriptingDefineSymbolList, CheckScene)
ENGINE_DESCRIBE(PublisherSceneDataSO_Vantric)
ENGINE_DESCRIBE(PublisherSceneDataSO_Dravin)
ENGINE_DESCRIBE(PublisherSceneDataSO_Mirel)
ENGINE_DESCRIBE(PublisherSceneDataSO_Yunpo)
ENGINE_DESCRIBE(PublisherSceneDataManagerSO, Instance, PublisherSceneDataSOList, GetPublisherIDList,
                GetPublisherSceneDataSOForID)
ENGINE_DESCRIBE(ResolutionListDataSO, ResolutionList)

engine::Ref<PublisherSceneDataManagerSO> PublisherSceneDataManagerSO::Instance() {
    // Nothing is cached in this class: each call asks for the asset by this path, so moving or
    // renaming the asset means changing the text here.
    return engine::Content::TryLoad<PublisherSceneDataManagerSO>("common/PublisherSceneDataManagerSO");
}

std::vector<std::string> PublisherSceneDataManagerSO::GetPublisherIDList() const {
    std::vector<std::string> ids;
    // Keeps the list's order and any duplicates. Entries are dereferenced without a test, so the
    // list must hold no empty references.
    for (const auto publisher : PublisherSceneDataSOList) ids.push_back(publisher->PublisherID);
    return ids;
}

engine::Ref<PublisherSceneDataSO> PublisherSceneDataManagerSO::GetPublisherSceneDataSOForID(
    const std::string& id) const {
    for (const auto publisher : PublisherSceneDataSOList) {
        // The comparison is exact, including case, and the first match wins: if two entries share
        // an ID, the later one is never returned.
        if (publisher->PublisherID == id) return publisher;
    }
    engine::Log::Error("PublisherSceneDataSO with id " + engine::Quoted(id) + " not found");
    // An unknown ID is logged and gives an empty reference, so callers have to test the result
    // before using it.
    return {};
}

}  // namespace vantric
