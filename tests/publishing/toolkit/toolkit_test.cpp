/*
 * Exercises the toolkit's object pool, window stack, game clock, daily reward, language switching
 * and two panel widgets. The small classes at the top give its abstract or templated bases
 * something concrete to load by name from JSON. Tests then drive time by steps or by setting the
 * device's wall clock, and compare names, labels, stored text and log lines. Many expected values
 * are sums over game time, real time or calendar days.
 */
#include "engine/device/store.h"
#include "publishing/toolkit/commerce_widgets.h"
#include "publishing/toolkit/daily_reward_manager.h"
#include "publishing/toolkit/object_pool.h"
#include "publishing/toolkit/time_manager.h"
#include "publishing/toolkit/window_handler.h"
#include "support/click.h"
#include "support/scene_test.h"

namespace test {
namespace {

using namespace vantric;
using namespace std::chrono_literals;
using PortToolkit = SceneTest;

/// The least that a window's controller is.
class PlainWindow : public WindowHandler<WindowUI, PlainWindow> {
    // The base named to the engine is WindowHandlerBase, not the template that the class derives
    // from in C++.
    ENGINE_CLASS(PlainWindow, WindowHandlerBase)
};

ENGINE_DESCRIBE(PlainWindow, ENGINE_OWN(UI))

/// The least that a try-skin panel is.
class PlainTryPanel : public SkinTryPanel_Base {
    ENGINE_CLASS(PlainTryPanel, SkinTryPanel_Base)
};

ENGINE_DESCRIBE(PlainTryPanel)

/// Counts the clicks of its button.
class CountingDoubleCash : public UIToggleDoubleCash_Base {
public:
    int Clicks = 0;

    void TargetBtnFunc() override { ++Clicks; }

