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

TEST_F(StoredRanges, AnIntOutsideItsRangeReadsAsTheNearerEndAndAnotherKindAsTheFallback) {
    struct Case {
        engine::Value Stored;
        int Used;
        std::string_view Logged;
    };
    const Case cases[] = {{Least, 0, "holds -2147483648 under \"level\""},
                          {-5, 0, "holds -5 under \"level\""},
                          {-1, 0, "holds -1 under \"level\""},
                          {0, 0, ""},
                          {50, 50, ""},
                          {51, 50, "holds 51 under \"level\""},
                          {Most, 50, "holds 2147483647 under \"level\""},
                          {2.5f, 7, "holds 2.5 under \"level\""},
                          {"9\x1b[31m", 7, R"(holds "9\x1b[31m" under "level")"},
                          {engine::Value(), 7, ""}};
    for (const auto& [stored, used, logged] : cases) {
        const std::string shown = stored.IsNull() ? "nothing" : engine::ToJson(stored);
        if (stored.IsNull()) {
            Store::Delete("level");
        } else if (stored.IsText()) {
            Store::SetText("level", stored.AsText());
        } else if (stored.GetKind() == engine::Value::Kind::Float) {
            Store::SetFloat("level", stored.AsFloat());
        } else {
            Store::SetInt("level", stored.AsInt());
        }
        EXPECT_EQ(ReadStoredInt("level", 7, 0, 50), used) << shown;
        if (!logged.empty()) {
            EXPECT_EQ(Logged(logged), 1) << shown;
        }
    }
}

}  // namespace
}  // namespace test
