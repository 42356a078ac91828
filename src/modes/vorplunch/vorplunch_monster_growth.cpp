/*
 * Turns contacts into a count and derives the monster's look from it. Eating and hitting walls
 * change the count first and then test it against the stage thresholds. That order matters, since
 * the count sets the bar's fill and a stage change then overwrites it. Switching a stage model on
 * also hands over a new mouth, which later bites use.
 */
#include "modes/vorplunch/vorplunch_monster_growth.h"

#include "core/flow/gameplay_manager.h"
#include "modes/vorplunch/enemy_kind.h"
#include "modes/vorplunch/vorplunch_building.h"
#include "modes/vorplunch/vorplunch_core.h"
#include "modes/vorplunch/vorplunch_stickman.h"

namespace vantric {

namespace {

constexpr int LastStage = 2;
constexpr float CameraRetreatPerCount = 0.4f;

// A step count below 1 is taken as 1, so equal thresholds cannot divide by zero. Ten steps make a
// share of 0.1.
float ShareOfOne(int steps) {
    return 1 / static_cast<float>(std::max(steps, 1));
}

}  // namespace

ENGINE_DESCRIBE(Vorplunch_MonsterGrowth, MonsterToPlay, EvolutionsObjMonster1, EvolutionsObjMonster2,
                EvolutionsObjMonster3, EvolutionsObjMonster4, EvolutionNr, EvolutionPhase, AmountOfHumnasEaten,
                GrowthFactor, MouthPos, CameraHolder, ENGINE_OWN(MyAnimator), ENGINE_OWN(PlayerCtrl), HpText, Lvl1Text,
                Lvl2Text, LvlingSlider, Evolution, Eat, ExplosionSFX, EatClips, EvolutionVFX, DeEvolutionVFX, EatVFX,
                GetBigger, GetSmaller, Evolve, DeEvolve)
ENGINE_DESCRIBE(Vorplunch_SetMouthOnEnable)

void Vorplunch_MonsterGrowth::GetBigger(int enemyNr) {
    Eat->SetClip(EatClips.at(engine::Random::Range(0, 4)));
    Eat->Play();
    if (enemyNr == TankEaten) {
        Vorplunch_Core::Instance()->CameraShake(0.1f, 0.5f);
    } else {
        engine::Transform& crumbs = EatVFX.at(PersonEaten)->GetTransform();
        crumbs.SetParent(MouthPos);
        crumbs.SetPosition(MouthPos->Position());
    }
    EatVFX.at(enemyNr)->Play();
    ChangeCount(1);
    Evolve();
}

void Vorplunch_MonsterGrowth::GetSmaller() {
    ChangeCount(-1);
    DeEvolve();
}

void Vorplunch_MonsterGrowth::Evolve() {
    // With thresholds 10, 25 and 50, a count of 10 passes at stage 0 and a count of 25 at stage 1.
    // The third is read at the last stage, so the list needs three entries even though no stage
    // follows.
    if (AmountOfHumnasEaten < EvolutionPhase.at(std::min(EvolutionNr, LastStage))) return;
    if (EvolutionNr < LastStage) {
        LvlingSlider->SetFill(0);
        EvolutionVFX->Play();
        ChangeStage(1);
    }
    if (EvolutionNr == LastStage) ShowBar(false);
}

void Vorplunch_MonsterGrowth::DeEvolve() {
    if (EvolutionNr == 0) {
        if (AmountOfHumnasEaten <= 0) Perish();
        return;
    }
    // With thresholds 10 and 25, a fall to 25 at stage 2 brings the bar back full and returns to
    // stage 1, and a fall to 10 there returns to stage 0.
    if (AmountOfHumnasEaten <= EvolutionPhase.at(1)) ShowBar(true);
    if (AmountOfHumnasEaten > EvolutionPhase.at(std::min(EvolutionNr, LastStage) - 1)) return;
    LvlingSlider->SetFill(1);
    DeEvolutionVFX->Play();
    ChangeStage(-1);
}

engine::Routine Vorplunch_MonsterGrowth::EatStickman(engine::Ref<engine::Transform> stickman) {
    // Growing comes first, since it may change the stage, and the lines below then read the new
    // model's mouth. Disabling the person stops its own steps and pays its reward.
    GetBigger(PersonEaten);
    stickman->GetComponent<Vorplunch_Stickman>()->SetEnabled(false);
    stickman->SetParent(MouthPos->Parent());
    engine::Tweens::MoveLocalAxis(stickman, 1, MouthPos->LocalPosition().y, 0.4f);
    engine::Tweens::MoveLocalAxis(stickman, 0, MouthPos->LocalPosition().x, 0.3f);

    co_await engine::Seconds(0.2f);
    if (!stickman) co_return;
    engine::Tweens::Scale(stickman, engine::Vector3::Zero, 0.4f).SetEase(engine::Ease::InSine);
    engine::Tweens::MoveLocalAxis(stickman, 2, MouthPos->LocalPosition().z, 0.2f).Then([stickman] {
        stickman->GetSceneObject().SetActive(false);
    });
}

void Vorplunch_MonsterGrowth::BeforeFirstFrame() {
    _evolution1percent = ShareOfOne(EvolutionPhase.at(0));
    _evolution2percent = ShareOfOne(EvolutionPhase.at(1) - EvolutionPhase.at(0));
    _startCamDist = CameraHolder->LocalPosition().z;
    StageModels().at(EvolutionNr)->SetActive(true);
    MyAnimator->SetAnimators(StageModels());
}

void Vorplunch_MonsterGrowth::WhenTriggerEntered(engine::Collider& other) {
    const EnemyKind kind = KindOf(other);
    if (kind == EnemyKind::Tank) {
        GetBigger(TankEaten);
        other.GetTransform().Parent()->GetSceneObject().SetActive(false);
        ExplosionSFX->Play();
    } else if (kind != EnemyKind::None) {
        GetBigger(PersonEaten);
    } else if (other.HasTag("Wall")) {
        GetSmaller();
        Vorplunch_Building::Demolish(other, GetTransform().Position() - GetTransform().Forward());
    }
}

void Vorplunch_MonsterGrowth::ChangeCount(int change) {
    AmountOfHumnasEaten += change;
    const auto count = static_cast<float>(AmountOfHumnasEaten);
    // A growth factor of 0.05 and a count of 10 give a scale of 1.5. The camera's z falls by 0.4 a
    // count, so a start of -8 becomes -12.
    GetTransform().SetLocalScale(engine::Vector3::One * (1 + GrowthFactor * count));
    PlayerCtrl->SetCameraDistance({0, 0, _startCamDist - CameraRetreatPerCount * count});
    if (EvolutionNr == 0) LvlingSlider->SetFill(_evolution1percent * count);
    if (EvolutionNr == 1)
        LvlingSlider->SetFill(_evolution2percent * (count - static_cast<float>(EvolutionPhase.at(0))));
}

void Vorplunch_MonsterGrowth::ChangeStage(int change) {
    // The next model is looked up before anything changes, so a stage outside the list throws
    // while the old model still shows.
    const auto nextModel = StageModels().at(EvolutionNr + change);
    StageModels().at(EvolutionNr)->SetActive(false);
    EvolutionNr += change;
    nextModel->SetActive(true);
    Lvl1Text->SetText(engine::ToText(EvolutionNr + 1));
    Lvl2Text->SetText(engine::ToText(EvolutionNr + 2));
    Evolution->Play();
}

void Vorplunch_MonsterGrowth::ShowBar(bool isShown) {
    LvlingSlider->GetTransform().Parent()->GetSceneObject().SetActive(isShown);
    HpText->GetSceneObject().SetActive(!isShown);
}

void Vorplunch_MonsterGrowth::Perish() {
    GameplayManager::Instance()->GameOver();
    const auto burst = EatVFX.at(PersonEaten);
    // The burst may hang under the mouth from an earlier bite. It moves out to the monster's
    // parent, or it would vanish when the monster is switched off.
    burst->GetTransform().SetParent(GetTransform().Parent());
    burst->Play();
    GetSceneObject().SetActive(false);
}

const std::vector<engine::Ref<engine::SceneObject>>& Vorplunch_MonsterGrowth::StageModels() const {
    // The order must match MonsterSelect, whose value is the index. Pointers avoid copying the
    // lists at each call.
    const std::array monsters{&EvolutionsObjMonster1, &EvolutionsObjMonster2, &EvolutionsObjMonster3,
                              &EvolutionsObjMonster4};
    return *monsters.at(static_cast<size_t>(MonsterToPlay));
}

}  // namespace vantric