    ENGINE_CLASS(CountingDoubleCash, UIToggleDoubleCash_Base)
};

ENGINE_DESCRIBE(CountingDoubleCash)

TEST_F(PortToolkit, ThePoolHandsBackWhatItGotOnceAndSkipsTheDestroyed) {
    // Counted from here, cleanDelayTime puts the clean-up at 10 seconds, which the last
    // expectation of this test relies on.
    Add<ObjectPool>(R"("cleanDelayTime": 10)");
    const auto bullet = engine::SceneObject::Create("Bullet");
    const auto lost = ObjectPool::Get(bullet);
    const auto kept = ObjectPool::Get(bullet);
    // The second return of kept finds it already in the pool. It is logged and not stored again,
    // or two callers could be handed the same object.
    for (const auto object : {lost, kept, kept}) ObjectPool::Put(object);
    EXPECT_EQ(Logged("重复入池"), 1);
    // A pooled object can be destroyed from outside; the next Get must pass over it and give kept.
    engine::DestroyImmediate(lost);

    // kept is already resting, so this delayed return must neither stop it from being handed out
    // nor take it back a second later.
    ObjectPool::Put(kept, 1);
    EXPECT_EQ(ObjectPool::Get(bullet, {1, 2, 3}, {}), kept);
    EXPECT_THAT(kept->GetTransform().Position(), IsNear({1, 2, 3}));
    ObjectPool::Put(kept, 2);
    // The latest delay replaces the earlier ones. kept is still active at 4.9 seconds, though
    // delays of 1 and 2 were asked for before, and goes back by 5.1.
    ObjectPool::Put(kept, 5);
    StepSeconds(4.9f);
    EXPECT_TRUE(kept->IsActiveSelf());
    StepSeconds(0.2f);
    EXPECT_FALSE(kept->IsActiveSelf());
    StepSeconds(5);
    // At 10.1 seconds the clean-up has destroyed kept, although it had rested for only about half
    // of the 10.
    EXPECT_FALSE(kept);
}

TEST_F(PortToolkit, ThePoolKeepsOneNameMoreThanItsCapacityAndWithoutAPoolKeepsNothing) {
    const auto coin = engine::SceneObject::Create("Coin");
    // Get makes a copy even when there is no pool; it is Put that then has nowhere to keep it and
    // destroys it.
    const auto loose = ObjectPool::Get(coin);
    EXPECT_EQ(loose->Name(), "Coin(Clone)");
    ObjectPool::Put(loose);
    EXPECT_TRUE(loose->IsBeingDestroyed()) << "there is no pool";

    Add<ObjectPool>(R"("capacity": 2)");
    std::vector<engine::Ref<engine::SceneObject>> returned;
    // With a capacity of 2 the names A, B and Coin are taken in. From then on the pool turns
    // everything away: D, a fourth name, and also the second A, whose name it already holds.
    for (const char* name : {"A", "B", "Coin", "D", "A"}) {
        returned.push_back(engine::SceneObject::Create(name));
        ObjectPool::Put(returned.back());
    }
    std::string kept;
    for (const auto object : returned) kept += object->IsBeingDestroyed() ? "-" : object->Name();
    EXPECT_EQ(kept, "ABCoin--");
    // The pool goes by name: this object was created separately and not copied from coin, yet it
    // is handed out for it.
    EXPECT_EQ(ObjectPool::Get(coin), returned[2]);
    EXPECT_TRUE(returned[2]->IsActiveSelf());
}

TEST_F(PortToolkit, WindowsAreSortedPausedAndClosedFromTheTop) {
    const auto stack = Add<WindowsManager>();
    std::vector<engine::Ref<PlainWindow>> windows;
    for (int i = 0; i < 3; ++i) {
        windows.push_back(
            Load(R"({"components": [{"class": "RectTransform"}, {"class": "Canvas"}, {"class": "CanvasGroup"},
                                   {"class": "WindowUI"}, {"class": "PlainWindow"}]})")
                ->GetComponent<PlainWindow>());
        windows.back()->OpenWindow();
    }
    // Writes one character a window, in the order they were created: its sorting order when fully
    // opaque, otherwise a dash. The four steps give a window's alpha time to settle.
    const auto picture = [&] {
        Step(4);
        std::string text;
        for (const auto w : windows)
            text += w->UI->window->Alpha() == 1 ? engine::ToText(w->CanvasToSort()->SortOrder) : "-";
        return text;
    };
    EXPECT_EQ(picture(), "123");
    windows[1]->CloseWindow();
    // Closing the middle window leaves the top one at 3 and lifts the one below from 1 to 2.
    EXPECT_EQ(picture(), "2-3");
    windows[2]->PauseDisplay(true);
    // Pausing and resuming the whole stack must not bring back a window that was paused by itself,
    // so windows[2] stays hidden.
    stack->PauseAll(true);
    stack->PauseAll(false);
    EXPECT_EQ(picture(), "2--");
    // The paused windows[2] is passed over, and the highest window still on display, windows[0],
    // is closed.
    stack->CloseTop();
    EXPECT_TRUE(!windows[0]->IsUIOpen() && windows[2]->IsUIOpen());
    // The list names the windows to spare, so one is left.
    stack->CloseAll({windows[2]});
    EXPECT_EQ(stack->WindowsCount(), 1);

    // Opening an open window stacks it again, and closing it takes every entry away.
    windows[2]->PauseDisplay(false);
    windows[2]->OpenWindow();
    EXPECT_EQ(stack->WindowsCount(), 2);
    windows[2]->CloseWindow();
    EXPECT_EQ(stack->WindowsCount(), 0);
}

