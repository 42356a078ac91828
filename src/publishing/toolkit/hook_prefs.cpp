/*
 * Reads one key from the store and shows it on a component of its own object. Creation fills the
 * cache and applies the value once; after that, frames add up time and look again at each
 * interval. The cache serves only to notice a change, because applying reads the store afresh.
 * Switches use the comparison with the expected value, while the other elements go through the
 * value's text.
 */
#include "publishing/toolkit/hook_prefs.h"

#include "core/util/stored_values.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/device/store.h"

namespace vantric {
namespace {

using engine::Store;

template <class T>
bool Replace(T& cache, const T& value) {
    // The exchange stores the new value and hands back the old one for the comparison. With 3 in
    // the cache and 5 read, the cache becomes 5 and the answer is true.
    return std::exchange(cache, value) != value;
}

}  // namespace

ENGINE_DESCRIBE(HookPrefs, myType, storedKeyName, storedKeyType, storedStringCompare, storedFloatCompare,
                storedIntegerCompare, invertComparison, update, forceUpdate, intervalSeconds)

void HookPrefs::WhenCreated() {
    // The answer is ignored, because the first value must be shown even if it equals the cache's
    // default. Filling the cache here keeps the first look from reporting a change that is none.
    RefreshCache();
    Apply();
}

void HookPrefs::EachFrame() {
    if (!update) return;
    _elapsed += engine::Time::Delta();
    if (_elapsed <= intervalSeconds) return;
    // Time beyond the interval is dropped, not carried over: with an interval of 1 and frames of
    // 0.4 seconds, a look comes at 1.2, so in every third frame.
    _elapsed = 0;
    // With forceUpdate on, the cache is not refreshed. After it is switched off, the next look
    // compares with the value cached before.
    if (forceUpdate || RefreshCache()) Apply();
}

bool HookPrefs::RefreshCache() {
    switch (storedKeyType) {
        case PpType::Integer: return Replace(cacheInt, ReadStoredInt(storedKeyName, 0));
        case PpType::Floating: return Replace(cacheFloat, ReadStoredFloat(storedKeyName, 0));
        case PpType::String: return Replace(cacheString, ReadStoredText(storedKeyName));
    }
    return false;
}

void HookPrefs::Apply() {
    switch (myType) {
        case MyType::Toggle:
            if (const auto toggle = GetComponent<engine::Toggle>()) {
                // The inequality flips the match when invertComparison is set: a match shows as
                // off, a mismatch as on.
                toggle->SetIsOn(ReadMatch().value_or(false) != invertComparison);
            }
            break;
        case MyType::Slider:
            if (const auto slider = GetComponent<engine::Slider>()) {
                if (const auto number = ReadNumber()) slider->SetValue(*number);
            }
            break;
        case MyType::Text:
            if (const auto label = GetComponent<engine::TextBase>()) {
                if (const auto text = ReadText()) label->SetText(*text);
            }
            break;
        case MyType::SceneObject:
            // Without an answer the object keeps its state, whereas a toggle treats that case as
            // no match.
            if (const auto isMatch = ReadMatch()) GetSceneObject().SetActive(*isMatch != invertComparison);
            break;
        case MyType::Image: ApplyToImage(); break;
    }
}

void HookPrefs::ApplyToImage() const {
    const auto image = GetComponent<engine::Image>();
    if (!image || !image->Sprite) return;
    const std::optional<float> fill = ReadNumber();
    if (!fill) return;
    // A fill method that is already chosen is kept; only an image without one gets the horizontal
    // fill.
    if (image->FillMethod == engine::FillMethod::None) image->FillMethod = engine::FillMethod::Horizontal;
    image->SetFill(*fill);
}

std::optional<bool> HookPrefs::ReadMatch() const {
    switch (storedKeyType) {
        case PpType::Integer: return ReadStoredInt(storedKeyName, 0) == storedIntegerCompare;
        // The comparison is exact, with no tolerance for rounding.
        case PpType::Floating: return ReadStoredFloat(storedKeyName, 0) == storedFloatCompare;
        case PpType::String: return ReadStoredText(storedKeyName) == storedStringCompare;
    }
    return std::nullopt;
}

std::optional<std::string> HookPrefs::ReadText() const {
    switch (storedKeyType) {
        case PpType::Integer: return engine::ToText(ReadStoredInt(storedKeyName, 0));
        case PpType::Floating: return engine::ToText(ReadStoredFloat(storedKeyName, 0));
        case PpType::String: return ReadStoredText(storedKeyName);
    }
    return std::nullopt;
}

std::optional<float> HookPrefs::ReadNumber() const {
    const std::optional<std::string> text = ReadText();
    if (!text) return std::nullopt;
    // Going through text lets a key stored as a string drive a slider or a fill as well, such as
    // "0.5". Text that parses to infinity or to no number is refused like any other bad text.
    const std::optional<float> number = engine::TryParseFloat(*text);
    if (number && std::isfinite(*number)) return number;
    engine::Log::Error(engine::Format("The value stored under {0} is not a number", engine::Quoted(storedKeyName)),
                       this);
    return std::nullopt;
}

}  // namespace vantric
