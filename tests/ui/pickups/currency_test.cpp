/*
 * Follows money from the store to the screen: amounts are set, changed by effects, earned by
 * pickups or by distance, and carried to the purse by flying coins. The fixture loads a small
 * scene from JSON, and the tests advance it by frames or seconds before reading the controller,
 * the store or the canvas. Most flows end in the one shared CurrencyController, so cases in a loop
 * either reset its amount or let it add up. Coins pay on arrival after half a second, which is why
 * the waits lie just short of that time or just past it.
 */
#include "core/progression/currency_controller.h"
#include "core/services/camera_manager.h"
#include "core/util/stored_values.h"
#include "engine/device/store.h"
#include "support/scene_test.h"
#include "ui/floatingtext/floating_text.h"
#include "ui/pickups/currency_pickups.h"
#include "ui/pickups/currency_visual_controller.h"

namespace test {
namespace {

using namespace engine;
using namespace vantric;

/// A camera looking along Z from (0, 0, -10), a purse in the top right corner of a 540x960 screen, and two coins that
/// fly there in half a second and then remove themselves.
class Currency : public SceneTest {
protected:
    Currency() {
        // Both prefabs share one template and differ only in name, which is how the tests tell a
        // plain coin from a numbered one. Doubled braces come out of Format as single JSON braces,
        // and {0} takes the name. The completion event destroys the coin's own object, so a coin
        // that has arrived drops out of Coins().
        const char* coin = R"({{"name": "{0}", "components": [{{"class": "RectTransform", "SizeDelta": [40, 40]}},
            {{"class": "Text"}}, {{"class": "DestroyEffect"}},
            {{"class": "FloatingText", "enabled": false, "Duration": 0.5, "Text": ".",
              "OnCompleted": [{{"target": ".#DestroyEffect", "call": "DestroyThisObject"}}]}}]}})";
        WriteContent("test/coin.json", Format(coin, "Coin"));
        WriteContent("test/numbered_coin.json", Format(coin, "NumberedCoin"));
        // The view refers to both prefabs by content path, so they are written before the scene
        // loads. One object, the purse, serves as flight target, amount text and pulsing image.
        // Its curve peaks at 2 and ends at 1, so a finished pulse leaves the scale as it was.
        Load(
            R"({"name": "Camera", "position": [0, 0, -10], "components": [{"class": "Camera"}, {"class": "CameraManager"}]},
            {"name": "Wallet", "components": [{"class": "CurrencyController"}]},
            {"name": "UI", "components": [{"class": "RectTransform"}, {"class": "Canvas"}], "children": [
              {"name": "Coins", "components": [{"class": "RectTransform", "AnchorMin": [0, 0], "AnchorMax": [1, 1]}]},
              {"name": "Purse", "components": [
                {"class": "RectTransform", "AnchorMin": [1, 1], "AnchorMax": [1, 1], "AnchoredPosition": [-60, -40],
                 "SizeDelta": [100, 50]},
                {"class": "Text"}, {"class": "RestartableScaleTween", "Curve": [[0, 1], [0.5, 2], [1, 1]]}]},
              {"name": "View", "components": [{"class": "CurrencyVisualController", "RootRectTransform": "/UI/Coins",
                "TargetRectTransform": "/UI/Purse", "CurrencyAmountText": "/UI/Purse",
                "RestartableScaleTweenCurrencyImage": "/UI/Purse", "CurrencyFloatingPrefab": "@test/coin",
                "CurrencyWithNumberFloatingPrefab": "@test/numbered_coin", "DefaultSourcePositionOffset": [0, 30, 0],
                "DefaultTargetPositionOffset": [-5, 0, 0]}]}]})");
    }

    // The instance is looked up on each call, so this still finds the right controller after a
    // test has replaced the wallet object.
    static CurrencyController& Wallet() { return *CurrencyController::Instance(); }
    static std::string PurseText() { return Get<Text>("/UI/Purse")->GetText(); }
    /// The coins in flight.
    static std::vector<Ref<FloatingText>> Coins() {
        return Get<RectTransform>("/UI/Coins")->GetSceneObject().GetComponentsInChildren<FloatingText>();
    }
    /// Where the camera sees the world's origin: the middle of the screen.
    static constexpr Vector2 Middle{270, 480};
};

