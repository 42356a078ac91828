/*
 * Plays small stores of stations, workers and customers frame by frame and checks how workers are
 * carried, claim stations, tire and leave, and how customers queue, wait, get served or give up. A
 * test builds its store with Play, drives it through the pointer, events or stats, and steps
 * frames until a state is reached. The customer fixture builds on the worker fixture, so both
 * share the lookup of stats. Totals are kept by controllers on the Mode object, and some
 * timetables hold a late entry so that the level does not end while a test is still looking.
 */
#include "modes/rotaboss/rotaboss_test.h"

namespace test {
namespace {

using namespace engine;
using namespace vantric;
using WorkerState = RotaBossWorkerController::StateType;
using CustomerState = RotaBossCustomerController::StateType;

/// The store, with a look at the stats of its workers.
class RotaBossWorkers : public RotaBossTest {
protected:
    // The member must carry a RotaBossStatEntityController, because the found component is used at
    // once. It serves workers (stamina) and customers (satisfaction) alike.
    static std::shared_ptr<RotaBossStatEntityController::Stat> StatOf(engine::SceneMember& member,
                                                                      std::string_view id) {
        return member.GetComponent<RotaBossStatEntityController>()->GetStatByID(std::string(id));
    }
};

// The late entry has no station and raises the total of counted tasks to 2. With the spill done
// the level stands at 1 of 2, so it is not won and the workers are not stopped under the test.
constexpr std::string_view SpillAtZero = R"([{"Category": "DirtyFloor", "ActivationTime": 0},
                                             {"Category": "Later", "ActivationTime": 100}])";

// Ann is let go at (3.5, 2), half a unit from the spill's centre and so within its radius of 1.5.
// She claims the station at the drop but starts working after the walk, which is why HasWorker and
// IsWorking are checked at different moments.
TEST_F(RotaBossWorkers, AWorkerCarriedOntoAnActiveStationWalksThereAndWorksIt) {
    Play(Station("Spill", "DirtyFloor", 4, 2, R"(, "_staminaCost": -3)") + ", " + WorkerAt("Ann", -4, -4), SpillAtZero);
    const auto ann = In<Worker>("Ann");
    const auto spill = In("Spill");

    // A press on the bare floor takes nobody.
    Drag({{0, 0}, {2, 2}});
    EXPECT_THAT(ann->GetTransform().Position(), IsNear({-4, 0, -4}, 0.05f));

    // Off the floor the worker stays at the last point over it.
    Press(Pixel(-4, -4));
    Step();
    EXPECT_EQ(ann->CurrentState(), WorkerState::InAir);
    // Height is read from the Body child, which the worker template names as the transform to
    // offset during a pickup.
    EXPECT_NEAR(Get("/Store(Clone)/Ann/Body")->GetTransform().Position().y, 2, 1e-4f);
    // x = -9 gives pixel -162, left of the screen but still over the floor, which reaches to -10.
    // Pixel (-100, -100) lies over about (-7.7, -12.1), past the floor's edge in z, so the worker
    // has to keep x = -9 and not follow to -7.7.
    MovePointer(Pixel(-9, -4));
    Step();
    MovePointer({-100, -100});
    Step();
    EXPECT_NEAR(ann->GetTransform().Position().x, -9, 0.05f);
    MovePointer(Pixel(3.5f, 2));
    Step();
    Release();
    Step();
    EXPECT_EQ(Get("/Store(Clone)/Ann/Body")->GetTransform().Position().y, 0);
    EXPECT_EQ(ann->CurrentTask(), spill);
    EXPECT_TRUE(spill->HasWorker());
    ASSERT_TRUE(StepUntil([&] { return ann->CurrentState() == WorkerState::WorkingOnTask; }, 120));
    EXPECT_TRUE(spill->IsWorking());
    ASSERT_TRUE(StepUntil([&] { return spill->CurrentState() != RotaBossTaskController::StateType::Active; }, 200));
    EXPECT_EQ(ann->CurrentState(), WorkerState::Idle);
    EXPECT_FALSE(spill->HasWorker());
    // The station's cost is taken once: 10 stamina from the worker template minus 3 leaves 7.
    // Being carried costs nothing here, since the template's spend speed is 0.
    EXPECT_NEAR(ann->CurrentStamina(), 7, 1e-4f);
}

