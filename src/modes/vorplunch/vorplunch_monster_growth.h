#pragma once

#include "engine/audio/audio_source.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/particles/particle_system.h"
#include "modes/vorplunch/vorplunch_animation_controller.h"
#include "modes/vorplunch/vorplunch_player.h"

namespace vantric {

/// Which of the four monsters, with their stage models, the player plays.
enum class MonsterSelect { Monster1, Monster2, Monster3, Monster4 };
ENGINE_ENUM(MonsterSelect, Monster1, Monster2, Monster3, Monster4)

/// Counts what the monster has eaten, less the hits that it has taken. Its size, the camera's distance, the bar and
/// its stage of evolution follow the count, and shrinking to nothing at the first stage loses the level.
class Vorplunch_MonsterGrowth : public engine::Component {
public:
    // What GetBigger takes, and the places in EatVFX.
    static constexpr int TankEaten = 0;
    static constexpr int PersonEaten = 1;

    MonsterSelect MonsterToPlay = MonsterSelect::Monster1;
    // The three stage models of each monster.
    std::vector<engine::Ref<engine::SceneObject>> EvolutionsObjMonster1;
    std::vector<engine::Ref<engine::SceneObject>> EvolutionsObjMonster2;
    std::vector<engine::Ref<engine::SceneObject>> EvolutionsObjMonster3;
    std::vector<engine::Ref<engine::SceneObject>> EvolutionsObjMonster4;
    /// The stage, 0 to 2.
    int EvolutionNr = 0;
    /// Three ascending counts: the first two lead to the next stage.
    std::vector<int> EvolutionPhase;
    int AmountOfHumnasEaten = 0;
    /// The scale that each count adds.
    float GrowthFactor = 0;

    /// The current stage model sets it.
    engine::Ref<engine::Transform> MouthPos;
    engine::Ref<engine::Transform> CameraHolder;
    engine::Ref<Vorplunch_AnimationController> MyAnimator;
    engine::Ref<Vorplunch_Player> PlayerCtrl;

    /// Shown in place of the bar at the last stage.
    engine::Ref<engine::TextBase> HpText;
    // The numbers of this stage and the next.
    engine::Ref<engine::TextBase> Lvl1Text;
    engine::Ref<engine::TextBase> Lvl2Text;
    /// The bar's fill. Its parent is the whole bar.
    engine::Ref<engine::Image> LvlingSlider;

    engine::Ref<engine::AudioSource> Evolution;
    engine::Ref<engine::AudioSource> Eat;
    engine::Ref<engine::AudioSource> ExplosionSFX;
    /// A bite plays one of the first four.
    std::vector<engine::Ref<engine::AudioClip>> EatClips;
    engine::Ref<engine::ParticleSystem> EvolutionVFX;
    engine::Ref<engine::ParticleSystem> DeEvolutionVFX;
    std::vector<engine::Ref<engine::ParticleSystem>> EatVFX;

    void GetBigger(int enemyNr);
    void GetSmaller();
    // Each changes the stage by one, if the count calls for it.
    void Evolve();
    void DeEvolve();

    /// Grows, and draws the person into the mouth.
    engine::Routine EatStickman(engine::Ref<engine::Transform> stickman);

private:
    void BeforeFirstFrame() override;
    void WhenTriggerEntered(engine::Collider& other) override;
    void ChangeCount(int change);
    void ChangeStage(int change);
    void ShowBar(bool isShown);
    void Perish();
    const std::vector<engine::Ref<engine::SceneObject>>& StageModels() const;

    // The share of the bar that one count is, at the first and at the second stage.
    float _evolution1percent = 0;
    float _evolution2percent = 0;
    float _startCamDist = 0;

    ENGINE_CLASS(Vorplunch_MonsterGrowth, engine::Component)
};

/// Marks the mouth of a stage model.
class Vorplunch_SetMouthOnEnable : public engine::Component {
    void WhenEnabled() override { GetComponentInParent<Vorplunch_MonsterGrowth>()->MouthPos = GetTransform(); }

    ENGINE_CLASS(Vorplunch_SetMouthOnEnable, engine::Component)
};

}  // namespace vantric
