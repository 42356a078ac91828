/*
 * Runs coroutines on a host Probe and counts how often they get past their waits as the world is
 * stepped. A routine runs at once up to its first wait, then goes on in later steps. The expected
 * counts rest on steps of a sixtieth of a second, so 0.1 seconds take six.
 */
#include "probe.h"

namespace test {
namespace {

using namespace engine;

/// Routines that count, on a host component.
class Routines : public SceneTest {
protected:
    Routine CountAfter(Wait wait) {
        co_await wait;
        ++Count;
    }

    // Counts once on starting, before any step, and then once a frame.
    Routine CountEveryFrame() {
        for (;;) {
            ++Count;
            co_await NextFrame();
        }
    }

    Ref<Probe> Host = Add<Probe>();
    int Count = 0;
};

TEST_F(Routines, EachWaitEndsOnItsFrame) {
    const std::pair<Wait, int> cases[] = {{NextFrame(), 1},        {Seconds(0), 1},   {Seconds(0.1f), 6},
                                          {RealSeconds(0.5f), 30}, {EndOfFrame(), 1}, {Until([] { return true; }), 1}};
    for (const auto& [wait, frames] : cases) {
        Count = 0;
        const RoutineHandle run = Host->StartRoutine(CountAfter(wait));
        // One step short of the end the routine must still be waiting; the next step finishes it
        // and empties its handle.
        Step(frames - 1);
        EXPECT_TRUE(run) << frames;
        Step();
        EXPECT_EQ(Count, 1) << frames;
        EXPECT_FALSE(run);
    }
}

TEST_F(Routines, APauseHoldsOnlyScaledWaits) {
    Time::SetScale(0);
    for (const Wait& wait : {NextFrame(), RealSeconds(0.05f), Seconds(0), NextPhysicsStep()}) {
        Host->StartRoutine(CountAfter(wait));
    }
    Step(10);
    // Only NextFrame and RealSeconds end while time stands still. Even Seconds(0) waits for the
    // scale to rise.
    EXPECT_EQ(Count, 2);
    Time::SetScale(1);
    Step(2);
    EXPECT_EQ(Count, 4);
}

TEST_F(Routines, StoppingOneWaitingRoutineLeavesTheOthersWaitingForTheSameMoment) {
    for (const Wait& wait : {NextPhysicsStep(), NextFrame(), EndOfFrame(), Until([] { return true; })}) {
        Count = 0;
        // The routine under test is queued between two that are stopped, so removing either
        // neighbour must not disturb it.
        Host->StartRoutine(CountAfter(wait)).Stop();
        const RoutineHandle waiting = Host->StartRoutine(CountAfter(wait));
        Host->StartRoutine(CountAfter(wait)).Stop();
        // The first frame may take no physics step.
        Step(2);
        EXPECT_EQ(Count, 1);
        EXPECT_FALSE(waiting);
    }
}

TEST_F(Routines, TheyOutlastDisablingButNotDeactivation) {
    Host->StartRoutine(CountEveryFrame());
    Host->SetEnabled(false);
    Step();
    EXPECT_EQ(Count, 2);
    Host->GetSceneObject().SetActive(false);
    // Refused and logged, so it adds nothing. Reactivating the object does not revive the first
    // routine either, and the count stays at 2.
    Host->StartRoutine(CountEveryFrame());
    Host->GetSceneObject().SetActive(true);
    Step();
    EXPECT_EQ(Count, 2);
    EXPECT_EQ(Logged("cannot start on an inactive object"), 1);
}

TEST_F(Routines, OneNameRunsManyTimesAndARoutineMayRestartItself) {
    Host->StartRoutine("Tick", CountEveryFrame());
    Host->StartRoutine("Tick", CountEveryFrame());
    const auto replaceAll = [&]() -> Routine {
        co_await NextFrame();
        // Stops every routine named Tick, including the one making this call. The count goes 2 at
        // the start, 4 after one step, and 5 when the single replacement ends; later steps add
        // nothing.
        Host->RestartRoutine("Tick", CountAfter(NextFrame()));
        co_await NextFrame();
        ADD_FAILURE() << "a stopped routine was resumed";
    };
    Host->StartRoutine("Tick", replaceAll());
    Step(5);
    EXPECT_EQ(Count, 5);
}

TEST_F(Routines, AnAwaitedRoutineRunsLikeACallAndPassesItsErrorUp) {
    const auto fail = [&]() -> Routine {
        // The wait ends on the sixth step and counts once. Fail then throws, and the error passes
        // through both awaiting routines, so Count is never set to -1 and one failure is logged,
        // under the outer name.
        co_await CountAfter(Seconds(0.1f));
        Host->Fail();
    };
    const auto outer = [&]() -> Routine {
        co_await fail();
        Count = -1;
    };
    Host->StartRoutine("OuterCRT", outer());
    Step(6);
    EXPECT_EQ(Count, 1);
    EXPECT_EQ(Logged("Probe.OuterCRT failed"), 1);
}

TEST_F(Routines, DelayedCallsSurviveDeactivationButNotCancellingOrDestruction) {
    Host->CallRepeatedly("Tick", 0.1f, 0.1f, [this] { ++Count; });
    Host->CallLater("Fail", 0.1f, &Probe::Fail);
    Host->CancelCalls("Fail");
    Host->GetSceneObject().SetActive(false);
    StepSeconds(0.3f);
    // Calls fall due at 0.1, 0.2 and 0.3 seconds although the object is inactive.
    EXPECT_EQ(Count, 3);
    Destroy(Host);
    StepSeconds(0.3f);
    EXPECT_EQ(Count, 3);
}

}  // namespace
}  // namespace test