// Ann is dropped at (4, 0.5), within reach of the spill, but the spill has no timetable entry and
// stays inactive. Ben stands at the shelf's centre, and its entry at 1 s falls inside the 1.1 s
// step, so he claims it without being carried.
TEST_F(RotaBossWorkers, OnlyActiveUnclaimedStationsAreTakenAndIdleWorkersTakeThemWhenTheyLightUp) {
    Play(Station("Spill", "DirtyFloor", 4, 0) + ", " + Station("Shelf", "ShelfAssembly", -4, 0) + ", " +
             WorkerAt("Ann", 0, -6) + ", " + WorkerAt("Ben", -4, 0),
         R"([{"Category": "ShelfAssembly", "ActivationTime": 1}, {"Category": "Later", "ActivationTime": 100}])");
    // Dropped beside the inactive spill, Ann waits; Ben, standing by the shelf, takes it when it lights up.
    Drag({{0, -6}, {4, 0.5f}});
    EXPECT_EQ(In<Worker>("Ann")->CurrentState(), WorkerState::Idle);
    StepSeconds(1.1f);
    EXPECT_EQ(In<Worker>("Ben")->CurrentTask(), In("Shelf"));
    EXPECT_FALSE(In<Worker>("Ann")->CurrentTask());

    // A claimed station is not taken again.
    Drag({{4, 0.5f}, {-4, 0.5f}});
    EXPECT_EQ(In<Worker>("Ann")->CurrentState(), WorkerState::Idle);
    EXPECT_EQ(In<Worker>("Ben")->CurrentTask(), In("Shelf"));
}

TEST_F(RotaBossWorkers, PickingUpAWorkerReleasesItsStationAndASecondPressPutsTheFirstWorkerDown) {
    Play(Station("Spill", "DirtyFloor", 0, 0) + ", " + WorkerAt("Ann", 0, 0) + ", " + WorkerAt("Ben", 5, -5),
         SpillAtZero);
    const auto ann = In<Worker>("Ann");
    const auto spill = In("Spill");
    ASSERT_TRUE(StepUntil([&] { return ann->CurrentState() == WorkerState::WorkingOnTask; }, 60));
    StepSeconds(1);
    Press(Pixel(0, 0));
    Step();
    EXPECT_FALSE(spill->HasWorker());
    EXPECT_FALSE(spill->IsWorking());
    // Lifting the worker keeps the progress and freezes it, while the fail countdown runs on. An
    // unworked station here fails after 10 s, so one second in the air brings that factor to about
    // 0.1.
    const float progress = spill->CurrentTimeToCompleteFactor();
    StepSeconds(1);
    EXPECT_EQ(spill->CurrentTimeToCompleteFactor(), progress);
    EXPECT_GT(spill->CurrentTimeToFailFactor(), 0.09f);
    EXPECT_EQ(ann->CurrentState(), WorkerState::InAir);

    // A walk's end while carried is no arrival.
    ann->GetComponent<NavMeshEntityController>()->OnReachDestinationRotation.Invoke();
    EXPECT_EQ(ann->CurrentState(), WorkerState::InAir);

    // A second finger on Ben puts Ann down first; she takes the spill again where she is.
    const Vector2 onBen = Pixel(5, -5);
    // The event is invoked directly because the pointer is still held down from picking up Ann.
    // She is let go at (0, 0), on the active spill, and Ben becomes the carried worker within the
    // same call, as no frame runs before the checks.
    Get<GameplayBehaviourInputManagerDraggable>("/Mode")->OnDragPressed.Invoke({onBen.x, onBen.y, 0});
    EXPECT_EQ(Get<RotaBossMainController>("/Mode")->CurrentPickedUpWorker(), In<Worker>("Ben"));
    EXPECT_EQ(ann->CurrentTask(), spill);
    EXPECT_EQ(In<Worker>("Ben")->CurrentState(), WorkerState::InAir);
    // At (5, -5) Ben is about 7 units from the spill, so letting him go leaves him idle.
    Get<GameplayBehaviourInputManagerDraggable>("/Mode")->OnDragReleasedPosition.Invoke({onBen.x, onBen.y, 0});
    EXPECT_EQ(In<Worker>("Ben")->CurrentState(), WorkerState::Idle);
}

