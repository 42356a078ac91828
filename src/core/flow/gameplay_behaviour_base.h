#pragma once

#include "engine/engine.h"

namespace vantric {

/// A piece of gameplay. The GameplayManager drives those that it lists through a level's life.
class GameplayBehaviourBase : public engine::Component {
public:
    virtual void Setup() = 0;
    virtual void Pause() {}
    virtual void Resume() {}
    /// The level was won or lost. Leaving for the menu skips it.
    virtual void Stop() {}
    /// `isQuittingGameplay` is true when the player leaves for the menu, false when the next level follows.
    virtual void Unsetup(bool isQuittingGameplay) = 0;

    ENGINE_CLASS(GameplayBehaviourBase, engine::Component)
};

/// Calls an operation on each listed component. It goes by index, since a call may change the list.
template <class T, class Operation, class... Arguments>
void CallOnEach(const std::vector<engine::Ref<T>>& list, Operation operation, Arguments... arguments) {
    for (size_t i = 0; i < list.size(); ++i) std::invoke(operation, *list[i], arguments...);
}

/// A gameplay component whose CustomUpdate runs every frame between set-up and stop.
/// A subclass that overrides an operation or a hook calls this class's form as well.
class GameplayBehaviourBaseUpdateable : public GameplayBehaviourBase {
public:
    /// Whether a pause stops the updating.
    bool ChangeInPause = true;
    /// Whether the component is disabled whenever it is not set up, or is paused.
    bool DisableInPause = false;
    /// Off when a parent calls CustomUpdate.
    bool IsSelfUpdating = true;
    bool WaitFrameBeforeUpdating = false;

    bool IsUpdatingInGameplay() const { return _isUpdatingInGameplay; }

    void Setup() override;
    void Pause() override;
    void Resume() override;
    void Stop() override { EndUpdating(); }
    void Unsetup(bool /*isQuittingGameplay*/) override { EndUpdating(); }
    virtual void CustomUpdate() = 0;

protected:
    void BeforeFirstFrame() override;
    void EachFrame() override;

private:
    void EndUpdating();
    void SetEnabledIfManaged(bool isEnabled);
    engine::Routine UpdateCRT();

    bool _isUpdatingInGameplay = false;

    ENGINE_CLASS(GameplayBehaviourBaseUpdateable, GameplayBehaviourBase)
};

/// Drives its children in order. They should have IsSelfUpdating off, or they update twice.
class GameplayBehaviourBaseUpdateableComposite : public GameplayBehaviourBaseUpdateable {
public:
    /// Whether the composite's own frame hook drives the children.
    bool AllowSelfUpdate = false;
    std::vector<engine::Ref<GameplayBehaviourBaseUpdateable>> GameplayBehaviourList;

    void Setup() override;
    // Unlike the others, these two only pass to the children: the composite's own flags and enabled state stay.
    void Pause() override;
    void Resume() override;
    void Stop() override;
    void Unsetup(bool isQuittingGameplay) override;
    void CustomUpdate() override;

protected:
    void EachFrame() override;

    ENGINE_CLASS(GameplayBehaviourBaseUpdateableComposite, GameplayBehaviourBaseUpdateable)
};

}  // namespace vantric
