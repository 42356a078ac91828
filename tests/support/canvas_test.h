#pragma once

#include "engine/canvas/canvas.h"
#include "support/click.h"

namespace test {

/// A scene with the overlay "/UI", on which one unit is one pixel until the screen is resized.
class CanvasTest : public SceneTest {
protected:
    CanvasTest() { Load(R"({"name": "UI", "components": [{"class": "RectTransform"}, {"class": "Canvas"}]})"); }

    /// Adds an element under `parent`: the fields of its rectangle, then its other components, as a file has them.
    engine::Ref<engine::RectTransform> AddElement(std::string_view name, std::string_view rect,
                                                  std::string_view components = R"({"class": "Image"})",
                                                  std::string_view parent = "/UI") {
        const auto object =
            Load(engine::Format(R"({{"name": "{0}", "components": [{{"class": "RectTransform"{1}{2}}}, {3}]}})", name,
                                rect.empty() ? "" : ", ", rect, components));
        object->GetTransform().SetParent(Get<engine::Transform>(parent), engine::Keep::LocalPose);
        return engine::RectTransformOf(*object);
    }
};

}  // namespace test