// Setting -4 twice raises one event, and the amount outlives a restart that gives no chance to
// save on exit. Negative amounts are stored as they are.
TEST_F(Currency, AChangeIsSavedAtOnceAndAnEqualAmountDoesNothing) {
    Heard changes(Wallet().OnCurrencyChanged);
    Wallet().SetCurrentCurrency(-4);
    Wallet().SetCurrentCurrency(-4);
    EXPECT_THAT(changes.Values(), ElementsAre(-4));
    RestartAsIfKilled();
    EXPECT_EQ(Add<CurrencyController>()->CurrentCurrency(), -4);
    CurrencyController::Instance()->ResetCurrency();
    RestartAsIfKilled();
    // The fallback is -1, so reading 0 proves that the reset wrote the key and did not merely
    // leave it absent.
    EXPECT_EQ(Store::GetInt(CurrencyController::PPKey_Currency, -1), 0);
}

// A stored amount outside the range from -most to most is pulled to the nearer end when it is
// read, and logged. The effect's default of 10 then moves the lower end to -most + 10 but leaves
// the upper end where it is.
TEST_F(Currency, StoredCoinsBeyondWhatAPurseHoldsStopAtItsEnds) {
    struct Case {
        int Stored;
        int Read;
        int AfterEffect;
    };
    const int most = MostStoredAmount;
    // The bound has to be smaller than the largest int, or most + 1 and -most - 1 would overflow
    // here.
    const Case cases[] = {{std::numeric_limits<int>::min(), -most, -most + 10},
                          {-most - 1, -most, -most + 10},
                          {most + 1, most, most},
                          {std::numeric_limits<int>::max(), most, most}};
    for (const auto& [stored, read, afterEffect] : cases) {
        Store::SetInt(CurrencyController::PPKey_Currency, stored);
        // A fresh controller has to read the changed store, so the old one is destroyed at once,
        // before its successor loads.
        DestroyImmediate(Get("/Wallet"));
        Load(R"({"name": "Wallet", "components": [{"class": "CurrencyController"}]})");
        EXPECT_EQ(Wallet().CurrentCurrency(), read) << stored;
        Add<ChangeCurrencyEffect>()->Execute();
        EXPECT_EQ(Wallet().CurrentCurrency(), afterEffect) << stored;
        // The message contains the stored number, which differs in each case, so a count of 1 is
        // not disturbed by earlier rounds.
        EXPECT_EQ(Logged(Format(R"(holds {0} under "PPKey_Currency")", stored)), 1);
    }
}

TEST_F(Currency, TheEffectCanStopAtNothing) {
    struct Case {
        int Amount;
        bool CanGoNegative;
        int Expected;
    };
    // Each round starts from 10. Taking 30 gives -20, which is kept if negative amounts are
    // allowed and raised to 0 if not; adding 5 gives 15 either way.
    for (const auto& [amount, canGoNegative, expected] : {Case{-30, false, 0}, {-30, true, -20}, {5, false, 15}}) {
        Wallet().SetCurrentCurrency(10);
        const auto effect =
            Add<ChangeCurrencyEffect>(Format(R"("CanGoToNegativeCurrency": {0})", canGoNegative ? "true" : "false"));
        effect->Execute(amount);
        EXPECT_EQ(Wallet().CurrentCurrency(), expected) << amount << " " << canGoNegative;
    }
    // Without an argument the effect uses its own amount of 10. The last case left 15, so the
    // result is 25; reordering the cases would change this number.
    Add<ChangeCurrencyEffect>()->Execute();
    EXPECT_EQ(Wallet().CurrentCurrency(), 25);
}

