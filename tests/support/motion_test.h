#pragma once

#include "support/scene_test.h"

namespace test {

/// A scene with one object under test. Its curves are straight where a test writes `LINEAR`.
class MotionTest : public SceneTest {
protected:
    /// Replaces "/It". `components` is the inside of its list, and `rest` any further entries of the object.
    /// `neighbours` are objects that are loaded with it, so that it can refer to them.
    engine::Transform& Make(std::string components, std::string_view rest = R"("active": true)",
                            std::string_view neighbours = R"({"name": "Neighbour"})") {
        constexpr std::string_view Linear = "LINEAR";
        for (size_t at; (at = components.find(Linear)) != std::string::npos;) {
            components.replace(at, Linear.size(), "[[0, 0, 1, 1], [1, 1, 1, 1]]");
        }
        engine::DestroyImmediate(_subject);
        _subject =
            Load(engine::Format(R"({{"name": "It", {0}, "components": [{1}]}}, {2})", rest, components, neighbours));
        return _subject->GetTransform();
    }

    template <class T>
    T& The() const {
        return *_subject->GetComponent<T>();
    }

    /// Steps by whole tenths of a second, which keeps expected values round.
    static void StepTenths(int count) {
        for (int i = 0; i < count; ++i) TheWorld().Step(0.1);
    }

private:
    engine::Ref<engine::SceneObject> _subject;
};

}  // namespace test
