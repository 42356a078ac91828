/*
 * Takes task stations through activation, work, pauses, completion and failure, and checks how
 * their results add up to a won or lost level and what the views show of it. The tests set the
 * worker flags directly through Work, so timing depends on the frames stepped and not on anybody's
 * walk. Stations need 2 s of work and fail after 10 s without it. Completions and failures both
 * move the completed factor of the task main controller; reaching 1 wins the level unless the
 * third failure has lost it.
 */
#include "modes/rotaboss/rotaboss_test.h"
#include "modes/rotaboss/rotaboss_views.h"

namespace test {
namespace {

using namespace engine;
using namespace vantric;
using State = RotaBossTaskController::StateType;

/// The store, for the stories of its task stations.
class RotaBossTasks : public RotaBossTest {};

TEST_F(RotaBossTasks, TheTimetablesRequestEachEntryOnceAndTheTotalCountsCustomersAndTheirMeatVisits) {
    Play(Station("Shelf", "ShelfAssembly", 0, 0),
         R"([{"Category": "ShelfAssembly", "ActivationTime": 0}, {"Category": "ShelfAssembly", "ActivationTime": 5},
             {"Category": "Nothing", "ActivationTime": 5}, {"Category": "ShelfAssembly", "ActivationTime": -1}])",
         R"([{"EntranceTime": 100, "ActivityList": ["Cashier", "MeatStation"]},
             {"EntranceTime": 100, "ActivityList": ["MeatStation", "MeatStation"]}, {"EntranceTime": 100}])");
    // One visit comes from the first customer and two from the second, so repeats within one list
    // count separately.
    EXPECT_EQ(Get<RotaBossLevelCustomerData>("/Store(Clone)")->GetActivityIDCount("MeatStation"), 3);
    // The 4 timetable entries, the one at -1 included, plus 3 customers plus 3 MeatStation visits
    // make 10. The Cashier visit adds nothing of its own.
    EXPECT_EQ(Tasks().TotalLevelTaskCount(), 4 + 3 + 3);

    // Listening starts after Play has run a frame, so the entry at 0 is already requested and not
    // heard. The active shelf is the evidence for it.
    const Heard requested(Get<RotaBossLevelTaskData>("/Store(Clone)")->OnTaskRequested);
    EXPECT_EQ(In("Shelf")->CurrentState(), State::Active);
    StepSeconds(4.9f);
    EXPECT_EQ(requested.Count(), 0);
    std::vector<std::vector<std::string>> perFrame;
    // 20 frames last a third of a second and lead from 4.9 s past 5 s. Storing what was heard
    // frame by frame lets the test show that both entries due at 5 arrive in the same frame.
    while (perFrame.size() < 20) {
        const int before = requested.Count();
        Step();
        perFrame.emplace_back(requested.Values().begin() + before, requested.Values().end());
    }
    EXPECT_THAT(requested.Values(), ElementsAre("ShelfAssembly", "Nothing"));
    EXPECT_EQ(std::ranges::count_if(perFrame, [](const auto& frame) { return !frame.empty(); }), 1);
    // The shelf has been active since 0 and its 10 s are not over, so the request at 5 finds no
    // free slot. The entry at -1 is not requested at all; it would have added a second message.
    EXPECT_EQ(Logged("Error - no more task slots for category \"ShelfAssembly\""), 1);
    EXPECT_EQ(Logged("Error - no task with category \"Nothing\""), 1);
}

// The requests at 0, 1 and 2 s run out at about 10, 11 and 12 s. That is why nothing is heard at
// 9.9 s and one failure at 10.1 s.
TEST_F(RotaBossTasks, UnworkedStationsFailOnceAfterTheirTimeAndTheThirdFailureLosesEvenAsTheLastTask) {
    Play(Station("A", "DirtyFloor", -4, 0) + ", " + Station("B", "DirtyFloor", 0, 0) + ", " +
             Station("C", "DirtyFloor", 4, 0),
         R"([{"Category": "DirtyFloor", "ActivationTime": 0}, {"Category": "DirtyFloor", "ActivationTime": 1},
             {"Category": "DirtyFloor", "ActivationTime": 2}])");
    const Heard factors(Tasks().OnTaskCompletedFactorChanged);
    const Heard failures(In("A")->OnTaskFailedEvent);
    const Heard won(Manager().OnGameWon);
    StepSeconds(9.9f);
    EXPECT_EQ(factors.Count(), 0);
    StepSeconds(0.2f);
    EXPECT_THAT(factors.Values(), ElementsAre(testing::FloatNear(1 / 3.0f, 1e-5f)));
    ASSERT_TRUE(StepUntil([] { return Manager().IsGameLost(); }, 200));
    // Failures raise the factor just as completions do: 1/3, 2/3, 1. The last one makes every
    // counted task done and is also the third failure, and the loss takes precedence over the win.
    EXPECT_THAT(factors.Values(), ElementsAre(testing::FloatNear(1 / 3.0f, 1e-5f), testing::FloatNear(2 / 3.0f, 1e-5f),
                                              testing::FloatNear(1, 1e-5f)));
    EXPECT_EQ(won.Count(), 0);
    for (const auto name : {"A", "B", "C"}) EXPECT_EQ(In(name)->CurrentState(), State::FailedVisible) << name;
    StepSeconds(1);
    EXPECT_EQ(failures.Count(), 1);
    EXPECT_EQ(Tasks().CurrentFailedTaskCount(), 3);
}

