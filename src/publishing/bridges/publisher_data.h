/*
 * Defines the data assets that describe a phone package and what each publisher demands of it.
 * ProjectDataSO holds a build's identity, versions and service keys, while PublisherSceneDataSO
 * holds one publisher's requirements. The publisher subclasses add no fields, so they differ in
 * the values their assets carry. PublisherSceneDataManagerSO gathers those assets and finds them
 * by ID.
 */
#pragma once

#include "engine/render/texture.h"

namespace vantric {

/// What a phone package of the project would be built with. Keys and passwords have no built-in value.
class ProjectDataSO : public engine::Asset {
public:
    // The same semicolon as text and as a character; change both together, or lists joined with
    // one can't be split with the other.
    static constexpr std::string_view SCRIPTING_DEFINE_SYMBOLS_SEPARATOR_STRING = ";";
    static constexpr char SCRIPTING_DEFINE_SYMBOLS_SEPARATOR_CHAR = ';';

    std::string PublisherID = "Vantric";
    engine::Ref<engine::Texture> Icon;
    std::string ProductName;
    // One version text for both platforms. The build counters below are kept per platform: text
    // for iOS, an integer for Android.
    std::string SharedVersionAndroidIos = "1.0";

    std::string iOSIdentifier;
    std::string iOSBuildNumber = "0";

    std::string AndroidIdentifier;
    // Android compares this number, not the version text, to tell a newer package from an older
    // one, so an update needs a higher value.
    int AndroidBundleVersionCode = 1;
    // Signing an Android package takes the store's password, the key's alias and the key's own
    // password; these start empty and must be filled in.
    std::string AndroidKeystorePass;
    std::string AndroidKeyAliasName;
    std::string AndroidKeyAliasPass;

    // This is a path from the Assets folder with its extension, while the next field is a bare
    // name without either, so the two forms can't be swapped.
    std::string PlinketSettingsAssetPath = "Assets/Resources/PlinketLite/Settings.asset";
    std::string SocialSdkSettingsAssetResourcesPath = "SocialSdkSettings";
    std::string AnalyticsIosGameKey;
    std::string AnalyticsIosSecretKey;
    std::string AnalyticsAndroidGameKey;
    std::string AnalyticsAndroidSecretKey;
    std::string SocialSdkAppID;
    std::string AttributionApiKey;
    std::string InstallTrackerDevKey;
    std::string InstallTrackerAppID;
    std::string EventLogApiKey;

    ENGINE_CLASS(ProjectDataSO, engine::Asset)
};

/// What a publisher requires of a build.
class PublisherSceneDataSO : public engine::Asset {
public:
    // The key for GetPublisherSceneDataSOForID. It should be unique within the manager's list,
    // because a lookup stops at the first match.
    std::string PublisherID;
    int RequiredSceneCount = 1;
    // This and analytics are required unless an asset says otherwise; the other services have to
    // be switched on.
    bool RequiresSocialSdk = true;
    bool RequiresAnalytics = true;
    bool RequiresAnalyticsBridge = false;
    bool RequiresInstallTracker = false;
    bool RequiresEventLog = false;
    bool RequiresMeasurementSdk = false;
    std::vector<std::string> RequiredSceneNameBeforeGameplayList;
    std::vector<std::string> RequiredScriptingDefineSymbolList;

    /// A designer's check, which does nothing in the game.
    void CheckScene() {}

    ENGINE_CLASS(PublisherSceneDataSO, engine::Asset)
};

/// Our own requirements.
class PublisherSceneDataSO_Vantric : public PublisherSceneDataSO {
    ENGINE_CLASS(PublisherSceneDataSO_Vantric, PublisherSceneDataSO)
};

/// Dravin's requirements.
class PublisherSceneDataSO_Dravin : public PublisherSceneDataSO {
    ENGINE_CLASS(PublisherSceneDataSO_Dravin, PublisherSceneDataSO)
};

/// Mirel's requirements.
class PublisherSceneDataSO_Mirel : public PublisherSceneDataSO {
    ENGINE_CLASS(PublisherSceneDataSO_Mirel, PublisherSceneDataSO)
};

/// Yunpo's requirements.
class PublisherSceneDataSO_Yunpo : public PublisherSceneDataSO {
    ENGINE_CLASS(PublisherSceneDataSO_Yunpo, PublisherSceneDataSO)
};

/// The requirements of every publisher.
class PublisherSceneDataManagerSO : public engine::Asset {
public:
    // Its order is the order of GetPublisherIDList and decides which entry a lookup finds first.
    std::vector<engine::Ref<PublisherSceneDataSO>> PublisherSceneDataSOList;

    static engine::Ref<PublisherSceneDataManagerSO> Instance();

    std::vector<std::string> GetPublisherIDList() const;
    // Gives an empty reference when no entry has the ID.
    engine::Ref<PublisherSceneDataSO> GetPublisherSceneDataSOForID(const std::string& id) const;

    ENGINE_CLASS(PublisherSceneDataManagerSO, engine::Asset)
};

/// A list of picture sizes.
class ResolutionListDataSO : public engine::Asset {
public:
    std::vector<engine::Vector2Int> ResolutionList;

    ENGINE_CLASS(ResolutionListDataSO, engine::Asset)
};

}  // namespace vantric
