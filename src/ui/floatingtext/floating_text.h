#pragma once

#include "core/events/safe_event.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/text.h"

namespace vantric {

/// A short-lived element that travels, changes colour and scale, and reports its arrival. Each enabling starts a run,
/// so its template has it disabled. It does not remove itself: the template wires that to `OnCompleted`.
class FloatingText : public engine::Component {
public:
    float Duration = 1;
    bool UseUnscaledTime = false;
    /// What moves and scales; the own one when empty.
    engine::Ref<engine::RectTransform> RectTransform;
    /// From the start to the end, unless the end is overridden.
    engine::Vector3 PositionOffset = engine::Vector3::Up;
    engine::Curve PositionCurve;
    float ScaleAmplitude = 1;
    engine::Curve ScaleCurve;
    engine::Gradient Gradient;
    /// From the run's progress to a place in the gradient.
    engine::Curve ColorCurve;
    std::vector<engine::Ref<engine::Graphic>> GraphicsToColor;
    /// These keep their colour and take only the alpha.
    std::vector<engine::Ref<engine::GraphicEffect>> BaseMeshEffectToColorAlpha;
    bool UseNormalJitter = false;
    /// Each run picks one.
    std::vector<engine::Curve> NormalJitterCurvesList;
    engine::Vector2 JitterAmplitudeRange{0.5f, 1.5f};
    /// Whether the amplitude is a fraction of the screen's width.
    bool UseJitterAmplitudeAsScreenPercentage = true;
    engine::Ref<engine::Text> Text;
    engine::Ref<engine::MeshText> MeshText;
    /// Enabled when a run starts.
    engine::Ref<engine::Canvas> MyCanvas;
    /// Off, it stays put and jumps to the end on completion.
    bool ShouldTweenPosition = true;
    /// Templates may set it; nothing reads it.
    bool CanUseOverrideEndPosition = true;
    bool ShouldOverrideEndPosition = false;
    /// In world space.
    engine::Vector3 OverrideEndPosition;
    engine::SceneEvent<> OnStart;
    engine::SceneEvent<> OnCompleted;
    /// Comes before `OnCompleted`.
    SafeEvent<engine::Ref<FloatingText>> OnCompletedSafe;
    /// Carried for those who listen for the completion.
    int Amount = 0;

    /// In the parent's space.
    engine::Vector2 Position() const { return RectTransform->LocalPosition().XY(); }
    void SetPosition(engine::Vector2 position) { RectTransform->SetLocalPosition(engine::ToVector3(position)); }

    void SetText(std::string_view text);
    void SetColor(engine::Color color);
    /// Recolours the whole gradient, keeping its fade.
    void SetStartingColors(engine::Color color);
    /// Makes the coming run end at a point of the world.
    void AimAt(engine::Vector3 endPosition);

private:
    /// The way of one run: in world space when the end is overridden, else in the parent's.
    struct Flight {
        engine::Vector3 Start;
        engine::Vector3 End;
        engine::Vector3 Jitter;
        engine::Curve JitterCurve;
    };

    void WhenEnabled() override;
    engine::Routine CRT();
    Flight PlanFlight() const;
    engine::Vector3 PointOn(const Flight& flight, float progress) const;
    void MoveTo(engine::Vector3 point);
    void ShowScale(float progress) const;

    ENGINE_CLASS(FloatingText, engine::Component)
};

}  // namespace vantric
