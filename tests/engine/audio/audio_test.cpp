/*
 * Writes WAVE files byte by byte, loads them as clips and checks the samples, the mix that sources
 * produce and the voices they hold. The fixture stores a tone of known pitch and length, so that
 * loudness, frequency and end times can be worked out in advance. Tests that listen or count
 * voices open the loopback device first; the timing test also plays without it. Time moves on
 * through steps of the scene or through listening.
 */
#include "engine/audio/audio.h"

#include <numbers>

#include "engine/audio/audio_source.h"
#include "support/scene_test.h"

namespace test {
namespace {

using namespace engine;
using namespace std::string_literals;

// Writes the low byte first. A negative number widens to size_t with its sign bits, so its low two
// bytes are still the right 16-bit sample.
std::string Bytes(size_t number, int size) {
    std::string bytes;
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(number >> (8 * i));
    return bytes;
}

// The stored size leaves out the zero byte that pads an odd body to an even length.
std::string Chunk(const std::string& name, const std::string& body) {
    return name + Bytes(body.size(), 4) + body + std::string(body.size() % 2, '\0');
}

// The six zero bytes fill the byte rate and block alignment, so a reader has to work these out
// from the channels and bits. The three-byte "LIST" chunk makes it skip an unknown chunk together
// with its padding.
std::string Wave(const std::string& data, int bits = 16, int encoding = 1, int channels = 1, int rate = 8000) {
    const std::string format = Bytes(encoding, 2) + Bytes(channels, 2) + Bytes(rate, 4) + Bytes(0, 6) + Bytes(bits, 2);
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("LIST", "odd") + Chunk("data", data));
}

/// Has "@test/tone": 400 Hz for half a second.
class Sounds : public SceneTest {
protected:
    Sounds() {
        std::string data;
        // The sine repeats every 20 samples, and 8000 / 20 is 400 Hz; 4000 samples last half a
        // second.
        for (int i = 0; i < 4000; ++i)
            data += Bytes(RoundToInt(8000 * std::sin(i * std::numbers::pi_v<float> / 10)), 2);
        WriteContent("test/tone.wav", Wave(data));
    }

    /// The next tenth of a second, once a change of gain has faded in.
    static std::vector<float> Listen() {
        // This part is thrown away, so that a fade does not reach the measurement.
        AudioLoopback::Listen(0.05f);
        return AudioLoopback::Listen(0.1f);
    }

    static float Loudness() { return std::ranges::max(Listen()); }

