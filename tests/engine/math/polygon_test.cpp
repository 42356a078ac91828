/*
 * Checks that Triangulate covers outlines with clockwise triangles and that GradientNoise is
 * smooth and uses its range.
 */
#include "engine/math/polygon.h"

#include "engine/math/noise.h"
#include "support/scene_test.h"

namespace engine {
namespace {

void ExpectExactCover(const std::vector<Vector2>& outline) {
    const std::vector<int> indices = Triangulate(outline);
    // An outline of n points gives n - 2 triangles, even with repeated or collinear points. Pass
    // at least three points, since the unsigned subtraction wraps below two.
    ASSERT_EQ(indices.size(), 3 * (outline.size() - 2));
    float area = 0;
    for (size_t i = 0; i < indices.size(); i += 3) {
        const float twice = TwiceSignedArea(outline[indices[i]], outline[indices[i + 1]], outline[indices[i + 2]]);
        // Clockwise means a negative area here; zero is allowed for the flat triangles that
        // collinear points leave.
        ASSERT_LE(twice, 0);
        area -= twice / 2;
    }
    EXPECT_NEAR(area, std::abs(SignedArea(outline)), 1e-3f);
}

TEST(PolygonTest, ClockwiseTrianglesCoverAnySimpleOutline) {
    ExpectExactCover({{0, 0}, {1, 0}, {2, 0}, {2, 2}, {1, 1}, {0, 2}, {0, 1}});
    ExpectExactCover({{0, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}});
    ExpectExactCover({{0, 0}, {1, 1}, {2, 2}, {3, 3}});
    EXPECT_TRUE(Triangulate({}).empty());

    RandomSource random(1);
    for (int count = 4; count < 60; ++count) {
        std::vector<Vector2> star;
        for (int i = 0; i < count; ++i) {
            // Odd counts run counter-clockwise and even ones clockwise. Angles that only advance
            // keep the star from crossing itself, whatever its radii.
            const float angle = (count % 2 ? 2 : -2) * Pi * static_cast<float>(i) / static_cast<float>(count);
            star.push_back(Vector2{std::cos(angle), std::sin(angle)} * random.Range(0.2f, 3.f));
        }
        ExpectExactCover(star);
    }
}

TEST(GradientNoiseTest, ItVariesSmoothlyAlongALatticeLine) {
    float least = 1;
    float most = 0;
    for (float x = -40; x < 40; x += 0.01f) {
        // The second sample also moves to just below y = 0, so a jump across that line would show.
        ASSERT_NEAR(GradientNoise(x, 0), GradientNoise(x + 0.01f, -0.001f), 0.02f);
        least = std::min(least, GradientNoise(x, 0));
        most = std::max(most, GradientNoise(x, 0));
    }
    EXPECT_LT(least, 0.25f);
    EXPECT_GT(most, 0.75f);
}

}  // namespace
}  // namespace engine
