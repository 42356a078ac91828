#pragma once

#include "engine/render/renderer.h"
#include "modes/minor/tint_sprint2_level.h"

namespace vantric {

/// Something that wears one of the level's colours: the runner, or a piece.
class TintSprint2Tinted : public engine::Component, public ITintSprint2ColorDataSetupable {
public:
    std::vector<engine::Ref<engine::Renderer>> Renderers;

    const std::string& ColorID() const { return _color.ID; }
    void Setup(const TintSprint2ColorData& data) override;
    void TakeInitialColor(engine::Ref<TintSprint2LevelController> level);

protected:
    TintSprint2ColorData _color;

    ENGINE_CLASS(TintSprint2Tinted, engine::Component)
};

/// A trigger that compares the runner's colour with its own.
class TintSprint2Piece : public TintSprint2Tinted {
public:
    /// Whether it first gives the runner its colour, as a gate does.
    bool PaintsRunner = false;
    engine::SceneEvent<> OnMatched;
    engine::SceneEvent<> OnMismatched;

private:
    void WhenTriggerEntered(engine::Collider& other) override;

    ENGINE_CLASS(TintSprint2Piece, TintSprint2Tinted)
};

}  // namespace vantric
