/*
 * Measures what is drawn in screen pixels, so that tests can judge a picture by plain rectangles.
 * Corners from the world or from a canvas are projected to the screen and reduced to one upright
 * rectangle, on which the overlap and containment checks work. The two searches go over the whole
 * scene and return descriptions, or an empty list when nothing stands out. The last function
 * repeats a caller's look for each language and window size.
 */
#include "support/looks.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/search.h"
#include "ui/localization/localization_runtime_manager.h"

namespace test {
namespace {

using namespace engine;

/// The smallest upright rectangle that holds the points, seen along z; an empty one at the origin for no points.
Rect Around(std::span<const Vector3> points) {
    if (points.empty()) return {};
    // Growth starts at a real point; a box begun at the origin would stretch to include it.
    Bounds box{points.front(), {}};
    for (const Vector3 point : points) box.Include(point);
    return {box.Min().x, box.Min().y, box.Size.x, box.Size.y};
}

/// How high a text's lines are drawn, after any shrinking.
float LineHeight(const TextBase& text) {
    // A text without lines counts as having one, which keeps the division from hitting zero.
    return text.TextSize().y / static_cast<float>(std::max(1, text.LineCount()));
}

}  // namespace

Rect OnScreen(const Component& part) {
    std::vector<Vector3> corners;
    for (const auto& renderer : part.GetComponentsInChildren<Renderer>()) {
        const Bounds box = renderer->WorldBounds();
        for (int corner = 0; corner < 8; ++corner) {
            // Each bit picks the low or high side on one axis: corner 5 is binary 101, so the
            // share is (1, 0, 1). Eight corners are projected because perspective can make any of
            // them the outermost.
            const Vector3 share{float(corner & 1), float((corner >> 1) & 1), float((corner >> 2) & 1)};
            corners.push_back(Camera::Main()->WorldToScreenPoint(box.Min() + Scale(box.Size, share)));
        }
    }
    return Around(corners);
}

Rect OnScreen(const Graphic& graphic) {
    const Rect extent = graphic.Extent();
    const auto canvas = graphic.GetComponentInParent<Canvas>();
    std::vector<Vector3> corners;
    for (const Vector2 corner : {extent.Min(), extent.Max()}) {
        corners.push_back(ToVector3(canvas->WorldToScreen(graphic.GetTransform().TransformPoint(ToVector3(corner)))));
    }
    return Around(corners);
}

float PixelsPerUnit(const Graphic& graphic) {
    const float width = graphic.Extent().width;
    // A graphic without width has no scale to derive; with 0, its effects add nothing in Painted.
    return width > 0 ? OnScreen(graphic).width / width : 0;
}

Rect Painted(const Graphic& graphic) {
    const Rect shown = OnScreen(graphic);
    const float pixels = PixelsPerUnit(graphic);
    Rect painted = shown;
    if (const auto outline = graphic.GetComponent<Outline>(); outline && outline->IsEnabled()) {
        const float width = outline->Width * pixels;
        painted = {shown.x - width, shown.y - width, shown.width + 2 * width, shown.height + 2 * width};
    }
    // The shadow is a shifted copy of the plain graphic, not of its outline. With x from 10 to
    // 110, an outline of 2 pixels and a shadow 5 to the right, the result runs from 8 to 115.
    if (const auto shadow = graphic.GetComponent<Shadow>(); shadow && shadow->IsEnabled()) {
        const Vector2 offset = shadow->Offset * pixels;
        painted = Covering(painted, {shown.x + offset.x, shown.y + offset.y, shown.width, shown.height});
    }
    return painted;
}

Rect ScreenRect() {
    return {0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

bool Overlap(const Rect& a, const Rect& b) {
    // The comparisons are strict: rectangles that merely share an edge, such as 0 to 10 and 10 to
    // 20, do not overlap.
    return a.x < b.Max().x && b.x < a.Max().x && a.y < b.Max().y && b.y < a.Max().y;
}

bool IsWithin(const Rect& inner, const Rect& outer) {
    // Edges may coincide here, so a rectangle lies within itself.
    return inner.x >= outer.x && inner.y >= outer.y && inner.Max().x <= outer.Max().x && inner.Max().y <= outer.Max().y;
}

Rect Covering(const Rect& a, const Rect& b) {
    const Vector3 corners[] = {ToVector3(a.Min()), ToVector3(a.Max()), ToVector3(b.Min()), ToVector3(b.Max())};
    return Around(corners);
}

std::vector<std::string> IconsOverLabels() {
    std::vector<std::string> overlaps;
    for (const auto& button : FindAll<Button>()) {
        for (const auto& icon : button->GetComponentsInChildren<Image>()) {
            if (!icon->Sprite) continue;
            for (const auto& label : button->GetComponentsInChildren<TextBase>()) {
                if (label->GetText().empty() || !Overlap(OnScreen(*icon), OnScreen(*label))) continue;
                overlaps.push_back(icon->GetSceneObject().Path() + " over \"" + label->GetText() + "\"");
            }
        }
    }
    return overlaps;
}

std::vector<std::string> UnevenLabelRows() {
    // A label that had to shrink stands lower by more than a unit; the layout's rounding makes far less.
    constexpr float Tolerance = 0.5f;
    // The font size is part of the key, so that labels meant to differ are not compared with each
    // other.
    std::map<std::pair<std::string, float>, std::vector<Ref<TextBase>>> rows;
    for (const auto& control : FindAll<Control>()) {
        const auto parent = control->GetTransform().Parent();
        const auto label = control->GetComponentInChildren<TextBase>();
        if (!parent || !label || label->GetText().empty()) continue;
        rows[{parent->GetSceneObject().Path(), label->FontSize}].push_back(label);
    }
    std::vector<std::string> uneven;
    for (const auto& [row, labels] : rows) {
        // A row exists only once a label is added, so both iterators are valid. Heights of 30 and
        // 30.4 pass; 30 and 28 are reported.
        const auto [lowest, highest] = std::minmax_element(
            labels.begin(), labels.end(), [](const auto& a, const auto& b) { return LineHeight(*a) < LineHeight(*b); });
        if (LineHeight(**highest) - LineHeight(**lowest) <= Tolerance) continue;
        std::string description = row.first + ":";
        for (const auto& label : labels) description += Format(" \"{0}\" {1}", label->GetText(), LineHeight(*label));
        uneven.push_back(description);
    }
    return uneven;
}

void InEveryLanguageAndWindow(const std::function<void(std::string_view where)>& look) {
    for (const char* language : {"en", "zh"}) {
        for (const Vector2Int size : WindowSizes) {
            // Nothing is put back after the loops, so later code meets the last language and
            // window size set here.
            vantric::LocalizationRuntimeManager::Instance()->SetLanguage(language);
            Screen::Resize(size);
            look(Format("in {0} at {1}x{2}", language, size.x, size.y));
        }
    }
}

}  // namespace test
