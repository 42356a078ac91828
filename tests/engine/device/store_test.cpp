#include "engine/device/store.h"

#include "support/scene_test.h"

namespace test {
namespace {

using engine::Store;
using StoredSettings = SceneTest;

TEST_F(StoredSettings, ValuesKeepTheirKindAcrossRuns) {
    Store::SetInt("int", -3);
    Store::SetFloat("float", 2);
    Store::SetText("it's; text", "12");
    Store::SetInt("gone", 1);
    Store::Save();
    Store::Delete("gone");
    Restart();
    EXPECT_EQ(Store::GetInt("int"), -3);
    EXPECT_EQ(Store::GetFloat("float"), 2);
    EXPECT_EQ(Store::GetText("it's; text"), "12");
    EXPECT_EQ(Store::GetInt("it's; text", 5), 5);
    EXPECT_FALSE(Store::Has("gone"));
}

TEST_F(StoredSettings, AFileThatIsNoDatabaseIsMovedAside) {
    const std::string rubbish(2000, 'x');
    Folder().Write("data/store.db", rubbish);
    Store::SetInt("fresh", 1);
    Restart();
    EXPECT_EQ(Store::GetInt("fresh"), 1);
    EXPECT_EQ(Logged("starting afresh"), 1);
    EXPECT_EQ(Folder().Read("data/store.db.broken"), rubbish);
}

TEST_F(StoredSettings, AFailedSaveKeepsTheValuesForTheNext) {
    const auto obstacle = Folder().Write("data", "a file where the folder should be");
    Store::SetInt("money", 9);
    Store::Save();
    EXPECT_EQ(Logged("Could not open") + Logged("Could not save"), 2);
    EXPECT_EQ(Store::GetInt("money"), 9);
    std::filesystem::remove(obstacle);
    Restart();
    EXPECT_EQ(Store::GetInt("money"), 9);
}

}  // namespace
}  // namespace test
