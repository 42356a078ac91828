/*
 * Builds a manager with a default feature set and one selectable set, then checks that changing
 * the selection rebuilds the key-value list and makes the scene's lamp and material follow the
 * value of key b.
 */
#include "core/progression/feature_sets.h"
#include "engine/render/renderer.h"
#include "support/scene_test.h"

namespace test {
namespace {

using namespace engine;
using namespace vantric;

using FeatureSets = SceneTest;

TEST_F(FeatureSets, ASelectedSetIsMergedOverTheDefaultAndFollowedByTheScene) {
    WriteContent("test/day.json", R"({"class": "Material"})");
    WriteContent("test/night.json", R"({"class": "Material"})");
    const auto manager = Add<FeatureSetRuntimeManager>(R"("FeatureSetDataManager": {
        "DefaultFeatureSet": {"KeyValueList": [
            {"Key": "a", "Value": "1"}, {"Key": "b", "Value": "2"}, {"Key": "a", "Value": "3"}]},
        "FeatureSetDataList": [{"KeyValueList": [
            {"Key": "b", "Value": "5"}, {"Key": "c", "Value": "6"}, {"Key": "c", "Value": "7"}]}]})");
    Load(R"({"name": "Street", "children": [{"name": "Lamp"}], "components": [{"class": "MeshRenderer"},
        {"class": "ObjectFeatureSetBehaviour", "FeatureID": "b",
         "FeatureDataSetList": [{"FeatureValue": "5", "FeatureData": {"ObjectsToActivateList": ["./Lamp"]}}]},
        {"class": "MaterialChangeFeatureSetBehaviour", "FeatureID": "b", "FeatureDataSetList": [
            {"FeatureValue": "2", "FeatureData": {"MaterialList": ["@test/day"]}},
            {"FeatureValue": "5", "FeatureData": {"MaterialList": ["@test/night"]}}]}]})");
    const auto street = Get<Renderer>("/Street");
    street->SetSharedMaterial(Get<Material>("@test/day"));
    Step();
    // The default gives b the value 2, which has no entry in the lamp's list, so the lamp is
    // switched off.
    EXPECT_FALSE(Get("/Street/Lamp")->IsActiveSelf());

    manager->SetPreviousFeatureSet();
    // The set overrides b from 2 to 5 in place and appends both of its c entries, while the
    // default's second a entry is left out.
    EXPECT_EQ(manager->CurrentFeatureList, (FeatureList{{"a", "1"}, {"b", "5"}, {"c", "6"}, {"c", "7"}}));
    EXPECT_TRUE(Get("/Street/Lamp")->IsActiveSelf());
    EXPECT_TRUE(street->SharedMaterial() == Get<Material>("@test/night"));

    // Neither index names a set, so each is logged and the selection stays where it was.
    for (const int index : {1, -2}) manager->SetCurrentFeatureSetIndex(index);
    EXPECT_EQ(Logged("has no entry"), 2);
    manager->SetNextFeatureSet();
    // Without a set to merge, the default list comes back as written, duplicate a included.
    EXPECT_EQ(manager->CurrentFeatureList, (FeatureList{{"a", "1"}, {"b", "2"}, {"a", "3"}}));
    EXPECT_TRUE(street->SharedMaterial() == Get<Material>("@test/day"));
}

}  // namespace
}  // namespace test
