/*
 * Turns used items into changes on the racer's controller. A speed item only tops up
 * speedBuffDuration, which a single SpeedCRT routine counts down; the controller is changed once
 * when that routine begins and set back once when it ends.
 */
#include "publishing/china/main_player_mark.h"

#include "publishing/china/dao_ju_item.h"
#include "publishing/china/ui_pop_panels.h"

namespace vantric {

namespace {

/// Seconds of real time.
constexpr float Tick = 0.1f;

void Broadcast(ItemAtbType item) {
    if (const auto panel = UIBoardCastPanelCtrl::Instance()) panel->ShowBoardCast(item);
}

}  // namespace

ENGINE_DESCRIBE(MainPlayerMark, Instance, charactorController, speedBuffDuration, UseSpeedDaoJu, IsSpeedBuffRunning)

void MainPlayerMark::UseSpeedDaoJu() {
    // Adds to the time left instead of restarting it: an item used with 5 seconds left makes 20.
    speedBuffDuration += SpeedItemSeconds;
    // A second routine would multiply Acceleration again and drain the shared time twice as fast.
    if (!IsSpeedBuffRunning()) StartRoutine("SpeedCRT", SpeedCRT());
    engine::Log::Info("加速道具效果使用");
}

void MainPlayerMark::WhenEnabled() {
    DaoJuItem::OnDaoJuUsed->AddListener(this, &MainPlayerMark::HandleItemUsed);
}

void MainPlayerMark::WhenDisabled() {
    DaoJuItem::OnDaoJuUsed->RemoveListener(this, &MainPlayerMark::HandleItemUsed);
}

void MainPlayerMark::BeforeFirstFrame() {
    if (!GameDataManager::StartFat()) return;
    charactorController->ChangeFat(StartFatAmount);
    Broadcast(ItemAtbType::Chicken);
}

void MainPlayerMark::HandleItemUsed(ItemAtbType item) {
    if (item == ItemAtbType::Speed) return UseSpeedDaoJu();
    charactorController->ChangeFat(ChickenFat);
    engine::Log::Info("鸡道具效果使用");
}

engine::Routine MainPlayerMark::SpeedCRT() {
    charactorController->Acceleration *= BoostedAcceleration;
    charactorController->MaxMovementSpeed = BoostedSpeed;
    engine::Log::Info("in");
    while (true) {
        co_await engine::RealSeconds(Tick);
        speedBuffDuration -= Tick;
        if (speedBuffDuration <= 0) break;
    }
    engine::Log::Info("out");
    // Division undoes the factor without a saved copy: 10 became 15 and is 10 again.
    charactorController->Acceleration /= BoostedAcceleration;
    charactorController->MaxMovementSpeed = NormalSpeed;
}

}  // namespace vantric
