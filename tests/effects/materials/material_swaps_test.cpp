/*
 * Exercises components that replace, copy or pan the materials of renderers, and checks that
 * shared material assets come through unharmed. The fixture writes three plain materials and loads
 * the component under test beside box renderers. Tests then look at identity, meaning whether a
 * renderer wears the asset or a copy, and at texture offsets. Swaps and pans that hold an earlier
 * state have to restore it when they are switched off, while those that make copies have to
 * destroy them.
 */
#include "effects/materials/material_swaps.h"
#include "effects/materials/material_instances.h"
#include "effects/materials/material_pans.h"
#include "effects/materials/material_pool_controller.h"
#include "engine/render/mesh_renderer.h"
#include "support/scene_test.h"

namespace test {
namespace {

using namespace engine;
using namespace vantric;

/// Renderers "/R0" .. "/R<n-1>" that wear "@test/m0", and materials "@test/m0" .. "@test/m2".
class MaterialSwaps : public SceneTest {
protected:
    MaterialSwaps() {
        for (int i = 0; i < 3; ++i) WriteContent(Format("test/m{0}.json", i), R"({"class": "Material"})");
    }

    /// Loads "/It" with the component, beside the renderers that its fields may name.
    template <class T>
    Ref<T> Make(int rendererCount, std::string_view fields, bool isActive = true) {
        // The component's object comes first because the result of Load is asked for T. The fields
        // follow a comma, so they must not be empty, and doubled braces come out of Format as
        // single ones.
        std::string objects = Format(R"({{"name": "It", "active": {0}, "components": [{{"class": "{1}", {2}}}]}})",
                                     isActive ? "true" : "false", T::StaticClass().Name(), fields);
        for (int i = 0; i < rendererCount; ++i) {
            objects +=
                Format(R"(, {{"name": "R{0}", "components": [{{"class": "MeshFilter", "Mesh": "@common/meshes/box"}},
                {{"class": "MeshRenderer", "Materials": ["@test/m0", "@test/m0"]}}]}})",
                       i);
        }
        return Load(objects)->GetComponent<T>();
    }

    static Ref<Renderer> R(int i) { return Get<Renderer>(Format("/R{0}#MeshRenderer", i)); }
    static Ref<Material> M(int i) { return Get<Material>(Format("@test/m{0}", i)); }
    // Gives the inside of a JSON list: for a count of 2 the text is "/R0", "/R1" with the quotes
    // included.
    static std::string Renderers(int count) {
        std::string paths;
        for (int i = 0; i < count; ++i) paths += Format(R"({0}"/R{1}")", i ? ", " : "", i);
        return paths;
    }
};

TEST_F(MaterialSwaps, TheTimedSwapStepsFromTheSecondMaterialAndPutsTheFirstBack) {
    const Ref<SceneObject> swap = Make<MaterialChangeTimedController>(2, R"("DataList": [
        {"RendererList": ["/R0", "/R1"], "MaterialList": ["@test/m0", "@test/m1", "@test/m2"]},
        {"RendererList": [], "MaterialList": []}])",
                                                                      false)
                                      ->GetSceneObject();
    // The swap was loaded inactive so that R0 can be given another material before the component
    // first reads what the renderers wear. The two renderers then need different materials back.
    const Ref<Material> original = CreateAsset<Material>();
    R(0)->SetSharedMaterial(original);
    swap->SetActive(true);
    // The swap advances every half second. The first step shows entry 1, because entry 0 is taken
    // as the starting look, and after entry 2 it wraps to 0.
    for (const int expected : {1, 2, 0, 1}) {
        StepSeconds(0.5f);
        EXPECT_EQ(R(0)->SharedMaterial(), M(expected));
        EXPECT_EQ(R(1)->SharedMaterial(), M(expected));
    }
    swap->SetActive(false);
    EXPECT_EQ(R(0)->SharedMaterial(), original);
    EXPECT_EQ(R(1)->SharedMaterial(), M(0));
    swap->SetActive(true);
    StepSeconds(0.5f);
    // The position in the list outlives the switch: the last step showed entry 1, so the next
    // shows 2 and does not start over.
    EXPECT_EQ(R(0)->SharedMaterial(), M(2));
}

