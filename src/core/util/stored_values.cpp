#include "core/util/stored_values.h"

#include <cmath>
#include <map>
#include <optional>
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
        case engine::Value::Kind::Float: return engine::ToText(value.AsFloat());
        case engine::Value::Kind::Double: return engine::ToText(value.AsDouble());
        case engine::Value::Kind::Text: return engine::Quoted(value.AsText());
        default: return "a value of another kind";
    }
}

/// Why a stored value is not used as it stands, as a warning says it.
constexpr std::string_view OutsideRange = "outside what the game reaches there";
constexpr std::string_view NoNumber = "which is no number";
constexpr std::string_view NotWhole = "which is no whole number";

/// Logs once a run for each key and value found.
void Warn(std::string_view key, std::string_view found, std::string_view used, std::string_view why) {
    if (!warned->emplace(std::string(key), std::string(found)).second) return;
    engine::Log::Warning(
        engine::Format("The store holds {0} under {1}, {2}; it uses {3}.", found, engine::Quoted(key), why, used));
}

/// The number that a stored value holds: a number as it stands, a text as the number that it spells. NaN is none.
std::optional<double> NumberIn(const engine::Value& value) {
    switch (value.GetKind()) {
        case engine::Value::Kind::Integer: return static_cast<double>(value.AsInteger());
        case engine::Value::Kind::Float:
        case engine::Value::Kind::Double:
            if (std::isnan(value.AsDouble())) return std::nullopt;
            return value.AsDouble();
        case engine::Value::Kind::Text: return engine::TryParseDouble(value.AsText());
        default: return std::nullopt;
    }
}

/// The fallback for a value that holds no number, said once.
template <class Number>
Number Unread(std::string_view key, const engine::Value& stored, Number fallback) {
    Warn(key, ShownValue(stored), engine::ToText(fallback), NoNumber);
    return fallback;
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
    const std::optional<double> number = NumberIn(stored);
    if (!number) return Unread(key, stored, fallback);
    // Halves go to the even neighbour, as everywhere in the game.
    const double whole = std::nearbyint(*number);
    const int used = static_cast<int>(std::clamp(whole, static_cast<double>(low), static_cast<double>(high)));
    if (used != whole) {
        WarnOfStoredValue(key, ShownValue(stored), engine::ToText(used));
    } else if (whole != *number) {
        Warn(key, ShownValue(stored), engine::ToText(used), NotWhole);
    }
    return used;
}

int ReadStoredInt(std::string_view key, int fallback) {
    const StoredRange range = DeclaredRangeOf(key);
    return ReadStoredInt(key, fallback, Bound<int>(range.Low), Bound<int>(range.High));
}

float ReadStoredFloat(std::string_view key, float fallback, float low, float high) {
    const engine::Value stored = engine::Store::Get(key);
    if (stored.IsNull()) return fallback;
    const std::optional<double> number = NumberIn(stored);
    if (!number) return Unread(key, stored, fallback);
    const double within = std::clamp(*number, static_cast<double>(low), static_cast<double>(high));
    const float used = static_cast<float>(within);
    if (within != *number) WarnOfStoredValue(key, ShownValue(stored), engine::ToText(used));
    return used;
}

float ReadStoredFloat(std::string_view key, float fallback) {
    const StoredRange range = DeclaredRangeOf(key);
    return ReadStoredFloat(key, fallback, Bound<float>(range.Low), Bound<float>(range.High));
}

std::string ReadStoredText(std::string_view key, std::string_view fallback) {
    const engine::Value stored = engine::Store::Get(key);
    if (stored.IsText()) return stored.AsText();
    return stored.IsNumber() ? ShownValue(stored) : std::string(fallback);
}

void WarnOfStoredValue(std::string_view key, std::string_view found, std::string_view used) {
    Warn(key, found, used, OutsideRange);
}

}  // namespace vantric
