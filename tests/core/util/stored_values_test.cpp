/*
 * Checks how stored values are read back when the store holds something unexpected: a number out
 * of range, another kind of value, or nothing. Most tests walk a table, put each value under one
 * key, read it with a fallback and a range, and compare both the result and the warning logged.
 * The last test scans the game's sources instead, so that no code there goes round these reading
 * functions.
 */
#include "core/util/stored_values.h"
#include "engine/device/store.h"
#include "support/scene_test.h"

namespace test {
namespace {

using namespace vantric;
using engine::Store;
using StoredRanges = SceneTest;

constexpr int Least = std::numeric_limits<int>::min();
constexpr int Most = std::numeric_limits<int>::max();

/// Writes the value under the key as its own kind; null deletes the key.
void Put(std::string_view key, const engine::Value& stored) {
    // Deleting matters because the cases share one key: without it, a null case would read the
    // value of the case before.
    if (stored.IsNull()) {
        Store::Delete(key);
    } else if (stored.IsText()) {
        Store::SetText(key, stored.AsText());
    } else if (stored.GetKind() == engine::Value::Kind::Float) {
        // A float stays a float in the store, so that the readers meet a number of the other kind.
        Store::SetFloat(key, stored.AsFloat());
    } else {
        Store::SetInt(key, stored.AsInt());
    }
}

TEST_F(StoredRanges, AnIntOutsideItsRangeReadsAsTheNearerEndAndAnotherKindAsTheFallback) {
    struct Case {
        engine::Value Stored;
        int Used;
        std::string_view Logged;
    };
    // The fallback 7 lies inside the range 0 to 50 and differs from both ends, so a clamped value
    // cannot be mistaken for a fallback. The control character in the text must appear escaped in
    // the log.
    const Case cases[] = {{Least, 0, "holds -2147483648 under \"level\""},
                          {-5, 0, "holds -5 under \"level\""},
                          {-1, 0, "holds -1 under \"level\""},
                          {0, 0, ""},
                          {50, 50, ""},
                          {51, 50, "holds 51 under \"level\""},
                          {Most, 50, "holds 2147483647 under \"level\""},
                          {2.5f, 2, "holds 2.5 under \"level\", which is no whole number"},
                          {"9\x1b[31m", 7, R"(holds "9\x1b[31m" under "level")"},
                          {engine::Value(), 7, ""}};
    for (const auto& [stored, used, logged] : cases) {
        const std::string shown = stored.IsNull() ? "nothing" : engine::ToJson(stored);
        Put("level", stored);
        EXPECT_EQ(ReadStoredInt("level", 7, 0, 50), used) << shown;
        if (!logged.empty()) {
            // Each expected message occurs once in the table, so an exact count works.
            EXPECT_EQ(Logged(logged), 1) << shown;
        }
    }
}

TEST_F(StoredRanges, ANumberReadsAsItselfWhateverKindHoldsItAndWhatIsNoNumberAsTheFallbackWithTheCause) {
    constexpr float Infinity = std::numeric_limits<float>::infinity();
    struct Case {
        engine::Value Stored;
        int Used;
        std::string_view Logged;
    };
    // Text must be a number as a whole: spaces around it are accepted, but "378abc" is not read as
    // 378. Halves go to the even neighbour, so "3.5" gives 4 here, as 2.5 gives 2 in the test
    // above. Numbers too large for an int, and the infinities, still count as numbers and take the
    // nearer end, while NaN takes the fallback.
    const Case cases[] = {
        {"378", 378, ""},
        {" 378 ", 378, ""},
        {"1e3", 1000, ""},
        {378.0f, 378, ""},
        {"378abc", 7, R"(holds "378abc" under "money", which is no number; it uses 7.)"},
        {"", 7, R"(holds "" under "money", which is no number; it uses 7.)"},
        {"nan", 7, R"(holds "nan" under "money", which is no number; it uses 7.)"},
        {std::nanf(""), 7, R"(under "money", which is no number; it uses 7.)"},
        {"3.5", 4, R"(holds "3.5" under "money", which is no whole number; it uses 4.)"},
        {3.25f, 3, R"(holds 3.25 under "money", which is no whole number; it uses 3.)"},
        {"1e300", 1000, R"(holds "1e300" under "money", outside what the game reaches there; it uses 1000.)"},
        {"-12", 0, R"(holds "-12" under "money", outside what the game reaches there; it uses 0.)"},
        {std::numeric_limits<float>::max(), 1000,
         R"(under "money", outside what the game reaches there; it uses 1000.)"},
        {Infinity, 1000, R"(under "money", outside what the game reaches there; it uses 1000.)"},
        {-Infinity, 0, R"(under "money", outside what the game reaches there; it uses 0.)"},
    };
    for (const auto& [stored, used, logged] : cases) {
        const std::string shown = engine::ToJson(stored);
        // The log keeps the warnings of earlier cases, so only the difference shows whether this
        // read added one. A case with an empty message must add none.
        const int before = Logged("The store holds");
        Put("money", stored);
        EXPECT_EQ(ReadStoredInt("money", 7, 0, 1000), used) << shown;
        EXPECT_EQ(Logged("The store holds") - before, logged.empty() ? 0 : 1) << shown;
        if (!logged.empty()) {
            // Some expected texts leave out the value and so match earlier warnings too, such as
            // the one for NaN; hence at least one, not exactly one.
            EXPECT_GE(Logged(logged), 1) << shown;
        }
    }
}

TEST_F(StoredRanges, AFloatReadsFromAnyNumberAndFromTheTextOfOne) {
    struct Case {
        engine::Value Stored;
        float Used;
        std::string_view Logged;
    };
    // The results are compared exactly, so the text "0.1" must give the very float 0.1f. The 2
    // lies above the range 0 to 1 and gives 1, while "loud" gives the fallback 0.5.
    const Case cases[] = {{"0.25", 0.25f, ""},
                          {1, 1.0f, ""},
                          {"0.1", 0.1f, ""},
                          {2, 1.0f, R"(holds 2 under "volume", outside what the game reaches there; it uses 1.)"},
                          {"loud", 0.5f, R"(holds "loud" under "volume", which is no number; it uses 0.5.)"}};
    for (const auto& [stored, used, logged] : cases) {
        const std::string shown = engine::ToJson(stored);
        const int before = Logged("The store holds");
        Put("volume", stored);
        EXPECT_EQ(ReadStoredFloat("volume", 0.5f, 0, 1), used) << shown;
        EXPECT_EQ(Logged("The store holds") - before, logged.empty() ? 0 : 1) << shown;
        if (!logged.empty()) {
            EXPECT_GE(Logged(logged), 1) << shown;
        }
    }
}

TEST_F(StoredRanges, ATextReadsANumberAsItIsWritten) {
    // A float comes back in its short form, "0.1" and not the longer digits of its binary value.
    // Empty text is a stored value and is returned as such; only a missing key gives the fallback.
    const std::pair<engine::Value, std::string_view> cases[] = {
        {"Monster", "Monster"},   {"", ""}, {42, "42"}, {-7, "-7"}, {2.5f, "2.5"}, {0.1f, "0.1"},
        {engine::Value(), "none"}};
    for (const auto& [stored, read] : cases) {
        Put("name", stored);
        EXPECT_EQ(ReadStoredText("name", "none"), read) << engine::ToJson(stored);
    }
}

TEST_F(StoredRanges, EachKeyAndValueIsWarnedOfOnceAndShownOrCountedByTheLog) {
    const std::vector<std::string> keys = {"coins", "gems", "keys", "lives", "level", "stars", "skins", "wins"};
    for (int read = 0; read < 3; ++read) {
        for (const std::string& key : keys) {
            // Each round writes both bad values again, so a repeat must stay quiet even though
            // another value was read in between.
            Store::SetText(key, "many");
            EXPECT_EQ(ReadStoredInt(key, 0, 0, 9), 0);
            Store::SetInt(key, 10);
            EXPECT_EQ(ReadStoredInt(key, 0, 0, 9), 9);
        }
    }
    // Three rounds over 8 keys make 24 reads of each bad value, but only the first for each key
    // warns.
    EXPECT_EQ(Counted("which is no number"), 8);
    EXPECT_EQ(Counted("outside what the game reaches there"), 8);
}

TEST(StoredValues, TheGameReadsEveryStoredValueThroughTheOneReadingPoint) {
    const std::filesystem::path sources = ContentFolder().parent_path() / "src";
    std::vector<std::string> rawReads;
    // Only these folders are scanned, so a new source folder must be added here to be covered. A
    // name that does not exist makes the iterator throw, which fails the test.
    for (const char* floor : {"core", "modes", "publishing", "ui", "effects", "geometry"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(sources / floor)) {
            const std::string code = ReadFile(entry.path());
            // This is a plain text search, so a mention in a comment counts as well if it has the
            // opening bracket.
            const bool readsRaw =
                std::ranges::any_of(std::array{"Store::GetInt(", "Store::GetFloat(", "Store::GetText("},
                                    [&](const char* read) { return code.find(read) != code.npos; });
            if (readsRaw) rawReads.push_back(std::filesystem::relative(entry.path(), sources).string());
        }
    }
    EXPECT_THAT(rawReads, testing::IsEmpty());
}

}  // namespace
}  // namespace test
