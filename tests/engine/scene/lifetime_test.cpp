/*
 * Drives a scene through loads, frame steps and destruction, and compares the hooks that ran with
 * an expected string. Probe components write their hooks to a shared diary in call order, and
 * reading the diary empties it, so an expectation covers just what happened since the last read. A
 * Probe's Reaction lets a test act from inside a hook, for instance to create, destroy or fail
 * there. Errors thrown in hooks are looked for in the log instead.
 */
#include "engine/scene/scenes.h"
#include "probe.h"

namespace test {
namespace {

using namespace engine;
using Lifetime = SceneTest;

// Two top objects with one Probe in each state that matters: A and D run, B is on an active object
// but disabled, and C is on an inactive object. B is therefore created without being enabled,
// while C gets no hook at all until its object is activated.
constexpr std::string_view Family = R"(
    {"name": "A", "components": [{"class": "Probe"}], "children": [
        {"name": "B", "components": [{"class": "Probe", "enabled": false}]},
        {"name": "C", "active": false, "components": [{"class": "Probe"}]}]},
    {"name": "D", "components": [{"class": "Probe"}]})";

TEST_F(Lifetime, AllAreCreatedBeforeAnyIsEnabledAndInactiveOnesWait) {
    Load(Family);
    EXPECT_EQ(Probe::TakeDiary(), "A.created B.created D.created A.enabled D.enabled");
    Step();
    EXPECT_EQ(Probe::TakeDiary(), "A.first D.first");
    // A, B and D are found: a disabled component counts, one on an inactive object does not.
    EXPECT_EQ(FindAll<Probe>().size(), 3u);

    // C gets its hooks inside SetActive, not at the next step. As A goes inactive before that
    // step, C never reaches its first frame. B logs nothing here because it was never enabled.
    Get("/A/C")->SetActive(true);
    Get("/A")->SetActive(false);
    Step();
    EXPECT_EQ(Probe::TakeDiary(), "C.created C.enabled A.disabled C.disabled");
}

TEST_F(Lifetime, RoundsKeepTheOrderOfCreationWhateverTheOrderOfEnabling) {
    Load(Family);
    Step();
    for (const auto probe : FindAll<Probe>()) probe->LogsFrames = true;
    Get<Probe>("/A/B")->SetEnabled(true);
    // Drops the creation entries and B.enabled, which would otherwise precede the round under
    // test.
    Probe::TakeDiary();
    Step();
    // B was enabled last but created second, so it runs between A and D in each round. Only B has
    // a first frame left to run, since A and D had theirs in the step before.
    EXPECT_EQ(Probe::TakeDiary(), "B.first A.step B.step D.step A.frame B.frame D.frame A.after B.after D.after");
}

TEST_F(Lifetime, WhatIsMadeDuringARoundStartsBeforeTheNextRound) {
    const auto maker = Add<Probe>(R"("LogsFrames": true)");
    // The maker needs LogsFrames, as the frame hook otherwise returns before it reaches the
    // Reaction. New is made in the middle of the frame round, so it misses that round, gets its
    // first-frame hook next, and joins the after round of the same frame.
    maker->Reaction = [](std::string_view hook) {
        if (hook == "frame")
            SceneObject::Create("New")->AddComponent<Probe>([](Probe& made) { made.LogsFrames = true; });
    };
    Probe::TakeDiary();
    Step();
    EXPECT_EQ(Probe::TakeDiary(), "Probe.first Probe.frame New.created New.enabled New.first Probe.after New.after");
}

TEST_F(Lifetime, DestructionWaitsForTheEndOfTheFrameAndIsHarmlessTwice) {
    const auto top = Load(Family);
    const auto child = Get<Probe>("/A/B");
    Step();
    Probe::TakeDiary();
    Destroy(top);
    Destroy(top);
    Destroy(child);
    // Until the frame ends the handle still resolves, and a child reports the destruction that was
    // asked for its parent.
    EXPECT_TRUE(child && child->IsBeingDestroyed());
    Step();
    // One set of entries despite three requests. B has no disabled entry because it was never
    // enabled.
    EXPECT_EQ(Probe::TakeDiary(), "A.disabled A.destroyed B.destroyed");

    // Not even when its place in the table has a new tenant.
    Load(Family);
    EXPECT_FALSE(child);
    EXPECT_THROW(child->Poke(), Error);
}

TEST_F(Lifetime, AHookMayDestroyItsOwnObjectAtOnce) {
    Load(Family);
    const auto probe = Get<Probe>("/A");
    probe->LogsFrames = true;
    // Set after loading, so the first hook seen is "first", which is let pass. The next frame hook
    // destroys the object, and the disabled and destroyed hooks that this sets off ask for the
    // same destruction again from within it.
    probe->Reaction = [&](std::string_view hook) {
        if (hook != "first") DestroyImmediate(probe->GetSceneObject());
    };
    Step(2);
    EXPECT_FALSE(probe);
    EXPECT_EQ(TopObjects().size(), 1u);
}

TEST_F(Lifetime, AnErrorInAHookIsLoggedAndTheOthersRun) {
    Load(Family);
    Get<Probe>("/A")->Reaction = [](std::string_view hook) {
        // A temporary empty reference throws when it is used, which ends A's hook but must not
        // keep D from its own.
        if (hook == "first") Ref<Probe>()->Poke();
    };
    Step();
    EXPECT_THAT(Probe::TakeDiary(), HasSubstr("D.first"));
    EXPECT_EQ(Logged("Probe.BeforeFirstFrame failed: used an empty reference to test::Probe"), 1);
    EXPECT_EQ(TheWorld().CaughtErrorCount(), 1);
}

// Wherever game code uses an empty or destroyed Ref, the log names the field that holds it.
TEST_F(Lifetime, AnUnsetReferenceIsNamedByItsField) {
    // Use is run on a fresh Probe, and Logged is text that the log must hold after two more steps.
    struct Case {
        std::string_view Name;
        std::function<void(Ref<Probe>)> Use;
        std::string_view Logged;
    };
    // Makes a Use that calls through the empty Friend in one chosen hook. The Probe's handle is
    // captured by value because the Reaction runs after Use has returned.
    const auto useFriendIn = [](std::string_view wanted) {
        return [wanted](Ref<Probe> probe) {
            probe->LogsFrames = true;
            probe->Reaction = [probe, wanted](std::string_view hook) {
                if (hook == wanted) probe->Friend->Poke();
            };
        };
    };
    const Case cases[] = {
        {"first frame", useFriendIn("first"),
         "Probe.BeforeFirstFrame failed: used an empty reference to test::Probe in Probe.Friend"},
        {"each frame", useFriendIn("frame"),
         "Probe.EachFrame failed: used an empty reference to test::Probe in Probe.Friend"},
        {"physics step", useFriendIn("step"),
         "Probe.EachPhysicsStep failed: used an empty reference to test::Probe in Probe.Friend"},
        {"enabling",
         [&](Ref<Probe> probe) {
             // The Probe is already enabled when it arrives, so it has to be switched off and on
             // again for WhenEnabled to run with the Reaction in place.
             useFriendIn("enabled")(probe);
             probe->SetEnabled(false);
             probe->SetEnabled(true);
         },
         "Probe.WhenEnabled failed: used an empty reference to test::Probe in Probe.Friend"},
        {"routine",
         [](Ref<Probe> probe) {
             // The routine holds its own copy of the handle, as a parameter.
             const auto useFriend = [](Ref<Probe> user) -> Routine {
                 // Puts the failure into a resumed routine, so it is reported under the routine's
                 // name and not as an error of Use itself.
                 co_await NextFrame();
                 user->Fail();
             };
             probe->StartRoutine("UseCRT", useFriend(probe));
         },
         "Probe.UseCRT failed: used an empty reference to test::Probe in Probe.Friend"},
        {"wired call",
         [&](Ref<Probe>) {
             // Caller's event is wired to Fail on the other object, so the message names the
             // method that was called, not the Poke that set it off.
             Load(R"({"name": "Wired", "components": [{"class": "Probe"}]},
                     {"name": "Caller", "components": [{"class": "Probe",
                      "OnPoked": [{"target": "/Wired", "call": "Fail"}]}]})");
             Get<Probe>("/Caller")->Poke();
         },
         "Probe.Fail failed: used an empty reference to test::Probe in Probe.Friend"},
        {"delayed call", [](Ref<Probe> probe) { probe->CallLater("Fail", 0, &Probe::Fail); },
         "Probe.delayed call failed: used an empty reference to test::Probe in Probe.Friend"},
        {"destroyed target",
         [&](Ref<Probe> probe) {
             // Friend is set and then its target destroyed, so the handle is stale rather than
             // empty, and the message says "destroyed".
             probe->Friend = Load(R"({"name": "Gone", "components": [{"class": "Probe"}]})")->GetComponent<Probe>();
             DestroyImmediate(probe->Friend->GetSceneObject());
             probe->Fail();
         },
         "used a destroyed test::Probe in Probe.Friend"},
        {"item of a list",
         [](Ref<Probe> probe) {
             // Both new slots have an empty Holder. Using the second one shows that the index
             // becomes part of the field's name.
             probe->Slots.resize(2);
             probe->Slots[1].Holder->SetActive(false);
         },
         "used an empty reference to engine::SceneObject in Probe.Slots[1].Holder"},
        {"field of another object",
         [&](Ref<Probe> probe) {
             // The hook that fails belongs to one object and the empty field to another, so the
             // message adds the path of the field's owner.
             const auto other = Load(R"({"name": "Other", "components": [{"class": "Probe"}]})");
             probe->Reaction = [other](std::string_view hook) {
                 if (hook == "first") other->GetComponent<Probe>()->Fail();
             };
         },
         "Probe.BeforeFirstFrame failed: used an empty reference to test::Probe in Probe.Friend of /Other"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        Restart();
        const auto probe = Add<Probe>();
        // Some cases throw straight out of Use, outside any hook. Guarded turns those into log
        // lines too, so that the loop goes on.
        Guarded(probe.Get(), "The test", [&] { test.Use(probe); });
        // Two steps, because a world's first frame may take no physics step. A failing frame hook
        // can thus log more than once, hence "at least one" below.
        Step(2);
        // Earlier cases log nothing that holds this one's line.
        EXPECT_GE(Logged(test.Logged), 1);
    }
}

TEST_F(Lifetime, AReferenceHeldOnlyByALocalIsNamedByItsTypeAlone) {
    Add<Probe>()->Reaction = [](std::string_view hook) {
        if (hook == "first") Ref<Probe>()->Poke();
    };
    Step();
    EXPECT_EQ(Logged("Probe.BeforeFirstFrame failed: used an empty reference to test::Probe"), 1);
    // A message that named a field would go on with "in" after the type.
    EXPECT_EQ(Logged("test::Probe in"), 0);
}

TEST_F(Lifetime, QuitHooksReachInactiveObjectsThatWereCreatedAndComeBeforeTeardown) {
    Load(Family);
    Get("/D")->SetActive(false);
    Probe::TakeDiary();
    TheWorld().Quit();
    // All quit hooks come before the first teardown hook. D was already disabled, so it is only
    // destroyed, and C, never created, gets neither.
    EXPECT_EQ(Probe::TakeDiary(), "A.quit B.quit D.quit A.disabled A.destroyed B.destroyed D.destroyed");
}

TEST_F(Lifetime, ALoadTakesAlongWhatIsMadeWhileUnloadingAndSparesSurvivors) {
    WriteContent("next/scene.json", R"({"objects": [{"name": "Next"}]})");
    Load(Family);
    Get("/D")->KeepAcrossLoads();
    // Runs in A's disabled and destroyed hooks as well, so new objects appear while the old scene
    // is being unloaded. They must go with it.
    Get<Probe>("/A")->Reaction = [](std::string_view) { SceneObject::Create("Litter"); };

    const auto load = Scenes::LoadLater("next");
    // Holds the load back: it stays unfinished over two steps and completes in the step after this
    // is set to true again.
    load->AllowsActivation = false;
    Step(2);
    EXPECT_FALSE(load->IsDone);
    load->AllowsActivation = true;
    Step();
    EXPECT_THAT(TopObjects(), ElementsAre(Get("/D"), Get("/Next")));
}

TEST_F(Lifetime, ACopyPointsIntoItselfAndItsTemplateGetsNoHooks) {
    WriteContent("t/pair.json", R"({"name": "Pair",
        "components": [{"class": "Probe", "Friend": "./Kid", "_secret": 7, "Slots": [{"Holder": "/Kid", "Count": 3}],
                        "OnPoked": [{"target": "./Kid#Probe", "call": "Take", "args": ["/"]}]}],
        "children": [{"name": "Kid", "position": [0, 1, 0], "components": [{"class": "Probe"}]}]})");
    const auto original = Content::Load<Probe>("t/pair");
    EXPECT_EQ(Probe::TakeDiary(), "");
    // The template stays out of searches even when inactive objects are included.
    EXPECT_FALSE(FindFirst<Probe>(Inactive::Include));

    const auto copy = Instantiate(original, {5, 0, 0}, Quaternion::Identity);
    EXPECT_EQ(copy->Friend, Get<Probe>("/Pair(Clone)/Kid"));
    EXPECT_EQ(copy->Slots.at(0).Holder, Get("/Pair(Clone)/Kid"));
    EXPECT_EQ(copy->Own, &copy->GetTransform());
    // The content fills the field directly. Going through SetSecret would have doubled 7 to 14.
    EXPECT_EQ(copy->Secret(), 7);
    EXPECT_THAT(copy->Friend->GetTransform().Position(), IsNear({5, 1, 0}));
    Probe::TakeDiary();
    copy->Poke();
    // The wired target and the "/" argument both resolve inside the copy, and the argument picks
    // the overload of Take that gets a Transform.
    EXPECT_EQ(Probe::TakeDiary(), "Kid.at/Pair(Clone)");

    Destroy(original->GetSceneObject());
    EXPECT_EQ(Logged("A template cannot be destroyed"), 1);
}

TEST_F(Lifetime, ReparentingKeepsTheWorldPoseAndFollowsTheNewParentsActivity) {
    Load(R"({"name": "Arm", "position": [1, 0, 0], "rotation": [0, 90, 0], "scale": [2, 2, 2],
             "children": [{"name": "Hand", "position": [0, 0, 1], "components": [{"class": "Probe"}]}]},
            {"name": "Box", "active": false, "position": [0, 5, 0]})");
    const auto hand = Get<Transform>("/Arm/Hand");
    // The local offset (0, 0, 1) is scaled to (0, 0, 2), turned by 90 degrees about y to (2, 0,
    // 0), and moved by Arm's (1, 0, 0).
    EXPECT_THAT(hand->Position(), IsNear({3, 0, 0}));
    // Hand is Arm's own child, so this would close a loop in the hierarchy.
    EXPECT_THROW(Get<Transform>("/Arm")->SetParent(hand), Error);

    hand->SetParent(Get<Transform>("/Box"));
    // Box is neither turned nor scaled, so the local position is the world position less Box's:
    // (3, 0, 0) - (0, 5, 0).
    EXPECT_THAT(hand->LocalPosition(), IsNear({3, -5, 0}));
    EXPECT_THAT(hand->LocalScale(), IsNear({2, 2, 2}));
    EXPECT_THAT(hand->Forward(), IsNear(Vector3::Right));
    EXPECT_THAT(Probe::TakeDiary(), testing::EndsWith("Hand.disabled"));
    EXPECT_THROW(hand->SetPosition({0, std::nanf(""), 0}), Error);
}

TEST_F(Lifetime, OnlyOverriddenHooksAreNoted) {
    const auto probe = Add<Probe>();
    EXPECT_TRUE(probe->Overrides(Hook::EachFrame));
    EXPECT_FALSE(probe->Overrides(Hook::WhenTriggerEntered));
    EXPECT_FALSE(probe->GetTransform().Overrides(Hook::EachFrame));
}

}  // namespace
}  // namespace test