// Ann runs out of stamina in the air, drops herself and leaves, and a new pair comes to take the
// two starting places. The pair comes once in a level: when Ben is exhausted later, the number of
// workers stays the same.
TEST_F(RotaBossWorkers, TheFirstExhaustionOfALevelBringsOneFreshShiftFromTheDoor) {
    Play(Station("Spill", "DirtyFloor", 0, 0) + ", " + WorkerAt("Ann", -3, -3) + ", " + WorkerAt("Ben", 3, -3),
         SpillAtZero);
    const auto ann = In<Worker>("Ann");
    const Heard states(ann->OnStateChanged);
    // At a speed of 20 the template's 10 stamina are gone within the 60 steps allowed below. With
    // the template's own speed of 0 she would stay in the air.
    StatOf(*ann, "StaminaSpendSpeed")->SetCurrentValue(20);
    Press(Pixel(-3, -3));
    Step();
    ASSERT_TRUE(StepUntil([&] { return ann->CurrentState() == WorkerState::Leaving; }, 60));
    EXPECT_EQ(Logged("Worker dropping self"), 1);
    EXPECT_FALSE(ann->CanBePickedUp());
    EXPECT_FALSE(Get<RotaBossMainController>("/Mode")->CurrentPickedUpWorker());
    EXPECT_EQ(states.Values().back(), WorkerState::Leaving);
    // Ann has already dropped herself, so the pointer goes up with nobody carried.
    Release();
    Step();

    const auto shift = engine::FindAll<RotaBossWorkerController>();
    ASSERT_EQ(shift.size(), 4u);
    // The newcomers are listed after Ann and Ben, and they have replaced them as the controller's
    // initial workers.
    EXPECT_THAT(Get<RotaBossWorkerMainController>("/Mode")->InitialWorkers(), ElementsAre(shift[2], shift[3]));
    // The newcomers walk to (-3, -3) and (3, -3), where Ann and Ben began. The spill is more than
    // 4 units away from both points, so the two arrivals find no task and log this line.
    ASSERT_TRUE(StepUntil([&] { return Logged("Worker reached task, but no task found") == 2; }, 300));
    EXPECT_THAT(shift[2]->GetTransform().Position(), IsNear({-3, 0, -3}, 0.55f));
    EXPECT_THAT(shift[3]->GetTransform().Position(), IsNear({3, 0, -3}, 0.55f));
    EXPECT_EQ(shift[3]->CurrentState(), WorkerState::Idle);
    ASSERT_TRUE(StepUntil([&] { return ann->CurrentState() == WorkerState::Left; }, 300));

    // Nobody comes for a second exhaustion, and a worker leaving ignores orders.
    StatOf(*In<Worker>("Ben"), "Stamina")->LoseAllValue();
    Step();
    // A second shift would raise the count from 4 to 6.
    EXPECT_EQ(engine::FindAll<RotaBossWorkerController>().size(), 4u);
    In<Worker>("Ben")->GoToDestination({0, 0, 0}, Quaternion::Identity);
    EXPECT_EQ(Logged("Worker GoToDestination called while Leaving or Left - early return"), 1);
}

// The level ends while Ann hangs at (0, 0.5) above the active spill, where letting her go during
// play would make her claim it. GameOver itself stops her, lowers her Body and switches the
// running station off; neither a release nor another frame is needed.
TEST_F(RotaBossWorkers, AtTheEndOfTheLevelACarriedWorkerIsPutDownWithoutTakingAStation) {
    Play(Station("Spill", "DirtyFloor", 0, 0) + ", " + WorkerAt("Ann", 4, 4), SpillAtZero);
    Press(Pixel(4, 4));
    Step();
    MovePointer(Pixel(0, 0.5f));
    Step();
    Manager().GameOver();
    const auto ann = In<Worker>("Ann");
    EXPECT_EQ(ann->CurrentState(), WorkerState::Stopped);
    EXPECT_FALSE(ann->CurrentTask());
    EXPECT_EQ(Get("/Store(Clone)/Ann/Body")->GetTransform().Position().y, 0);
    EXPECT_EQ(In("Spill")->CurrentState(), RotaBossTaskController::StateType::Inactive);
}

