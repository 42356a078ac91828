#pragma once

#include "engine/engine.h"

namespace vantric {

/// Shows one value of the store on an element of its own object: when created and, if asked, at intervals.
class HookPrefs : public engine::Component {
public:
    /// What shows a stored value. A toggle and the object's own switch show whether it matches; a slider, a text and
    /// the fill of an image that has a sprite show the value itself.
    enum class MyType { Toggle, Slider, Text, SceneObject, Image };

    /// How a stored value is read.
    enum class PpType { Integer, Floating, String };

    MyType myType = MyType::Toggle;
    std::string storedKeyName;
    PpType storedKeyType = PpType::Integer;

    // The value that counts as a match, for each way of reading.
    std::string storedStringCompare;
    float storedFloatCompare = 0;
    int storedIntegerCompare = 0;
    bool invertComparison = false;

    /// Whether it looks at the store again, every `intervalSeconds` of scaled time.
    bool update = false;
    /// Whether each look shows the value, changed or not.
    bool forceUpdate = false;
    float intervalSeconds = 1;

private:
    void WhenCreated() override;
    void EachFrame() override;

    /// Answers whether the stored value differs from the one read last.
    bool RefreshCache();
    void Apply();
    void ApplyToImage() const;

    // Each gives nothing for a way of reading that does not exist.
    std::optional<bool> ReadMatch() const;
    std::optional<std::string> ReadText() const;
    /// Also nothing, with an error in the log, for a text that is no number.
    std::optional<float> ReadNumber() const;

    float _elapsed = 0;
    int cacheInt = 0;
    float cacheFloat = 0;
    std::string cacheString;

    ENGINE_CLASS(HookPrefs, engine::Component)
};

ENGINE_ENUM(HookPrefs::MyType, Toggle, Slider, Text, SceneObject, Image)
ENGINE_ENUM(HookPrefs::PpType, Integer, Floating, String)

}  // namespace vantric