TEST_F(PortToolkit, TheClockWritesTimesAndDatesInEachSystem) {
    using enum TimeSystem;
    // Hours are fractions of a day's 24: 8.1 is 486 minutes, or 8:06. In the twelve-part system 辰
    // runs from 7 to 9, so 7.25 is its first quarter and 8 its middle, while 23 opens 子.
    const std::tuple<float, TimeSystem, const char*> times[] = {{8.1f, System24, "8:06"},  {0.5f, System12, "12:30AM"},
                                                                {12, System12, "12:00PM"}, {7.25f, Twelve, "辰时一刻"},
                                                                {8, Twelve, "辰正"},       {23, Twelve, "子初"}};
    for (const auto& [hours, system, text] : times) EXPECT_EQ(TimeText(hours, system), text);

    const auto clock = Add<TimeManager>(R"("timeSystem": "Twelve")");
    clock->SkipToday();
    EXPECT_EQ(clock->Days(), 1);
    Step();
    // One skipped day leads from the first of the first month, a Sunday, to the second, a Monday.
    EXPECT_EQ(clock->DateString(), "正月初二 月曜");
    clock->SetTimeline(8);
    // Months have 30 days, so day 31 is the first of the second month and day 360 the last of the
    // twelfth. Weekdays run on from day 2, a Monday: day 11 is nine days later, a Wednesday.
    const std::pair<int, const char*> dates[] = {
        {11, "正月十一 水曜"}, {29, "正月廿九 日曜"}, {31, "二月初一 火曜"}, {360, "腊月三十 火曜"}};
    for (const auto& [day, text] : dates) {
        clock->SetDayOfYear(day);
        // The date text is kept between calls, so it is marked as out of date after the day is set
        // directly.
        clock->SetDirty();
        EXPECT_EQ(clock->DateString(), text);
    }

    // With a rate of 0 the step adds no time of its own, so the result comes from the timeline
    // alone. 26 lies past the end of the day and becomes 0, not 2.
    clock->multiples = 0;
    clock->SetTimeline(26);
    Step();
    EXPECT_EQ(clock->Timeline(), 0);
    EXPECT_EQ(clock->GetDaysSince(-100), 0);
}

TEST_F(PortToolkit, TheClockTurnsTheDayJustAfterMidnight) {
    Load(R"({"name": "Labels", "components": [{"class": "TimeUI", "days": "./Days", "time": "./Time"},
                                              {"class": "TimeManager", "UI": "."}],
             "children": [{"name": "Days", "components": [{"class": "RectTransform"}, {"class": "Text"}]},
                          {"name": "Time", "components": [{"class": "RectTransform"}, {"class": "Text"}]}]})");
    const auto clock = Get<TimeManager>("/Labels");
    const auto label = [&](const char* name) {
        return Get<engine::Text>(engine::Format("/Labels/{0}", name))->GetText();
    };
    // The clock starts at 8:00, 480 minutes into the day. Midnight is 960 game minutes away, which
    // take 960 real seconds at the default rate of a minute a second.
    EXPECT_EQ(clock->TimeStamp(), 480);
    EXPECT_EQ(label("Days") + label("Time"), "第1天8:00");
    EXPECT_EQ(clock->GetRealTimeUntil(0), 960);

    clock->TimePase(60);
    EXPECT_EQ(label("Time"), "9:00");
    // From 9:00 another 900 minutes reach 24:00 exactly. The day does not turn yet: the label
    // still shows the first day, and the next midnight is a whole day away. The following step
    // turns it.
    clock->TimePase(900);
    EXPECT_EQ(label("Days"), "第1天");
    EXPECT_EQ(clock->GetRealTimeUntil(0), 24 * 60);
    Step();
    EXPECT_EQ(label("Days"), "第2天");
    EXPECT_EQ(clock->DayOfWeek(), WeekDay::Monday);

    // Seven game seconds a real second, though a game minute is counted as eight whole real seconds.
    clock->multiples = 7;
    clock->ResetTime();
    clock->TimePase(3600);
    // The reset went back to 0:00, and 3600 real seconds at 7 game seconds each make 25200, which
    // is 7 hours.
    EXPECT_EQ(label("Time"), "7:00");
    // 60 / 7 is about 8.57, cut to whole seconds.
    EXPECT_EQ(clock->ScaleMinuteToReal(), 8);
    // At 0 there is no rate to divide by, and at 61 a game minute lasts 60 / 61 of a second, which
    // is 0 in whole seconds. The conversions then answer 0 and do not divide.
    for (const int multiples : {0, 61}) {
        clock->multiples = multiples;
        EXPECT_EQ(clock->ScaleYearToReal(), 0);
        EXPECT_EQ(clock->GetRealTimeUntil(3), 0);
        EXPECT_EQ(clock->GetDaysSince(-100), 0);
    }
}

