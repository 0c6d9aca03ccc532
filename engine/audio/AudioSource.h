#pragma once
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/res/ComponentRegistry.h"

namespace eng {

class AudioClip;

// Plays one clip (music, a loop) and any number of one-shots over it. Disabling or destroying the
// source silences all of them. Loop and pitch changes apply to what plays from the next frame;
// loop is fixed for a voice when it starts.
class AudioSource : public Behaviour {
    ENG_COMPONENT(AudioSource)
public:
    AudioSource() = default;
    AudioSource(const AudioSource& o);
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    void SetClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }
    // Through Resources::LoadAudio; an empty path clears the clip.
    void SetClip(const std::string& path);

    bool loop() const { return loop_; }
    void SetLoop(bool v) { loop_ = v; }
    float volume() const { return volume_; }
    void SetVolume(float v);  // clamped to 0..1
    bool mute() const { return mute_; }
    void SetMute(bool v) { mute_ = v; }
    float pitch() const { return pitch_; }
    void SetPitch(float v);  // clamped to 0..3; it scales how fast the clip's clock runs
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool v) { playOnAwake_ = v; }

    // Starts the clip from its beginning (a playing or paused one restarts).
    void Play();
    // Silences the clip and the one-shots.
    void Stop();
    void Pause();
    void UnPause();
    // Plays over whatever plays; never loops. Volume scale multiplies the source volume.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
    // The clip plays and is not paused (one-shots do not count). A clip of unknown length plays
    // until stopped.
    bool isPlaying() const;
    // Seconds into the clip; 0 when nothing plays.
    float time() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void ReadProperties(PropertyReader& r) override;
    std::string DumpInfo() const override;

private:
    std::shared_ptr<AudioClip> clip_;
    bool loop_ = false;
    float volume_ = 1;
    bool mute_ = false;
    float pitch_ = 1;
    bool playOnAwake_ = true;
    uint64_t voice_ = 0;
};

}  // namespace eng