TEST_F(MaterialSwaps, IndicesOutsideTheListsEndTheSwap) {
    const auto byIndex = Make<MaterialChangeByIndexEffect>(
        2, Format(R"("MaterialList": ["@test/m0", "@test/m1"], "RendererList": [{0}])", Renderers(2)));
    byIndex->Execute(1);
    EXPECT_EQ(R(1)->SharedMaterial(), M(1));
    // The list has the entries 0 and 1. An index past the end is logged and the renderers keep
    // what they wear.
    byIndex->Execute(2);
    EXPECT_EQ(Logged("MaterialList has no entry 2."), 1);
    EXPECT_EQ(R(1)->SharedMaterial(), M(1));

    SetRandomMaterialIndexed& random = *byIndex->GetSceneObject().AddComponent<SetRandomMaterialIndexed>();
    // The component already runs when it is added, and finds its list empty. The lists are filled
    // afterwards and Execute is called by hand.
    EXPECT_EQ(Logged("MaterialList is empty."), 1);
    random.MaterialList = {M(2)};
    random.RendererDataList = {{R(0), 1}, {R(1), 5}};
    random.Execute();
    EXPECT_EQ(R(0)->Materials()[1], M(2));
    // Slot 0 still has the material from byIndex, so only the slot named by the entry was
    // replaced. The entry for R1 names slot 5 of two and is logged without stopping the other.
    EXPECT_EQ(R(0)->Materials()[0], M(1));
    EXPECT_EQ(Logged("material slots has no entry 5."), 1);
}

TEST_F(MaterialSwaps, AtlasCellsAreDealtWithoutRepeatsToTheSameCopies) {
    const auto pan = Make<SetMaterialInstancesRandomPan>(16, Format(R"("RendererList": [{0}])", Renderers(16)));
    const auto dealt = [&] {
        std::set<float> offsets;
        for (int i = 0; i < 16; ++i) {
            const Vector2 offset = R(i)->SharedMaterial()->GetTextureOffset("_MainTex");
            EXPECT_FLOAT_EQ(offset.x, 0);
            // Offsets are multiples of 1/16, which floats hold exactly, so a cell at 0.1875
            // becomes 3 and can be compared without tolerance.
            offsets.insert(offset.y * 16);
        }
        return offsets;
    };
    std::set<float> all;
    for (int i = 0; i < 16; ++i) all.insert(static_cast<float>(i));
    // Sixteen renderers fill all sixteen values only if no cell is dealt twice.
    EXPECT_EQ(dealt(), all);
    const Ref<Material> copy = R(3)->SharedMaterial();
    EXPECT_NE(copy, M(0));
    pan->Execute();
    EXPECT_EQ(dealt(), all);
    // A second deal moves the offsets on the copies made the first time. Making new ones would
    // leave the earlier copies behind.
    EXPECT_EQ(R(3)->SharedMaterial(), copy);
}

TEST_F(MaterialSwaps, GroupsShareOneCopyAtACellOfTheirOwn) {
    Make<SetMaterialInstancesRandomPanSharedRenderer>(4, R"("OffsetVectorRange": 2, "OffsetVector": [1, 0],
        "RendererList": [{"RendererList": ["/R0", "/R1"]}, {"RendererList": ["/R2", "/R3"]}])");
    EXPECT_EQ(R(0)->SharedMaterial(), R(1)->SharedMaterial());
    EXPECT_EQ(R(2)->SharedMaterial(), R(3)->SharedMaterial());
    const float first = R(0)->SharedMaterial()->GetTextureOffset("_MainTex").x;
    const float second = R(2)->SharedMaterial()->GetTextureOffset("_MainTex").x;
    // Which group gets which cell is random, but with two cells the sum is 0 + 1/2 either way.
    EXPECT_FLOAT_EQ(first + second, 0.5f) << "cells 0 and 1/2";
}

TEST_F(MaterialSwaps, IndexedInstancesShareOneCopyAndWholeCellsIncludeBothEnds) {
    Make<SetMaterialInstancesRandomPanIndexed>(2, R"("RendererDataList": [{"Renderer": "/R0", "Index": 1},
        {"Renderer": "/R0", "Index": 1}, {"Renderer": "/R1", "Index": 0}])");
    // The entry for slot 1 of R0 is listed twice on purpose: the repeat must not lead to a second
    // copy.
    const Ref<Material> copy = R(0)->Materials()[1];
    EXPECT_NE(copy, M(0));
    EXPECT_EQ(R(1)->Materials()[0], copy);
    EXPECT_EQ(R(0)->Materials()[0], M(0));

    std::set<float> xs;
    Ref<RandomMaterialsInstance> cells;
    // With even odds for five values, the chance that 200 picks miss one is far below one in a
    // billion, so the full set can be expected.
    for (int i = 0; i < 200; ++i) {
        // The earlier component is destroyed first, so that only one at a time holds copies for
        // R1.
        if (cells) DestroyImmediate(cells);
        cells = R(1)->GetSceneObject().AddComponent<RandomMaterialsInstance>();
        cells->MaterialIndexList = {0, 1};
        cells->OffsetVector = {1, 1};
        cells->Execute();
        const Vector2 offset = R(1)->Materials()[1]->GetTextureOffset("_MainTex");
        xs.insert(offset.x);
        EXPECT_TRUE(offset.y == 0 || offset.y == 1) << offset.y;
    }
    // Both ends of the range count as cells: X gives five values from 0 to 1 in quarters, and Y
    // just the whole numbers 0 and 1.
    EXPECT_THAT(xs, ElementsAre(0, 0.25f, 0.5f, 0.75f, 1));
    const Ref<Material> last = R(1)->Materials()[0];
    DestroyImmediate(cells);
    Step();
    // The copy belongs to the component and goes with it, and a Ref held here does not keep it
    // alive. The shared asset stays.
    EXPECT_FALSE(last);
    EXPECT_TRUE(M(0));
}

