/*
 * Plays a generated tone through a loopback audio device and checks the gain, pitch and number of
 * the voices that result. The fixture opens the device, writes a voice prefab and loads an audio
 * manager whose effects source sits on its own object. Tests change the volume or the switch
 * through that manager, start sounds through it or through the players and bridges, and then read
 * the voices of a source or the level of the output. Stored volume is shared state: it outlasts a
 * manager, which reads it when it is loaded.
 */
#include "engine/audio/audio.h"
#include "core/services/audio_bridge.h"
#include "core/services/audio_single_effect_pitch_bridge.h"
#include "core/services/audio_volume_fades.h"
#include "core/services/play_audio.h"
#include "core/services/play_audio_pitched.h"
#include "engine/device/store.h"
#include "support/game_test.h"

namespace test {
namespace {

using namespace vantric;
using engine::AudioLoopback;
using engine::AudioSource;
using testing::FloatNear;

/// The game's flow with an audio manager, heard through the loopback device, and a one-second tone.
class GameAudio : public GameTest {
protected:
    GameAudio() {
        AudioLoopback::Open();
        WriteContent("test/voice.json",
                     R"({"components": [{"class": "AudioSource"}, {"class": "AudioSourcePooledMono"}]})");
        LoadManager();
    }

    // Tests call this again after a restart or after destroying the manager, so that audio refers
    // to the new one.
    void LoadManager() {
        audio = Load(R"({"name": "Audio", "components": [{"class": "AudioSource"},
            {"class": "AudioManager", "AudioSourceEffects": "."}]})")
                    ->GetComponent<AudioManager>();
    }

    engine::Ref<AudioSingleEffectPitchBridge> AddPlayer(std::string_view id = "pop") {
        const auto player = Add<AudioSingleEffectPitchBridge>(
            engine::Format(R"("MyID": "{0}", "AudioSourcePrefab": "@test/voice")", id));
        // The tone exists only in memory and has no path to name in the JSON, so it is assigned
        // once the player has been added.
        player->Clip = tone;
        return player;
    }

    // Tests compare the gains in order, so they rely on the voices being listed in the order they
    // were started.
    std::vector<float> EffectGains() const {
        std::vector<float> gains;
        for (const auto& voice : AudioLoopback::VoicesOf(*audio->AudioSourceEffects)) gains.push_back(voice.Gain);
        return gains;
    }

    static float Peak() {
        // The first stretch is heard and dropped, so that the peak comes only from sound that
        // follows the last change.
        AudioLoopback::Listen(0.05f);
        return std::ranges::max(AudioLoopback::Listen(0.05f));
    }

    engine::Ref<AudioManager> audio;
    /// One second long.
    engine::Ref<engine::AudioClip> tone =
        engine::CreateAsset<engine::AudioClip>(std::vector<int16_t>(8000, 9000), 1, 8000);
};

TEST_F(GameAudio, OneShotsAreScaledByTheVolumeTwice) {
    audio->PlaySoundEffect(tone, 0);
    audio->PlayAudioSFXData({tone, 0.5f});
    audio->PlayAudioSFXData({tone, 0});
    audio->PlayAudioSFXData({});
    // At the starting volume of 0.5 a full one-shot has a gain of 0.5 * 0.5 = 0.25, and one scaled
    // by half 0.125. A scale of zero still makes a voice, but data without a clip makes none,
    // hence three values for four calls.
    EXPECT_THAT(EffectGains(), ElementsAre(0.25f, 0.125f, 0));
}

TEST_F(GameAudio, TheSwitchSilencesEvenSourcesThatFollowNothing) {
    const auto source = Add<AudioSource>();
    source->PlayOneShot(tone);
    audio->SetIsUnmuted(false);
    // The volume is changed while muted: it must not be heard yet, but has to apply as soon as the
    // switch is on again.
    audio->ChangeVolume(0.8f);
    EXPECT_EQ(audio->AudioSourceEffects->Volume(), 0);
    EXPECT_LT(Peak(), 0.001f);
    audio->SetIsUnmuted(true);
    EXPECT_EQ(audio->AudioSourceEffects->Volume(), 0.8f);
    EXPECT_GT(Peak(), 0.05f);
}

