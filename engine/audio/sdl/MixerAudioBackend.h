#pragma once
// Sound through SDL2_mixer. One looping clip at a time streams as music; everything else (effects,
// one-shots, a second loop) plays as a decoded chunk on a mixer channel. The engine keeps every
// voice's clock, so a voice here only needs a channel and a volume.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace eng::sdl {

class MixerAudioBackend final : public AudioBackend {
public:
    // Opens the audio device; null (with `why`) when there is none or SDL_mixer will not start.
    static std::unique_ptr<MixerAudioBackend> Open(std::string* why = nullptr);
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    const char* name() const override { return "sdl-mixer"; }
    void Play(const VoiceStart& v) override;
    void Stop(uint64_t voice) override;
    void Pause(uint64_t voice) override;
    void Resume(uint64_t voice) override;
    void SetVolume(uint64_t voice, float volume) override;
    void SetPitch(uint64_t, float) override {}  // SDL_mixer cannot change pitch; the clock still does

    // What the mixer is doing with a voice, for tests and logs.
    enum class Sound { None, Music, Channel };
    Sound soundOf(uint64_t voice) const;
    bool audible(uint64_t voice) const;  // started and neither paused nor finished
    bool paused(uint64_t voice) const;

private:
    MixerAudioBackend() = default;
    Mix_Chunk* Chunk(const std::string& file);
    Mix_Music* Music(const std::string& file);
    void Broken(const std::string& file);
    int ChannelOf(uint64_t voice) const;  // -1 when it has none (or lost it to another voice)

    std::unordered_map<std::string, Mix_Chunk*> chunks_;  // null: the file would not load
    std::unordered_map<std::string, Mix_Music*> music_;  // null: it does not stream
    std::unordered_map<uint64_t, int> channels_;       // voice -> channel
    std::unordered_map<int, uint64_t> channelVoice_;   // channel -> voice last started on it
    std::unordered_set<std::string> warned_;
    uint64_t musicVoice_ = 0;
    bool musicPaused_ = false;
};

}  // namespace eng::sdl