TEST_F(MaterialSwaps, ThePoolLendsReturnedCopiesFirstInFirstOut) {
    const auto pool = Add<MaterialPoolController>(R"("MaterialList": ["@test/m0"])");
    const Ref<Material> a = pool->GetFreeMaterial(M(0));
    const Ref<Material> b = pool->GetFreeMaterial(M(0));
    const Ref<Material> kept = pool->GetFreeMaterial(M(0));
    EXPECT_NE(a, b);
    // Returned in the order b, a and lent again in that order; a stack would hand out a first.
    pool->ReturnUsedMaterial(M(0), b);
    pool->ReturnUsedMaterial(M(0), a);
    EXPECT_EQ(pool->GetFreeMaterial(M(0)), b);
    EXPECT_EQ(pool->GetFreeMaterial(M(0)), a);
    // Only a is back in the pool when the pool is destroyed, so only a is destroyed with it.
    // Copies still on loan outlive the pool.
    pool->ReturnUsedMaterial(M(0), a);
    DestroyImmediate(pool->GetSceneObject());
    Step();
    EXPECT_FALSE(a);
    EXPECT_TRUE(b);
    EXPECT_TRUE(kept);
}

TEST_F(MaterialSwaps, PansMoveOffsetsAndPutBackOnlyWhatTheyRead) {
    M(1)->SetTextureOffset("_MainTex", {0, 0.5f});
    const auto steps = Load(R"({"name": "Steps", "components": [
        {"class": "MaterialDiscretePan", "Material": "@test/m1", "Offset": [0.25, 0]}]})");
    StepSeconds(1.01f);
    // Four steps of 0.25 within a second give 1. Y is 0 and not 0.5, so this pan counts from zero
    // and not from the offset it found. The extra 0.01 seconds carries the clock safely past the
    // fourth step.
    EXPECT_THAT(M(1)->GetTextureOffset("_MainTex"), IsNear2({1, 0}));
    steps->SetActive(false);
    EXPECT_THAT(M(1)->GetTextureOffset("_MainTex"), IsNear2({0, 0.5f}));
    steps->SetActive(true);
    StepSeconds(0.26f);
    // The offset was put back in between, but the pan's own count went on: 1 + 0.25.
    EXPECT_THAT(M(1)->GetTextureOffset("_MainTex"), IsNear2({1.25f, 0}));

    M(2)->SetTextureOffset("_Detail", {3, 3});
    const auto flow = Load(R"({"name": "Flow", "components": [
        {"class": "MaterialPanCustomTexture", "MaterialToPan": "@test/m2", "TextureIDToPan": "_Detail",
         "PanSpeed": [2, 0], "SpeedFactor": 0.5}]})");
    StepSeconds(1);
    // Unlike the stepped pan, this one adds to the offset it found: 3 + 2 * 0.5 * 1 second = 4.
    // The tolerance allows for the length of a frame.
    EXPECT_NEAR(M(2)->GetTextureOffset("_Detail").x, 4, 0.05f);
    DestroyImmediate(flow);
    EXPECT_THAT(M(2)->GetTextureOffset("_Detail"), IsNear2({3, 3}));

    const auto jumps = Load(R"({"name": "Jumps", "components": [{"class": "MaterialRandomUVOffset",
        "Material": "@test/m0", "IDOfTextureToOffset": "_MainTex", "OffsetXRange": [2, 3], "OffsetYRange": [5, 5],
        "TimeBetweenOffsetsFactor": 0}]})");
    for (int i = 0; i < 10; ++i) {
        // Read before each step, so the first check already covers the offset set during loading.
        // The Y range has no width and must give exactly 5.
        const Vector2 offset = M(0)->GetTextureOffset("_MainTex");
        EXPECT_TRUE(offset.x >= 2 && offset.x <= 3 && offset.y == 5) << offset.x;
        Step();
    }
    jumps->SetActive(false);
    EXPECT_THAT(M(0)->GetTextureOffset("_MainTex"), IsNear2({0, 0}));
}

}  // namespace
}  // namespace test