TEST_F(GameAudio, VolumeAndSwitchOutlastTheRunAndASliderShowsTheVolumeWhileMuted) {
    audio->ChangeVolume(0.8f);
    audio->SetIsUnmuted(false);
    Restart();
    LoadManager();
    const auto slider =
        Load(R"({"components": [{"class": "RectTransform"}, {"class": "Slider"}, {"class": "VolumeSlider"}]})")
            ->GetComponent<engine::Slider>();
    Step();
    // CurrentVolume takes the switch into account and is 0 while muted. The slider shows and sets
    // the volume behind it, which CurrentVolumeScale returns.
    EXPECT_EQ(audio->CurrentVolume(), 0);
    EXPECT_EQ(slider->Value(), 0.8f);
    slider->SetValue(0.3f);
    EXPECT_EQ(audio->CurrentVolumeScale(), 0.3f);
}

TEST_F(GameAudio, AStoredVolumeOutsideTheSlidersIsReadWithinIt) {
    struct Case {
        float Stored;
        float Used;
    };
    const float infinity = std::numeric_limits<float>::infinity();
    // Values beyond either end, infinities included, are brought to the nearer one of 0 and 1. NaN
    // is neither above nor below a limit, so it falls back to 0.5 and is logged.
    const Case cases[] = {
        {std::numeric_limits<float>::quiet_NaN(), 0.5f}, {-infinity, 0}, {-1, 0}, {2, 1}, {infinity, 1}};
    for (const auto& [stored, used] : cases) {
        engine::Store::SetFloat(AudioManager::PPKey_Volume, stored);
        // The old manager has to be gone at once, so that the next one loads alone and reads the
        // value just stored.
        engine::DestroyImmediate(audio->GetSceneObject());
        LoadManager();
        EXPECT_EQ(audio->CurrentVolumeScale(), used) << stored;
        EXPECT_EQ(audio->AudioSourceEffects->Volume(), used) << stored;
    }
    EXPECT_EQ(Logged(R"(holds nan under "PPKey_Volume", which is no number; it uses 0.5)"), 1);
}

TEST_F(GameAudio, TheBridgeTellsAPerfectWinFromAPlainOne) {
    LoadGame(R"({"components": [{"class": "LivesController"}, {"class": "LivesBridge"}, {"class": "AudioBridge"}]})");
    // At full volume the squared factor is 1, so each gain equals the scale given to its clip and
    // tells which clip was played.
    audio->ChangeVolume(1);
    const auto bridge = engine::FindFirst<AudioBridge>();
    bridge->SFXGameWonPerfect = {tone, 0.75f};
    bridge->SFXOnLifeLost = {tone, 0.5f};
    bridge->SFXGameWon = {tone, 0.25f};
    StartLevel();
    Manager().GameWon();
    LeaveResult();
    // The first win came without a loss and counts as perfect; losing a life makes the next one
    // plain.
    LivesController::Instance()->LoseALife();
    Manager().GameWon();
    EXPECT_THAT(EffectGains(), ElementsAre(0.75f, 0.5f, 0.25f));
}

TEST_F(GameAudio, AFadeMultipliesThePlayersVolume) {
    const auto music = Load(R"({"components": [{"class": "AudioSource"}, {"class": "AudioSourceScaleVolumeBySettings"},
        {"class": "AudioSourceScaleVolumeStoppableController", "_audioSourceScale": "."}]})");
    const auto fade = music->GetComponent<AudioSourceScaleVolumeStoppableController>();
    fade->ScaleDown();
    StepSeconds(0.5f);
    // Halfway through the fade about half is left of the starting volume: 0.5 * 0.5 = 0.25.
    EXPECT_NEAR(music->GetComponent<AudioSource>()->Volume(), 0.25f, 0.03f);
    fade->ScaleUp();
    StepSeconds(1.1f);
    audio->ChangeVolume(0.9f);
    // The comparison is exact, so the finished fade must be back at a factor of exactly 1.
    EXPECT_EQ(music->GetComponent<AudioSource>()->Volume(), 0.9f);
}