// Progress runs while the station is worked and the fail countdown while it is not, and neither
// starts over at a change. Work of 1 s and then 0.5 s out of 2 gives 0.5 and 0.75; pauses of 3 s
// and then 1 s out of 10 give 0.3 and 0.4.
TEST_F(RotaBossTasks, ProgressAndTheFailCountdownEachCarryOnFromWhereTheyStopped) {
    Play(Station("A", "DirtyFloor", 0, 0, R"(, "_timeToComplete": 2, "_timeToFail": 10)") + ", " +
         Station("Till", "Cashier", 4, 0, R"(, "_isPermanentTask": true)"));
    const auto task = In("A");
    task->Activate();
    Work(task, true);
    StepSeconds(1);
    Work(task, false);
    StepSeconds(3);
    EXPECT_NEAR(task->CurrentTimeToCompleteFactor(), 0.5f, 0.02f);
    EXPECT_NEAR(task->CurrentTimeToFailFactor(), 0.3f, 0.02f);
    Work(task, true);
    StepSeconds(0.5f);
    Work(task, false);
    StepSeconds(1);
    EXPECT_NEAR(task->CurrentTimeToCompleteFactor(), 0.75f, 0.02f);
    EXPECT_NEAR(task->CurrentTimeToFailFactor(), 0.4f, 0.02f);

    // Completing twice: the second result is hidden in the next frame, its time having been shown already.
    Work(task, true);
    ASSERT_TRUE(StepUntil([&] { return task->CurrentState() == State::CompletedVisible; }));
    StepSeconds(2.05f);
    EXPECT_EQ(task->CurrentState(), State::CompletedHidden);
    // The worker flags set above still hold, so the station is worked again as soon as it is
    // active, without another call to Work.
    task->ResetProgress();
    task->Activate();
    ASSERT_TRUE(StepUntil([&] { return task->CurrentState() != State::Active; }));
    EXPECT_EQ(task->CurrentState(), State::CompletedVisible);
    Step();
    EXPECT_EQ(task->CurrentState(), State::CompletedHidden);

    // A permanent station makes no progress without customers, and never fails without a worker.
    const auto till = In("Till");
    till->Activate();
    // 12 s is longer than the 10 s in which an ordinary station fails, and the 3 s of work below
    // is longer than the 2 s it needs. Both factors staying at exactly 0 shows that neither clock
    // ran.
    StepSeconds(12);
    Work(till, true);
    StepSeconds(3);
    EXPECT_EQ(till->CurrentState(), State::Active);
    EXPECT_EQ(till->CurrentTimeToCompleteFactor(), 0);
    EXPECT_EQ(till->CurrentTimeToFailFactor(), 0);
}