TEST_F(PortToolkit, TheDailyRewardIsStoredInUtcTicks) {
    const auto daily = Add<DailyRewardManager>();
    engine::Device::SetUtcOffset(8h);
    engine::Device::SetWallClock(std::chrono::sys_days(1999y / 12 / 31));
    daily->SetNextRewardTime();
    // Ticks are 100 nanoseconds long and count from the start of year 1. The first of January 2000
    // lies 730119 days later, at 864'000'000'000 ticks a day; INT64_MIN adds the top bit above
    // that count. The device's offset of 8 hours does not enter the stored value.
    EXPECT_EQ(engine::Store::GetText("NEXT_DAILY_REWARD_TIME"), engine::ToText(INT64_MIN + 630'822'816'000'000'000));
    Step();
    // The step has used up a fraction of a second, so the full 24 hours already read as 23:59:59.
    EXPECT_EQ(daily->TimeRemainingTillNextReward(), "REWARD IN 23:59:59");
    daily->PrintNextRewardTime();
    // The printed time is local: midnight UTC is 8 o'clock at an offset of 8 hours.
    EXPECT_EQ(Logged("2000年, 1月，1号，8小时，0分，0秒"), 1);

    // Text that is no number makes the reward available at once, so a damaged entry cannot lock
    // the player out.
    engine::Store::SetText("NEXT_DAILY_REWARD_TIME", "soon");
    EXPECT_EQ(daily->TimeRemainingTillNextReward(), "DAILY REWARD\nAVAILABLE!");
    EXPECT_EQ(Logged("is not a number"), 1);
}

TEST_F(PortToolkit, ADailyRewardIsNeverFurtherAwayThanTheLongestInterval) {
    const auto daily = Add<DailyRewardManager>(R"("rewardIntervalHours": 2)");
    engine::Device::SetWallClock(std::chrono::sys_days(1999y / 12 / 31));
    // -1 has all 64 bits set, and the others are 2^62 - 1 and 2^63 - 1. Each is answered with the
    // longest interval counted from now.
    for (const std::string_view stored : {"-1", "4611686018427387903", "9223372036854775807"}) {
        engine::Store::SetText("NEXT_DAILY_REWARD_TIME", stored);
        EXPECT_EQ(daily->TimeUntilReward(), DailyRewardManager::LongestInterval) << stored;
        daily->PrintNextRewardTime();
        // The time was read twice, by TimeUntilReward and by the print, but the warning appears
        // once.
        EXPECT_EQ(Logged(engine::Format(R"(holds "{0}" under "NEXT_DAILY_REWARD_TIME")", stored)), 1);
    }
    // Zero ticks is a moment long past, so the reward is due.
    engine::Store::SetText("NEXT_DAILY_REWARD_TIME", "0");
    EXPECT_EQ(daily->TimeRemainingTillNextReward(), "DAILY REWARD\nAVAILABLE!");
}

TEST_F(PortToolkit, EveryRewardTimeThatTheGameStoresReadsBackAsStored) {
    constexpr DailyRewardManager::Span Longest = DailyRewardManager::LongestInterval;
    constexpr int Most = std::numeric_limits<int>::max();
    constexpr int Least = std::numeric_limits<int>::min();
    const auto today = std::chrono::sys_days(2026y / 12 / 29);
    const auto daily = Add<DailyRewardManager>();
    engine::Device::SetWallClock(today);
    struct Case {
        int Hours, Minutes, Seconds;
        DailyRewardManager::Span Left;
    };
    // 366 days already give the longest interval, and one second more changes nothing. A negative
    // interval is kept, so the reward is an hour overdue. Three times Most must not overflow on
    // the way to the limit, and three times Least stops at the first day of year 1, where ticks
    // begin.
    const Case cases[] = {{48, 0, 0, 48h},
                          {0, 0, 1, 1s},
                          {-1, 0, 0, -1h},
                          {24 * 366, 0, 0, Longest},
                          {24 * 366, 0, 1, Longest},
                          {Most, Most, Most, Longest},
                          {Least, Least, Least, std::chrono::sys_days(1y / 1 / 1) - today}};
    for (const auto& [hours, minutes, seconds, left] : cases) {
        daily->SetNextRewardTime(hours, minutes, seconds);
        // No step comes between storing and reading, so the wall clock stands still and the
        // difference can be compared exactly.
        EXPECT_EQ(daily->TimeUntilReward(), left) << hours << " " << minutes << " " << seconds;
    }
    // The limit also holds for a time that is stored directly, not just for one built from hours,
    // minutes and seconds.
    daily->StoreNextRewardTime(engine::Device::WallClock() + Longest * 100);
    EXPECT_EQ(daily->TimeUntilReward(), Longest);
    // A warning here would mean that the game had stored a time that it does not accept when
    // reading it back.
    EXPECT_EQ(Logged("NEXT_DAILY_REWARD_TIME"), 0);
}

TEST_F(PortToolkit, ElementsFollowTheBuildsLanguage) {
    Add<ChinesizeManager>(R"("type": "Chinese")");
    Load(
        R"({"name": "Line", "components": [{"class": "RectTransform"}, {"class": "Text"}, {"class": "UIComponent_Chinesize", "selectType": "Switch",
                "_chinesizeStringGroup": {"chinesizeStr": "甲；乙", "englishStr": "A"}, "useSwitchLine": true, "switchChar": "；"}]},
            {"name": "Logo", "components": [{"class": "RectTransform"}, {"class": "Image"},
                {"class": "UIComponent_Chinesize", "mytype": "Image", "disableSelfInChinese": true}]})");
    Step();
    // In the Chinese build the label takes chinesizeStr, and the switchChar between the two parts
    // becomes a line break.
    EXPECT_EQ(Get<engine::Text>("/Line")->GetText(), "甲\n乙");
    EXPECT_FALSE(Get("/Logo")->IsActiveSelf());
}

