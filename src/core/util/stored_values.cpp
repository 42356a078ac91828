#include "core/util/stored_values.h"

#include <map>
#include <set>

#include "engine/device/store.h"
#include "engine/engine.h"

namespace vantric {

namespace {

/// Filled before the program's first world, by the files that declare ranges.
std::map<std::string, StoredRange, std::less<>>& DeclaredRanges() {
    static std::map<std::string, StoredRange, std::less<>> ranges;
    return ranges;
}

/// The keys and values already logged in this run.
engine::PerWorld<std::set<std::pair<std::string, std::string>>> warned;

/// A stored value as a message shows it.
std::string ShownValue(const engine::Value& value) {
    switch (value.GetKind()) {
        case engine::Value::Kind::Integer: return engine::ToText(value.AsInteger());
        case engine::Value::Kind::Float:
        case engine::Value::Kind::Double: return engine::ToText(value.AsDouble());
        case engine::Value::Kind::Text: return engine::Quoted(value.AsText());
        default: return "a value of another kind";
    }
}

template <class Number>
Number Bound(double end) {
    using Limits = std::numeric_limits<Number>;
    return static_cast<Number>(
        std::clamp(end, static_cast<double>(Limits::lowest()), static_cast<double>(Limits::max())));
}

}  // namespace

DeclaredStoredRanges::DeclaredStoredRanges(std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries) DeclaredRanges().insert_or_assign(std::string(entry.Key), entry.Range);
}

StoredRange DeclaredRangeOf(std::string_view key) {
    const auto found = DeclaredRanges().find(key);
    return found == DeclaredRanges().end() ? StoredRange() : found->second;
}

int ReadStoredInt(std::string_view key, int fallback, int low, int high) {
    const engine::Value stored = engine::Store::Get(key);
    if (stored.IsNull()) return fallback;
    const bool isInteger = stored.GetKind() == engine::Value::Kind::Integer;
    const int used = isInteger ? static_cast<int>(std::clamp<int64_t>(stored.AsInteger(), low, high)) : fallback;
    if (!isInteger || used != stored.AsInteger()) WarnOfStoredValue(key, ShownValue(stored), engine::ToText(used));
    return used;
}

int ReadStoredInt(std::string_view key, int fallback) {
    const StoredRange range = DeclaredRangeOf(key);
    return ReadStoredInt(key, fallback, Bound<int>(range.Low), Bound<int>(range.High));
}

float ReadStoredFloat(std::string_view key, float fallback, float low, float high) {
    const engine::Value stored = engine::Store::Get(key);
    if (stored.IsNull()) return fallback;
    const bool isFloat = stored.GetKind() == engine::Value::Kind::Float && !std::isnan(stored.AsFloat());
    const float used = isFloat ? std::clamp(stored.AsFloat(), low, high) : fallback;
    if (!isFloat || used != stored.AsFloat()) WarnOfStoredValue(key, ShownValue(stored), engine::ToText(used));
    return used;
}

float ReadStoredFloat(std::string_view key, float fallback) {
    const StoredRange range = DeclaredRangeOf(key);
    return ReadStoredFloat(key, fallback, Bound<float>(range.Low), Bound<float>(range.High));
}

void WarnOfStoredValue(std::string_view key, std::string_view found, std::string_view used) {
    if (!warned->emplace(std::string(key), std::string(found)).second) return;
    engine::Log::Warning(
        engine::Format("The store holds {0} under {1}, outside what the game reaches there; it uses {2}.", found,
                       engine::Quoted(key), used));
}

}  // namespace vantric
