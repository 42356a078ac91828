/*
 * Plays flip-books by enabling one canvas at a time, and lets a controller choose among them by
 * ID. Show resets the position and starts a routine that adds up frame time and turns the page
 * when the current one's time is over. Hide stops that routine and disables the pages.
 */
#include "ui/views/canvas_enabling_animation.h"

#include "core/util/check_index.h"

namespace vantric {

ENGINE_DESCRIBE(CanvasEnablingAnimationData, Canvas, Time)
ENGINE_DESCRIBE(CanvasEnablingAnimationView, ID, CurrentTimeSampling, DataList, CurrentTime, CurrentIndex, Show, Hide)
ENGINE_DESCRIBE(CanvasEnablingAnimationController, ViewList, ShowAnimationWithID, HideAll)

void CanvasEnablingAnimationView::Show() {
    CurrentTime = 0;
    CurrentIndex = 0;
    StartRoutine("CRT", CRT());
}

void CanvasEnablingAnimationView::Hide() {
    // The routine is stopped before the pages go off, since a running one would enable the next
    // page later.
    StopRoutine("CRT");
    DisableAll();
}

void CanvasEnablingAnimationView::DisableAll() const {
    for (const CanvasEnablingAnimationData& page : DataList) page.Canvas->SetEnabled(false);
}

float CanvasEnablingAnimationView::TimeSample() const {
    switch (CurrentTimeSampling) {
        case TimeSampling::Scaled: return engine::Time::Delta();
        case TimeSampling::Unscaled: return engine::Time::RealDelta();
        default: return engine::Time::Scale() > 0 ? engine::Time::Delta() : engine::Time::RealDelta();
    }
}

engine::Routine CanvasEnablingAnimationView::CRT() {
    // An empty list has no first page, so the routine ends here, before the modulo below could
    // divide by zero.
    if (!CheckIndex(DataList, CurrentIndex, "DataList", this)) co_return;
    DataList[CurrentIndex].Canvas->SetEnabled(true);
    while (true) {
        CurrentTime += TimeSample();
        if (CurrentTime > DataList.at(CurrentIndex).Time) {
            // The excess carries over to keep the rhythm: with a page of 1 second, 1.03 leaves
            // 0.03 for the next. At most one page turns per frame.
            CurrentTime -= DataList[CurrentIndex].Time;
            // Disabling comes before enabling, so a list of one page, whose next page is itself,
            // stays visible.
            DataList[CurrentIndex].Canvas->SetEnabled(false);
            CurrentIndex = (CurrentIndex + 1) % std::ssize(DataList);
            DataList[CurrentIndex].Canvas->SetEnabled(true);
        }
        co_await engine::NextFrame();
    }
}

// Views that share the ID are all shown, and an ID that matches none hides everything.
void CanvasEnablingAnimationController::ShowAnimationWithID(const std::string& id) {
    for (const auto view : ViewList) {
        if (view->ID == id) {
            view->Show();
        } else {
            view->Hide();
        }
    }
}

void CanvasEnablingAnimationController::HideAll() {
    for (const auto view : ViewList) view->Hide();
}

void CanvasEnablingAnimationController::WhenCreated() {
    // Inactive children are included, so that a flip-book whose object is switched off is found
    // too.
    if (ViewList.empty()) ViewList = GetComponentsInChildren<CanvasEnablingAnimationView>(engine::Inactive::Include);
}

}  // namespace vantric