// One failure among four tasks still allows a win: the factor counts finished tasks, whatever
// their result, and the level is lost at the third failure.
TEST_F(RotaBossTasks, TheLevelIsWonOnceWhenEveryCountedTaskIsDoneAndNothingCountsAfterwards) {
    std::string stations;
    std::string requests;
    for (int i = 0; i < 4; ++i) {
        stations += (i ? ", " : "") + Station(Format("T{0}", i), "DirtyFloor", -6.0f + 4 * i, 0);
        requests += (i ? ", " : "") + std::string(R"({"Category": "DirtyFloor", "ActivationTime": 0})");
    }
    Play(stations, "[" + requests + "]");
    std::vector<std::string> heard;
    // Both listeners append to one list, so the test can check that the last factor is announced
    // before the win.
    Tasks().OnTaskCompletedFactorChanged.AddListener([&](float factor) { heard.push_back(Format("{0}", factor)); });
    Manager().OnGameWon.AddListener([&](int) { heard.emplace_back("won"); });
    const Heard positions(Tasks().OnTaskCompletedPosition);
    Work(In("T0"), true);
    Work(In("T1"), true);
    // T0 and T1 finish at 2 s. T3 gets its worker at about 9 s, which halts its countdown just
    // short of 10 s, while T2 is left alone and fails, bringing the factor to 0.75. T3 finishes at
    // about 11 s and brings it to 1.
    StepSeconds(2.1f);
    Work(In("T0"), false);
    Work(In("T1"), false);
    StepSeconds(6.9f);
    Work(In("T3"), true);
    StepSeconds(1.05f);
    EXPECT_THAT(heard, ElementsAre("0.25", "0.5", "0.75"));
    // Positions are announced for completions alone: T2 has failed by now and is not in the list.
    EXPECT_THAT(positions.Values(), ElementsAre(IsNear({-6, 0, 0}), IsNear({-2, 0, 0})));
    StepSeconds(1);
    EXPECT_THAT(heard, ElementsAre("0.25", "0.5", "0.75", "1", "won"));
    EXPECT_TRUE(Manager().IsGameWon());

    // Stations that show their result keep it at the stop; the others are switched off.
    EXPECT_EQ(In("T2")->CurrentState(), State::FailedVisible);
    In("T1")->Activate();
    Work(In("T1"), true);
    StepSeconds(2.1f);
    EXPECT_EQ(Tasks().CurrentCompletedTaskCount(), 3);
    EXPECT_EQ(heard.size(), 5u);
}

// The two customers are inactive objects with just the controller, so the test puts them in the
// queue and takes them out by hand. The single completed service covers First; Second leaves
// without one and fails the till.
TEST_F(RotaBossTasks, EachCustomerWhoLeavesASelfActivatingCounterUnservedFailsIt) {
    Play(Station("Till", "Cashier", 0, 0, R"(, "_selfActivateWhileHasCustomers": true, "_isPermanentTask": true)") +
             R"(, {"name": "First", "active": false, "components": [{"class": "RotaBossCustomerController"}]},
              {"name": "Second", "active": false, "components": [{"class": "RotaBossCustomerController"}]})",
         R"([{"Category": "Later", "ActivationTime": 100}, {"Category": "Later", "ActivationTime": 100}])");
    const auto till = In("Till");
    const auto first = In<Customer>("First");
    const auto second = In<Customer>("Second");
    const Heard failures(till->OnTaskFailedEvent);
    const Heard hasCustomers(till->OnHasCustomersChanged);
    till->AddCustomer(first);
    EXPECT_EQ(till->CurrentState(), State::Active);
    till->AddCustomer(second);
    EXPECT_EQ(till->GetCustomerIndex(second), 1);
    Work(till, true);
    // 2.1 s covers the 2 s of one service. The two late entries put the counted total at 2, so
    // this completion leaves the level running.
    StepSeconds(2.1f);
    EXPECT_EQ(till->CurrentState(), State::CompletedVisible);

    const Heard reduced(till->OnCustomersReduced);
    till->RemoveCustomer(first);
    EXPECT_EQ(failures.Count(), 0);
    till->RemoveCustomer(second);
    EXPECT_EQ(failures.Count(), 1);
    EXPECT_EQ(reduced.Count(), 2);
    // The event reports a change between empty and occupied, so the second arrival and the first
    // departure raise nothing, although two reductions were heard.
    EXPECT_THAT(hasCustomers.Values(), ElementsAre(true, false));
    EXPECT_EQ(till->CurrentState(), State::Inactive);
}

// The timetable's single entry is the whole total of the level. If the visitor's departure
// switched the spill off, as it does with a self-activating counter, that entry could not be
// completed and the win would not come.
TEST_F(RotaBossTasks, ACustomerLookingInOnAScheduledStationLeavesItRunningSoTheLevelCanEnd) {
    Play(Station("Spill", "DirtyFloor", 0, 0) +
             R"(, {"name": "Shopper", "active": false, "components": [{"class": "RotaBossCustomerController"}]})",
         R"([{"Category": "DirtyFloor", "ActivationTime": 0}])");
    const auto spill = In("Spill");
    spill->AddCustomer(In<Customer>("Shopper"));
    spill->RemoveCustomer(In<Customer>("Shopper"));
    EXPECT_EQ(spill->CurrentState(), State::Active);
    Work(spill, true);
    ASSERT_TRUE(StepUntil([] { return Manager().IsGameWon(); }, 200));
}