    static float Frequency() {
        const std::vector<float> mix = Listen();
        float rises = 0;
        // Counts upward zero crossings, one for each period. Over a tenth of a second, 40 of them
        // mean 400 Hz, and one more or less shifts the answer by 10.
        for (size_t i = 1; i < mix.size(); ++i) rises += mix[i - 1] < 0 && mix[i] >= 0;
        return rises * 10;
    }
};

TEST_F(Sounds, EverySampleFormatIsRead) {
    // Half up is 16384 of 32768 in each format. The 8-bit form is unsigned around 128, so 192 is
    // half up. The s suffix keeps the zero bytes, at which a plain literal would end.
    const std::string halfUpThenFullDown[] = {Wave("\xC0\x00"s, 8), Wave("\x00\x40\x00\x80"s),
                                              Wave("\x00\x00\x40\x00\x00\x80"s, 24),
                                              Wave("\x00\x00\x00\x3F\x00\x00\x80\xFF"s, 32, 3)};
    for (int number = 0; const std::string& file : halfUpThenFullDown) {
        WriteContent(Format("test/{0}.wav", ++number), file);
        // Full down may come out as -32768 or -32767, depending on the scaling.
        EXPECT_THAT(Get<AudioClip>(Format("@test/{0}", number))->Samples(), ElementsAre(16384, testing::Le(-32767)));
    }
    // A stereo frame takes 4 bytes, so 8002 bytes hold 2000 whole frames, a quarter of a second at
    // 8000 Hz. The two bytes left over do not count.
    WriteContent("test/stereo.wav", Wave(std::string(8002, '\0'), 16, 1, 2));
    EXPECT_EQ(Get<AudioClip>("@test/stereo")->Length(), 0.25f);
}

TEST_F(Sounds, ABrokenFileIsAnErrorThatNamesIt) {
    // After the text come zero bits, an encoding other than the two read above, zero channels and
    // a zero rate.
    std::vector<std::string> files = {"not a sound, but text", Wave("abcd", 0), Wave("abcd", 16, 2),
                                      Wave("abcd", 16, 1, 0), Wave("abcd", 16, 1, 1, 0)};
    const std::string whole = Wave("abcd");
    // Cuts the valid file at each length short of its full one, so that the end falls inside every
    // header and body once.
    for (size_t size = 0; size < whole.size(); ++size) files.push_back(whole.substr(0, size));
    for (const std::string& file : files) {
        WriteContent("test/broken.wav", file);
        EXPECT_THAT([] { Get<AudioClip>("@test/broken"); }, testing::ThrowsMessage<Error>(HasSubstr("broken.wav")));
    }
}

TEST_F(Sounds, TheMixFollowsTheSource) {
    AudioLoopback::Open();
    const auto source = Add<AudioSource>(R"("Clip": "@test/tone", "Loop": true, "PlayOnEnable": true)");
    const float full = Loudness();
    EXPECT_GT(full, 0.1f);
    EXPECT_NEAR(Frequency(), 400, 10);

    source->SetPitch(2);
    EXPECT_NEAR(Frequency(), 800, 10);
    source->SetVolume(0.5f);
    EXPECT_NEAR(Loudness(), full / 2, 0.01f);

    TheWorld().SetApplicationPaused(true);
    EXPECT_LT(Loudness(), 0.001f);
    TheWorld().SetApplicationPaused(false);
    // Asks just for sound, as the paused source must carry on without another Play.
    EXPECT_GT(Loudness(), 0.02f);
    source->SetMute(true);
    EXPECT_LT(Loudness(), 0.001f);
    source->SetMute(false);
    DestroyImmediate(source);
    EXPECT_LT(Loudness(), 0.001f);
}

TEST_F(Sounds, OneShotsOverlapTheClipAndLeaveVoicesForOthers) {
    AudioLoopback::Open();
    const auto source = Add<AudioSource>(R"("Clip": "@test/tone", "Loop": true, "Volume": 0.5, "Pitch": 2)");
    source->Play();
    // A second Play starts the clip again on its one voice, while the one-shot below adds a voice
    // at 0.5 * 0.5 = 0.25 of full volume.
    source->Play();
    source->PlayOneShot(source->Clip(), 0.5f);
    EXPECT_THAT(AudioLoopback::VoicesOf(*source), ElementsAre(VoiceSettings{0.5f, 2, true}, VoiceSettings{0.25f, 2}));

    // Far more one-shots than are needed to crowd out a source that starts later, unless their
    // number is limited.
    for (int i = 0; i < 500; ++i) source->PlayOneShot(source->Clip());
    const auto other = Add<AudioSource>(R"("Clip": "@test/tone", "PlayOnEnable": true)");
    EXPECT_EQ(AudioLoopback::VoicesOf(*other).size(), 1);
    // At pitch 2 a one-shot lasts a quarter of a second, so after a second just the looping clip
    // is left.
    StepSeconds(1);
    EXPECT_THAT(AudioLoopback::VoicesOf(*source), ElementsAre(VoiceSettings{0.5f, 2, true}));
}

TEST_F(Sounds, PlayingTakesTheSameRealTimeWithAndWithoutADevice) {
    // With scaled time at a standstill, playback can end on real time alone.
    Time::SetScale(0);
    for (const bool hasDevice : {false, true}) {
        if (hasDevice) AudioLoopback::Open();
        const auto source = Add<AudioSource>(R"("Clip": "@test/tone", "Pitch": 2)");
        source->Play();
        // Half a second at pitch 2 is 0.25 s, or 15 frames of 1/60 s: the clip still plays after
        // 14 and has ended after the next.
        Step(14);
        EXPECT_TRUE(source->IsPlaying());
        Step();
        EXPECT_FALSE(source->IsPlaying());

        source->SetLoop(true);
        source->Play();
        StepSeconds(2);
        EXPECT_TRUE(source->IsPlaying());
        source->SetEnabled(false);
        // A disabled source ignores Play.
        source->Play();
        EXPECT_FALSE(source->IsPlaying());
    }
}

TEST_F(Sounds, ASourceStopsAndAnswersForItsOwnSoundsAlone) {
    AudioLoopback::Open();
    std::vector<Ref<AudioSource>> sources;
    for (int i = 0; i < 3; ++i) sources.push_back(Add<AudioSource>(R"("Clip": "@test/tone", "Loop": true)"));
    sources[0]->Play();
    sources[1]->PlayOneShot(sources[1]->Clip());
    sources[1]->Play();
    sources[2]->Play();
    // Ends the one-shot as well as the clip. The voices around it belong to the other sources,
    // which must still find their own afterwards.
    sources[1]->Stop();
    sources[2]->SetVolume(0.5f);

    EXPECT_THAT(AudioLoopback::VoicesOf(*sources[0]), ElementsAre(VoiceSettings{1, 1, true}));
    EXPECT_THAT(AudioLoopback::VoicesOf(*sources[1]), IsEmpty());
    EXPECT_THAT(AudioLoopback::VoicesOf(*sources[2]), ElementsAre(VoiceSettings{0.5f, 1, true}));
    EXPECT_FALSE(sources[1]->IsPlaying());
    sources[1]->Play();
    EXPECT_TRUE(sources[1]->IsPlaying());
    DestroyImmediate(sources[0]->GetSceneObject());
    EXPECT_TRUE(sources[2]->IsPlaying());
}

TEST_F(Sounds, EachSourceEndsItsOwnSoundsAsTheyRunOut) {
    AudioLoopback::Open();
    std::vector<Ref<AudioSource>> sources;
    for (int i = 0; i < 4; ++i) sources.push_back(Add<AudioSource>(R"("Clip": "@test/tone")"));
    sources[0]->PlayOneShot(sources[0]->Clip());
    sources[1]->SetLoop(true);
    sources[1]->Play();
    sources[2]->Play();
    // This one-shot ends at 0.5 s and the one started at 0.3 s ends at 0.8 s, so the source still
    // plays at the check at 0.6 s and is silent at 0.9 s.
    sources[3]->PlayOneShot(sources[3]->Clip());
    StepSeconds(0.3f);
    sources[3]->PlayOneShot(sources[3]->Clip());
    StepSeconds(0.3f);

    // The half-second tone has ended where it started first, and plays on where it started again.
    const bool playing[] = {false, true, false, true};
    for (size_t i = 0; i < sources.size(); ++i) EXPECT_EQ(sources[i]->IsPlaying(), playing[i]) << i;
    EXPECT_THAT(AudioLoopback::VoicesOf(*sources[1]), ElementsAre(VoiceSettings{1, 1, true}));
    EXPECT_THAT(AudioLoopback::VoicesOf(*sources[3]), ElementsAre(VoiceSettings{1, 1, false}));
    sources[0]->Play();
    StepSeconds(0.3f);
    EXPECT_TRUE(sources[0]->IsPlaying());
    EXPECT_FALSE(sources[3]->IsPlaying());
}

}  // namespace
}  // namespace test