// The text follows the amount, and the pulse is caught twice: past 1.5 after 0.12 s, and back at 1
// after 0.42 s in all.
TEST_F(Currency, TheViewShowsEachAmountAndPulses) {
    Step();
    EXPECT_EQ(PurseText(), "0");
    Wallet().SetCurrentCurrency(12);
    StepSeconds(0.12f);
    EXPECT_EQ(PurseText(), "12");
    EXPECT_GT(Get<Transform>("/UI/Purse")->LocalScale().x, 1.5f);
    StepSeconds(0.3f);
    EXPECT_THAT(Get<Transform>("/UI/Purse")->LocalScale(), IsNear(Vector3::One));
}

// The origin appears at (270, 480), and the default source offset of 30 puts the coin at (270,
// 510). At 0.4 s the half-second flight is still under way and nothing is paid; at 0.6 s the 5 is
// in the purse and the coin is gone.
TEST_F(Currency, AFlyingCoinPaysOnlyWhenItArrives) {
    Step();
    CurrencyVisualController::Instance()->SpawnCurrencyCustomAmountAtPosition({}, 5);
    const auto coin = Coins().at(0);
    EXPECT_EQ(coin->GetSceneObject().Name(), "NumberedCoin(Clone)");
    EXPECT_EQ(coin->Text->GetText(), "+5");
    EXPECT_THAT(coin->GetTransform().Position().XY(), IsNear2(Middle + Vector2{0, 30}));
    StepSeconds(0.4f);
    EXPECT_EQ(Wallet().CurrentCurrency(), 0);
    StepSeconds(0.2f);
    EXPECT_EQ(Wallet().CurrentCurrency(), 5);
    EXPECT_THAT(Coins(), IsEmpty());
}

/// A collector at the origin, and coins dropped onto it.
class CurrencyPickups : public Currency {
protected:
    // The base constructor has already loaded the camera, wallet and canvas, so this only adds the
    // collector. Gravity is off to keep it at the origin, where the pickups are dropped.
    CurrencyPickups() {
        Load(
            R"({"name": "Player", "components": [{"class": "SphereCollider"}, {"class": "Rigidbody", "UseGravity": false},
            {"class": "CurrencyPickupTrigger", "CountLocally": true, "PickupID": "gold"}]})");
    }

    // Extra fields go in after the class name, and the comma is added only when there are some, so
    // empty fields still give valid JSON. The returned reference tests false once the pickup is
    // destroyed, which tests rely on.
    Ref<CurrencyPickupController> Drop(std::string_view fields, Vector3 position = {}) {
        const auto pickup = Load(Format(R"({{"name": "Pickup", "position": [{0}, {1}, {2}], "components": [
            {{"class": "SphereCollider", "IsTrigger": true}}, {{"class": "CurrencyPickupController"{3}{4}}}]}})",
                                        position.x, position.y, position.z, fields.empty() ? "" : ", ", fields));
        return pickup->GetComponent<CurrencyPickupController>();
    }
};

TEST_F(CurrencyPickups, ASingleCoinFliesPlainUnlessItShowsItsAmount) {
    struct Case {
        int Amount;
        bool DisplayIfSingle;
        std::string Coin;
    };
    for (const auto& [amount, displayIfSingle, coin] :
         {Case{1, false, "Coin(Clone)"}, {1, true, "NumberedCoin(Clone)"}, {5, false, "NumberedCoin(Clone)"}}) {
        Drop(Format(R"("CurrencyAmount": {0}, "DisplayCurrencyAmountTextIfSingle": {1})", amount,
                    displayIfSingle ? "true" : "false"));
        Step(2);
        ASSERT_EQ(Coins().size(), 1u);
        EXPECT_EQ(Coins()[0]->GetSceneObject().Name(), coin) << amount << " " << displayIfSingle;
        // The coin has to land and vanish before the next case, which expects exactly one in
        // flight. Nothing resets the purse, so the three cases add up to 1 + 1 + 5 = 7.
        StepSeconds(0.6f);
    }
    EXPECT_EQ(Wallet().CurrentCurrency(), 7);
    EXPECT_EQ(Get<CurrencyPickupTrigger>("/Player#CurrencyPickupTrigger")->LocalCount, 7);
}