// An active station shows one of two canvases: Expiring while it waits for a worker, Working while
// it has one. OnActivate follows the waiting, with true at activation and false once work starts.
TEST_F(RotaBossTasks, TheStationViewShowsWhatTheStationWaitsFor) {
    Play(Station("Spill", "DirtyFloor", 0, 0) + R"(, {"name": "Views", "components": [
        {"class": "RotaBossTaskView", "_taskController": "../Spill", "_failFillImage": "./Fail#Image",
         "_completedFillImage": "./Done#Image", "_activeExpiringCanvas": "./Expiring#Canvas",
         "_activeWorkingCanvas": "./Working#Canvas", "_failedCanvas": "./Failed#Canvas"}],
        "children": [
          {"name": "Fail", "components": [{"class": "RectTransform"}, {"class": "Image"}]},
          {"name": "Done", "components": [{"class": "RectTransform"}, {"class": "Image"}]},
          {"name": "Expiring", "components": [{"class": "RectTransform"}, {"class": "Canvas"}]},
          {"name": "Working", "components": [{"class": "RectTransform"}, {"class": "Canvas"}]},
          {"name": "Failed", "components": [{"class": "RectTransform"}, {"class": "Canvas"}]}]})");
    const auto view = In<RotaBossTaskView>("Views");
    const auto shown = [](std::string_view name) { return In<Canvas>("Views/" + std::string(name))->IsEnabled(); };
    const Heard waiting(view->OnActivate);
    const auto spill = In("Spill");
    spill->Activate();
    EXPECT_TRUE(shown("Expiring"));
    EXPECT_FALSE(shown("Working"));
    Work(spill, true);
    EXPECT_FALSE(shown("Expiring"));
    EXPECT_TRUE(shown("Working"));
    EXPECT_THAT(waiting.Values(), ElementsAre(true, false));
    StepSeconds(1);
    // One second out of the 2 s of work fills half of the image.
    EXPECT_NEAR(In<Image>("Views/Done")->Fill(), 0.5f, 0.02f);
    Work(spill, false);
    // No frame ran between the activation and the start of work, so the countdown is still at zero
    // here and needs the full 10 s to fail.
    StepSeconds(10);
    EXPECT_TRUE(shown("Failed"));
    EXPECT_FALSE(shown("Expiring"));
    EXPECT_NEAR(In<Image>("Views/Fail")->Fill(), 1, 1e-5f);
}

// Loads the bar with a task main controller and no store, and invokes the factor event by hand, so
// chosen values reach the view without any station.
TEST_F(RotaBossTasks, TheProgressViewRoundsItsPercentageHalfToEven) {
    Load(R"({"name": "Bar", "components": [{"class": "RectTransform"}, {"class": "Canvas"},
        {"class": "RotaBossTaskMainController"},
        {"class": "RotaBossGlobalProgressView", "_taskController": ".", "_canvas": ".", "_slider": "./Slider",
         "_text": "./Text"}],
        "children": [{"name": "Slider", "components": [{"class": "RectTransform"}, {"class": "Slider"}]},
                     {"name": "Text", "components": [{"class": "RectTransform"}, {"class": "Text"}]}]})");
    const auto view = Get<RotaBossGlobalProgressView>("/Bar");
    EXPECT_FALSE(Get<Canvas>("/Bar")->IsEnabled());
    view->Setup();
    EXPECT_TRUE(Get<Canvas>("/Bar")->IsEnabled());
    EXPECT_EQ(Get<Text>("/Bar/Text")->GetText(), "0%");
    // 1/8 and 3/8 are exact in a float, so 12.5 and 37.5 are true halves: they go to the even
    // neighbours 12 and 38, where rounding half up would give 13 for the first.
    const std::pair<float, std::string> cases[] = {
        {2 / 3.0f, "67%"}, {1 / 8.0f, "12%"}, {3 / 8.0f, "38%"}, {1, "100%"}};
    for (const auto& [factor, text] : cases) {
        Get<RotaBossTaskMainController>("/Bar")->OnTaskCompletedFactorChanged.Invoke(factor);
        EXPECT_EQ(Get<Text>("/Bar/Text")->GetText(), text);
        // The slider gets the factor itself and not the rounded percentage.
        EXPECT_NEAR(Get<Slider>("/Bar/Slider")->Value(), factor, 1e-5f);
    }
    view->Unsetup(false);
    EXPECT_FALSE(Get<Canvas>("/Bar")->IsEnabled());
}

}  // namespace
}  // namespace test
