/*
 * Passes guide shapes to a sink, if one is set, as soon as they are drawn; only the sink and the
 * current colour are kept here. Shapes given without a colour take the current one, which
 * `GuideColor` swaps in and puts back when its scope ends.
 */
#include "engine/render/guides.h"

#include "engine/scene/search.h"

namespace engine {
namespace {

PerWorld<std::function<void(const Guide&)>> currentSink;
PerWorld<Color> currentColor{Color::White};

void Send(const Guide& guide) {
    if (*currentSink) (*currentSink)(guide);
}

}  // namespace

void Guides::SetSink(std::function<void(const Guide&)> sink) {
    *currentSink = std::move(sink);
}

void Guides::DrawScene(Ref<SceneObject> selected) {
    for (const Ref<GuideSource> source : FindAll<GuideSource>()) {
        const Ref<Component> component = source.As<Component>();
        if (!component) continue;
        // Guarded one by one, so that a source that throws does not keep the others from drawing.
        Guarded(component.Get(), "DrawGuides", [&] { source->DrawGuides(selected == &component->GetSceneObject()); });
    }
}

void Guides::Line(Vector3 from, Vector3 to) {
    Line(from, to, *currentColor);
}

void Guides::Polyline(std::span<const Vector3> points) {
    // Starting at 1 turns 4 points into 3 lines, and a single point or none into nothing.
    for (size_t i = 1; i < points.size(); ++i) Line(points[i - 1], points[i]);
}

void Guides::WireSphere(Vector3 center, float radius) {
    Send({Guide::Shape::WireSphere, center, center, radius, *currentColor});
}

void Guides::WireBox(Vector3 center, Vector3 size) {
    Send({Guide::Shape::WireBox, center - size / 2, center + size / 2, 0, *currentColor});
}

void Guides::Box(Vector3 center, Vector3 size) {
    Send({Guide::Shape::Box, center - size / 2, center + size / 2, 0, *currentColor});
}

void Guides::Line(Vector3 from, Vector3 to, Color color, float seconds) {
    Send({Guide::Shape::Line, from, to, 0, color, seconds});
}

GuideColor::GuideColor(Color color) : _previous(std::exchange(*currentColor, color)) {}

// Puts back the previous colour and not white, so that scopes nest.
GuideColor::~GuideColor() {
    *currentColor = _previous;
}

}  // namespace engine
