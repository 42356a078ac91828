#pragma once

#include <map>

#include "engine/audio/audio_source.h"
#include "engine/audio/internal/mixer.h"
#include "engine/scene/world.h"

namespace engine {

/// One playing of a clip.
struct Sound {
    Ref<AudioSource> Source;
    Ref<AudioClip> Clip;
    bool IsOneShot = false;
    float VolumeScale = 1;
    /// Seconds into the clip.
    double Position = 0;
    /// Nothing while nobody can hear it.
    std::optional<Mixer::Voice> Voice;

    bool IsOf(const AudioSource& source) const { return &*Source == &source; }
    VoiceSettings Settings() const;
};

/// Keeps what is playing, timed by the frames. The mixer only follows, so the game never depends on a sound card.
class AudioSystem : public System {
public:
    /// Sounds that have started already stay unheard.
    void Open(Mixer::Output output);
    /// Throws when none is open.
    Mixer& OpenMixer();

    void SetMuted(bool isMuted);

    void Start(Sound sound);
    void StopClip(const AudioSource& source);
    void StopAll(const AudioSource& source);
    /// Passes the source's settings on to its voices.
    void Retune(const AudioSource& source);
    bool IsPlaying(const AudioSource& source) const;
    std::vector<VoiceSettings> VoicesOf(const AudioSource& source) const;

private:
    enum class Ending { Cut, RingOut };

    void ApplyMasterGain();
    void Run(Phase phase) override;
    void WhenApplicationPaused(bool isPaused) override;

    template <class Condition>
    void EndIf(Ending ending, Condition condition);
    bool HasSounds(const AudioSource& source) const { return _soundCounts.contains(source.GetHandle()); }

    /// Oldest first.
    std::vector<Sound> _sounds;
    /// How many of the sounds each source has, so that a source that plays nothing is not looked for among them.
    std::map<Handle, int> _soundCounts;
    std::optional<Mixer> _mixer;
    bool _isMuted = false;
};

}  // namespace engine