TEST_F(CurrencyPickups, APickupPaysOnceAndOnlyToItsOwnKind) {
    // This pickup stays in the scene after it is taken, so a second collector can touch it again.
    // The other one asks for "silver", which neither the "gold" player nor the second collector
    // offers.
    const auto shared = Drop(R"("UseFloatingText": false, "DestroyOnTriggerEnter": false)");
    const auto foreign = Drop(R"("UseFloatingText": false, "UsePickupID": true, "PickupID": "silver")");
    const Heard amounts(shared->OnPickedUpAmount);
    const Heard positions(shared->OnPickedUpPosition);
    int everyPickup = 0;
    CurrencyPickupController::OnCurrencyPickedUp->AddListener([&everyPickup] { ++everyPickup; });
    Step(2);
    // The newcomer appears on the same spot and touches both pickups, yet the totals below stay at
    // one payment.
    Load(R"({"name": "Second", "components": [{"class": "SphereCollider"}, {"class": "Rigidbody", "UseGravity": false},
        {"class": "CurrencyPickupTrigger"}]})");
    Step(2);
    EXPECT_EQ(Wallet().CurrentCurrency(), 1);
    EXPECT_THAT(amounts.Values(), ElementsAre(1));
    EXPECT_THAT(positions.Values(), ElementsAre(Vector3::Zero));
    EXPECT_EQ(everyPickup, 1);
    EXPECT_TRUE(foreign);
    EXPECT_FALSE(foreign->IsPickedUp);
}

// With a linear curve the pickup is halfway after about 0.25 s of a half-second flight. It pays
// its 3 only on arrival, and is destroyed then even though DestroyOnTriggerEnter is off.
TEST_F(CurrencyPickups, APickupCanFlyItselfToThePurse) {
    const auto pickup = Drop(
        R"("UseFloatingText": false, "InstantlyAddCurrency": false, "FlyToUI": true, "DestroyOnTriggerEnter": false,
           "CurrencyAmount": 3, "FlyToUICurve": [[0, 0], [1, 1]])",
        {0, 0, 0});
    Step(2);
    ASSERT_TRUE(pickup->IsFlyingToUI);
    StepSeconds(0.25f);
    const Ray ray =
        CameraManager::Instance()->Camera->ScreenPointToRay(Get<RectTransform>("/UI/Purse")->Position().XY());
    // The camera is 10 units from the origin, so the purse's point on the screen is taken at that
    // same distance. The flight starts at the origin, which makes the halfway point simply end *
    // 0.5.
    const Vector3 end = ray.PointAt(10);
    EXPECT_THAT(pickup->GetTransform().Position(), IsNear(end * 0.5f, 0.3f));
    EXPECT_EQ(Wallet().CurrentCurrency(), 0);
    StepSeconds(0.3f);
    EXPECT_FALSE(pickup);
    EXPECT_EQ(Wallet().CurrentCurrency(), 3);
}

TEST_F(Currency, EachStretchCoveredSendsACoin) {
    const auto walker = Load(R"({"name": "Walker", "components": [
        {"class": "CurrencyDistancePassedController", "CurrencyAmountPerDistance": 2, "UseCustomCurrencySpawnOffset": true,
         "CustomCurrencySpawnOffset": [0, -100, 0]}],
        "children": [{"name": "Odometer", "components": [{"class": "DistancePassedTriggerController", "TargetTransform": "/Walker"}]}]})");
    // The odometer gets a frame with the walker at its starting place, so the jump that follows
    // counts as distance.
    Step();
    walker->GetTransform().SetPosition({0, 0, 5});
    Step();
    ASSERT_EQ(Coins().size(), 2u);
    EXPECT_EQ(Coins()[0]->Text->GetText(), "+2");
    // The walker is still on the camera's axis, so it appears at (270, 480). The custom offset
    // replaces the default one and puts the coin at (270, 380).
    EXPECT_THAT(Coins()[0]->GetTransform().Position().XY(),
                IsNear2(CameraManager::Instance()->Camera->WorldToScreenPoint({0, 0, 5}).XY() + Vector2{0, -100}));
    StepSeconds(0.6f);
    EXPECT_EQ(Wallet().CurrentCurrency(), 4);
}

}  // namespace
}  // namespace test
