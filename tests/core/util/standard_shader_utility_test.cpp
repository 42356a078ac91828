/*
 * Switches one material through the blend modes in turn and compares its complete settings after
 * each. Because the material is shared, a keyword or blend factor left over from the previous mode
 * would show in the next string.
 */
#include "core/util/standard_shader_utility_hyp.h"
#include "support/scene_test.h"

namespace test {
namespace {

using vantric::StandardShaderUtilityHyp;
using StandardShaderUtilityTest = SceneTest;

TEST_F(StandardShaderUtilityTest, EachModeUndoesTheOneBefore) {
    using enum StandardShaderUtilityHyp::BlendMode;
    engine::Material material;
    const auto settingsAfter = [&](StandardShaderUtilityHyp::BlendMode mode) {
        StandardShaderUtilityHyp::ChangeRenderMode(material, mode);
        return engine::Format("{0} {1} {2} {3} [{4}] {5}", material.GetInt("_Mode"), material.GetInt("_SrcBlend"),
                              material.GetInt("_DstBlend"), material.GetInt("_ZWrite"),
                              engine::Join(material.Keywords(), " "), material.Queue());
    };
    EXPECT_EQ(settingsAfter(Cutout), "1 1 0 1 [_ALPHATEST_ON] 2450");
    EXPECT_EQ(settingsAfter(Fade), "2 5 10 0 [_ALPHABLEND_ON] 3000");
    EXPECT_EQ(settingsAfter(Transparent), "3 1 10 0 [_ALPHAPREMULTIPLY_ON] 3000");
    // A value outside the enumeration must give the same settings as the Transparent just before
    // it.
    EXPECT_EQ(settingsAfter(StandardShaderUtilityHyp::BlendMode{7}), "3 1 10 0 [_ALPHAPREMULTIPLY_ON] 3000");
    EXPECT_EQ(settingsAfter(Opaque), "0 1 0 1 [] 2000");
}

}  // namespace
}  // namespace test