/// The store, with a look at every customer in it too.
class RotaBossCustomers : public RotaBossWorkers {
protected:
    // The list is returned by value, so a loop over it runs on a snapshot even when the customers
    // change state on the way.
    static std::vector<Ref<Customer>> Customers() { return engine::FindAll<Customer>(); }
};

// Extra fields for Station, which puts them right after its own last field, hence the leading
// comma. With them a customer in the queue is enough to activate the till, and no timetable entry
// is needed.
constexpr std::string_view Till = R"(, "_isPermanentTask": true, "_selfActivateWhileHasCustomers": true)";

// The first place in the queue is at z = -2 and the second 1.5 units behind it, at -3.5. The
// tolerance of 0.55 is too small to mistake one place for the other.
TEST_F(RotaBossCustomers, TwoCustomersQueueOneBehindTheOtherAndTheSecondMovesUp) {
    Play(Station("Till", "Cashier", 0, 0, Till), "[]",
         R"([{"EntranceTime": 0, "ActivityList": ["Cashier"]}, {"EntranceTime": 0.5, "ActivityList": ["Cashier"]}])");
    const auto till = In("Till");
    ASSERT_TRUE(StepUntil([&] { return till->CustomerCount() == 2; }, 300));
    const auto customers = Customers();
    ASSERT_EQ(customers.size(), 2u);
    EXPECT_EQ(till->GetCustomerIndex(customers[0]), 0);
    EXPECT_THAT(customers[0]->GetTransform().Position(), IsNear({0, 0, -2}, 0.55f));
    EXPECT_THAT(customers[1]->GetTransform().Position(), IsNear({0, 0, -3.5f}, 0.55f));
    EXPECT_EQ(customers[0]->CurrentState(), CustomerState::Waiting);
    EXPECT_EQ(customers[1]->CurrentState(), CustomerState::Waiting);

    // Unserved, the first gives up its place after 4.5 s and fails the till; the second walks up and waits.
    const Heard failures(till->OnTaskFailedEvent);
    ASSERT_TRUE(StepUntil([&] { return customers[0]->CurrentState() == CustomerState::Leaving; }, 300));
    EXPECT_EQ(failures.Count(), 1);
    // The second customer stops waiting in order to walk up, so this step ends at its arrival in
    // the front place and not at once.
    ASSERT_TRUE(StepUntil([&] { return customers[1]->CurrentState() == CustomerState::Waiting; }, 120));
    EXPECT_EQ(till->GetCustomerIndex(customers[1]), 0);
    EXPECT_THAT(customers[1]->GetTransform().Position(), IsNear({0, 0, -2}, 0.55f));
    int frames = 0;
    // The wait starts afresh at the front place: 4.5 s at 60 frames a second is 270 frames, and
    // the tolerance of 0.05 s allows 3 either way. The limit of 400 ends the loop should the
    // customer stay.
    while (customers[1]->CurrentState() == CustomerState::Waiting && frames < 400) {
        Step();
        ++frames;
    }
    EXPECT_NEAR(frames / 60.0f, 4.5f, 0.05f);
    EXPECT_EQ(failures.Count(), 2);
    ASSERT_TRUE(StepUntil([&] { return customers[0]->CurrentState() == CustomerState::Left; }, 300));
}

// Ann already stands at the till, and its 2 s of work end well before the 4.5 s after which an
// unserved customer gives up. The customer due at 50 s raises the counted total to 2, so one
// completion does not win the level and stop everybody.
TEST_F(RotaBossCustomers, AServedCustomerMovesOnInTheFrameOfTheCompletionAndWalksOut) {
    Play(Station("Till", "Cashier", 0, 0, Till) + ", " + WorkerAt("Ann", 0, 0), "[]",
         R"([{"EntranceTime": 0, "ActivityList": ["Cashier"]}, {"EntranceTime": 50}])");
    const auto till = In("Till");
    ASSERT_TRUE(StepUntil([&] { return till->IsWorking(); }, 300));
    const auto customer = Customers().front();
    const Heard left(customer->OnLeft);
    EXPECT_EQ(customer->CurrentState(), CustomerState::Waiting);
    ASSERT_TRUE(StepUntil([&] { return till->CurrentState() != RotaBossTaskController::StateType::Active; }, 200));
    // No frame runs after the till stops being active, so this shows that the customer moves on in
    // that same frame.
    EXPECT_EQ(customer->CurrentState(), CustomerState::Leaving);
    EXPECT_EQ(Tasks().CurrentCompletedTaskCount(), 1);
    EXPECT_EQ(Tasks().CurrentFailedTaskCount(), 0);
    ASSERT_TRUE(StepUntil([&] { return left.Count() == 1; }, 300));
    EXPECT_EQ(customer->CurrentState(), CustomerState::Left);
    // The worker keeps the till.
    EXPECT_EQ(In<Worker>("Ann")->CurrentState(), WorkerState::WorkingOnTask);
}

