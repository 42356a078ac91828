/*
 * Turns fat into an inflation value and shows it on the model through one of several looks. SetFat
 * sets a goal on the chosen look; EachFrame has that look ease towards it and redraw itself
 * through RefreshInternalValue. The look is chosen once, in WhenCreated, so InflationEffectIndex
 * must be set before the racer is made.
 */
#include "modes/paunchrally/paunchrally_character_view_controller.h"

#include "core/util/check_index.h"
#include "core/util/list_utility_hyp.h"
#include "engine/tween/tween.h"

namespace vantric {

using engine::Vector3;

namespace {

constexpr int PunchLayer = 1;
/// Seconds of game time.
constexpr float PunchTime = 1;

Vector3 Inverted(Vector3 scale) {
    // No axis may be 0; a scale of (2, 2, 4) becomes (0.5, 0.5, 0.25).
    return {1 / scale.x, 1 / scale.y, 1 / scale.z};
}

}  // namespace

ENGINE_DESCRIBE(TransformScaleBone, ScaleTransform, ScaleRangeMin, ScaleRangeMax, IsInvertedValue)
ENGINE_DESCRIBE(PaunchRallyViewInflationBase, ValueInterpolationSpeed, Value, SetValue, DoUpdate)
ENGINE_DESCRIBE(PaunchRallyViewInflationBone, Bones, OffsetTransform, OffsetMax)
ENGINE_DESCRIBE(PaunchRallyViewInflationFat, Renderer, FatRange, ScaleTransform, ScaleRange)
ENGINE_DESCRIBE(PaunchRallyCharacterViewController, InflationEffectIndex, Animator, InflationEffect, InflationEffects,
                BounceVfx, BounceClipList, BounceSfx, AtanFactor, MaxFat, SetFat, SetSpeed, Bounce, Win, Punch)

void PaunchRallyViewInflationBase::DoUpdate() {
    // Moves at a constant rate: at speed 1, going from 0 to 1.5 takes a second and a half.
    _value = engine::MoveTowards(_value, _targetValue, ValueInterpolationSpeed * engine::Time::Delta());
    RefreshInternalValue(_value);
}

void PaunchRallyViewInflationBone::WhenCreated() {
    if (OffsetTransform) _offsetMin = OffsetTransform->LocalPosition();
}

void PaunchRallyViewInflationBone::RefreshInternalValue(float value) {
    if (OffsetTransform) OffsetTransform->SetLocalPosition(_offsetMin + (OffsetMax - _offsetMin) * value);
    for (const TransformScaleBone& bone : Bones) {
        const Vector3 scale = bone.ScaleRangeMin + (bone.ScaleRangeMax - bone.ScaleRangeMin) * value;
        bone.ScaleTransform->SetLocalScale(bone.IsInvertedValue ? Inverted(scale) : scale);
    }
}

void PaunchRallyViewInflationFat::RefreshInternalValue(float value) {
    ScaleTransform->SetLocalScale(Vector3::One * engine::LerpUnclamped(ScaleRange.x, ScaleRange.y, value));
    Renderer->SetBlendShapeWeight(0, engine::LerpUnclamped(FatRange.x, FatRange.y, value));
}

void PaunchRallyCharacterViewController::SetFat(float fat) {
    // With the defaults, fat 1 gives an inflation of about 1 and fat 10 about 4.05, so the first
    // gains show most.
    InflationEffect->SetValue(MaxFat * (2 / engine::Pi) * std::atan(AtanFactor * fat));
}

void PaunchRallyCharacterViewController::SetSpeed(float speed) {
    // The reference is empty once Bounce has destroyed the animator.
    if (Animator) Animator->SetFloat("Speed", speed);
}

void PaunchRallyCharacterViewController::Bounce() {
    engine::Destroy(Animator);
    // With no clips listed, the source plays the one it already holds.
    if (!BounceClipList.empty()) BounceSfx->SetClip(ListUtilityHyp::GetAtRandomIndex(BounceClipList));
    BounceSfx->Play();
    engine::Instantiate(BounceVfx, GetTransform().Position(), GetTransform().Rotation());
}

void PaunchRallyCharacterViewController::Win() {
    Animator->SetTrigger("Win");
}

void PaunchRallyCharacterViewController::Punch() {
    Animator->SetTrigger("Punch");
    Animator->SetLayerWeight(PunchLayer, 1);
    // The model may have fallen over within the second, and lost its animator with it.
    const auto easeOff = [animator = Animator] {
        if (animator) animator->SetLayerWeight(PunchLayer, 0);
    };
    engine::Tweens::MakeSequence(this).AppendInterval(PunchTime).AppendCallback({this, easeOff});
}

void PaunchRallyCharacterViewController::WhenCreated() {
    // Levels count on past the number of looks; they go round.
    if (!CheckNotEmpty(InflationEffects, "InflationEffects", this)) return;
    const int count = static_cast<int>(InflationEffects.size());
    // The second modulo handles negative indices, since % keeps the sign: of 3 looks, index 7
    // takes 1 and index -1 takes (-1 + 3) % 3 = 2.
    InflationEffect = InflationEffects[((InflationEffectIndex % count) + count) % count];
}

void PaunchRallyCharacterViewController::EachFrame() {
    InflationEffect->DoUpdate();
}

}  // namespace vantric
