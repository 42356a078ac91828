/*
 * Runs the countdown as a routine that freezes time, shows the entries one after another, shows
 * the go text, lets time run and then hides its canvases. Entries are numbers or custom texts, and
 * go either to a label or to floating texts. The routine can be cut off at any wait, so OnStop
 * does the same tidying as its regular end. _isHoldingTime records whether the freeze is still
 * this view's to undo.
 */
#include "ui/views/start_countdown_view.h"

#include "core/flow/gameplay_manager.h"
#include "core/util/text_widgets.h"
#include "ui/floatingtext/floating_text_ui.h"

namespace vantric {

ENGINE_DESCRIBE(StartCountdownView, Instance, CountdownCanvas, BlockInputCanvas, StartNumberTime, TimePerNumber,
                GoTimeBeforeUnscaleTime, GoTimeAfterUnscaleTime, StartNumber, MinNumber, UseCustomTextList,
                CustomTextList, Text, Text_Mesh, GoText, UseFloatingText, FloatingTextRoot, FloatingTextPrefab,
                OnCountdownStart, OnCountdownEnd, OnTimerChanged, SetText, OnGameStart, OnStop, OnUnsetup)

void StartCountdownView::SetText(std::string_view text) {
    WriteText(Text, Text_Mesh, text);
}

void StartCountdownView::OnGameStart(int) {
    // Stays on through the last wait as well, when time already runs again; HideCanvases lifts it.
    if (BlockInputCanvas) BlockInputCanvas->SetEnabled(true);
    StartRoutine("CountdownCRT", CountdownCRT());
}

// Also fit to call with no countdown running: ReleaseTime then leaves the time scale alone.
void StartCountdownView::OnStop() {
    StopRoutine("CountdownCRT");
    HideCanvases();
    ReleaseTime();
}

void StartCountdownView::BeforeFirstFrame() {
    const auto manager = GameplayManager::Instance();
    manager->OnGameStart.AddListener(this, &StartCountdownView::OnGameStart);
    manager->OnGameStop.AddListener(this, &StartCountdownView::OnStop);
    manager->OnUnsetup.AddListener(this, &StartCountdownView::OnUnsetup);
}

void StartCountdownView::WhenDisabled() {
    // Deactivating the object ends the routine, which would leave the game frozen.
    if (!GetSceneObject().IsActiveInHierarchy()) OnStop();
}

engine::Routine StartCountdownView::CountdownCRT() {
    OnCountdownStart.Invoke();
    engine::Time::SetScale(0);
    // Set together with the scale and before the first wait, so that a stop during any entry can
    // undo the freeze.
    _isHoldingTime = true;
    co_await EntriesCRT();
    Show(GoText);
    if (GoTimeBeforeUnscaleTime > 0) co_await engine::RealSeconds(GoTimeBeforeUnscaleTime);
    // Time is released between the two waits: by default the go text stands for 0.5 s over a
    // frozen game and 0.5 s over a running one.
    ReleaseTime();
    if (GoTimeAfterUnscaleTime > 0) co_await engine::RealSeconds(GoTimeAfterUnscaleTime);
    HideCanvases();
    OnCountdownEnd.Invoke();
}

engine::Routine StartCountdownView::EntriesCRT() {
    const auto announceEndOf = [this](int index) {
        // From a StartNumber of 3 this reports 2, 1, 0. A custom list counts from StartNumber too,
        // so five texts go on to -1 and -2.
        OnTimerChanged.Invoke(engine::SaturatingAdd(StartNumber, -index - 1));
    };
    // The first number is shown even if it lies below MinNumber. An empty custom list shows
    // nothing here, but the first wait and its report still take place.
    if (!UseCustomTextList || !CustomTextList.empty()) ShowEntry(0);
    // Enabled only after the text is set, so the last text of an earlier countdown does not flash
    // up.
    SetCountdownCanvasEnabled(true);
    co_await engine::RealSeconds(StartNumberTime);
    announceEndOf(0);

    // What one entry overshoots is taken off the next.
    float waited = 0;
    for (int index = 1; HasEntry(index); ++index) {
        ShowEntry(index);
        // With 0.5 s per entry and frames of 0.2 s, the wait ends at 0.6 and the next entry starts
        // at 0.1. After a single frame of 1.2 s, 0.7 is left, so the next entry passes without a
        // wait.
        while (waited < TimePerNumber) {
            co_await engine::NextFrame();
            waited += engine::Time::RealDelta();
        }
        waited -= TimePerNumber;
        announceEndOf(index);
    }
}

bool StartCountdownView::HasEntry(int index) const {
    // From 3 down to 1, indexes 1 and 2 pass and 3 does not. The subtraction is done in 64 bits so
    // that a very low StartNumber cannot overflow.
    return UseCustomTextList ? index < std::ssize(CustomTextList) : int64_t{StartNumber} - index >= MinNumber;
}

void StartCountdownView::ShowEntry(int index) {
    Show(UseCustomTextList ? CustomTextList[index] : engine::ToText(StartNumber - index));
}

void StartCountdownView::Show(std::string_view text) {
    if (UseFloatingText) {
        FloatingTextUI::Instance()->SpawnScreenSpaceFloatingText(text, FloatingTextRoot, FloatingTextPrefab);
    } else {
        SetText(text);
    }
}

void StartCountdownView::SetCountdownCanvasEnabled(bool isEnabled) const {
    if (!UseFloatingText && CountdownCanvas) CountdownCanvas->SetEnabled(isEnabled);
}

void StartCountdownView::HideCanvases() const {
    SetCountdownCanvasEnabled(false);
    if (BlockInputCanvas) BlockInputCanvas->SetEnabled(false);
}

void StartCountdownView::ReleaseTime() {
    // Clearing the flag while reading it makes a second call do nothing, so a time scale set by
    // others later is not overwritten.
    if (!std::exchange(_isHoldingTime, false)) return;
    // The end of a pause sets time running by itself.
    const bool isPaused = GameLogic::Instance() && GameLogic::IsIn<GameStatePaused>();
    if (!isPaused) engine::Time::SetScale(1);
}

}  // namespace vantric
