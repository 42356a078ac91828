#pragma once

#include "core/flow/gameplay_behaviour_base.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/render/material.h"

namespace vantric {

/// Counts won levels towards the next of a list of rewards. Its state is worked out afresh from the level index.
class PostGameplayRewardController : public GameplayBehaviourBase {
public:
    /// How one reward looks on the win screen.
    struct PostGameplayReward {
        engine::Ref<engine::Material> Material;
        /// Optional.
        engine::Ref<engine::Sprite> OutlineSprite;
        engine::Ref<engine::Sprite> RewardSprite;

        ENGINE_STRUCT(PostGameplayReward)
    };

    engine::SceneEvent<> OnContinue;
    /// A level was won with no reward left to earn.
    engine::SceneEvent<> OnStopNoMoreRewards;
    /// At least 1.
    int LevelsPerReward = 5;
    /// In the order they are earned.
    std::vector<PostGameplayReward> RewardList;
    int CurrentRewardIndex = 0;
    /// Towards the current reward, 0..1.
    float CurrentRewardPercentage = 0;
    /// Switches the whole thing off; a scene that uses it clears it.
    bool OverrideHasRewardToFalse = true;

    bool HasReward() const;
    // Both are null when there is none.
    const PostGameplayReward* GetLastWonReward() const;
    const PostGameplayReward* GetCurrentlyAchievingReward() const;
    void Continue() { OnContinue.Invoke(); }
    /// The share of a reward that one level earns.
    float Step() const { return 1.0f / static_cast<float>(Levels()); }

    void Setup() override {}
    void Stop() override;
    void Unsetup(bool isQuittingGameplay) override;

private:
    void BeforeFirstFrame() override;
    /// Never 0, so that it can divide.
    int Levels() const { return std::max(LevelsPerReward, 1); }
    const PostGameplayReward* RewardAt(int index) const;

    ENGINE_CLASS(PostGameplayRewardController, GameplayBehaviourBase)
};

/// After each won level, fills a bar by one level's share and shows the reward once the bar is full.
class PostGameplayRewardView : public GameplayBehaviourBase {
public:
    engine::Ref<PostGameplayRewardController> Controller;
    engine::Ref<engine::Canvas> Canvas;
    engine::Ref<engine::Image> FilledImage;
    engine::Ref<engine::Image> OutlineImage;
    engine::Ref<engine::Image> RewardImage;
    /// Shown once the bar has filled.
    engine::Ref<engine::CanvasGroup> ContinueButtonCanvasGroup;
    /// Seconds.
    float FillUpdateTime = 2;
    engine::Curve SliderUpdateCurve = engine::Curve::EaseInOut();
    engine::Ref<engine::MeshText> ContinueText;
    /// While the reward is not yet complete.
    std::string ClaimTextContent = "Claim";
    /// Once it is.
    std::string CollectTextContent = "Collect";
    engine::Ref<engine::Sprite> DefaultOutlineSprite;
    engine::Ref<engine::Sprite> DefaultRewardSprite;

    void Setup() override {}
    void Stop() override;
    void Unsetup(bool /*isQuittingGameplay*/) override {}
    /// The continue button calls it.
    void Close();

private:
    void WhenCreated() override { Canvas->SetEnabled(false); }
    engine::Routine TweenCRT();
    void ShowReward(const PostGameplayRewardController::PostGameplayReward& reward) const;

    ENGINE_CLASS(PostGameplayRewardView, GameplayBehaviourBase)
};

}  // namespace vantric