TEST_F(GameAudio, AScaleStepIsAMusicalPitch) {
    const auto player = Add<PlayAudioCustomPitchEffect>();
    player->AudioSource = Add<AudioSource>();
    player->AudioClip = tone;
    player->PlayScaleOffset(4);
    player->PlayScaleOffset(11);
    // Entry 4 of the scale lies seven semitones up, and 2^(7/12) = 1.4983. Entry 11 does not
    // exist, so it is logged and adds no voice.
    EXPECT_THAT(AudioLoopback::VoicesOf(*player->AudioSource),
                ElementsAre(testing::Field(&engine::VoiceSettings::Pitch, FloatNear(1.4983f, 1e-4f))));
    EXPECT_EQ(Logged("ScaleOffsetList has no entry 11"), 1);
}

TEST_F(GameAudio, PitchedSoundsAreThrottledOverlapAndFreeTheirSourcesWhenOver) {
    const auto player = AddPlayer();
    // Equal limits fix the pitch at 2, so the one-second tone lasts half a second.
    player->PitchRange = {2, 2};
    for (const float wait : {0.05f, 0.1f, 0.3f}) {
        AudioSingleEffectPitchBridge::Play("pop");
        StepSeconds(wait);
    }
    // Requests come at 0, 0.05 and 0.15 seconds. The second follows too closely and is dropped, so
    // there are two sources. At 0.45 seconds both still sound; by 0.55 the first has ended and its
    // source is free, while the other goes on until 0.65.
    const auto sources = player->GetComponentsInChildren<AudioSource>();
    ASSERT_EQ(sources.size(), 2u);
    EXPECT_THAT(AudioLoopback::VoicesOf(*sources[1]), ElementsAre(engine::VoiceSettings{0.5f, 2}));
    EXPECT_THAT(player->FreeAudioSources, IsEmpty());
    StepSeconds(0.1f);
    EXPECT_EQ(player->FreeAudioSources.size(), 1u);
    // This call neither takes the free source nor adds a child.
    player->Play(0, 1);
    EXPECT_EQ(player->FreeAudioSources.size(), 1u);
    EXPECT_EQ(player->GetTransform().ChildCount(), 2);
}

TEST_F(GameAudio, ADuplicateIDKeepsTheFirstPlayer) {
    const auto first = AddPlayer();
    const auto second = AddPlayer();
    EXPECT_EQ(Logged("duplicate ID pop"), 2);
    // Switching off the refused player must leave the registered one in place, so the sound still
    // goes to the first.
    second->GetSceneObject().SetActive(false);
    AudioSingleEffectPitchBridge::Play("pop");
    EXPECT_EQ(first->GetTransform().ChildCount(), 1);
}

TEST_F(GameAudio, RequestsAreCountedAndTakenInTurn) {
    // With a period of 3, the third and sixth of seven requests get through; a period of 0 lets
    // none through. No player has these IDs, so each request that gets through shows up as a log
    // message.
    for (const auto& [period, plays] : {std::pair{3, 2}, {0, 0}}) {
        const auto counted = Add<PlayAudioPitched>(R"("UsePlayCount": true)");
        counted->EachPlayCount = period;
        const std::string id = engine::Format("every {0}", period);
        for (int i = 0; i < 7; ++i) counted->Play(id);
        EXPECT_EQ(Logged("with ID \"" + id), plays);
    }
    Add<PlayAudioPitchedIndexed>(R"("PitchBridgeIDList": ["a", "b"])")->PlayOrdered();
    // The very first ordered call asks for b, the second entry, so the index moves on before it is
    // used.
    EXPECT_EQ(Logged("with ID \"b\""), 1);
}

}  // namespace
}  // namespace test
