#pragma once

#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>

namespace vantric {

/// The most of any amount that the game keeps (money, coins, counts of items): far beyond what play reaches, and
/// twice it still fits in an int, so that adding one such amount to another cannot overflow.
constexpr int MostStoredAmount = 1'000'000'000;

/// The values that the game itself stores under a key, ends included.
struct StoredRange {
    double Low = -std::numeric_limits<double>::infinity();
    double High = std::numeric_limits<double>::infinity();
};

/// Declares, beside the code that writes some keys, what it stores there, for every reader of those keys (the
/// store's inspectors among them). At namespace scope: `const DeclaredStoredRanges ranges{{"Lives", {0, 9}}};`
class DeclaredStoredRanges {
public:
    struct Entry {
        std::string_view Key;
        StoredRange Range;
    };

    DeclaredStoredRanges(std::initializer_list<Entry> entries);
};

/// The range declared for the key; any value for a key that nobody declared.
StoredRange DeclaredRangeOf(std::string_view key);

/// The int stored under `key`, or `fallback` when there is none, within [low, high]: what the game itself can store
/// there. A store edited or damaged outside the game, or a script, may hold anything. A number reads as itself,
/// whether the store holds it as an integer, a real or the text of one: outside the range as its nearer end, with a
/// fraction as the nearest whole number. What is no number (NaN, a text that spells none) reads as `fallback`. Each
/// is warned of once a run for each key and value found, with the cause; the log shows the first few warnings of one
/// cause a run and counts the rest.
int ReadStoredInt(std::string_view key, int fallback, int low, int high);
/// The same within the key's declared range.
int ReadStoredInt(std::string_view key, int fallback);

/// The same for a float, whose fraction stays. An infinity reads as the nearer end.
float ReadStoredFloat(std::string_view key, float fallback, float low, float high);
float ReadStoredFloat(std::string_view key, float fallback);

/// The text stored under `key`, or `fallback` when there is none. A number, which a store edited by hand or a script
/// may hold there, reads as it is written.
std::string ReadStoredText(std::string_view key, std::string_view fallback = {});

/// Logs, once a run for each key and value found, that a stored value lies outside what the game reaches there.
/// `found` is the stored value as the log shows it (outside text quoted); `used` what the game uses instead.
void WarnOfStoredValue(std::string_view key, std::string_view found, std::string_view used);

}  // namespace vantric
