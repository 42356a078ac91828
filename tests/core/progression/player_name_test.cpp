/*
 * Types into one of two linked input fields and checks that the edit appears in both and survives
 * a restart through the store.
 */
#include "core/progression/player_name_manager.h"
#include "engine/input/input.h"
#include "support/canvas_test.h"

namespace test {
namespace {

using PlayerName = CanvasTest;
using engine::InputFeed;

TEST_F(PlayerName, TypingInOneFieldReachesTheOtherAndTheStore) {
    AddElement("Plain", "", R"({"class": "Text", "TakesHits": true}, {"class": "InputField"})");
    AddElement("Mesh", R"("AnchoredPosition": [0, 200])", R"({"class": "MeshText"}, {"class": "InputField"})");
    const auto manager = Add<vantric::PlayerNameManager>();
    manager->PlayerNameInputField = Get<engine::InputField>("/UI/Plain");
    manager->PlayerNameInputField_MeshText = Get<engine::InputField>("/UI/Mesh");
    Click("/UI/Plain");
    InputFeed::Type(" 1名");
    Step();
    // One Backspace removes the whole of 名, although it takes several bytes in UTF-8, which leaves
    // the starting name "Player" followed by " 1".
    InputFeed::SetKey(engine::Key::Backspace, true);
    Step();
    // A press away from both fields ends the editing, so the text typed after it must not arrive.
    Press({1, 1});
    Step();
    InputFeed::Type("unheard");
    Step();
    EXPECT_EQ(Get<engine::Text>("/UI/Plain")->GetText(), "Player 1");
    EXPECT_EQ(Get<engine::MeshText>("/UI/Mesh")->GetText(), "Player 1");

    Restart();
    const auto restarted = Add<vantric::PlayerNameManager>();
    Step();
    EXPECT_EQ(restarted->PlayerName, "Player 1");
}

}  // namespace
}  // namespace test
