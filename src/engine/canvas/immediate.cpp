/*
 * Draws labels and buttons that callers ask for anew in each frame. `Label` and `Button` flip the
 * rectangle and hand it to `ImmediateSystem::Add`, which fills the next widget of a reused pool.
 * `DrawOverlay` later draws the widgets in use, and the pointer phase sets their count back to
 * zero. A button has no identity of its own: its press is recognised by the stored press position
 * and the rectangle passed in that frame.
 */
#include "engine/canvas/immediate.h"

#include "engine/canvas/image.h"
#include "engine/canvas/internal/canvas_system.h"
#include "engine/canvas/internal/painter.h"
#include "engine/canvas/text.h"
#include "engine/device/screen.h"

namespace engine {
namespace {

constexpr Color ButtonColor{0.2f, 0.2f, 0.25f, 0.9f};
constexpr Color PressedButtonColor{0.4f, 0.4f, 0.5f, 0.9f};
constexpr float ButtonCornerRadius = 5;

Rect FromTopLeft(Rect rect) {
    // Flips to a rectangle measured from the bottom. On a screen 600 high, y 10 with height 20
    // becomes 570.
    rect.y = static_cast<float>(Screen::Height()) - rect.y - rect.height;
    return rect;
}

/// Draws the frame's labels and buttons with the canvas's graphics. It keeps those from frame to frame, on inactive
/// objects that no search finds.
class ImmediateSystem : public System, public Overlay {
public:
    ImmediateSystem() {
        // Overlays are drawn in the order of their arrival.
        GetSystem<CanvasSystem>();
        Drawing::AddOverlay(*this);
    }

    /// Where the latest press began.
    std::optional<Vector2> PressPosition;

    void Add(Rect rect, std::string_view text, const LabelStyle& style, Color background) {
        if (_usedCount == _widgets.size()) _widgets.emplace_back();
        Widget& widget = _widgets[_usedCount++];
        // A slot just appended has empty references and gets its objects here. Later frames only
        // overwrite their settings.
        if (!widget.Label) widget = MakeWidget();

        RectTransform& place = RectTransformOf(*widget.Label);
        place.SetAnchoredPosition(rect.Center());
        place.SetSize(rect.Size());
        widget.Panel->SetColor(background);
        widget.Label->SetText(text);
        widget.Label->SetColor(style.TextColor);
        widget.Label->Alignment = style.Alignment;
        widget.Label->FontSize = style.FontSize;
    }

private:
    /// The interface objects that draw one label or button.
    struct Widget {
        Ref<Image> Panel;
        Ref<Text> Label;
    };

    static Widget MakeWidget() {
        const Ref<SceneObject> object = SceneObject::Create("Immediate", {}, RectTransform::StaticClass());
        object->SetActive(false);
        // The pool outlives a scene, so its objects have to as well.
        object->KeepAcrossLoads();
        const Widget widget{object->AddComponent<Image>(), object->AddComponent<Text>()};
        widget.Panel->CornerRadius = ButtonCornerRadius;
        widget.Label->Wrap = false;
        return widget;
    }

    void Run(Phase phase) override {
        if (phase != Phase::Pointer) return;
        // Only the count goes back, so the widgets stay for reuse.
        _usedCount = 0;
        if (Input::WasPressed()) PressPosition = Input::PointerPosition();
    }

    void DrawOverlay(DrawList& list) override {
        auto& painter = GetSystem<Painter>();
        for (const Widget& widget : std::span(_widgets).first(_usedCount)) {
            // Labels pass a clear background, which skips the panel. Widgets asked for later cover
            // earlier ones.
            if (widget.Panel->Alpha() > 0) painter.Draw(*widget.Panel, Color::White, list, nullptr);
            painter.Draw(*widget.Label, Color::White, list, nullptr);
        }
    }

    std::vector<Widget> _widgets;
    size_t _usedCount = 0;
};

}  // namespace

void Immediate::Label(Rect rect, std::string_view text, const LabelStyle& style) {
    GetSystem<ImmediateSystem>().Add(FromTopLeft(rect), text, style, Color::Clear);
}

bool Immediate::Button(Rect rect, std::string_view caption) {
    auto& system = GetSystem<ImmediateSystem>();
    const Rect area = FromTopLeft(rect);
    // Both the start of the press and the pointer's present place must be inside. Sliding off
    // before release cancels the click, and sliding back restores it.
    const bool isTarget =
        system.PressPosition && area.Contains(*system.PressPosition) && area.Contains(Input::PointerPosition());
    system.Add(area, caption, {Alignment::Center}, isTarget && Input::IsHeld() ? PressedButtonColor : ButtonColor);
    return isTarget && Input::WasReleased();
}

}  // namespace engine