TEST_F(PortToolkit, ATrySkinPanelShowsItsWayOutLateAndADoubleCashCaptionFollowsItsToggle) {
    // With the game's clock stopped, the way out can only appear if its delay runs in real time.
    engine::Time::SetScale(0);
    Add<ChinesizeManager>();
    Load(
        R"({"name": "Panel", "components": [{"class": "RectTransform"}, {"class": "Canvas", "SortOrder": 1}, {"class": "PlainTryPanel", "GiveUpButton": "./GiveUp"}],
             "children": [{"name": "GiveUp", "components": [{"class": "RectTransform"}, {"class": "Image"}, {"class": "Button"}]}]},
            {"name": "Double", "components": [{"class": "RectTransform"}, {"class": "Toggle"},
                {"class": "CountingDoubleCash", "_targetBtn": "/Claim", "_targetBtnText": "/Claim/Label",
                 "isOnText": {"chinesizeStr": "双倍", "englishStr": "Double"}, "unIsOnText": {"chinesizeStr": "领取", "englishStr": "Claim"}}]},
            {"name": "Claim", "components": [{"class": "RectTransform"}, {"class": "Canvas"}, {"class": "Image"}, {"class": "Button"}],
             "children": [{"name": "Label", "components": [{"class": "RectTransform"}, {"class": "Text"}]}]})");
    Step();
    EXPECT_FALSE(Get("/Panel/GiveUp")->IsActiveSelf());
    StepSeconds(1);
    // The panel closes and opens again after 1 second. The button is hidden at 2.4 seconds and
    // shown at 2.6, so the delay still counts from the first opening; a delay begun anew would end
    // about a second later.
    Get("/Panel")->SetActive(false);
    Get("/Panel")->SetActive(true);
    StepSeconds(1.4f);
    EXPECT_FALSE(Get("/Panel/GiveUp")->IsActiveSelf());
    StepSeconds(0.2f);
    EXPECT_TRUE(Get("/Panel/GiveUp")->IsActiveSelf()) << "the first delay has ended";
    Click("/Panel/GiveUp");
    EXPECT_FALSE(Get("/Panel")->IsActiveSelf());

    const auto toggle = Get<engine::Toggle>("/Double");
    const auto caption = [&] { return Get<engine::Text>("/Claim/Label")->GetText(); };
    toggle->SetIsOn(false);
    Step();
    EXPECT_EQ(caption(), "Claim");
    toggle->SetIsOn(true);
    // The caption is brought up to date on a frame, not by the toggle's change, so it shows the
    // old text until the next step.
    EXPECT_EQ(caption(), "Claim");
    Step();
    EXPECT_EQ(caption(), "Double");
    Click("/Claim");
    // The click on the separate Claim button reaches the override once, so the widget has
    // connected itself to its target a single time.
    EXPECT_EQ(Get<CountingDoubleCash>("/Double")->Clicks, 1);
}

}  // namespace
}  // namespace test
