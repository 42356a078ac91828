/*
 * Drives the debug tools with frames, keys and taps, then checks what they show, log or change.
 * Tools are added as components to a fresh scene, and Strike and Tap run the frames in which their
 * input is seen. Several expectations sit right at a limit, to tell "below" from "at most". Logged
 * counts lines since the test began and excuses the errors among them.
 */
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/render/guides.h"
#include "support/canvas_test.h"
#include "ui/debug/frame_rate.h"
#include "ui/debug/priority_probe.h"
#include "ui/debug/reflection_probes.h"
#include "ui/debug/scene_probes.h"
#include "ui/debug/sprite_mesh_override.h"
#include "ui/debug/widget_probes.h"

namespace test {
namespace {

using namespace vantric;
using engine::Key;

/// A canvas, with keys struck and the screen tapped a frame at a time.
class DebugTools : public CanvasTest {
protected:
    // The key is down and up again before the one frame runs, so a tool must react to the stroke
    // and not to a held key.
    void Strike(Key key) {
        engine::InputFeed::SetKey(key, true);
        engine::InputFeed::SetKey(key, false);
        Step();
    }

    /// Presses and releases at a point of the screen, a frame after each.
    void Tap(engine::Vector2 point) {
        Press(point);
        Step();
        Release();
        Step();
    }
};

TEST_F(DebugTools, TheCounterAveragesRealRatesAndSkipsFramesWithoutLength) {
    const auto counter = Add<FPSCounter>();
    for (int i = 0; i < 13; ++i) {
        // The two real lengths give 100 and 33.3 frames a second, whose mean is 66.7. Dividing the
        // frames by the total time would give 50 instead, and a frame of zero length has no rate.
        for (const double seconds : {0.01, 0.0, 0.03}) TheWorld().Step(seconds);
    }
    EXPECT_NEAR(counter->FPS, 66.7f, 0.1f);

    const auto corner = Add<FPSDisplayGUI>();
    EXPECT_EQ(corner->Reading(), "0.0ms 0fps");
    Step(100);
    engine::Time::SetScale(0);
    Step(100);
    // A sixtieth of a second is 16.7 ms, and it reads the same after frames at time scale 0, so
    // real time is measured. At half scale, scaled time would give the counter 120 and not 60.
    EXPECT_EQ(corner->Reading(), "16.7ms 60fps");
    engine::Time::SetScale(0.5f);
    Step(130);
    EXPECT_NEAR(counter->FPS, 60, 0.01f);
}

TEST_F(DebugTools, TheDisplayColoursByStrictThresholdsAndAKeyStopsIt) {
    const auto display = AddElement("Rate", "", R"({"class": "Text"}, {"class": "Canvas"}, {"class": "FPSCounter"},
                                                   {"class": "FPSDisplayUI", "Canvas": ".", "Text": "."})")
                             ->GetComponent<FPSDisplayUI>();
    const std::tuple<float, const char*, const char*, engine::Color> cases[] = {
        {60, "0.00", "60.00", display->GreenColor},
        {59, "000", "059", display->YellowColor},
        {30, "0.0#", "30.0", display->RedColor}};
    for (const auto& [rate, format, text, color] : cases) {
        display->Counter()->FPS = rate;
        display->FPSFormat = format;
        Step();
        EXPECT_EQ(display->Text->GetText(), text);
        EXPECT_EQ(display->Text->Color(), color);
    }
    // The first stroke turns canvas and counter off and the second turns them on, so the display
    // must notice the key while both are off.
    for (const bool isShown : {false, true}) {
        Strike(Key::F12);
        EXPECT_EQ(display->Canvas->IsEnabled(), isShown);
        EXPECT_EQ(display->Counter()->IsEnabled(), isShown);
    }
}

TEST_F(DebugTools, TheLimiterSetsOnlyWhatItIsToldTo) {
    Add<LimitTargetFramerate>(R"("SetVSync": false)");
    EXPECT_EQ(engine::Device::TargetFrameRate(), 60);
    EXPECT_EQ(engine::Device::VSyncCount(), 1);
    Add<LimitTargetFramerate>();
    EXPECT_EQ(engine::Device::VSyncCount(), 0);
}

TEST_F(DebugTools, TheReflectionProbeCountsOnlyWritesThatWereMade) {
    const auto probe = Add<TestReflection>(R"("ComponentName": "TestReflectionTarget",
        "FieldName": "IntVariableName", "PropertyName": "IntPropertyName")");
    // No target exists yet, so this write is not made and must not use up a number: the two later
    // ones leave 2 in the field and 3 as the probe's next value.
    probe->SetIntField();
    const auto target = Add<TestReflectionTarget>();
    Heard calls(target->OnMethodCalled);
    probe->SetIntField();
    probe->SetIntField();
    probe->SetIntProperty();
    probe->CallMethod();
    EXPECT_EQ(target->IntVariableName, 2);
    EXPECT_EQ(target->IntPropertyName(), 1);
    EXPECT_EQ(calls.Count(), 1);

    // Each name now belongs to the other kind of member, so both writes fail, are logged and leave
    // the probe's numbers as they were.
    std::swap(probe->FieldName, probe->PropertyName);
    probe->SetIntField();
    probe->SetIntProperty();
    EXPECT_EQ(Logged("Reaching a member by name"), 2);
    EXPECT_EQ(probe->FieldIntValue, 3);
    EXPECT_EQ(probe->PropertyIntValue, 2);
}

TEST_F(DebugTools, ThePriorityProbeShowsTheWinningValue) {
    const auto probe = Add<TestPriorityProperty>(R"("TestValue": true)");
    Step();
    probe->AddPriority();
    probe->AddPriority();
    // Adding the same priority twice keeps one entry and logs one change.
    EXPECT_THAT(probe->Priorities, ElementsAre(1));
    EXPECT_EQ(Logged("Value Changed => True"), 1);
    probe->RemovePriority();
    EXPECT_EQ(Logged("Value Changed => False"), 2);
}

TEST_F(DebugTools, ArrowKeysWrapRoundTheFonts) {
    const auto probe = AddElement("Text", "", R"({"class": "MeshText"},
        {"class": "TestChangeMeshTextFont", "Text": ".", "FontAssetList": [{}, {}, {}]})")
                           ->GetComponent<TestChangeMeshTextFont>();
    // The index goes from 0 to 1, back to 0, then round to 2.
    for (const Key key : {Key::RightArrow, Key::LeftArrow, Key::LeftArrow}) Strike(key);
    EXPECT_EQ(probe->Text->Font, probe->FontAssetList[2]);
}

TEST_F(DebugTools, OnlyParticlesInsideTheRadiusAreEnded) {
    const auto system = Add<engine::ParticleSystem>();
    system->AddComponent<DebugTestKillParticlesInProximityController>([&](auto& killer) {
        killer.PS = system;
        killer.TargetTransform = system->GetTransform();
    });
    // Without velocity the particles stay put. The one at exactly 3 does not count as inside and
    // survives.
    for (const float x : {2.9f, 3.0f}) system->Emit({engine::Vector3{x, 0, 0}, engine::Vector3::Zero});
    Step();
    ASSERT_EQ(system->ParticleCount(), 1);
    EXPECT_EQ(system->Particles()[0].Position.x, 3);
}

TEST_F(DebugTools, TheSpriteToolsButtonsReshapeTheSprite) {
    std::vector<engine::Guide> lines;
    engine::Guides::SetSink([&](const engine::Guide& line) { lines.push_back(line); });
    const auto picture = Load(R"({"name": "Picture", "components": [{"class": "SpriteMeshOverride"},
        {"class": "SpriteRenderer", "Sprite": {"class": "Sprite", "Rect": [0, 0, 100, 50]}}]})");
    engine::Sprite& sprite = *picture->GetComponent<engine::SpriteRenderer>()->Sprite;
    Step();

    Tap({100, 845});
    EXPECT_EQ(sprite.Triangles().size(), 12u);
    EXPECT_THAT(sprite.Vertices()[2], IsNear2({-0.5f, 0.25f}));
    Tap({100, 895});
    EXPECT_THAT(sprite.Vertices()[2], IsNear2({-0.45f, 0.25f}));
    Tap({100, 935});
    // Three sides for each of the four triangles make 12 lines.
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[0].Color, engine::Color::Red);
    EXPECT_EQ(lines[0].Seconds, 100);
    EXPECT_THAT(lines[0].From, IsNear({-0.5f, 0, 0}));

    // The sprite is 100 wide, so 101 lies outside it. The refusal must leave the old triangles in
    // place.
    const std::vector<engine::Vector2> outside{{0, 0}, {101, 0}, {0, 50}};
    const std::vector<uint16_t> triangle{0, 1, 2};
    EXPECT_THROW(sprite.OverrideGeometry(outside, triangle), engine::Error);
    EXPECT_EQ(sprite.Triangles().size(), 12u);
}

}  // namespace
}  // namespace test
