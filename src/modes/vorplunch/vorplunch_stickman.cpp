/*
 * Makes a person flee from the monster until it is eaten or left behind. One routine picks a new
 * heading every few seconds and eases the yaw towards it, while the physics steps apply that yaw
 * and move forward. The stored yaw is what the two share: a turn must be written there, or the
 * next step would undo it.
 */
#include "modes/vorplunch/vorplunch_stickman.h"

#include "engine/physics/physics.h"
#include "modes/vorplunch/vorplunch_core.h"
#include "modes/vorplunch/vorplunch_game_data_manager.h"

namespace vantric {

namespace {

constexpr int Reward = 2;
constexpr float LookAhead = 1.5f;
constexpr float WidestSwerve = 45;
// How far the monster is past a person when they turn round, and when they give up.
constexpr float TurnRoundLead = 1;
constexpr float GiveUpLead = 7;

}  // namespace

ENGINE_DESCRIBE(Vorplunch_Stickman, ENGINE_OWN_OR_CHILD(StickmanAnimator), Speed, MinMaxSides, LayerMask, StartPanic,
                TweenNull)

void Vorplunch_Stickman::StartPanic(engine::Ref<engine::Transform> target) {
    _target = target;
    SetRunning(true);
    if (!_steringCRT) _steringCRT = StartRoutine(Steering());
}

void Vorplunch_Stickman::BeforeFirstFrame() {
    StartPanic(Vorplunch_Core::Instance()->Player);
}

void Vorplunch_Stickman::EachPhysicsStep() {
    if (!_isRunnin) return;
    // A person stopped here keeps its steering routine, which still removes it once the monster is
    // far enough ahead.
    if (!_tween && IsFacingWall()) SetRunning(false);
    GetTransform().SetEuler({0, _rotation, 0});
    GetTransform().Translate(engine::Vector3::Forward * Speed * engine::Time::Step());
    // Someone running back faces about 180 degrees, and the edge check would replace that with a
    // forward yaw.
    if (!_runninBack) TurnBackIntoStreet();
}

void Vorplunch_Stickman::WhenDisabled() {
    using GameData = VorplunchGameDataManager;
    // EatStickman disables the person, which pays the reward here. The sum stops at the type's
    // limit instead of wrapping.
    GameData::SetRewardMoneyValue(engine::SaturatingAdd(GameData::RewardMoneyValue(), Reward));
}

void Vorplunch_Stickman::SetRunning(bool isRunning) {
    _isRunnin = isRunning;
    StickmanAnimator->SetInteger("State", isRunning ? 1 : 2);
}

bool Vorplunch_Stickman::IsFacingWall() const {
    const auto hit =
        engine::Physics::Raycast({GetTransform().Position(), GetTransform().Forward()}, LookAhead, LayerMask);
    return hit && hit->Collider->HasTag("Wall");
}

void Vorplunch_Stickman::TurnBackIntoStreet() {
    const float x = GetTransform().Position().x;
    if (x >= MinMaxSides.x && x <= MinMaxSides.y) return;
    const auto inwards = static_cast<float>(engine::Random::Range(5, 30));
    _rotation = x < MinMaxSides.x ? inwards : -inwards;
    GetTransform().SetEuler({0, _rotation, 0});
}

void Vorplunch_Stickman::TurnTo(float yaw) {
    _tween = engine::Tweens::Number(this, _rotation, yaw, 0.4f, [this](float value) {
                 _rotation = value;
             }).Then({this, &Vorplunch_Stickman::TweenNull});
}

engine::Routine Vorplunch_Stickman::Steering() {
    for (;;) {
        co_await engine::Seconds(engine::Random::Range(1.0f, 3.0f));
        const float lead = _target->Position().z - GetTransform().Position().z;
        // The first check with a lead above 1 turns the person round, however large the lead. A
        // later one above 7 ends the loop.
        if (lead > TurnRoundLead && !_runninBack) {
            _runninBack = true;
            TurnTo(_rotation + 180);
        } else if (lead > GiveUpLead) {
            break;
        } else {
            // From a yaw of 30 the draw runs from -15 to 75, and the clamp cuts it to between -15
            // and 45.
            const float swerve = engine::Random::Range(_rotation - WidestSwerve, _rotation + WidestSwerve);
            TurnTo(engine::Clamp(swerve, -WidestSwerve, WidestSwerve));
        }
    }
    SetRunning(false);
    co_await engine::Seconds(2);
    engine::Destroy(GetSceneObject());
}

}  // namespace vantric