// The spill lacks the self-activation field, so a visiting customer does not light it up, and it
// is still inactive at the end.
TEST_F(RotaBossCustomers, AnActivityWithoutAStationIsPassedOverAndAVisitElsewhereTakesItsOwnTime) {
    Play(Station("Spill", "DirtyFloor", 3, 0), "[]",
         R"([{"EntranceTime": 0, "ActivityList": ["Nowhere", "DirtyFloor"]}, {"EntranceTime": 50}])");
    EXPECT_EQ(Logged("Error - no task with category \"Nowhere\""), 1);
    const auto customer = Customers().front();
    EXPECT_EQ(customer->CurrentTask(), In("Spill"));
    ASSERT_TRUE(StepUntil([&] { return customer->CurrentState() == CustomerState::Waiting; }, 300));
    int frames = 0;
    while (customer->CurrentState() == CustomerState::Waiting && frames < 400) {
        Step();
        ++frames;
    }
    // 3 s is 180 frames, against the 4.5 s that an unserved customer waits at the till.
    EXPECT_NEAR(frames / 60.0f, 3, 0.05f);
    EXPECT_EQ(customer->CurrentState(), CustomerState::Leaving);
    EXPECT_EQ(In("Spill")->CurrentState(), RotaBossTaskController::StateType::Inactive);
}

TEST_F(RotaBossCustomers, EachUnsatisfiedCustomerCountsOnceAndTheThirdOfALevelLosesIt) {
    const std::string customers = R"([{"EntranceTime": 0, "ActivityList": ["Cashier"]},
        {"EntranceTime": 0, "ActivityList": ["Cashier"]}, {"EntranceTime": 0, "ActivityList": ["Cashier"]}])";
    Play(Station("Till", "Cashier", 0, 0, Till), "[]", customers);
    const auto main = Get<RotaBossCustomerMainController>("/Mode");
    ASSERT_EQ(Customers().size(), 3u);
    const auto allWaiting = [] {
        return std::ranges::all_of(Customers(),
                                   [](const auto& c) { return c->CurrentState() == CustomerState::Waiting; });
    };
    ASSERT_TRUE(StepUntil(allWaiting, 300));
    for (int i = 0; i < 2; ++i) {
        const auto satisfaction = StatOf(*Customers()[i], "Satisfaction");
        satisfaction->LoseAllValue();
        // A further loss at zero must not report the same customer again: two customers with two
        // changes each still count as 2.
        satisfaction->OffsetCurrentValue(-1);
        EXPECT_EQ(Customers()[i]->CurrentState(), CustomerState::Leaving);
    }
    EXPECT_EQ(main->CurrentUnsatisfiedCustomerCount(), 2);
    EXPECT_TRUE(Manager().IsInGameplay());

    // A new level starts the count again.
    Manager().DoResetLevelKeepScore();
    ASSERT_TRUE(StepUntil([] { return Manager().IsInGameplay(); }, 60));
    Step();
    EXPECT_EQ(main->CurrentUnsatisfiedCustomerCount(), 0);
    ASSERT_EQ(Customers().size(), 3u);
    for (const auto& customer : Customers()) StatOf(*customer, "Satisfaction")->LoseAllValue();
    // No frame runs between the third loss and this check, so the level is lost within the call
    // that empties the last stat.
    EXPECT_TRUE(Manager().IsGameLost());
    EXPECT_EQ(main->CurrentUnsatisfiedCustomerCount(), 3);
    // The loss has to end the waiting routines too, or customers would go on acting in a level
    // that is over.
    for (const auto& customer : Customers()) EXPECT_FALSE(customer->IsRoutineRunning("WaitCRT"));
}

}  // namespace
}  // namespace test
