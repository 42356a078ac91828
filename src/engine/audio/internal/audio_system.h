#pragma once

#include <map>
#include <span>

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

    /// Each source's sounds, oldest first. A source finds its own without looking through the others', and one
    /// that plays nothing has no entry.
    using SoundsBySource = std::map<Handle, std::vector<Sound>>;

    /// Ends those of one source's sounds that meet the condition; gives the next source's entry.
    template <class Condition>
    SoundsBySource::iterator EndIf(SoundsBySource::iterator own, Ending ending, Condition condition);
    /// Ends those of the source's sounds that meet the condition, if it has any.
    template <class Condition>
    void EndIf(const AudioSource& source, Ending ending, Condition condition);
    /// Empty when the source plays nothing.
    std::span<const Sound> SoundsOf(const AudioSource& source) const;

    SoundsBySource _soundsBySource;
    std::optional<Mixer> _mixer;
    bool _isMuted = false;
};

}  // namespace engine
